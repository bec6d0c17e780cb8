/*
 * Keeps an implement's lateral geometry consistent and lists the fields that make up its saved
 * record. Setting either end goes through one recalculation, so the width and the two picture
 * columns follow the ends. The description names the stored fields only; the geometry is not in it
 * and has to be set again on a freshly read record.
 */
#include "Outil.h"

#include <cmath>

void Outil::PositionGauche(double valeur)
{
    // Until the other end is set too, the width mixes the new left end with the old right end, so
    // read it only after both calls.
    positionGauche = valeur;
    CalculerLargeurs();
}

void Outil::PositionDroite(double valeur)
{
    positionDroite = valeur;
    CalculerLargeurs();
}

void Outil::CalculerLargeurs()
{
    // Ends at -3.0 and 3.0 give a width of 6.0, a left column of -30 + 250 = 220 and 60 pixels.
    width = positionDroite - positionGauche;
    // std::round takes halves away from zero, as the picture columns need.
    rpXPosition = static_cast<std::int32_t>(std::round(positionGauche * 10.0)) + 250;
    // Rounded from the metre width, not from two rounded columns.
    rpWidth = static_cast<std::int32_t>(std::round(width * 10.0));
}

const DescriptionType& Outil::DescriptionChamps()
{
    // Built once, on the first call, then shared by every record. Each entry ties a stored name to
    // its member, so renaming a string changes the stored format even if the member keeps its
    // name.
    static const DescriptionType description = DescriptionType::De<Outil>("Outil", {
        ChampStocke("typeDeTravail", &Outil::typeDeTravail),
        ChampStocke("typeAttelage", &Outil::typeAttelage),
        ChampStocke("typeAttelageAvAr", &Outil::typeAttelageAvAr),
        ChampStocke("typeOutil", &Outil::typeOutil),
        ChampStocke("nom", &Outil::nom),
        ChampStocke("type", &Outil::type),
        ChampStocke("marque", &Outil::marque),
        ChampStocke("modele", &Outil::modele),
        ChampStocke("largeur", &Outil::largeur),
        ChampStocke("largeurTravail", &Outil::largeurTravail),
        ChampStocke("nbSection", &Outil::nbSection),
        ChampStocke("chevauchement", &Outil::chevauchement),
        ChampStocke("cheminImage", &Outil::cheminImage),
        ChampStocke("matCouleurs", &Outil::matCouleurs),
        ChampStocke("selectedIndex", &Outil::selectedIndex),
        ChampStocke("anticipationCoupureOuverture", &Outil::anticipationCoupureOuverture),
        ChampStocke("anticipationCoupureFermeture", &Outil::anticipationCoupureFermeture),
        ChampStocke("distOutilCentreVehicule", &Outil::distOutilCentreVehicule),
        ChampStocke("distAttelagePtApplicataion", &Outil::distAttelagePtApplicataion),
        ChampStocke("indexOutil", &Outil::indexOutil),
        ChampStocke("peintureMarcheAr", &Outil::peintureMarcheAr),
        ChampStocke("retourInfoCoupure", &Outil::retourInfoCoupure),
        ChampStocke("protocoleCoupureAuto", &Outil::protocoleCoupureAuto),
        ChampStocke("sections", &Outil::sections),
        ChampStocke("indexTypeTravail", &Outil::indexTypeTravail),
        ChampStocke("indexTypeOutilImg", &Outil::indexTypeOutilImg),
        ChampStocke("peintureAvecAutoguidage", &Outil::peintureAvecAutoguidage),
    });
    return description;
}
