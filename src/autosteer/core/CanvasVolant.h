#pragma once
#include "ICanvasVolant.h"
#include "Vector3d.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The steering host: lives from launch to exit, owns the engage button of the working screen,
// activates the protocol page of the active vehicle, forwards each steering step to it, engages
// and releases, and every frame reacts to any change of the engaged flag made anywhere.
class CanvasVolant
{
public:
    struct Couleur
    {
        float r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Couleur&) const = default;
    };
    static constexpr Couleur Blanc{1, 1, 1, 1};
    static constexpr Couleur Gris{0.5f, 0.5f, 0.5f, 1};
    static constexpr Couleur Vert{0, 1, 0, 1};

    static constexpr const char* TitreAlerte = "Attention !";
    static constexpr const char* TexteSansLigne = "L'autoguidage ne peut être activé si aucune ligne n'est activée";
    static constexpr const char* TexteGyroscope =
        "Gyroscope non initialisé.\r\nL'autoguidage ne peut pas être activé.\r\n\r\nAvancez droit à plus de 2 km/h "
        "pour "
        "l'initialiser.\r\nSi ça ne fonctionne pas, redémarrez l'antenne via le bouton rouge sur la tablette.";
    static constexpr const char* TexteSansPosition =
        "Aucune position valide récente : l'autoguidage ne peut pas être activé.";
    // Steering lets go when no valid fix has come for this long (s), or for this many fix
    // periods of a slower receiver.
    static constexpr double DelaiSansFix = 1.0;
    static constexpr int PeriodesSansFix = 3;

    CanvasVolant();
    ~CanvasVolant();
    CanvasVolant(const CanvasVolant&) = delete;
    CanvasVolant& operator=(const CanvasVolant&) = delete;

    // The protocol pages in child order, by scene name ("VolantVelmor", "Pelion2", "Aucun").
    void AjouterPage(const std::string& nom, ICanvasVolant* page);
    // First activation: the change watch starts and the vehicle's page (if any) is chosen.
    void Demarrer();
    void Arreter();

    void InitialisationProtocoleVolant();
    void ActiveMenuProtocole(const std::string& protocole);
    void ActivationDesactivationAutoguidage();
    bool ActivationAutoguidage();
    bool DesactivationAutoguidage();
    void GuidageAutonome(const Vector3d& positionLocale);
    // The current fix has a quality above 0 and a finite position.
    static bool FixCourantValide(const Vector3d& positionLocale);
    // How long steering may go without a valid fix (s), and whether the last one is that recent.
    static double DelaiFix();
    static bool PositionRecente();
    void AfficherVolantBtn(bool aff);
    void AfficherParametrePID();
    void OnAfficherPointDeVise(bool isVisible);
    // The engage button's short press.
    void AppuiCourtBtnEngagement() { ActivationDesactivationAutoguidage(); }
    // Change watch, then the active page's frame.
    void ParFrame();

    ICanvasVolant* CanvasVolantActif() const { return canvasVolantActif; }
    const std::string& NomPageActive() const { return nomPageActive_; }
    // Manual touch driving is the position source.
    bool ConduiteManuelle() const { return conduiteManuelle && conduiteManuelle(); }
    void Alerte(const std::string& texte) const;
    void Signaler() const
    {
        if (surChangement)
            surChangement();
    }

    // What the working screen shows.
    int imageBtnEngagement = 0; // 0 released, 1 engaged
    Couleur couleurBtnEngagement = Blanc;
    bool btnEngagementVisible = true;
    bool panneauReglagesVisible = false;
    bool TestVolantActif = false;
    bool ancienneValeurGuidage = false;

    // Filled where the scene is assembled; empty ones do nothing.
    std::function<void(const std::string& titre, const std::string& texte)> alerte;
    std::function<void()> masquerAlerte;
    std::function<void()> sonActivation;
    std::function<void()> sonDesactivation;
    // The painting button's animation: forwards when the engage button shows.
    std::function<void(bool avant)> animationPeinture;
    std::function<bool()> conduiteManuelle;
    // The protocol page slot of that name is shown (true) or hidden.
    std::function<void(const std::string& nom, bool actif)> activerPage;
    std::function<void()> surChangement;

    // The terminal's host, or none.
    static CanvasVolant* Principal() { return principal; }
    static void Principal(CanvasVolant* hote) { principal = hote; }

private:
    std::vector<std::pair<std::string, ICanvasVolant*>> pages_;
    ICanvasVolant* canvasVolantActif = nullptr;
    std::string nomPageActive_;
    int rappelFrame_ = 0;
    static inline CanvasVolant* principal = nullptr;
};
