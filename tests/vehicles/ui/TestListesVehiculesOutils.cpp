/*
 * Drives the vehicle and implement pages through their static functions, the way taps on the
 * screen would, and checks the results in the list files, the active record and the shown details.
 * The pages reach the rest of the program through replaceable hooks, which the fixture fills so
 * that alerts, questions and opened assistant pages land in its own vectors. Questions are
 * answered later through a shared integer that the page's routine polls, so a test must run frames
 * after answering. Because the pages keep static state, it is reset before and after each test,
 * and again in the middle of a test to imitate a restart where only the files survive.
 */
#include "CanvasOutils.h"
#include "CanvasParamAntenne.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "Outil.h"
#include "PluginPortSerieLinux.h"
#include "PseudoTerminal.h"
#include "SauvegardesBinaireGenerique.h"
#include "SauvegardesPositionnement.h"
#include "TestAvecSauvegardes.h"
#include "Vehicule.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The vehicles and implements tabs on real list files in a fresh save folder.
class ListesVehiculesOutils : public TestAvecSauvegardes
{
protected:
    void SetUp() override
    {
        TestAvecSauvegardes::SetUp();
        Redemarrer();
    }
    // A new start of the terminal on the same files: nothing active, the pages' slots refilled.
    void Redemarrer()
    {
        // The reset comes before the hooks are set, so it cannot undo them.
        Remettre();
        auto& v = CanvasVehicule::LiensSelection();
        v.alerte = [this](const std::string& t, const std::string& x) { alertes.push_back(t + " / " + x); };
        // The page gets a function to poll instead of an answer: 0 means still pending, 1 yes, -1
        // no. Each new question puts the value back to 0, so a previous answer cannot be taken for
        // the new one. The returned lambda holds its own shared pointer and stays valid even if it
        // outlives the fixture.
        v.question = [this](const std::string&, const std::string& x) {
            questions.push_back(x);
            *reponse = 0;
            return [r = reponse] { return *r; };
        };
        // The record handed to the assistant must already be marked as being modified; the page
        // number is kept for the tests to compare.
        v.ouvrirAssistant = [this](const std::shared_ptr<Vehicule>& x, int page) {
            assistant.push_back(page);
            EXPECT_TRUE(x->Modifier());
        };
        auto& o = CanvasOutils::LiensSelection();
        o.alerte = v.alerte;
        o.question = v.question;
        o.ouvrirAssistant = [this](const std::shared_ptr<Outil>& x, int page) {
            assistant.push_back(page);
            EXPECT_TRUE(x->Modifier());
        };
    }
    // The default locale belongs to the whole process, so a test that switches to French must not
    // leave it set for the next one.
    void TearDown() override
    {
        Remettre();
        QLocale::setDefault(QLocale::c());
        TestAvecSauvegardes::TearDown();
    }
    static void Remettre()
    {
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        CanvasSatellite::Reinitialiser();
        CanvasParamAntenne::Reinitialiser();
    }

    // Each record's index equals its position in the list, the rule that the deletion tests expect
    // to find restored afterwards.
    static void TroisVehicules()
    {
        std::vector<Vehicule> liste(3);
        const char* marques[] = {"Alpha", "Beta", "Gamma"};
        for (int i = 0; i < 3; ++i)
        {
            liste[static_cast<std::size_t>(i)].marque = marques[i];
            liste[static_cast<std::size_t>(i)].indexVehicule = i;
        }
        SauvegardesBinaireGenerique::SauvegardeListe(liste, Vehicule::Dossier, Vehicule::NomListe);
    }
    static void TroisOutils()
    {
        std::vector<Outil> liste(3);
        const char* noms[] = {"Semoir", "Herse", "Pulvé"};
        for (int i = 0; i < 3; ++i)
        {
            liste[static_cast<std::size_t>(i)].nom = noms[i];
            liste[static_cast<std::size_t>(i)].indexOutil = i;
        }
        SauvegardesBinaireGenerique::SauvegardeListe(liste, Outil::Dossier, Outil::NomListe);
    }
    // Answers the pending question, then lets the routine see it.
    void Repondre(bool oui)
    {
        *reponse = oui ? 1 : -1;
        Frames(2);
    }
    // Reads the indexes back from the file, not from the page, so the tests see what a restart
    // would see.
    static std::vector<int> IndexVehicules()
    {
        std::vector<int> index;
        for (const auto& v : SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe))
            index.push_back(v.indexVehicule);
        return index;
    }
    static std::vector<int> IndexOutils()
    {
        std::vector<int> index;
        for (const auto& o : SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe))
            index.push_back(o.indexOutil);
        return index;
    }

    // Both pages write to the same vectors, in call order; a test that compares the pages one
    // after the other has to clear them in between.
    std::vector<std::string> alertes, questions;
    std::vector<int> assistant;
    std::shared_ptr<int> reponse = std::make_shared<int>(0);
};

