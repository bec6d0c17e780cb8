/*
 * Checks the path from a controller name to calls on a plug-in class, then the parsing of the text
 * a controller sends back. In the bridge tests a simulated controller records class, method and
 * arguments of the calls made through a protocol object, and can be told to make a chosen method
 * fail. The active protocol lives in a singleton manager shared by the tests, so the fixture
 * resets it on both sides of each one. The parsing tests need no fixture: they compare
 * LireReponseSections with a table of cases, then with a second count made on pseudo-random texts.
 */
#include "ControleurSectionsSimule.h"
#include "ReinitialisationPlateforme.h"
#include "ReponseSections.h"
#include "RouteurVelmor.h"
#include "SdmVelmor.h"
#include "SectionsProtocolesGenerique.h"
#include "SectionsProtocolesManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Ends with a dot, so the tables below append only the sub-package and class name.
const std::string Racine = "com.lumetra.canplugin.protocoles.sectionprotocole.";

// The base set-up runs first and its tear-down last, so the manager is reset while the test
// platform is still in place. Silent mode does not stop recording: the tests still read their
// lines through Log::Lignes.
class Ponts : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Log::Silencieux(true);
        SectionsProtocolesManager::Reinitialiser();
    }
    void TearDown() override
    {
        SectionsProtocolesManager::Reinitialiser();
        Log::Silencieux(false);
        TestPlateforme::TearDown();
    }
    SectionsProtocolesManager& manager = SectionsProtocolesManager::Instance();
};

// Every controller name reaches its own plug-in class, through the bridge kind of its maker.
TEST_F(Ponts, ChaqueNomSonObjetEtSaClasse)
{
    ControleurSectionsSimule sim;
    sim.EnregistrerTous();
    struct Cas
    {
        const char* nom;
        std::string classe;
    };
    const Cas cas[] = {
        {"SdmVelmor", Racine + "sdmvelmor.SdmVelmorBridge"},
        {"RouteurVelmor", Racine + "routeur.RouteurBridge"},
        {"SulkyEconov", Racine + "sulkyeconov.SulkyEconovBridge"},
        {"Radion", Racine + "radion.RadionBridge"},
        {"KuhnQuantronE", Racine + "kuhnquantrone.KuhnQuantronEBridge"},
        {"Artec", Racine + "artec.ArtecBridge"},
        {"FmcViconV2", Racine + "fmc.fmcviconv2.FmcViconV2Bridge"},
        {"Fmc9t", Racine + "fmc.fmc9t.Fmc9tBridge"},
        {"Fmc5t", Racine + "fmc.fmc5t.Fmc5tBridge"},
        {"Fmc7t", Racine + "fmc.fmc7t.Fmc7tBridge"},
        {"Fmc7t_old", Racine + "fmc.fmc7t_old.Fmc7tOldBridge"},
        {"Fmc7t_oldFma", Racine + "fmc.fmc7t_oldfma.Fmc7tOldFmaBridge"},
        {"Fmc9t2", Racine + "fmc.fmc9t2.Fmc9t2Bridge"},
    };
    for (const Cas& c : cas)
    {
        manager.SelectionnerProtocole(c.nom);
        // Without this, from the second entry on, the recorded list would hold an extra call and
        // the count of five below would fail.
        sim.ViderAppels(); // the previous controller's disconnection
        EXPECT_EQ(manager.NomActif(), c.nom);
        auto p = manager.GetProtocole();
        ASSERT_NE(p, nullptr) << c.nom;
        const std::string nom = c.nom;
        if (nom == "SdmVelmor")
            EXPECT_NE(dynamic_cast<SdmVelmor*>(p.get()), nullptr);
        else if (nom == "RouteurVelmor")
            EXPECT_NE(dynamic_cast<RouteurVelmor*>(p.get()), nullptr);
        else
        {
            // The eleven remaining names share this one class, so only the tag tells which
            // controller the object stands for.
            auto* g = dynamic_cast<SectionsProtocolesGenerique*>(p.get());
            ASSERT_NE(g, nullptr) << c.nom;
            EXPECT_EQ(g->Tag(), c.nom);
        }
        EXPECT_TRUE(p->Init("CanvasSections", "OnSectionUpdate"));
        p->Envoi({1, 0, 1});
        p->ModeAuto();
        p->ModeManuel();
        p->Deconnexion();
        const auto appels = sim.Appels();
        // Fatal on mismatch, because the loop indexes methodes by position and the lines after it
        // read entries 0 to 2.
        ASSERT_EQ(appels.size(), 5u) << c.nom;
        // Plug-in method names in the order of the five calls above: Envoi, for example, arrives
        // as envoiDonneesSection.
        const char* methodes[] = {"init", "envoiDonneesSection", "startModeAuto", "startModeManuel", "deconnexion"};
        for (std::size_t i = 0; i < appels.size(); ++i)
        {
            EXPECT_EQ(appels[i].classe, c.classe) << c.nom;
            EXPECT_EQ(appels[i].methode, methodes[i]) << c.nom;
        }
        EXPECT_EQ(appels[0].arguments,
                  (ArgumentsPlugin{std::string("CanvasSections"), std::string("OnSectionUpdate")}));
        // One integer argument per section, in section order.
        EXPECT_EQ(appels[1].arguments, (ArgumentsPlugin{std::int64_t{1}, std::int64_t{0}, std::int64_t{1}}));
        EXPECT_TRUE(appels[2].arguments.empty());
    }
}

