#pragma once
#include "AssistantEnregistrement.h"
#include "Vehicule.h"

#include <array>
#include <memory>

// What the vehicle wizard reaches in its host.
struct LiensAssistantVehicule
{
    // Writes the record into the list (a new one is appended and numbered); false when the
    // list file could not be written, and the wizard stays open.
    std::function<bool(Vehicule& record, bool nouveau)> enregistrer;
    // The 3D colours and side-menu button of a record (page 1).
    std::function<void(const Vehicule&)> choixCouleur;
    // After closing: give the scene back to the active vehicle.
    std::function<void()> ferme;
    // The tablet's number format.
    std::function<std::string(double)> formatNombre;
};

// The vehicle wizard's eleven pages: type, picture, make and model, antenna offsets and height,
// wheel radius, wheelbase, axle distances, steering protocol and the summary. It edits the
// record it holds (the host hands it a copy) and saves through its links.
class AssistantVehicule : public AssistantEnregistrement<Vehicule, LiensAssistantVehicule>
{
public:
    enum Page { Type, Image, Marque, DecalageGD, DecalageAVAR, Hauteur, RayonRoue, Empattement,
                Attelage, Protocole, Resume };
    enum CameraView { VueDecalageAntGaucheDroite, VueDecalageAntAvantArriere, VueHauteurAnt,
                      VueDistEssieuAttelage, VueRayonRoue, VueResetPos, VueEmpattement };
    static constexpr const char* TexteBanniere = "Mesurez avec précision : chaque écart se retrouve au guidage.";

    struct TypeVehicule
    {
        const char* nom;
        const char* image;
        std::vector<std::string> images; // picture names under "Vehicules/Tracteurs/"
    };
    static const std::vector<TypeVehicule>& Types();
    static constexpr std::array<const char*, 3> typeVehicules{"Tracteur", "Moissoneuse", "Castreuse"};

    using Liens = LiensAssistantVehicule;

    AssistantVehicule();

    // The antenna model's offsets on the preview (x lateral, z fore-aft).
    double AntenneX() const { return antenneX_; }
    double AntenneZ() const { return antenneZ_; }

    void Choisir(int index) override;
    void ChampModifie(int champ, const std::string& texte) override;
    void ChampTermine(int champ, const std::string& texte) override;
    void BoutonCote(int bouton) override;

    // "Droite 0,35 m": the zero word at 0, else the side word, the magnitude and " m".
    std::string GetDecalageTexte(double valeur, const char* positif, const char* negatif, const char* zero) const;

protected:
    void Entree(int page) override;
    void Sortie(int page) override;
    bool Sauvegarder(bool depuisResume) override;

private:
    void ChoixImage(int index, bool suivant);
    void TesterValeur();
    void CoteGD(int bouton);
    void CoteAVAR(int bouton);
    void PreparerMesure(CameraView vue);
    void Mesure(double& champ, double defaut, const char* texteDefaut, const char* libelle, bool absolu);
    void RemplirResume();

    double decalage_ = 0.0;
    double antenneX_ = 0.0;
    double antenneZ_ = 0.0;
};
