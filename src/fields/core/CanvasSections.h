#pragma once
#include "InterfaceSectionsProtocoles.h"
#include "Sections.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ControleDeSections;
class Peinture;

// The link between the active implement's sections and its section controller. It lives from
// launch to exit and works every frame, shown or not: it connects the controller of the
// implement's protocol, shows the controller's master switch on a button, sends the requested
// section states while painting is on and, when the controller reports its switches (or
// painting is off), makes the sections follow them with the implement's delays.
class CanvasSections
{
public:
    // The scene name the controller answers to, and its handler.
    static constexpr const char* NomObjet = "CanvasSections";
    static constexpr const char* NomRappel = "OnSectionUpdate";
    static constexpr const char* TexteGeneralOn = "Général ON";
    static constexpr const char* TexteGeneralOff = "Général OFF";
    // Unchanged reported states are applied again after this long (s).
    static constexpr double PeriodeReapplication = 1.0;

    CanvasSections();
    ~CanvasSections();
    CanvasSections(const CanvasSections&) = delete;
    CanvasSections& operator=(const CanvasSections&) = delete;

    // First frame: binds to the vehicle object's painting and section switching, takes the
    // painting's mode-change action and starts the per-frame work.
    void Demarrer(Peinture& peinture, ControleDeSections& controleDeSections);

    void InitSections();
    void DesactiveSection();
    void AfficherGeneralBtn(bool aff);
    void OnSectionUpdate(const std::string& payload);
    void ModeAutoManuel();
    void OnClickGeneral();
    void TestGeneral(int etatGeneral);
    void ModeAuto();
    void ModeManuel();
    static bool TestDifferenceTableau(const std::vector<int>& tableau1, const std::vector<int>& tableau2);
    void ParFrame();

    bool Init() const { return init_; }
    int EtatGeneral() const { return etatGeneral_; }
    bool General() const { return general_; }
    void General(bool general) { general_ = general; }
    bool BoutonGeneralVisible() const { return boutonVisible_; }
    bool ProtocolSectionOk() const { return protocolSectionOk_; }
    // Index of the master button's image: 0 off, 1 on.
    int ImageGeneral() const { return general_ ? 1 : 0; }
    const std::string& TexteGeneral() const { return texteGeneral_; }
    const std::shared_ptr<InterfaceSectionsProtocoles>& ProtocoleActif() const { return protocoleActif_; }
    const std::optional<std::vector<int>>& EtatManuel() const { return etatManuel_; }
    const std::vector<int>& EtatAuto() const { return etatAuto_; }
    const std::vector<double>& AnticipationSecOuverture() const { return anticipationSecOuverture_; }
    const std::vector<double>& AnticipationSecFermeture() const { return anticipationSecFermeture_; }

    // Called whenever what the page shows may have changed (button, label, link state).
    std::function<void()> surChangement;

    // Fills the slots through which the implement choice, the cut-off and the paint button reach
    // this page, and registers its answer handler; Debrancher empties them.
    void Brancher();
    void Debrancher();

    // The terminal's page, or none.
    static CanvasSections* Principal() { return principal; }

private:
    void Redimensionner(std::vector<Sections>* sections);
    void OublierEchange();
    void Signaler();

    Peinture* peinture_ = nullptr;
    ControleDeSections* controleDeSections_ = nullptr;
    std::shared_ptr<InterfaceSectionsProtocoles> protocoleActif_;
    bool init_ = false;
    bool protocolSectionOk_ = false;
    bool boutonVisible_ = false;
    std::optional<std::vector<int>> etatManuel_;
    std::vector<int> ancienEtatManuel_;
    double dernierTempsModeManuelSec_ = 0.0;
    std::vector<int> etatAuto_;
    std::vector<int> ancienEtat_;
    // A newly connected controller gets the whole requested array once, changed or not.
    bool envoiComplet_ = false;
    int etatGeneral_ = 3;
    int ancienEtatGeneral_ = 2;
    bool general_ = false;
    std::string texteGeneral_ = TexteGeneralOff;
    std::vector<Sections>* sections_ = nullptr;
    std::vector<double> anticipationSecOuverture_;
    std::vector<double> anticipationSecFermeture_;
    int abonnement_ = 0;
    int rappelFrame_ = 0;

    static inline CanvasSections* principal = nullptr;
};
