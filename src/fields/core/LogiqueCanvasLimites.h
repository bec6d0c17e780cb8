#pragma once
#include "Abonnes.h"
#include "Limite.h"
#include "Routine.h"
#include "TessellationPairImpair.h"
#include "Vector3d.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Champ;
class Outil;

// The boundaries page: recording a boundary by driving round the field, the boundary record
// with its picture, and the active boundary's trace, fill and list row.
class LogiqueCanvasLimites
{
public:
    static constexpr const char* TexteAucunOutil = "Aucun outil sélectionner.";
    static constexpr const char* TexteLimiteExistante = "Une limite existe déjà. Il ne peut y avoir qu’une limite par "
                                                        "champ. Veuillez la supprimer pour en créer une nouvelle.";
    static constexpr const char* TexteCote = "De quel coter voulez-vous faire la limite ?";
    static constexpr const char* TexteSauvegarder = "Sauvegarder la limite ?";
    static constexpr const char* TexteSansSurface = "La limite doit entourer une surface.";
    static constexpr const char* TexteAucuneLimite = "Aucune limite sélectionner.";
    static constexpr const char* TexteAucuneADesactiver = "Aucune limite à désactiver.";
    static constexpr const char* TexteAucuneLimiteSuppr = "Aucune Limite sélectionner.";
    static constexpr double HauteurLimite = 0.3;
    static constexpr double DistanceFermeture = 3.0;    // m
    static constexpr double SurfaceFermeture = 0.05;    // ha
    static constexpr double IntervalleFermeture = 10.0; // m

    struct Ligne
    {
        std::string dossier; // the folder under Limites the row was listed from
        std::shared_ptr<Limite> limite;
        std::string image; // full path of the picture; empty for the default picture
        bool surbrillance = false;
        bool actif = false;
    };

    LogiqueCanvasLimites();
    ~LogiqueCanvasLimites();

    // --- Recording ---
    void OnClickAjoutLimite();
    void OnClickPlayPause();
    void OnClickLimiteDroite()
    {
        coteLimite_ = true;
        Notifier();
    }
    void OnClickLimiteGauche()
    {
        coteLimite_ = false;
        Notifier();
    }
    void OnClickAnnukler();
    void OnClickStop();
    // False (recording going on) when the kept points enclose no area.
    bool SauvegarderLaLimite();
    static Limite::Chemin FermerLimite(const Limite::Chemin& path, double intervalle);
    // Signed area of the kept points (m2), 0 with fewer than 3.
    static double CalculateArea(const Limite::Chemin& points);
    // Spacing threshold from the implement's end speeds and working width.
    static double DistanceEntrePoints(double vitesseGauche, double vitesseDroite, double largeurTravail);
    void AjoutPoints(const Vector3d& point);

    // --- Records and display ---
    void PageAffichee();
    void RecupLimite();
    void ChargerDernierreLimite(const std::shared_ptr<Champ>& champ);
    void ForcerSupprimerLimite();
    void OnClickChargerLimite(bool desactiveCavas, const std::shared_ptr<Limite>& limite);
    void OnClickChargerSelection() { OnClickChargerLimite(true, limiteSelect_); }
    // Makes and saves the picture; false when the record has no extent.
    bool CreeImageChamp(const Limite& limite);
    void SupprMesh();
    void OnClickDesactiverLimite();
    void OnClickSupprimerLimite();
    void SelectLimiteEnSurbrillance(int index, bool surbrillance, bool actif, bool forcer);
    void RendreMesh();
    void OnClickRetour();
    void Appuyer(int indexLigne);

    // The ring of the active boundary for the inside tests, or none.
    static const Limite::Chemin* AnneauActif();

    // --- What the screen shows ---
    const std::vector<Ligne>& Lignes() const { return lignes_; }
    const std::shared_ptr<Limite>& LimiteSelect() const { return limiteSelect_; }
    const std::vector<Vector3d>& Trace() const { return trace_; }
    bool TraceVisible() const { return traceVisible_; }
    bool TraceBoucle() const { return traceBoucle_; }
    unsigned VersionTrace() const { return versionTrace_; }
    // Changes when the trace is replaced or emptied, not when it grows by a vertex.
    unsigned GenerationTrace() const { return generationTrace_; }
    // The fill of the active boundary, (x, y north) with the height at -0.5.
    const TessellationPairImpair::Resultat& Remplissage() const { return remplissage_; }
    unsigned VersionRemplissage() const { return versionRemplissage_; }
    const Limite::Chemin& PointsLimites() const { return pointsLimites_; }
    bool Enregistrement() const { return enregistrement_; }
    bool PlayStop() const { return playStop_; }
    bool PlayPause() const { return playPause_; }
    bool CoteLimite() const { return coteLimite_; }
    double Surface() const { return surface_; }
    const std::string& TextSurface() const { return textSurface_; }
    bool PanneauSurfaceVisible() const { return panneauSurface_; }
    const std::string& Image() const { return image_; }
    const std::shared_ptr<Champ>& ChampActif() const { return champActif_; }

    Abonnes changement;
    // Plays the lower-menu animation (backwards while recording).
    std::function<void(bool reverse)> jouerAnnimationMenuLatBas;
    // Closes the boundaries-and-tasks container.
    std::function<void()> fermerConteneur;
    // Guidance lines are displayed (their shift buttons come back after a recording).
    std::function<bool()> lignesAffichees;

private:
    Routine AjoutLimite();
    Routine RecuperationPointsLimites(bool coterLimite);
    Routine DemandeSauvegarde();
    Routine SupprimerLimite();
    void Notifier();
    std::string DossierLimites() const;

    // Recording state.
    Limite::Chemin pointsLimites_;
    bool coteLimite_ = true;
    bool playStop_ = true;
    bool playPause_ = true;
    double declanchementRecupPointPeinture_ = 0.0;
    double distanceSectionEntreDeuxPoints_ = 0.0;
    Vector3d pointPrecedent_;
    double surface_ = 0.0;
    int indexPointLimite_ = 0;
    std::shared_ptr<Outil> outilActif_;
    bool enregistrement_ = false;

    std::vector<Vector3d> trace_;
    bool traceVisible_ = false;
    bool traceBoucle_ = false;
    unsigned versionTrace_ = 0;
    unsigned generationTrace_ = 0;
    TessellationPairImpair::Resultat remplissage_;
    unsigned versionRemplissage_ = 0;
    std::string textSurface_;
    bool panneauSurface_ = false;
    std::string image_;

    std::vector<Ligne> lignes_;
    std::shared_ptr<Limite> limiteSelect_;
    std::string dossierSelect_;
    std::shared_ptr<Champ> champActif_;

    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id enregistrementId_ = 0;
    GestionnaireRoutines::Id question_ = 0;
};
