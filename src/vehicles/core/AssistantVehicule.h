#pragma once
#include "AssistantPages.h"
#include "Vehicule.h"

#include <array>
#include <memory>

// The vehicle wizard's eleven pages: type, picture, make and model, antenna offsets and height,
// wheel radius, wheelbase, axle distances, steering protocol and the summary. It edits the
// record it holds (the host hands it a copy) and saves through its links.
class AssistantVehicule : public AssistantPages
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

    struct Liens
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

    AssistantVehicule();

    // Takes the record to edit and shows page `page`.
    void Ouvrir(std::shared_ptr<Vehicule> record, int page);
    const std::shared_ptr<Vehicule>& Record() const { return vehicule_; }
    Liens& LiensAssistant() { return liens_; }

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
    void Ferme() override;
    bool Modifier() const override { return vehicule_ && vehicule_->Modifier(); }
    bool AvecRecord() const override { return vehicule_ != nullptr; }

private:
    std::string Format(double v) const;
    void ChoixImage(int index, bool suivant);
    void TesterValeur();
    void CoteGD(int bouton);
    void CoteAVAR(int bouton);
    void PreparerMesure(CameraView vue);
    void Mesure(double& champ, double defaut, const char* texteDefaut, const char* libelle, bool absolu);
    void RemplirResume();

    std::shared_ptr<Vehicule> vehicule_;
    Liens liens_;
    std::vector<std::string> sImages_;
    double decalage_ = 0.0;
    double antenneX_ = 0.0;
    double antenneZ_ = 0.0;
};
