/*
 * Lists the fields that make up a vehicle's saved record, pairing each stored name with the member
 * that holds it. The table covers identity, antenna and hitch geometry, wheel and steering limits,
 * and guidance settings. The heading and the wizard flag are left out, so they are not part of the
 * stored content.
 */
#include "Vehicule.h"

// A new public field needs an entry here as well as its declaration, otherwise it exists in memory
// only. Keep the entries in the order of the declarations, which the record's format follows.
const DescriptionType& Vehicule::DescriptionChamps()
{
    // A function-local static: it is built on the first call, and later calls return the same
    // object. The strings are the stored names, so "facteruErreurPointDeVise" must keep its
    // spelling even if the member is renamed, or the name would no longer match records already
    // saved.
    static const DescriptionType description = DescriptionType::De<Vehicule>("Vehicule", {
        ChampStocke("marque", &Vehicule::marque),
        ChampStocke("modele", &Vehicule::modele),
        ChampStocke("hauteur_Antenne", &Vehicule::hauteur_Antenne),
        ChampStocke("decalageAntenne_Gauche_Droite", &Vehicule::decalageAntenne_Gauche_Droite),
        ChampStocke("decalageAntenne_Avant_Arriere", &Vehicule::decalageAntenne_Avant_Arriere),
        ChampStocke("distEssieuArAttelage", &Vehicule::distEssieuArAttelage),
        ChampStocke("distanceEssieuArBrasRelevage", &Vehicule::distanceEssieuArBrasRelevage),
        ChampStocke("cheminImage", &Vehicule::cheminImage),
        ChampStocke("indexVehicule", &Vehicule::indexVehicule),
        ChampStocke("typeVehicule", &Vehicule::typeVehicule),
        ChampStocke("indexTypeVehiculeImg", &Vehicule::indexTypeVehiculeImg),
        ChampStocke("indexTypeVehicule", &Vehicule::indexTypeVehicule),
        ChampStocke("protocoleAutoguidage", &Vehicule::protocoleAutoguidage),
        ChampStocke("rayonDeRoue", &Vehicule::rayonDeRoue),
        ChampStocke("empattement", &Vehicule::empattement),
        ChampStocke("btnEngagementExterne", &Vehicule::btnEngagementExterne),
        ChampStocke("rotationVolantMaxGauche", &Vehicule::rotationVolantMaxGauche),
        ChampStocke("rotationVolantMaxDroite", &Vehicule::rotationVolantMaxDroite),
        ChampStocke("rotationRoueMaxGauche", &Vehicule::rotationRoueMaxGauche),
        ChampStocke("rotationRoueMaxDroite", &Vehicule::rotationRoueMaxDroite),
        ChampStocke("pointDeVise", &Vehicule::pointDeVise),
        ChampStocke("facteruErreurPointDeVise", &Vehicule::facteruErreurPointDeVise),
        ChampStocke("kp", &Vehicule::kp),
        ChampStocke("ki", &Vehicule::ki),
        ChampStocke("kd", &Vehicule::kd),
        ChampStocke("seuilPointDeVise", &Vehicule::seuilPointDeVise),
        ChampStocke("agressiviteCourbe", &Vehicule::agressiviteCourbe),
        ChampStocke("gainAnticipationVirage", &Vehicule::gainAnticipationVirage),
        ChampStocke("distanceMinDePointDeVise", &Vehicule::distanceMinDePointDeVise),
        ChampStocke("seuilVitesseMinimunAutoguidage", &Vehicule::seuilVitesseMinimunAutoguidage),
        ChampStocke("facteurDeButee", &Vehicule::facteurDeButee),
        ChampStocke("testDesengagement", &Vehicule::testDesengagement),
        ChampStocke("btnEngagementExterneEngagerSeulement", &Vehicule::btnEngagementExterneEngagerSeulement),
        ChampStocke("positionCentreCapteurPreEquipe", &Vehicule::positionCentreCapteurPreEquipe),
        ChampStocke("agressiviteDevers", &Vehicule::agressiviteDevers),
    });
    // The reference stays valid between calls because the table is not a local copy.
    return description;
}
