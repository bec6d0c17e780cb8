#include "Outil.h"

#include <cmath>

void Outil::PositionGauche(double valeur)
{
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
    width = positionDroite - positionGauche;
    // std::round takes halves away from zero, as the picture columns need.
    rpXPosition = static_cast<std::int32_t>(std::round(positionGauche * 10.0)) + 250;
    rpWidth = static_cast<std::int32_t>(std::round(width * 10.0));
}

const DescriptionType& Outil::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Outil>("Outil", {
        Champ("typeDeTravail", &Outil::typeDeTravail),
        Champ("typeAttelage", &Outil::typeAttelage),
        Champ("typeAttelageAvAr", &Outil::typeAttelageAvAr),
        Champ("typeOutil", &Outil::typeOutil),
        Champ("nom", &Outil::nom),
        Champ("type", &Outil::type),
        Champ("marque", &Outil::marque),
        Champ("modele", &Outil::modele),
        Champ("largeur", &Outil::largeur),
        Champ("largeurTravail", &Outil::largeurTravail),
        Champ("nbSection", &Outil::nbSection),
        Champ("chevauchement", &Outil::chevauchement),
        Champ("cheminImage", &Outil::cheminImage),
        Champ("matCouleurs", &Outil::matCouleurs),
        Champ("selectedIndex", &Outil::selectedIndex),
        Champ("anticipationCoupureOuverture", &Outil::anticipationCoupureOuverture),
        Champ("anticipationCoupureFermeture", &Outil::anticipationCoupureFermeture),
        Champ("distOutilCentreVehicule", &Outil::distOutilCentreVehicule),
        Champ("distAttelagePtApplicataion", &Outil::distAttelagePtApplicataion),
        Champ("indexOutil", &Outil::indexOutil),
        Champ("peintureMarcheAr", &Outil::peintureMarcheAr),
        Champ("retourInfoCoupure", &Outil::retourInfoCoupure),
        Champ("protocoleCoupureAuto", &Outil::protocoleCoupureAuto),
        Champ("sections", &Outil::sections),
        Champ("indexTypeTravail", &Outil::indexTypeTravail),
        Champ("indexTypeOutilImg", &Outil::indexTypeOutilImg),
        Champ("peintureAvecAutoguidage", &Outil::peintureAvecAutoguidage),
    });
    return description;
}
