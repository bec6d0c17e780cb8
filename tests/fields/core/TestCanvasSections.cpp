#include "CanvasSections.h"
#include "ControleurSectionsSimule.h"
#include "FixtureCouverture.h"
#include "SectionsProtocolesManager.h"

namespace
{
const std::string Radion = "com.lumetra.canplugin.protocoles.sectionprotocole.radion.RadionBridge";
const std::string Sdm = "com.lumetra.canplugin.protocoles.sectionprotocole.sdmvelmor.SdmVelmorBridge";

// The link page with the real coverage components, the simulated controller under every
// controller class, and the clock driven by hand (10 fixes a second, one frame each).
class LienSections : public FixtureCouverture
{
protected:
    void SetUp() override
    {
        FixtureCouverture::SetUp();
        Log::Silencieux(true);
        SectionsProtocolesManager::Reinitialiser();
        CanvasOutils::Reinitialiser();
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Info::gyroscopeValide = true;
        Localisation::Vitesse(7.2);
        c_ = std::make_unique<ComposantsCouverture>();
        page_ = std::make_unique<CanvasSections>();
        sim_ = std::make_unique<ControleurSectionsSimule>();
        sim_->EnregistrerTous();
        CanvasOutils::LiensSelection().initSectionOutil = [this](const std::shared_ptr<Outil>&)
        { c_->InitSectionOutil(); };
        page_->Brancher();
        c_->Demarrer();
        page_->Demarrer(c_->peinture, c_->controleDeSections);
        Frames(1, 0.1);
        vehicule_ = FaireVehicule();
        CanvasVehicule::vehiculeActif = vehicule_;
        c_->InitSectionVehicule(vehicule_);
    }
    void TearDown() override
    {
        sim_.reset();
        page_.reset();
        c_.reset();
        SectionsProtocolesManager::Reinitialiser();
        CanvasOutils::Reinitialiser();
        FixtureCouverture::TearDown();
    }
    // An implement of three 2 m sections with that protocol and delays, chosen as the list
    // page chooses it.
    std::shared_ptr<Outil> Choisir(const std::string& protocole, bool retourInfo, double ouverture = 0,
                                   double fermeture = 0)
    {
        auto outil = FaireOutil(3, 2.0);
        outil->protocoleCoupureAuto = protocole;
        outil->retourInfoCoupure = retourInfo;
        outil->anticipationCoupureOuverture = ouverture;
        outil->anticipationCoupureFermeture = fermeture;
        CanvasOutils::OutilSelect(outil);
        return outil;
    }
    void Peinture(bool active)
    {
        if (c_->peinture.PeintureActive() != active)
            c_->peinture.ModeAutoManuel();
        ASSERT_EQ(c_->peinture.PeintureActive(), active);
    }
    // n fixes heading north from z_, 0.2 m apart, one frame of 0.1 s each.
    void Rouler(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            Fix(*c_, 0, z_, 0, 0.1);
            z_ += 0.2;
        }
    }
    Sections& S(int i) { return (*c_->controleDeSections.GetSections())[static_cast<std::size_t>(i)]; }
    std::vector<bool> Allumees()
    {
        std::vector<bool> a;
        for (const auto& s : *c_->controleDeSections.GetSections())
            a.push_back(s.sectionAllume);
        return a;
    }

    std::unique_ptr<ComposantsCouverture> c_;
    std::unique_ptr<CanvasSections> page_;
    std::unique_ptr<ControleurSectionsSimule> sim_;
    std::shared_ptr<Vehicule> vehicule_;
    double z_ = 0;
};

using Etats = std::vector<std::vector<int>>;

TEST(CanvasSections, DifferenceDeTableaux)
{
    EXPECT_FALSE(CanvasSections::TestDifferenceTableau({1, 0}, {1, 0}));
    EXPECT_TRUE(CanvasSections::TestDifferenceTableau({1, 0}, {1, 1}));
    EXPECT_TRUE(CanvasSections::TestDifferenceTableau({1, 0}, {1, 0, 0}));
    EXPECT_FALSE(CanvasSections::TestDifferenceTableau({}, {}));
}