// Deleting a record before the active one: every index is its position again, the active
// record and its copy follow, and the next start restores the same vehicle.
TEST_F(ListesVehiculesOutils, SupprimerLePremierDeTroisGardeLeTroisiemeActif)
{
    TroisVehicules();
    CanvasVehicule::PageAffichee();
    // Gamma, on row 2, becomes active, then row 0 is selected for deletion, so the highlighted row
    // and the active row differ when the deletion starts.
    CanvasVehicule::ClicLigne(2);
    CanvasVehicule::Valider();
    CanvasVehicule::ClicLigne(0);
    CanvasVehicule::SuppressionVehicule();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Voulez vous vraiment supprimer le véhicule\r\n<< Alpha  >> ?");
    // The answer is still 0 during these frames, so the routine must keep waiting.
    Frames(3);
    EXPECT_EQ(IndexVehicules().size(), 3u) << "nothing happens before the answer";
    Repondre(true);

    // Removing position 0 from {0, 1, 2} leaves Beta and Gamma, renumbered 0 and 1. Gamma
    // therefore moves from 2 to 1 in the list, in the active record and in the highlighted row.
    EXPECT_EQ(IndexVehicules(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(CanvasVehicule::VehiculeActif());
    EXPECT_EQ(CanvasVehicule::VehiculeActif()->marque, "Gamma");
    EXPECT_EQ(CanvasVehicule::VehiculeActif()->indexVehicule, 1);
    EXPECT_EQ(CanvasVehicule::LigneActive(), 1);
    EXPECT_EQ(CanvasVehicule::LigneSurbrillance(), 1);
    EXPECT_EQ(CanvasVehicule::Lignes().size(), 2u);
    EXPECT_EQ(CanvasVehicule::DetailsAffiches().marque, "Marque : Gamma");

    // After the reset only the files can bring Gamma back. The saved copy must hold index 1 by
    // now, since index 2 is outside a list of two and would restore nothing.
    Redemarrer();
    CanvasVehicule::InitDernierVehicule();
    ASSERT_TRUE(CanvasVehicule::VehiculeActif());
    EXPECT_EQ(CanvasVehicule::VehiculeActif()->marque, "Gamma");

    TroisOutils();
    CanvasOutils::PageAffichee();
    CanvasOutils::ClicLigne(2);
    CanvasOutils::Valider();
    // Validating an implement may have to wait for a line to be saved, so a frame runs before the
    // next click relies on the new active implement.
    Frames(1);
    CanvasOutils::ClicLigne(0);
    CanvasOutils::SuppressionOutil();
    Repondre(true);
    EXPECT_EQ(IndexOutils(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(CanvasOutils::OutilActif());
    EXPECT_EQ(CanvasOutils::OutilActif()->nom, "Pulvé");
    EXPECT_EQ(CanvasOutils::OutilActif()->indexOutil, 1);
    Redemarrer();
    CanvasOutils::InitDernierOutil();
    ASSERT_TRUE(CanvasOutils::OutilActif());
    EXPECT_EQ(CanvasOutils::OutilActif()->nom, "Pulvé");
}

// Deleting the active record: none active, no copy left, nothing restored at the next start,
// and a refused question deletes nothing.
TEST_F(ListesVehiculesOutils, SupprimerLActifNeLaisseRien)
{
    TroisVehicules();
    CanvasVehicule::PageAffichee();
    CanvasVehicule::ClicLigne(1);
    CanvasVehicule::Valider();
    CanvasVehicule::SuppressionVehicule();
    // A refusal writes -1, which ends the question and leaves the three records in the file.
    Repondre(false);
    EXPECT_EQ(IndexVehicules().size(), 3u);

    // Asking again sets the answer back to pending, so the earlier refusal has no effect on this
    // second deletion.
    CanvasVehicule::SuppressionVehicule();
    Repondre(true);
    EXPECT_EQ(IndexVehicules(), (std::vector<int>{0, 1}));
    EXPECT_FALSE(CanvasVehicule::VehiculeActif());
    EXPECT_FALSE(CanvasVehicule::VehiculeSelectionne());
    EXPECT_EQ(CanvasVehicule::DetailsAffiches().marque, "Marque : ");
    // The copy file has to go with its record. If it stayed with index 1, the next start would
    // find Gamma at that position, although Beta was the active vehicle.
    EXPECT_FALSE(fs::exists(Racine() / "Vehicules/VehiculesParam_Vehicule.bin"));
    Redemarrer();
    CanvasVehicule::InitDernierVehicule();
    EXPECT_FALSE(CanvasVehicule::VehiculeActif());

    TroisOutils();
    CanvasOutils::PageAffichee();
    CanvasOutils::ClicLigne(0);
    CanvasOutils::Valider();
    Frames(1);
    // No new click is needed: row 0 is still the selected one after its validation, so the
    // deletion concerns the active implement.
    CanvasOutils::SuppressionOutil();
    Repondre(true);
    EXPECT_FALSE(CanvasOutils::OutilActif());
    EXPECT_EQ(CanvasOutils::DetailsAffiches().type, "Type :");
    EXPECT_FALSE(fs::exists(Racine() / "Outils/OutilsParam_Outil.bin"));
    EXPECT_EQ(IndexOutils(), (std::vector<int>{0, 1}));
}

// With no vehicle active, the copy still follows its record, so a later start cannot restore
// another vehicle in its place.
TEST_F(ListesVehiculesOutils, LaCopieSuitSonEnregistrementSansVehiculeActif)
{
    TroisVehicules();
    // The copy is written by hand while nothing is active in memory, as after a start where no
    // vehicle was restored. Its index 2 designates Gamma in the list of three.
    Vehicule copie;
    copie.marque = "Gamma";
    copie.indexVehicule = 2;
    SauvegardesBinaireGenerique::SauvegardeObjet(copie, Vehicule::Dossier, Vehicule::NomParam, true);
    // This call deletes directly, without a question. The copy's index must go from 2 to 1, or the
    // restore below would find no record.
    ASSERT_TRUE(CanvasVehicule::SupprimerVehicule(0));
    CanvasVehicule::InitDernierVehicule();
    ASSERT_TRUE(CanvasVehicule::VehiculeActif());
    EXPECT_EQ(CanvasVehicule::VehiculeActif()->marque, "Gamma");
    // Two records are left, so index 5 designates none and the deletion reports failure.
    EXPECT_FALSE(CanvasVehicule::SupprimerVehicule(5));
}

// No page was shown and no row clicked, so every action here starts without a selection and must
// neither ask a question nor open the assistant. The six calls leave only five alerts, in call
// order, so at least one of them returns without a message.
TEST_F(ListesVehiculesOutils, RienDeSelectionne)
{
    CanvasVehicule::Valider();
    CanvasOutils::Valider();
    CanvasVehicule::OnClickModifOutilRaccourcie(2);
    CanvasVehicule::SuppressionVehicule();
    CanvasOutils::SuppressionOutil();
    CanvasVehicule::OnCalibrationClick();
    EXPECT_EQ(alertes, (std::vector<std::string>{"Attention ! / Aucun véhicule sélectionné.",
                                                 "Attention ! / Aucun outil sélectionné.",
                                                 "Attention ! / Aucun véhicule sélectionner.",
                                                 "Attention ! / Aucun véhicule sélectionner.",
                                                 "Attention ! / Aucun véhicule actif"}));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(assistant.empty());
}

TEST_F(ListesVehiculesOutils, PagesDesRaccourcis)
{
    TroisVehicules();
    TroisOutils();
    CanvasVehicule::PageAffichee();
    CanvasOutils::PageAffichee();
    CanvasVehicule::ClicLigne(0);
    CanvasOutils::ClicLigne(0);
    for (int b = 0; b < 4; ++b)
        CanvasVehicule::OnClickRaccourci(b);
    // The position in the vector is the button and the value is the assistant page: buttons 0 and
    // 1 both open page 2, button 2 opens page 9 and button 3 page 10.
    EXPECT_EQ(assistant, (std::vector<int>{2, 2, 9, 10}));
    assistant.clear();
    for (int b = 0; b < 11; ++b)
        CanvasOutils::OnClickRaccourci(b);
    // Buttons 2 to 5 share page 6, and buttons 8 and 9 share page 10. The numbers are not in
    // rising order: button 6 opens page 9 and button 7 page 5.
    EXPECT_EQ(assistant, (std::vector<int>{0, 4, 6, 6, 6, 6, 9, 5, 10, 10, 11}));
}

// Validating an implement against the current guidance line.
TEST_F(ListesVehiculesOutils, ValiderUnOutilSelonLaLigne)
{
    // The first three flags set up the situation, the last two say what is expected: whether the
    // line gets saved and whether the lines get deleted.
    struct Cas
    {
        const char* nom;
        bool ligneValide, nonSauvee, autreOutil;
        bool sauvegarde, suppression;
    };
    // An unsaved line is saved before the change of implement. A saved line is deleted only when
    // the implement really changes, because validating the same one again must keep it.
    const Cas cas[] = {
        {"pas de ligne", false, false, true, false, false},
        {"ligne non sauvée", true, true, true, true, false},
        {"ligne sauvée, autre outil", true, false, true, false, true},
        {"ligne sauvée, même outil", true, false, false, false, false},
    };
    TroisOutils();
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        // Each case starts from a reset page with fresh hooks. The hooks below refer to variables
        // of this loop turn, so they must not be called once the turn is over.
        Redemarrer();
        bool sauvegardeTerminee = false;
        int sauvegardes = 0, suppressions = 0, fermetures = 0;
        auto& o = CanvasOutils::LiensSelection();
        o.ligneValide = [&] { return c.ligneValide; };
        o.ligneNonSauvee = [&] { return c.nonSauvee; };
        // Like a question, the save returns a function to poll; the page has to wait until it
        // gives true.
        o.sauvegarderLigne = [&] {
            ++sauvegardes;
            return std::function<bool()>([&] { return sauvegardeTerminee; });
        };
        o.supprimerLesLignes = [&] { ++suppressions; };
        o.desactiveCanvas = [&] { ++fermetures; };
        CanvasOutils::PageAffichee();
        // Row 0 becomes active directly, without passing through the validation under test. The
        // click then picks row 1 for another implement or row 0 for the same one.
        CanvasOutils::OutilSelect(CanvasOutils::Lignes()[0].outil);
        CanvasOutils::ClicLigne(c.autreOutil ? 1 : 0);
        CanvasOutils::Valider();
        if (c.sauvegarde)
        {
            // While the save is pending, the old implement stays active and the page stays open.
            Frames(3);
            EXPECT_EQ(CanvasOutils::OutilActif()->indexOutil, 0) << "selection waits for the line's save";
            EXPECT_EQ(fermetures, 0);
            sauvegardeTerminee = true;
        }
        Frames(2);
        EXPECT_EQ(sauvegardes, c.sauvegarde ? 1 : 0);
        EXPECT_EQ(suppressions, c.suppression ? 1 : 0);
        EXPECT_EQ(CanvasOutils::OutilActif()->indexOutil, c.autreOutil ? 1 : 0);
        // Whatever the path, the page closes exactly once, and in the saving case only after the
        // save has ended.
        EXPECT_EQ(fermetures, 1);
    }
}

// The paint-with-steering toggle saves the flag and makes the shown implement the active one;
// the side-menu label is the width in the tablet's language.
TEST_F(ListesVehiculesOutils, PeintureAvecAutoguidageEtLibelleDuMenu)
{
    TroisOutils();
    // The list is changed on disk before the page is shown, so the page loads the new width and
    // overlap.
    auto liste = SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe);
    liste[1].largeur = 4.5;
    liste[1].chevauchement = 12.5;
    SauvegardesBinaireGenerique::SauvegardeListe(liste, Outil::Dossier, Outil::NomListe);
    // With the French locale, 4.5 is written with a comma, both in the details and on the menu
    // button.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    std::vector<std::string> boutons;
    CanvasOutils::LiensSelection().setBtnImage = [&](const std::string&, const std::string& t, int b) {
        boutons.push_back(t + " " + std::to_string(b));
    };
    CanvasOutils::PageAffichee();
    CanvasOutils::ClicLigne(1);
    EXPECT_EQ(CanvasOutils::DetailsAffiches().largeur, "Largeur: 4,5 m");
    // The overlap is shown as a whole number: 12.5 appears as 12, not 13.
    EXPECT_EQ(CanvasOutils::DetailsAffiches().chevauchement, "Chevauchement: 12 %");
    // The implement was only selected, never validated, so it is this toggle that has to make it
    // active.
    CanvasOutils::TogglePeintureAutoAvecAutoguidage(true);
    ASSERT_TRUE(CanvasOutils::OutilActif());
    EXPECT_EQ(CanvasOutils::OutilActif()->nom, "Herse");
    EXPECT_TRUE(SauvegardesBinaireGenerique::ChargerListe<Outil>(Outil::Dossier, Outil::NomListe)[1].peintureAvecAutoguidage);
    // The text is the label followed by the button number, here button 2, and the vector shows
    // that the label was set exactly once.
    EXPECT_EQ(boutons, (std::vector<std::string>{"4,5 mètres 2"}));
}

// Exactly one engagement mode is on, whatever the user turns off; the choice is stored.
TEST_F(ListesVehiculesOutils, UnSeulModeDEngagementToujoursAllume)
{
    TroisVehicules();
    CanvasVehicule::PageAffichee();
    CanvasVehicule::ClicLigne(0);
    EXPECT_FALSE(CanvasVehicule::DetailsAffiches().modesVisibles);
    CanvasVehicule::ToggleEngagementExterne(true);
    // The reference follows the page's live details, so each check below sees the latest toggle
    // without asking for them again.
    const auto& d = CanvasVehicule::DetailsAffiches();
    EXPECT_TRUE(d.modesVisibles);
    EXPECT_TRUE(d.engagerDesengager);
    EXPECT_FALSE(d.engagerSeulement);

    // Turning off the mode that is on has no effect, since no mode would be left; only turning on
    // the other one switches it off.
    CanvasVehicule::ToggleEngagerDesengager(false);
    EXPECT_TRUE(d.engagerDesengager);
    EXPECT_FALSE(d.engagerSeulement);
    CanvasVehicule::ToggleEngagerSeulement(true);
    EXPECT_FALSE(d.engagerDesengager);
    EXPECT_TRUE(d.engagerSeulement);
    CanvasVehicule::ToggleEngagerSeulement(false);
    EXPECT_TRUE(d.engagerSeulement);
    // Read back from the file, which must hold both the external button and the mode chosen last.
    auto stocke = SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe)[0];
    EXPECT_TRUE(stocke.btnEngagementExterne);
    EXPECT_TRUE(stocke.btnEngagementExterneEngagerSeulement);
}

// The GPIO watch of the active vehicle's external button, on fake CAN and GPIO services.
TEST_F(ListesVehiculesOutils, RoutineGpio)
{
    TroisVehicules();
    auto liste = SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe);
    // The choice is stored before the page loads the list, so validating this vehicle is enough to
    // begin the watch.
    liste[0].btnEngagementExterne = true;
    SauvegardesBinaireGenerique::SauvegardeListe(liste, Vehicule::Dossier, Vehicule::NomListe);
    bool gpioMarche = false, demarrageReussit = false;
    int demarrages = 0, arrets = 0;
    std::function<void()> surCanInitialise;
    auto& l = CanvasVehicule::LiensSelection();
    l.canPresent = [] { return true; };
    // The hook keeps the callback and gives 7 as subscription number; the page must hand back the
    // same number to unsubscribe. Whether the callback is set then tells if the page is
    // subscribed.
    l.abonnerOnCanInitialise = [&](std::function<void()> f) {
        surCanInitialise = std::move(f);
        return 7;
    };
    l.desabonnerOnCanInitialise = [&](int id) {
        EXPECT_EQ(id, 7);
        surCanInitialise = nullptr;
    };
    l.gpioEnCours = [&] { return gpioMarche; };
    // The fake start succeeds only when demarrageReussit is set. The page learns the result from
    // gpioEnCours, since the start itself returns nothing.
    l.gpioStart = [&](int entree, int periode, int antiRebond, bool haut) {
        EXPECT_EQ(entree, 1);
        EXPECT_EQ(periode, 50);
        EXPECT_EQ(antiRebond, 40);
        EXPECT_TRUE(haut);
        ++demarrages;
        gpioMarche = demarrageReussit;
    };
    l.gpioStop = [&] {
        ++arrets;
        gpioMarche = false;
    };

    CanvasVehicule::PageAffichee();
    ASSERT_TRUE(surCanInitialise);
    CanvasVehicule::ClicLigne(0);
    CanvasVehicule::Valider();
    // Tried at once, the CAN link not up: the first try fails, the next comes 0.5 s later.
    EXPECT_TRUE(CanvasVehicule::RoutineGpioEnCours());
    EXPECT_EQ(demarrages, 1);
    // Forty frames of 0.01 s make 0.4 s, still short of the next try. Thirty more bring the total
    // to 0.7 s, past the try at 0.5 s but before one at 1.0 s, so exactly one more start is
    // counted.
    Frames(40, 0.01);
    EXPECT_EQ(demarrages, 1);
    demarrageReussit = true;
    Frames(30, 0.01);
    EXPECT_EQ(demarrages, 2);
    EXPECT_TRUE(gpioMarche);
    // The routine ends by itself once the watch is running.
    EXPECT_FALSE(CanvasVehicule::RoutineGpioEnCours());

    // Docking power lost: the watch stops, the stored choice stays.
    CanvasVehicule::DesactiverEngagementExterneGpio();
    EXPECT_EQ(arrets, 1);
    EXPECT_FALSE(CanvasVehicule::DetailsAffiches().engagementExterne);
    // Both the list record and the copy of the active vehicle must keep the choice, although the
    // page shows it as off.
    EXPECT_TRUE(SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe)[0].btnEngagementExterne);
    EXPECT_TRUE(SauvegardesBinaireGenerique::ChargerObjet<Vehicule>(Vehicule::Dossier, Vehicule::NomParam)->btnEngagementExterne);
    // The choice was never erased, so the watch can be started again: this is the third start.
    CanvasVehicule::ActiverEngagementExterneGpio(false);
    Frames(2);
    EXPECT_EQ(demarrages, 3);

    // Hidden: unsubscribed, and a running start-up routine stops.
    gpioMarche = false;
    demarrageReussit = false;
    CanvasVehicule::SyncGpioAvecVehiculeActif();
    EXPECT_TRUE(CanvasVehicule::RoutineGpioEnCours());
    CanvasVehicule::PageMasquee();
    EXPECT_FALSE(surCanInitialise);
    EXPECT_FALSE(CanvasVehicule::RoutineGpioEnCours());
    // Counted after hiding, because the synchronisation above may itself have made a try. The
    // hundred frames last 1 s, twice the retry delay, so a routine left alive would show up.
    const int avant = demarrages;
    Frames(100, 0.01);
    EXPECT_EQ(demarrages, avant);
}

