#pragma once
#include "IAfficheurDeLignes.h"
#include "ImageRgba.h"
#include "PolygonesTournieres.h"
#include "Routine.h"
#include "Tournieres.h"
#include "Vector3d.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Champ;
class Limite;

// The headlands page as plain code: it turns the active boundary into headland passes (passes
// mode) or into an inner limit alone (inner-limit mode), shows the band and interior areas and
// draws the passes over the boundary picture. The screen reads the public texts and calls the
// operations; what lies on the lines page comes through `Liens`.
class LogiqueCanvasTourniere
{
public:
    static constexpr double hauteurLignes = 0.2;
    static constexpr double hauteurMaillage = -0.5;
    static constexpr double attenteEntrePasses = 0.05; // s
    static constexpr int largeurImageDefaut = 1280;
    static constexpr int hauteurImageDefaut = 720;

    static constexpr const char* texteNombre = "Nombre de tournière";
    static constexpr const char* texteMaximal = "Nombre de tournière maximal atteint";
    static constexpr const char* texteNonValide = "Chemin non valide";
    static constexpr const char* titreProgression = "Tournières";

    struct Liens
    {
        // CanvasLignes.SupprimerLesLignes on the lines page; empty: no line to clear.
        std::function<void(bool jouerAnnimation, bool supprimerDerniereLigne)> supprimerLesLignes;
        // CanvasLignes.SauvegarderLigne; the result tells when its routine has ended. Empty: no save.
        std::function<std::function<bool()>(bool typeLigneManuel, bool forcerSauvegardeBtn)> sauvegarderLigne;
        // CanvasLignesABetChamps.DesactiveCanvas.
        std::function<void()> desactiveCanvas;
        // Destroys the drawn inner limits ("Limite_interrieure").
        std::function<void()> detruireLimiteInterrieure;
        // Destroys every drawn headland line and inner limit.
        std::function<void()> detruireLignes;
        // The progress dialog while the passes are made: shown (title, message), moved (ratio
        // 0..1, message), hidden. Empty: no dialog.
        std::function<void(const std::string& titre, const std::string& message)> afficherProgression;
        std::function<void(double ratio, const std::string& message)> progression;
        std::function<void()> masquerProgression;
    };

    // The band or interior mesh: (x, z) vertices at height -0.5 and three indices per triangle.
    struct Maillage
    {
        std::vector<std::pair<double, double>> sommets;
        std::vector<std::int32_t> indices;
    };

    // The lines page's operations for the pages made on screen, filled where the terminal is
    // assembled (the lines page lives beside this one); empty slots do nothing.
    struct LiensPageLignes
    {
        std::function<void(bool jouerAnnimation, bool supprimerDerniereLigne)> supprimerLesLignes;
        std::function<std::function<bool()>(bool typeLigneManuel, bool forcerSauvegardeBtn)> sauvegarderLigne;
        std::function<void()> desactiveCanvas;
    };
    static inline LiensPageLignes pageLignes;

    LogiqueCanvasTourniere(IAfficheurDeLignes* afficheur, Liens liens);
    ~LogiqueCanvasTourniere();
    LogiqueCanvasTourniere(const LogiqueCanvasTourniere&) = delete;
    LogiqueCanvasTourniere& operator=(const LogiqueCanvasTourniere&) = delete;

    // The page the terminal's menus reach (the last one made), or none.
    static LogiqueCanvasTourniere* Principal() { return principal_; }

    // --- Operations ---
    void Init();
    void SupprimerTourniere(bool initOrigine, bool supprimerLignes);
    void OnEndEditValue(const std::string& text);
    void OnClickToggleSwitchNbTourniere();
    void OnClickToggleSwitchAppliquerNbLimite();
    void OnClickValider();
    // Starts the passes routine, cancelling one still running.
    void DemarrerAppliquerNbTourniere(int nouvelleValeur);
    Routine AppliquerNbTourniere(int nouvelleValeur);
    void AppliquerNbLimite(int nouvelleValeur);
    bool LimiteTourniere(int delta);
    void ReinitialiserMeshLimite();
    bool AppliquerEnCours() const;

