#include "Vehicule.h"

const DescriptionType& Vehicule::DescriptionChamps()
{
    static const DescriptionType description = DescriptionType::De<Vehicule>("Vehicule", {
        Champ("marque", &Vehicule::marque),
        Champ("modele", &Vehicule::modele),
        Champ("hauteur_Antenne", &Vehicule::hauteur_Antenne),
        Champ("decalageAntenne_Gauche_Droite", &Vehicule::decalageAntenne_Gauche_Droite),
        Champ("decalageAntenne_Avant_Arriere", &Vehicule::decalageAntenne_Avant_Arriere),
        Champ("distEssieuArAttelage", &Vehicule::distEssieuArAttelage),
        Champ("distanceEssieuArBrasRelevage", &Vehicule::distanceEssieuArBrasRelevage),
        Champ("cheminImage", &Vehicule::cheminImage),
        Champ("indexVehicule", &Vehicule::indexVehicule),
        Champ("typeVehicule", &Vehicule::typeVehicule),
        Champ("indexTypeVehiculeImg", &Vehicule::indexTypeVehiculeImg),
        Champ("indexTypeVehicule", &Vehicule::indexTypeVehicule),
        Champ("protocoleAutoguidage", &Vehicule::protocoleAutoguidage),
        Champ("rayonDeRoue", &Vehicule::rayonDeRoue),
        Champ("empattement", &Vehicule::empattement),
        Champ("btnEngagementExterne", &Vehicule::btnEngagementExterne),
        Champ("rotationVolantMaxGauche", &Vehicule::rotationVolantMaxGauche),
        Champ("rotationVolantMaxDroite", &Vehicule::rotationVolantMaxDroite),
        Champ("rotationRoueMaxGauche", &Vehicule::rotationRoueMaxGauche),
        Champ("rotationRoueMaxDroite", &Vehicule::rotationRoueMaxDroite),
        Champ("pointDeVise", &Vehicule::pointDeVise),
        Champ("facteruErreurPointDeVise", &Vehicule::facteruErreurPointDeVise),
        Champ("kp", &Vehicule::kp),
        Champ("ki", &Vehicule::ki),
        Champ("kd", &Vehicule::kd),
        Champ("seuilPointDeVise", &Vehicule::seuilPointDeVise),
        Champ("agressiviteCourbe", &Vehicule::agressiviteCourbe),
        Champ("gainAnticipationVirage", &Vehicule::gainAnticipationVirage),
        Champ("distanceMinDePointDeVise", &Vehicule::distanceMinDePointDeVise),
        Champ("seuilVitesseMinimunAutoguidage", &Vehicule::seuilVitesseMinimunAutoguidage),
        Champ("facteurDeButee", &Vehicule::facteurDeButee),
        Champ("testDesengagement", &Vehicule::testDesengagement),
        Champ("btnEngagementExterneEngagerSeulement", &Vehicule::btnEngagementExterneEngagerSeulement),
        Champ("positionCentreCapteurPreEquipe", &Vehicule::positionCentreCapteurPreEquipe),
        Champ("agressiviteDevers", &Vehicule::agressiviteDevers),
    });
    return description;
}
