#pragma once
#include "BinarySerializer.h"
#include "Sections.h"
#include "Vector3d.h"

#include <cstdint>
#include <string>
#include <vector>

// The saved record of one implement. Its stored content is exactly its 27 public fields, by
// name, in this order; lengths in metres, times in seconds; -1 in a number field means not
// yet set. The run-time geometry (end points, end speeds, heading) rides on the same object and
// is never stored.
class Outil : public IBinaireSerializable
{
public:
    static constexpr const char* Dossier = "Outils";
    // The list of every implement, in list order: Outils/Outils_Outil.bin.
    static constexpr const char* NomListe = "Outils";
    // A copy of the active implement: Outils/OutilsParam_Outil.bin.
    static constexpr const char* NomParam = "OutilsParam";
    // Older JSON list converted at start-up.
    static constexpr const char* NomJson = "Outils.json";

    std::string typeDeTravail = "Type de travail";
    // "Porte" (on the lift arms) or "Tracte" (trailed).
    std::string typeAttelage = "typeAttelage";
    // "Arriere" or "Avant".
    std::string typeAttelageAvAr = "typeAttelageAvAr";
    std::string typeOutil = "typeOutil";
    std::string nom = "nom en XX mètres";
    std::string type = "type";
    std::string marque;
    std::string modele;
    double largeur = -1.0;
    // Spacing of guidance passes and headland passes.
    double largeurTravail = 12.0;
    std::int32_t nbSection = 1;
    // Overlap in percent at which the cut-off switches a section off.
    double chevauchement = -1.0;
    // Packaged picture "Outils/...".
    std::string cheminImage;
    std::int32_t matCouleurs = 0;
    std::int32_t selectedIndex = 0;
    double anticipationCoupureOuverture = -1.0;
    double anticipationCoupureFermeture = -1.0;
    // Lateral position of the left end, positive to the right of the centre line.
    double distOutilCentreVehicule = -1.0;
    // Hitch point to the working line.
    double distAttelagePtApplicataion = -1.0;
    // Position of the record in the list file.
    std::int32_t indexOutil = 0;
    bool peintureMarcheAr = false;
    bool retourInfoCoupure = true;
    // A name of the section protocol table.
    std::string protocoleCoupureAuto;
    // Left to right.
    std::vector<::Sections> sections;
    std::int32_t indexTypeTravail = -1;
    std::int32_t indexTypeOutilImg = -1;
    bool peintureAvecAutoguidage = false;

    // Run-time geometry, never stored, written by the section geometry at every fix.
    // Smoothed speeds of the right and left ends, m/s.
    double VitesseDroite() const { return vitesseDroite; }
    void VitesseDroite(double valeur) { vitesseDroite = valeur; }
    double VitesseGauche() const { return vitesseGauche; }
    void VitesseGauche(double valeur) { vitesseGauche = valeur; }
    // Left end of the first section and right end of the last one, local frame.
    const Vector3d& PointGauche() const { return pointGauche; }
    void PointGauche(const Vector3d& valeur) { pointGauche = valeur; }
    const Vector3d& PointDroit() const { return pointDroit; }
    void PointDroit(const Vector3d& valeur) { pointDroit = valeur; }
    // Lateral positions of the ends; setting either also sets Width, RpXPosition and RpWidth.
    double PositionGauche() const { return positionGauche; }
    void PositionGauche(double valeur);
    double PositionDroite() const { return positionDroite; }
    void PositionDroite(double valeur);
    // PositionDroite - PositionGauche.
    double Width() const { return width; }
    // Left end as a column of the 500-pixel-wide coverage picture (10 px per metre, centre
    // line at 250), and the width in pixels.
    std::int32_t RpXPosition() const { return rpXPosition; }
    std::int32_t RpWidth() const { return rpWidth; }
    // Implement heading, radians.
    double CapRadian() const { return capRadian; }
    void CapRadian(double valeur) { capRadian = valeur; }
    // The record is open in the wizard as an existing implement.
    bool Modifier() const { return modifier; }
    void Modifier(bool valeur) { modifier = valeur; }

    TARNIS_ENREGISTREMENT

private:
    void CalculerLargeurs();

    double vitesseDroite = 0.0;
    double vitesseGauche = 0.0;
    Vector3d pointGauche;
    Vector3d pointDroit;
    double width = 0.0;
    std::int32_t rpXPosition = 0;
    std::int32_t rpWidth = 0;
    double positionGauche = 0.0;
    double positionDroite = 0.0;
    bool modifier = false;
    double capRadian = 0.0;
};