    // --- Meshes and areas ---
    void CreateMeshFromPathLimite(const PolygonesTournieres::Chemin& path);
    // The interior of every piece of a split field.
    void CreateMeshFromPathsLimite(const PolygonesTournieres::Chemins& paths);
    void CreateMeshFromPaths(const PolygonesTournieres::Chemins& paths);
    static double CalculerAireMesh(const Maillage* mesh);

    // --- Picture ---
    void ChargerImageChamp();
    void CreeImageChamp();
    void CreeImageChampLimite(const std::vector<Vector3d>& pos);
    void CreeImageChampLimite(const std::vector<std::vector<Vector3d>>& anneaux);
    // "Tournière 2 sur 5"
    static std::string MessageProgression(int faites, int demandees);
    // Column and row (from the bottom) of a ground point on a picture of that size.
    std::pair<int, int> VersPixel(double x, double z, int largeur, int hauteur) const;
    static void DrawLineFast(ImageRgba& image, int x0, int y0, int x1, int y1);
    void DrawPolygonOutlineFast(ImageRgba& image, const std::vector<Vector3d>& points) const;

    // --- What the screen shows ---
    std::string textNbTourniere = "0";
    std::string textTourniere = texteNombre;
    std::string textSurfaceTourniere;
    std::string textSurfaceInterrieur;
    std::string textSurfaceTotale;
    std::string inputNbTourniere;
    // On: inner-limit mode; off: passes mode.
    bool toggleSwitchLimiteTourniere = false;
    // The boundary picture with the overlay; none before Init.
    std::optional<ImageRgba> image;
    // Raised after every change of the picture, the mesh or a text.
    std::function<void()> changement;
    unsigned versionImage = 0;
    unsigned versionMaillage = 0;

    // --- Page state ---
    int nbTourniere = 0;
    int nbTourniereInput = 0;
    double distanceEntreLigne = 0.0;
    std::vector<Vector3d> positionslimiteInterrieure;
    // Every ring of the last inner limit (one per piece of the field); the first is the one above.
    std::vector<std::vector<Vector3d>> anneauxLimiteInterrieure;
    std::optional<ImageRgba> textureOrigine;
    double scaleImg = 1.0;
    double centerX = 0.0;
    double centerZ = 0.0;
    std::vector<Vector3d> pointsLimite;
    std::shared_ptr<Champ> champActif;
    std::shared_ptr<Limite> limiteActif;
    std::shared_ptr<Tournieres> tournieres;
    std::optional<Maillage> maillage;
    // How the offsets are asked of the polygon library.
    PolygonesTournieres::Forme forme = PolygonesTournieres::Forme::polygone;

    IAfficheurDeLignes* Afficheur() const { return afficheur_; }
    GestionnaireRoutines& Routines() { return routines_; }

    // Area and count texts.
    static std::string Nombre(double valeur);
    static double Arrondi2(double valeur);

private:
    bool InitialiserPolygoneEtOffset();
    void AjouterTourniereDepuisPath(const PolygonesTournieres::Chemin& cheminValide, int numeroLigne);
    // Shows the inner limit made of these rings (its texts, drawing and mesh); false when none.
    bool AppliquerLimite(int delta, const PolygonesTournieres::Chemins& interieurs);
    void MettreMaillage(std::optional<Maillage> m);
    // The interior mesh and the area texts it gives.
    void MettreMaillageInterieur(Maillage m);
    void CalculerCentreEtEchelle();
    void MontrerNombre();
    double SurfaceChamp() const;
    void Changer() const
    {
        if (changement)
            changement();
    }

    IAfficheurDeLignes* afficheur_;
    Liens liens_;
    PolygonesTournieres::Chemin cheminLimite_;
    // The boundary within the arc tolerance, which every inset starts from.
    PolygonesTournieres::Chemin cheminSimplifie_;
    GestionnaireRoutines::Id routineTourniere_ = 0;
    static inline LogiqueCanvasTourniere* principal_ = nullptr;
    // Declared last: routines die first, before the state they work on.
    GestionnaireRoutines routines_;
};