TEST_F(Ponts, SelectionVideInconnueEtAucun)
{
    ControleurSectionsSimule sim;
    sim.EnregistrerTous();
    manager.SelectionnerProtocole("Radion");
    const auto radion = manager.GetProtocole();
    ASSERT_NE(radion, nullptr);

    // An empty name changes nothing and calls nothing.
    manager.SelectionnerProtocole("");
    // Compares the pointers, so rebuilding an equivalent Radion object would fail too.
    EXPECT_EQ(manager.GetProtocole(), radion);
    EXPECT_EQ(manager.NomActif(), "Radion");
    EXPECT_EQ(sim.Nombre("deconnexion"), 0);

    // "Aucun" lets the previous controller go and connects nothing.
    manager.SelectionnerProtocole("Aucun");
    EXPECT_EQ(manager.GetProtocole(), nullptr);
    EXPECT_EQ(manager.NomActif(), "Aucun");
    // The record has not been cleared since the simulator was created, so a single entry also
    // proves that selecting Radion did not call init: connecting is left to the caller.
    ASSERT_EQ(sim.Appels().size(), 1u);
    EXPECT_EQ(sim.Appels()[0].methode, "deconnexion");
    EXPECT_EQ(sim.Appels()[0].classe, Racine + "radion.RadionBridge");

    // A name in neither table connects nothing, silently.
    manager.SelectionnerProtocole("Fmc5t");
    // Keyed by plug-in method name; the value is the error text that calls to that method then
    // fail with.
    sim.erreurs["deconnexion"] = "bus absent"; // ignored when the manager lets it go
    manager.SelectionnerProtocole("Inconnu");
    EXPECT_EQ(manager.GetProtocole(), nullptr);
    // The requested name is kept even though no object exists for it, so a non-empty NomActif does
    // not imply a non-null GetProtocole.
    EXPECT_EQ(manager.NomActif(), "Inconnu");
    EXPECT_EQ(SectionsProtocolesManager::CreerInstance("Aucun"), nullptr);
    EXPECT_EQ(SectionsProtocolesManager::CreerInstance(""), nullptr);
    EXPECT_EQ(SectionsProtocolesManager::ClassesPlugin().size(), 13u);
}

// Each bridge kind logs a failing call in its own form, and Init says false.
TEST_F(Ponts, LignesDeJournalDesAppelsEnEchec)
{
    ControleurSectionsSimule sim;
    sim.EnregistrerTous();
    struct Cas
    {
        const char* protocole;
        const char* methode;
        const char* ligne;
    };
    // The two dedicated classes write "[SDM] Init: message", the generic one "[Radion Init]
    // message" with its tag inside the brackets. Both use the C++ method name, not the plug-in's.
    const Cas cas[] = {
        {"SdmVelmor", "init", "[SDM] Init: panne CAN"},
        {"SdmVelmor", "deconnexion", "[SDM] Deconnexion: panne CAN"},
        {"SdmVelmor", "envoiDonneesSection", "[SDM] Envoi: panne CAN"},
        {"SdmVelmor", "startModeAuto", "[SDM] ModeAuto: panne CAN"},
        {"SdmVelmor", "startModeManuel", "[SDM] ModeManuel: panne CAN"},
        {"RouteurVelmor", "init", "[Routeur] Init: panne CAN"},
        {"RouteurVelmor", "envoiDonneesSection", "[Routeur] Envoi: panne CAN"},
        {"RouteurVelmor", "deconnexion", "[Routeur] Deconnexion: panne CAN"},
        {"Radion", "init", "[Radion Init] panne CAN"},
        {"Radion", "envoiDonneesSection", "[Radion Envoi] panne CAN"},
        {"Artec", "startModeAuto", "[Artec ModeAuto] panne CAN"},
        {"Fmc7t_old", "startModeManuel", "[Fmc7t_old ModeManuel] panne CAN"},
        {"KuhnQuantronE", "deconnexion", "[KuhnQuantronE Deconnexion] panne CAN"},
    };
    for (const Cas& c : cas)
    {
        // Replaces the whole map, so just one method fails per case and the failure of the
        // previous case is gone.
        sim.erreurs = {{c.methode, "panne CAN"}};
        // Built directly rather than through the manager, so no disconnection of an earlier
        // controller can add a line to the log.
        auto p = SectionsProtocolesManager::CreerInstance(c.protocole);
        ASSERT_NE(p, nullptr);
        Log::Vider();
        const bool init = p->Init("CanvasSections", "OnSectionUpdate");
        // Init is expected to fail only when init is the broken method; with "deconnexion" broken
        // it must return true.
        EXPECT_EQ(init, std::string(c.methode) != "init") << c.ligne;
        p->Envoi({1});
        p->ModeAuto();
        p->ModeManuel();
        p->Deconnexion();
        const auto lignes = Log::Lignes();
        // The other four calls must stay quiet, even those made after a failed Init.
        ASSERT_EQ(lignes.size(), 1u) << c.ligne;
        EXPECT_EQ(lignes[0].texte, c.ligne);
        EXPECT_EQ(lignes[0].niveau, Log::Niveau::Erreur);
    }
}