// The body colours come from the picture's colour set; an index outside the seven sets takes
// the first one instead of reading past them.
TEST_F(ListesVehiculesOutils, CouleursDeLaCarrosserie)
{
    std::vector<CanvasVehicule::Couleurs3> recu;
    CanvasVehicule::LiensSelection().couleursCarrosserie = [&](const CanvasVehicule::Couleurs3& c) { recu.push_back(c); };
    const auto& jeux = CanvasVehicule::ColorContainer();
    // Valid indexes run from 0 to 6. The values test a normal one, a negative one, the first one
    // past the end and one far outside; the last three must give set 0.
    for (int index : {3, -1, 7, 1000})
    {
        auto v = std::make_shared<Vehicule>();
        v->indexTypeVehiculeImg = index;
        CanvasVehicule::ChoixCouleur(v);
        const auto& jeu = jeux[index == 3 ? 3 : 0];
        // The set's third colour fills the first two places and its second colour the last.
        EXPECT_EQ(recu.back(), (CanvasVehicule::Couleurs3{jeu[2], jeu[2], jeu[1]})) << index;
    }
}

// The tilt command reaches the receiver of the current source, numbers with a point.
TEST_F(ListesVehiculesOutils, CommandeTiltVersLeRecepteurDeLaSource)
{
    // French would write 2,5, and the comma must not reach the receiver; the command is expected
    // with 2.5 whatever the language.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const std::string attendu = "TILTFILTER ENABLE 2.5 -0.8 0.1 0\r\n";
    PseudoTerminal recepteur, corrections;
    PluginPortSerieLinux::Enregistrer();
    // The variables direct the two serial ports to the pseudo-terminals, so they must be set
    // before the page opens the ports.
    setenv("TARNIS_PORT_SERIE_1", recepteur.Chemin().c_str(), 1);
    setenv("TARNIS_PORT_SERIE_2", corrections.Chemin().c_str(), 1);
    SauvegardesPositionnement::SauverPortSerie(
        PortSerie(CanvasPortSerie::DevicePort1, "115200", 2, CanvasPortSerie::IndexBaudsDefaut), "PortSerie1Param");
    SauvegardesPositionnement::SauverPortSerie(
        PortSerie(CanvasPortSerie::DevicePort2, "115200", 3, CanvasPortSerie::IndexBaudsDefaut), "PortSerie2Param");
    CanvasPortSerie page;
    page.Activer();
    // Checked first, since without a connected port the wait for the command below could only time
    // out.
    ASSERT_EQ(page.Vue().textPort1, "Port: 1 Connecté");
    std::vector<std::string> usb;
    CanvasParamAntenne::envoiUsb = [&](std::string_view t) { usb.emplace_back(t); };

    auto v = std::make_shared<Vehicule>();
    v->hauteur_Antenne = 2.5;
    v->decalageAntenne_Avant_Arriere = -0.8;
    v->decalageAntenne_Gauche_Droite = 0.1;
    v->rayonDeRoue = -1;
    // The vehicle is made active by direct assignment, without the selection's other effects such
    // as saving a copy.
    CanvasVehicule::vehiculeActif = v;

    CanvasSatellite::modeAntennes.mode = ModeAntennes::PortSerie;
    CanvasVehicule::EnvoiCmds();
    std::string lu;
    // Serial bytes may arrive in several pieces, so they are gathered until the expected length is
    // reached and compared only then.
    ASSERT_TRUE(AttendreES([&] {
        lu += recepteur.Lire();
        return lu.size() >= attendu.size();
    }));
    EXPECT_EQ(lu, attendu);

    CanvasSatellite::modeAntennes.mode = ModeAntennes::Usb;
    CanvasVehicule::EnvoiCmds();
    EXPECT_EQ(usb, (std::vector<std::string>{attendu}));
    // In these two modes there is no receiver to command: the USB count stays at 1 and the serial
    // port stays silent.
    for (int mode : {ModeAntennes::Manuel, ModeAntennes::Telephone})
    {
        CanvasSatellite::modeAntennes.mode = mode;
        CanvasVehicule::EnvoiCmds();
    }
    EXPECT_EQ(usb.size(), 1u);
    // A wrongly sent command could still be waiting in the event loop, so a few rounds run before
    // the port is read as empty.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(recepteur.Lire(), "");
    page.Desactiver();
    unsetenv("TARNIS_PORT_SERIE_1");
    unsetenv("TARNIS_PORT_SERIE_2");
}
