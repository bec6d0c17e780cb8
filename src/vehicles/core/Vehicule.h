#pragma once
#include "BinarySerializer.h"

#include <cstdint>
#include <string>

// The saved record of one vehicle. Its stored content is exactly its public fields, by name,
// in this order; lengths in metres, angles in degrees, speeds in km/h. Stored names are kept
// as they stand, misspellings included.
class Vehicule : public IBinaireSerializable
{
public:
    static constexpr const char* Dossier = "Vehicules";
    // The list of every vehicle, in list order: Vehicules/Vehicules_Vehicule.bin.
    static constexpr const char* NomListe = "Vehicules";
    // A copy of the active vehicle: Vehicules/VehiculesParam_Vehicule.bin.
    static constexpr const char* NomParam = "VehiculesParam";
    // Older JSON list converted at start-up.
    static constexpr const char* NomJson = "Vehicules.json";

    std::string marque;
    std::string modele;
    double hauteur_Antenne = 0.0;
    // Negative to the left of the centre line.
    double decalageAntenne_Gauche_Droite = 0.0;
    // From the rear axle, positive forward.
    double decalageAntenne_Avant_Arriere = 0.0;
    // Signed, positive forward: a hitch behind the rear axle is negative.
    double distEssieuArAttelage = 0.0;
    double distanceEssieuArBrasRelevage = 0.0;
    // Packaged picture "Vehicules/Tracteurs/..." .
    std::string cheminImage;
    // Position of the record in the list file.
    std::int32_t indexVehicule = 0;
    std::string typeVehicule;
    std::int32_t indexTypeVehiculeImg = -1;
    std::int32_t indexTypeVehicule = -1;
    // "Aucun", "VolantVelmor" or "Pelion2".
    std::string protocoleAutoguidage;
    double rayonDeRoue = 0.0;
    // -1: not entered.
    double empattement = -1.0;
    bool btnEngagementExterne = false;
    double rotationVolantMaxGauche = -750.0;
    double rotationVolantMaxDroite = 750.0;
    double rotationRoueMaxGauche = -30.0;
    double rotationRoueMaxDroite = 30.0;
    double pointDeVise = 6.0;
    double facteruErreurPointDeVise = 8.0;
    double kp = 0.1;
    double ki = 0.0;
    double kd = 0.05;
    // Cross-track offset in cm.
    double seuilPointDeVise = 1.0;
    double agressiviteCourbe = 0.1;
    double gainAnticipationVirage = 0.0;
    double distanceMinDePointDeVise = 4.0;
    double seuilVitesseMinimunAutoguidage = 0.5;
    double facteurDeButee = 0.8;
    std::int32_t testDesengagement = 14;
    bool btnEngagementExterneEngagerSeulement = false;
    double positionCentreCapteurPreEquipe = 0.0;
    double agressiviteDevers = 0.05;

    // Not stored: heading in radians written by the section geometry at every fix.
    double CapRadian() const { return capRadian; }
    void CapRadian(double valeur) { capRadian = valeur; }
    // Not stored: the record is open in the wizard as an existing vehicle.
    bool Modifier() const { return modifier; }
    void Modifier(bool valeur) { modifier = valeur; }

    TARNIS_ENREGISTREMENT

private:
    double capRadian = 0.0;
    bool modifier = false;
};