// Connected while painting is on, the controller hears nothing before its first answer; then
// it gets the whole requested array at once and one array per change after that.
TEST_F(LienSections, RienAvantLaPremiereReponsePuisUnEnvoiParChangement)
{
    sim_->silence = true;
    Choisir("Radion", false);
    Peinture(true);
    ASSERT_TRUE(page_->Init());
    EXPECT_TRUE(page_->BoutonGeneralVisible());
    Rouler(10);
    EXPECT_TRUE(sim_->Envois().empty());
    // Its master switch unknown, the cut-off keeps every section off.
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, false, false}));

    sim_->silence = false;
    sim_->Repondre("1|");
    Frames(2, 0.1);
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}}));
    Rouler(5);
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}, {1, 1, 1}}));
    // The cut-off switches the sections itself for a protocol that does not report.
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, true}));

    // One request per change, whichever section changed, as the whole array.
    S(1).sectionAllumeSansAnticipation = false;
    Frames(1, 0.1);
    S(1).sectionAllumeSansAnticipation = true;
    S(2).sectionAllumeSansAnticipation = false;
    Frames(3, 0.1);
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}, {1, 1, 1}, {1, 0, 1}, {1, 1, 0}}));
}

// A controller connected before painting starts is told the mode each time it changes, and
// gets the requests even if none changed since it connected.
TEST_F(LienSections, ModeAuConnecterEtAChaqueBascule)
{
    Choisir("Radion", false);
    auto appels = sim_->Appels();
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0].methode, "init");
    EXPECT_EQ(appels[1].methode, "startModeManuel");
    Peinture(true);
    EXPECT_EQ(sim_->Appels().back().methode, "startModeAuto");
    Frames(3, 0.1);
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}}));
    Peinture(false);
    EXPECT_EQ(sim_->Appels().back().methode, "startModeManuel");
    EXPECT_EQ(sim_->Nombre("startModeAuto"), 1);

    // Connected with painting on: told automatic mode at once.
    c_->peinture.ModeAutoManuel();
    Choisir("Fmc5t", true);
    appels = sim_->Appels();
    EXPECT_EQ(appels.back().methode, "startModeAuto");
    EXPECT_EQ(appels[appels.size() - 2].methode, "init");
}

// Reporting protocol, painting on: the cut-off only records requests, the sections follow the
// controller's answers with the implement's delays.
TEST_F(LienSections, RetourInfoLesSectionsSuiventLesReponses)
{
    sim_->delaiEcho = 0.3;
    Choisir("Radion", true, 0.5, 0.2);
    Peinture(true);
    Frames(2, 0.1); // first answer "1|"
    ASSERT_TRUE(page_->EtatManuel().has_value());
    Fix(*c_, 0, 0, 0);
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(S(0).sectionAllumeSansAnticipation);
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}, {1, 1, 1}}));
    // The echo after 0.3 s, handed over at the next frame, then the opening delay of 0.5 s.
    Frames(4, 0.1);
    EXPECT_EQ(page_->EtatManuel(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(S(0).color, Sections::Blanc);
    Frames(5, 0.1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, true}));
    EXPECT_DOUBLE_EQ(page_->AnticipationSecOuverture()[2], 0.5);
    EXPECT_DOUBLE_EQ(page_->AnticipationSecFermeture()[2], 0.2);
}