// Linux reaches no controller: no class is registered, the link does not start.
TEST_F(Ponts, SansControleurInitEchoue)
{
    // One dedicated class and one generic one, with no simulator created in this test.
    for (const char* nom : {"SdmVelmor", "Radion"})
    {
        auto p = SectionsProtocolesManager::CreerInstance(nom);
        Log::Vider();
        EXPECT_FALSE(p->Init("CanvasSections", "OnSectionUpdate"));
        ASSERT_EQ(Log::Lignes().size(), 1u);
        // rfind with position 0 is a starts-with test: only the prefix is fixed, and the error
        // text after it is left free.
        EXPECT_EQ(Log::Lignes()[0].texte.rfind(std::string(nom) == "Radion" ? "[Radion Init] " : "[SDM] Init: ", 0), 0u)
            << Log::Lignes()[0].texte;
    }
}

TEST(ReponseSections, Lecture)
{
    struct Cas
    {
        std::string texte;
        bool lue;
        std::optional<int> general;
        std::vector<int> etats;
    };
    // Columns are the text, whether it is accepted, the master value and the section states.
    // "1|1.5 -1" gives {0, -1}: a partly numeric entry counts as 0, while a negative integer is
    // kept. The last text is two characters over the limit.
    const Cas cas[] = {
        {"1|1 0 1", true, 1, {1, 0, 1}},
        {"0|1  0", true, 0, {1, 0}},           // two spaces: no extra entry
        {"1| 1 0 ", true, 1, {1, 0}},          // leading and trailing spaces skipped
        {"x|1 1", true, std::nullopt, {1, 1}}, // master not a number: states still taken
        {"|1", true, std::nullopt, {1}},
        {"1|1 a 2", true, 1, {1, 0, 2}}, // a state that is not a number counts as 0
        {"1|1.5 -1", true, 1, {0, -1}},
        {"1|", true, 1, {}},
        {"1 1 0", false, std::nullopt, {}}, // no "|"
        {"1|1|0", false, std::nullopt, {}}, // two of them
        {"", false, std::nullopt, {}},
        {"1|" + std::string(ReponseSections::TailleMax, '1'), false, std::nullopt, {}},
    };
    for (const Cas& c : cas)
    {
        const auto r = LireReponseSections(c.texte);
        // Cut to 20 characters so that the oversized case does not flood the failure message.
        ASSERT_EQ(r.has_value(), c.lue) << c.texte.substr(0, 20);
        if (!r)
            continue;
        EXPECT_EQ(r->general, c.general) << c.texte;
        EXPECT_EQ(r->etats, c.etats) << c.texte;
    }
    // The limit itself is accepted.
    std::string juste = "1|";
    // Starts at two characters and adds two only while they fit, so the text never exceeds
    // TailleMax.
    while (juste.size() + 2 <= ReponseSections::TailleMax)
        juste += "1 ";
    EXPECT_TRUE(LireReponseSections(juste).has_value());
}
// Any text, however malformed, is read without harm, and what is read is what the rules say.
TEST(ReponseSections, TextesQuelconques)
{
    // Mixes digits, signs, a letter and the separator with tab and newline, which are not treated
    // as spaces between entries.
    const char alphabet[] = "01 |x-+9\n\t";
    // A fixed seed gives the same 20000 texts on every run, so a failure can be reproduced.
    unsigned graine = 12345;
    // Linear congruential generator: unsigned overflow wraps by definition, and the comma
    // expression returns 15 of the upper bits, 0 to 32767.
    auto hasard = [&graine] { return graine = graine * 1103515245u + 12345u, (graine >> 16) & 0x7fff; };
    for (int n = 0; n < 20000; ++n)
    {
        // Lengths run from 0 to 23, so empty texts occur and the bar count alone decides
        // acceptance.
        std::string t(hasard() % 24, ' ');
        // The sizeof includes the terminating null, hence the minus one that keeps it out of the
        // texts.
        for (char& c : t)
            c = alphabet[hasard() % (sizeof alphabet - 1)];
        const auto r = LireReponseSections(t);
        const auto barres = std::count(t.begin(), t.end(), '|');
        ASSERT_EQ(r.has_value(), barres == 1) << t;
        if (!r)
            continue;
        const std::string etats = t.substr(t.find('|') + 1);
        std::size_t entrees = 0;
        // Counts entry starts: a non-space that is first or follows a space. "1  x" gives 2, at
        // indexes 0 and 3, while "1\tx" gives 1 because a tab does not separate.
        for (std::size_t i = 0; i < etats.size(); ++i)
            entrees += etats[i] != ' ' && (i == 0 || etats[i - 1] == ' ');
        ASSERT_EQ(r->etats.size(), entrees) << t;
    }
}
} // namespace
