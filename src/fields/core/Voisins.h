#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Outil;
class Vehicule;

// What the painting, switching and cut-off read of the rest of the terminal: the active
// implement, vehicle and field, and the pages that come with later subsystems (boundary,
// section-controller link, steering, alert, vibration). Class-level, main thread.
class Voisins
{
public:
    Voisins() = delete;

    // CanvasOutils.outilActif and CanvasVehicule.vehiculeActif, or none.
    static Outil* OutilActif();
    static std::shared_ptr<Outil> OutilActifPartage();
    static Vehicule* VehiculeActif();
    // Full path of the active field's "Taches" folder; empty without an active field.
    static std::string DossierTachesActif();

    // Ring of the active boundary as (x east, y north) points, or none.
    static const std::vector<std::pair<double, double>>* LimiteActive();
    // Where that ring comes from (CanvasLimites.limiteActive); none gives no boundary.
    static inline std::function<const std::vector<std::pair<double, double>>*()> anneauLimite;

    // The section-controller link page as the cut-off and the paint button see it.
    struct LienSections
    {
        std::function<bool()> init;                  // CanvasSections.Init
        std::function<bool()> boutonGeneralVisible;  // its master button is shown
        std::function<int()> etatGeneral;            // CanvasSections.EtatGeneral
    };
    static inline LienSections lienSections;
    // AutoGuidage.Autoguidage: automatic steering engaged.
    static bool Autoguidage();
    // One-button alert (title, text); without one the text goes to the log.
    static inline std::function<void(const std::string&, const std::string&)> alerte;
    static inline std::function<void()> vibrer;

    static void Alerte(const std::string& titre, const std::string& texte);
    // The link's master button is shown (link started and button visible).
    static bool BoutonGeneralAffiche();

    static void Reinitialiser();
};