// Painting off: the controller's own switches drive the sections. Colours change at once,
// states after the delays; the same answer is applied again only after a second.
TEST_F(LienSections, PeintureEteinteInterrupteursDuControleur)
{
    Choisir("SdmVelmor", true, 0.5, 0.3);
    Frames(2, 0.1);
    c_->controleDeSections.AllumerSection(2, 0);
    ASSERT_EQ(Allumees(), (std::vector<bool>{false, false, true}));
    sim_->Interrupteurs(1, {1, 1, 0});
    Frames(2, 0.1);
    EXPECT_EQ(S(0).color, Sections::Blanc);
    EXPECT_EQ(S(1).color, Sections::Blanc);
    EXPECT_EQ(S(2).color, Sections::Rouge);
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, false, true}));
    Frames(3, 0.1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, false, false}));
    Frames(3, 0.1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(sim_->Envois().empty()) << "painting off sends nothing";

    // Within a second the unchanged answer is not applied again...
    c_->controleDeSections.EteindreSection(0, 0);
    Frames(2, 0.1);
    EXPECT_FALSE(S(0).sectionAllume);
    // ...after a second it is, which only changes the section that strayed.
    Frames(4, 0.1);
    EXPECT_EQ(S(0).color, Sections::Blanc);
    Frames(6, 0.1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, false}));

    // States beyond the implement's sections are ignored; unreported sections are left alone.
    sim_->Interrupteurs(1, {0});
    Frames(6, 0.1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, true, false}));
    sim_->Interrupteurs(1, {1, 1, 1, 1, 0});
    Frames(8, 0.1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, true}));
}

// The master switch reported off turns the button off, and the cut-off then switches every lit
// section off; reported on again, the button follows. A press is only shown.
TEST_F(LienSections, InterrupteurGeneral)
{
    Choisir("Radion", false);
    EXPECT_EQ(page_->TexteGeneral(), "Général OFF");
    Frames(2, 0.1);
    EXPECT_EQ(page_->TexteGeneral(), "Général ON");
    EXPECT_EQ(page_->ImageGeneral(), 1);
    EXPECT_EQ(page_->EtatGeneral(), 1);
    Peinture(true);
    Rouler(5);
    ASSERT_EQ(Allumees(), (std::vector<bool>{true, true, true}));

    sim_->Interrupteurs(0, {});
    Frames(2, 0.1);
    EXPECT_EQ(page_->TexteGeneral(), "Général OFF");
    EXPECT_EQ(page_->ImageGeneral(), 0);
    Rouler(1);
    EXPECT_EQ(Allumees(), (std::vector<bool>{false, false, false}));

    sim_->ViderAppels();
    page_->OnClickGeneral();
    EXPECT_EQ(page_->TexteGeneral(), "Général ON");
    page_->OnClickGeneral();
    EXPECT_TRUE(sim_->Appels().empty()) << "the button's press is never sent";

    // A master value that does not parse keeps the last one.
    sim_->Repondre("x|");
    Frames(2, 0.1);
    EXPECT_EQ(page_->EtatGeneral(), 0);
    sim_->Interrupteurs(1, {});
    Frames(2, 0.1);
    EXPECT_EQ(page_->TexteGeneral(), "Général ON");
}

// Choosing another implement disconnects the controller and connects the new one's; "Aucun"
// leaves the button hidden. A failed init leaves nothing connected and is retried at the
// next choice.
TEST_F(LienSections, ChangementDOutilAucunEtInitEnEchec)
{
    Choisir("Radion", true);
    Frames(2, 0.1);
    sim_->ViderAppels();
    Choisir("SdmVelmor", true);
    auto appels = sim_->Appels();
    ASSERT_EQ(appels.size(), 3u);
    EXPECT_EQ(appels[0].methode, "deconnexion");
    EXPECT_EQ(appels[0].classe, Radion);
    EXPECT_EQ(appels[1].methode, "init");
    EXPECT_EQ(appels[1].classe, Sdm);
    EXPECT_EQ(appels[2].methode, "startModeManuel");
    EXPECT_EQ(sim_->Nombre("deconnexion"), 1) << "disconnected once";
    EXPECT_TRUE(page_->BoutonGeneralVisible());
    EXPECT_FALSE(page_->EtatManuel().has_value()) << "nothing of the previous controller's answers";

    Choisir("Aucun", false);
    EXPECT_FALSE(page_->Init());
    EXPECT_FALSE(page_->BoutonGeneralVisible());
    EXPECT_EQ(page_->ProtocoleActif(), nullptr);
    EXPECT_EQ(SectionsProtocolesManager::Instance().GetProtocole(), nullptr);

    sim_->erreurs["init"] = "module absent";
    Choisir("Radion", true);
    EXPECT_FALSE(page_->Init());
    EXPECT_FALSE(page_->BoutonGeneralVisible());
    EXPECT_EQ(page_->ProtocoleActif(), nullptr);
    EXPECT_EQ(SectionsProtocolesManager::Instance().GetProtocole(), nullptr) << "no unconnected controller";
    EXPECT_TRUE(Log::Contient("[Radion Init] module absent"));
    Frames(3, 0.1);
    EXPECT_EQ(sim_->Nombre("envoiDonneesSection"), 0);

    sim_->erreurs.clear();
    Choisir("Radion", true);
    EXPECT_TRUE(page_->Init());
    EXPECT_TRUE(page_->BoutonGeneralVisible());
}

// Letting a controller go forgets its exchange: its late answers are ignored, the next one
// hears nothing before its own first answer, and the cut-off switches sections again.
TEST_F(LienSections, DeconnexionOublieLEchange)
{
    sim_->delaiEcho = 0.5;
    Choisir("Radion", true);
    Peinture(true);
    Frames(2, 0.1);
    Rouler(1); // request sent, echo pending
    ASSERT_EQ(sim_->Envois(), (Etats{{0, 0, 0}, {1, 1, 1}}));
    ASSERT_TRUE(c_->controleDeSections.EtatManuel().has_value());

    page_->DesactiveSection();
    EXPECT_FALSE(page_->Init());
    EXPECT_FALSE(page_->BoutonGeneralVisible());
    EXPECT_FALSE(page_->EtatManuel().has_value());
    EXPECT_FALSE(c_->controleDeSections.EtatManuel().has_value());
    EXPECT_EQ(page_->EtatGeneral(), 3);
    Frames(8, 0.1); // the old controller's echo arrives: ignored
    EXPECT_FALSE(page_->EtatManuel().has_value());
    // Painting on, no controller: the cut-off drives the sections again.
    Rouler(3);
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, true}));

    // A new controller, silent at first: no request before its answer.
    sim_->ViderAppels();
    sim_->silence = true;
    page_->InitSections();
    ASSERT_TRUE(page_->Init());
    Rouler(3);
    EXPECT_TRUE(sim_->Envois().empty());
    sim_->silence = false;
    sim_->Repondre("1|1 1 1");
    Frames(2, 0.1);
    // Its master unknown until now, the cut-off had switched everything off: that is what it
    // hears first, and the sections follow its own report.
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}}));
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, true}));
}

// On Linux no controller class is registered: the link does not start and says why.
TEST_F(LienSections, SansControleurLaPageResteDeconnectee)
{
    sim_.reset();
    Choisir("Radion", true);
    EXPECT_FALSE(page_->Init());
    EXPECT_FALSE(page_->BoutonGeneralVisible());
    EXPECT_TRUE(Log::Contient("[Radion Init] classe de plug-in introuvable : "
                              "com.lumetra.canplugin.protocoles.sectionprotocole.radion.RadionBridge"));
    Choisir("SdmVelmor", true);
    EXPECT_FALSE(page_->Init());
    EXPECT_TRUE(Log::Contient("[SDM] Init: classe de plug-in introuvable"));
    Peinture(true);
    Rouler(3);
    EXPECT_EQ(Allumees(), (std::vector<bool>{true, true, true})) << "the cut-off works alone";
}

// The CAN presence window hides the button and pauses the link; shown again, it resumes.
TEST_F(LienSections, FenetreDePresenceMetEnPause)
{
    Choisir("Radion", false);
    Peinture(true);
    Frames(2, 0.1);
    ASSERT_EQ(sim_->Envois().size(), 1u);
    page_->AfficherGeneralBtn(false);
    EXPECT_FALSE(page_->ProtocolSectionOk());
    Rouler(3);
    EXPECT_EQ(sim_->Envois().size(), 1u);
    page_->AfficherGeneralBtn(true);
    Frames(1, 0.1);
    EXPECT_EQ(sim_->Envois(), (Etats{{0, 0, 0}, {1, 1, 1}}));
}
} // namespace
