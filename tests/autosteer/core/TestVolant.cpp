// The steering host, its protocol table and drivers, and the three protocol pages, against the
// simulated motor and CAN controller on a hand-driven clock, with real vehicle-list files.
#include "AppelsVolant.h"
#include "RappelsNommes.h"
#include "BancVolant.h"
#include "LectureNombre.h"
#include "LignesEtatVolant.h"
#include "Log.h"
#include "Pelion2.h"
#include "VolantVelmor.h"

#include <cmath>
#include <limits>

namespace
{
// The full alert text as the bench records it: the host's prefix followed by the page's own
// message.
const std::string Tourner = std::string("Attention ! / ") + CanvasVolantPelion2::TexteTourner;
std::string Alerte(const std::string& texte)
{
    return "Attention ! / " + texte;
}
} // namespace

// ---- Protocol table and drivers ----

TEST(AutoguidageProtocolesManager, TableEtSelection)
{
    // The manager is one shared instance, so the test resets it before and after: neither an
    // earlier test's selection nor this one's leaks across.
    AutoguidageProtocolesManager::Reinitialiser();
    const auto& table = AutoguidageProtocolesManager::Protocoles();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].first, "Aucun");
    EXPECT_EQ(table[1].first, "VolantVelmor");
    EXPECT_EQ(table[2].first, "Pelion2");
    auto& m = AutoguidageProtocolesManager::Instance();
    m.SelectionnerProtocole("VolantVelmor");
    const auto premier = m.GetProtocole();
    m.SelectionnerProtocole("VolantVelmor");
    // Selecting the same name again builds a new driver. `premier` still holds the first one, so
    // the second cannot be given the same address and the comparison is conclusive.
    EXPECT_NE(premier, m.GetProtocole());
    EXPECT_NE(dynamic_cast<InterfaceVolantVelmor*>(m.GetProtocole().get()), nullptr);
    // An unknown name keeps the driver; "Aucun" leaves none.
    const auto second = m.GetProtocole();
    m.SelectionnerProtocole("Inconnu");
    EXPECT_EQ(m.GetProtocole(), second);
    m.SelectionnerProtocole("Pelion2");
    EXPECT_NE(dynamic_cast<IPelion2*>(m.GetProtocole().get()), nullptr);
    m.SelectionnerProtocole("Aucun");
    EXPECT_EQ(m.GetProtocole(), nullptr);
    AutoguidageProtocolesManager::Reinitialiser();
}

// Adds nothing to the bench; it names the tests that build drivers and pages directly instead of
// starting the host.
class TestPilotes : public BancVolant
{
};

TEST_F(TestPilotes, CommandesTronqueesEtHorsLimitesRetenues)
{
    VolantVelmor v;
    // Five calls, two commands. 12.9 and -3.5 lose their fraction toward zero and give 12 and -3;
    // NaN, infinity and 3e9, which is beyond a 32-bit integer, are dropped before they reach the
    // motor.
    v.Gauche(12.9);
    v.Droite(-3.5);
    v.Droite(std::nan(""));
    v.Gauche(std::numeric_limits<double>::infinity());
    v.Droite(3e9);
    // An ASSERT, because the lines below index the list and would read past its end if a command
    // were missing.
    ASSERT_EQ(volant->Appels().size(), 2u);
    EXPECT_EQ(volant->Appels()[0].methode, AppelsVolant::DegresGauche);
    EXPECT_EQ(ValeursPlugin::EnEntier(volant->Appels()[0].arguments[0]), 12);
    EXPECT_EQ(ValeursPlugin::EnEntier(volant->Appels()[1].arguments[0]), -3);
    Pelion2 p;
    p.Direction(32128);
    ASSERT_EQ(pelion->Nombre(AppelsVolant::DirectionDecimal), 1);
    EXPECT_EQ(ValeursPlugin::EnEntier(pelion->Appels()[0].arguments[0]), 32128);
}

TEST_F(TestPilotes, SansPluginChaqueAppelEchoueAvecSonEtiquette)
{
    // Both simulated devices go away before the drivers are built, so each call below runs into a
    // missing plugin.
    volant.reset();
    pelion.reset();
    // Silences the expected errors. Silent mode still records them, which is what lets
    // Log::Contient find the tags below.
    Log::Silencieux(true);
    VolantVelmor v;
    Pelion2 p;
    // Initialisation reports its failure through the return value; the calls after it are judged
    // by their log tag alone.
    EXPECT_FALSE(v.Initialisation("VolantVelmor", "OnVolantUpdate"));
    EXPECT_FALSE(p.Initialisation("Pelion2", "OnVolantUpdate"));
    v.Deconnexion();
    v.ModeAuto();
    v.ModeManuel();
    v.RequeteCourant();
    v.RequeteTemperature();
    v.RequeteVersion();
    v.RequeteResetPosition();
    v.Gauche(1);
    v.Droite(1);
    p.Deconnexion();
    p.SetAttenteFC();
    p.Direction(1);
    // The tag names the command, which is not always the method: Gauche logs as "DegresGauche" and
    // Direction as "cmdAngleRaw".
    for (const char* tag :
         {"[Volant] Init: ", "[Volant] Deconnexion: ", "[Volant] ModeAuto: ", "[Volant] ModeManuel: ",
          "[Volant] RequeteCourant: ", "[Volant] RequeteTemperature: ", "[Volant] RequeteVersion: ",
          "[Volant] RequeteResetPosition: ", "[Volant] DegresGauche: ", "[Volant] DegresDroite: ", "[Pelion2] Init: ",
          "[Pelion2] Deconnexion: ", "[Pelion2] SetAttenteFC: ", "[Pelion2] cmdAngleRaw: "})
        EXPECT_TRUE(Log::Contient(tag)) << tag;
    Log::Silencieux(false);
}

// ---- Pure functions ----

TEST(CanvasVolantVelmor, RoundToOne)
{
    // Anything that is not zero moves by at least one degree, down to the smallest positive double
    // (4e-324 gives 1). Larger values round half away from zero, so 2.4 gives 2 but 2.5 gives 3
    // and -2.5 gives -3. NaN becomes 0, so it commands no movement.
    const std::pair<double, double> cas[] = {{0.0, 0.0},   {-0.0, 0.0},  {4e-324, 1.0},      {0.3, 1.0}, {1.0, 1.0},
                                             {-0.2, -1.0}, {-1.0, -1.0}, {2.4, 2.0},         {2.5, 3.0}, {-2.5, -3.0},
                                             {1.5, 2.0},   {-7.6, -8.0}, {std::nan(""), 0.0}};
    for (auto [x, attendu] : cas)
        EXPECT_EQ(CanvasVolantVelmor::RoundToOne(x), attendu) << x;
}

TEST(CanvasVolantVelmor, ClasseDeForce)
{
    // With a threshold of 14 the "held by hand" class 2 runs from 14 to 241, that is 255 - 14,
    // both included. 10 and 242 fall just outside it in class 1, the two ends 0 and 255 are class
    // 0, and a reading outside 0 to 255 gives -66. At 128 the same range would be 128 to 127,
    // hence empty.
    const std::pair<int, int> cas[] = {{0, 0},   {255, 0}, {10, 1},  {242, 1},   {14, 2},
                                       {128, 2}, {241, 2}, {254, 1}, {300, -66}, {-5, -66}};
    for (auto [d, attendu] : cas)
        EXPECT_EQ(CanvasVolantVelmor::ClasseForce(d, 14), attendu) << d;
    // From 128 on no reading is "held by hand": the threshold's upper bound.
    for (int d = 0; d <= 255; ++d)
        EXPECT_NE(CanvasVolantVelmor::ClasseForce(d, 128), 2) << d;
}

TEST(LignesEtatVolant, ChampsVidesGardesLongueurBornee)
{
    // A separator at the end opens one more empty field, so this text has exactly the four fields
    // asked for: "a", "", "b" and "".
    auto c = LignesEtatVolant::Champs("a||b|", 4);
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[1], "");
    EXPECT_EQ((*c)[3], "");
    // Too few fields refuse the whole line. An empty text is refused too, even when a single field
    // would do.
    EXPECT_FALSE(LignesEtatVolant::Champs("a|b|c", 4));
    EXPECT_FALSE(LignesEtatVolant::Champs("", 1));
    // One character over the limit is refused, although the line would hold the one field
    // required.
    EXPECT_FALSE(LignesEtatVolant::Champs(std::string(LignesEtatVolant::LongueurMax + 1, '1'), 1));
    // A hundred separators would make 101 fields. Too many fields are cut at ChampsMax, not
    // refused, unlike a text that is too long.
    EXPECT_EQ(LignesEtatVolant::Champs(std::string(100, '|'), 4)->size(), LignesEtatVolant::ChampsMax);
}

TEST(CanvasVolantPelion2, MessagesDesCodes)
{
    // No code at all reads "ERREUR". Decimal codes are shown in hexadecimal (255 as 0xFF), 32 and
    // 80 have their own texts, and a code that is no number is repeated as it came.
    EXPECT_EQ(CanvasVolantPelion2::MessageEtat(std::nullopt), "Une erreur est survenue ! ERREUR");
    EXPECT_EQ(CanvasVolantPelion2::MessageEtat("255"), "Une erreur est survenue ! 0xFF");
    EXPECT_EQ(CanvasVolantPelion2::MessageEtat("0"), "Une erreur est survenue ! 0x0");
    EXPECT_EQ(CanvasVolantPelion2::MessageEtat("32"), CanvasVolantPelion2::TexteTourner);
    EXPECT_EQ(CanvasVolantPelion2::MessageEtat("80"), CanvasVolantPelion2::TextePression);
    EXPECT_EQ(CanvasVolantPelion2::MessageEtat("x1"), "Une erreur est survenue ! x1");
}

// ---- Status lines ----

TEST_F(TestPilotes, LigneDuMoteur)
{
    CanvasVolantVelmor p;
    // The fields come in the order angle, mode, detection, current, temperature, version, speed.
    // The page negates the angle: 12 on the line is -12 on the page.
    p.OnVolantUpdate("12|0|200|1.5|40|3|7");
    EXPECT_EQ(p.DegresVolant(), -12);
    EXPECT_EQ(p.Mode(), 0);
    EXPECT_EQ(p.Detection(), 200);
    EXPECT_EQ(p.Courant(), 1.5);
    EXPECT_EQ(p.Temperature(), 40);
    EXPECT_EQ(p.Version(), 3);
    EXPECT_EQ(p.VitesseVolant(), 7);
    // Fields stand alone: the unreadable "x" leaves the detection at 200 while its neighbours are
    // updated, and an eighth field is ignored.
    p.OnVolantUpdate("5|1|x|2.5|41|4|8|ignoré");
    EXPECT_EQ(p.DegresVolant(), -5);
    EXPECT_EQ(p.Detection(), 200);
    EXPECT_EQ(p.Courant(), 2.5);
    EXPECT_EQ(p.VitesseVolant(), 8);
    // Six fields are one too few, so this line is dropped whole. Had it been read, the temperature
    // checked below would be 1 instead of 41.
    p.OnVolantUpdate("9|1|1|1|1|1");
    p.OnVolantUpdate("9|1|1|1|40000|1|1"); // temperature beyond 16 bits keeps the old one
    EXPECT_EQ(p.Temperature(), 41);
    EXPECT_EQ(p.DegresVolant(), -9);
    // The device's number format reads the current.
    NombreLocal::lireDecimal = [](const std::string& t) -> std::optional<double>
    {
        // Works on a copy, since the text comes in as const. "0,75" becomes "0.75", which the
        // plain decimal reader accepts.
        std::string u = t;
        for (char& c : u)
            if (c == ',')
                c = '.';
        return LectureNombre::Decimal(u);
    };
    p.OnVolantUpdate("9|1|1|0,75|1|1|1");
    EXPECT_EQ(p.Courant(), 0.75);
}

TEST_F(TestPilotes, LigneDuControleurCan)
{
    CanvasVolantPelion2 p;
    // The fields are the raw sensor angle, the state code, the handle request and a fourth text.
    // The angle goes straight into the shared AutoGuidage::AngleVolant, the code stays with the
    // page.
    p.OnVolantUpdate("32128|16|false|18FF#00");
    EXPECT_EQ(AutoGuidage::AngleVolant, 32128);
    EXPECT_EQ(p.EtatEngagement(), "16");
    // Three fields are not enough, so neither the angle 1 nor the code 32 is taken.
    p.OnVolantUpdate("1|32|false");
    EXPECT_EQ(AutoGuidage::AngleVolant, 32128);
    // Blanks around a number and an exponent are accepted, and an empty fourth field still counts
    // as a field.
    p.OnVolantUpdate(" -1.5e2 |20|false|");
    EXPECT_EQ(AutoGuidage::AngleVolant, -150);
    // An unreadable angle becomes NaN instead of leaving the old -150 in place, so a stale angle
    // cannot pass for a fresh one. The motor page does the opposite and keeps its last values.
    p.OnVolantUpdate("abc|20|false|");
    EXPECT_TRUE(std::isnan(AutoGuidage::AngleVolant));
}

// ---- Engaging ----

struct CasEngagement
{
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* nom;
    const char* protocole;
    // Set-up before the press.
    void (*preparer)(BancVolant&, VolantBridge&, Pelion2Bridge&);
    // Expected state of the guidance after the request; the button image and the sound are derived
    // from it too.
    bool engage;
    std::string alerte; // empty: none
};

// How the driver asks: the working screen's engage button, the toggle that the page's own
// button and the external button call, or the CAN controller's handle request.
enum class Chemin
{
    // The order matters: NomCasEngagement uses the values 0, 1 and 2 as indexes into its list of
    // names.
    BoutonHote,
    Bascule,
    Poignee,
};

// Each parameter pairs a case with a way of asking, so one test body covers the whole table.
class TestEngagement : public BancVolant, public ::testing::WithParamInterface<std::tuple<CasEngagement, Chemin>>
{
public:
    // Lets the table reach the fixture's flags.
    bool& Manuel() { return manuel; }
    // Returns the vehicle in use, not a copy, so a preparer's change is seen by the host at the
    // next request.
    Vehicule& LeVehicule() { return *vehicule; }
    FixesSimules& Fixes() { return *fixes; }
    CanvasVolant& Hote() { return *hote; }
};

// Leaves the bench as Demarrer made it. A real function rather than a null pointer, so the test
// can call the preparer without checking it.
void Rien(BancVolant&, VolantBridge&, Pelion2Bridge&) {}
void SansLigne(BancVolant&, VolantBridge&, Pelion2Bridge&)
{
    CanvasLignes::LigneValide = false;
}
void SansGyro(BancVolant&, VolantBridge&, Pelion2Bridge&)
{
    Info::GyroscopeValide(false);
}
// The receiver went silent: its last fix is older than a second.
void SansFix(BancVolant& b, VolantBridge&, Pelion2Bridge&)
{
    // The preparers receive the base class, so they cast down to reach the flags. That holds
    // because the one caller, ParChaqueChemin, passes itself. The fixes stop before the clock
    // moves, or a new one could arrive in between.
    static_cast<TestEngagement&>(b).Fixes().actif = false;
    // A single step of 121/120, about 1.008 s, just past the one-second limit.
    BoucleFrame::Pas(121 / 120.0);
}
// Fixes keep coming, without a position (quality 0).
void QualiteZero(BancVolant& b, VolantBridge&, Pelion2Bridge&)
{
    // Stops the bench's own fixes, so the host sees just the ones sent by the loop below.
    static_cast<TestEngagement&>(b).Fixes().actif = false;
    Localisation::IndicateurQualite(std::string("0"));
    for (int i = 0; i < 121; ++i)
    {
        // 121 steps of 1/120 s again pass the one-second limit, but with a fix after each step. A
        // refusal therefore comes from the quality, not from silence.
        BoucleFrame::Pas(1 / 120.0);
        static_cast<TestEngagement&>(b).Hote().GuidageAutonome(Vector3d(0.5, 0, 10 + i * 0.02));
    }
}
void Manuelle(BancVolant& b, VolantBridge&, Pelion2Bridge&)
{
    static_cast<TestEngagement&>(b).Manuel() = true;
}
void InitEchoue(BancVolant&, VolantBridge& v, Pelion2Bridge& p)
{
    // Sets the error on both devices, so one function serves either protocol. It has to run before
    // Demarrer, since the plugins are initialised there.
    v.erreurs["initVolant"] = "bus absent";
    p.erreurs["init"] = "bus absent";
}
void Muet(BancVolant&, VolantBridge& v, Pelion2Bridge& p)
{
    v.silence = true;
    p.silence = true;
}
// Each code instantiates its own function with its own address, which the test compares to
// recognise the case.
template <const char* code> void Code(BancVolant&, VolantBridge&, Pelion2Bridge& p)
{
    p.etat = code;
}
// Named arrays, because a string literal cannot be a template argument.
constexpr char C0[] = "0", C16[] = "16", C20[] = "20", C32[] = "32", C80[] = "80", C255[] = "255";
void Vingt(BancVolant&, VolantBridge&, Pelion2Bridge& p)
{
    // Kept apart from the Code template so that the test can recognise this case by its address.
    // It runs after the start, so the code changes while the page is already running.
    p.etat = "20";
}
void CentreSurButee(BancVolant& b, VolantBridge&, Pelion2Bridge&)
{
    static_cast<TestEngagement&>(b).LeVehicule().positionCentreCapteurPreEquipe = 0; // left at 0: full lock
}
void CentreEgalButeeGauche(BancVolant& b, VolantBridge&, Pelion2Bridge&)
{
    // Centre and stop are set equal, so no travel is left on the left side. The host must refuse
    // and ask for a calibration.
    Vehicule& v = static_cast<TestEngagement&>(b).LeVehicule();
    v.positionCentreCapteurPreEquipe = v.rotationVolantMaxGauche; // centre on the left stop: full lock
}
void CentreEgalButeeDroite(BancVolant& b, VolantBridge&, Pelion2Bridge&)
{
    Vehicule& v = static_cast<TestEngagement&>(b).LeVehicule();
    v.positionCentreCapteurPreEquipe = v.rotationVolantMaxDroite;
}

std::string NomCasEngagement(const ::testing::TestParamInfo<std::tuple<CasEngagement, Chemin>>& i)
{
    // In the order of the Chemin values. Code 32 asked by the handle is named "can_32_poignee".
    static const char* const chemins[] = {"bouton", "bascule", "poignee"};
    return std::string(std::get<0>(i.param).nom) + "_" + chemins[static_cast<int>(std::get<1>(i.param))];
}

TEST_P(TestEngagement, ParChaqueChemin)
{
    const CasEngagement& c = std::get<0>(GetParam());
    const Chemin chemin = std::get<1>(GetParam());
    // The cases are recognised by the address of their preparer. A new preparer that needs special
    // timing has to be added to these tests, or it runs after the start with no waiting.
    const bool silencieux = c.preparer == &Muet;
    const bool initEchoue = c.preparer == &InitEchoue;
    const bool vingtApresSeize = c.preparer == &Vingt;
    // Silence and a failing initialisation must be in place before the start, otherwise the page
    // would already have connected or received a line.
    if (silencieux || initEchoue)
        c.preparer(*this, *volant, *pelion);
    // Mutes the log just for the start, where the failed initialisation is expected to write
    // errors.
    Log::Silencieux(initEchoue);
    Demarrer(c.protocole);
    Log::Silencieux(false);
    // The other preparers change a bench that is already running, so they come after Demarrer.
    if (!silencieux && !initEchoue)
        c.preparer(*this, *volant, *pelion);
    // 130 frames at 120 per second are 1.083 s.
    if (silencieux)
        Frames(130); // more than a second without a line
    // The page learns a code from a status line, not from the device field. Without this wait the
    // request would be judged on the previous code.
    if (vingtApresSeize || c.preparer == &Code<C0> || c.preparer == &Code<C32> || c.preparer == &Code<C80> ||
        c.preparer == &Code<C255>)
        Frames(20); // the new code has arrived
    switch (chemin)
    {
    case Chemin::BoutonHote:
        hote->AppuiCourtBtnEngagement();
        break;
    case Chemin::Bascule:
        hote->ActivationDesactivationAutoguidage();
        break;
    case Chemin::Poignee:
        // Unlike the two buttons, the handle does not call the host directly: the request has to
        // travel in a status line first.
        pelion->poignee = "true";
        Frames(14); // the next status line
        break;
    }
    // One more frame lets the host act on the new state before it is checked.
    Frames(1);
    EXPECT_EQ(AutoGuidage::Autoguidage, c.engage);
    EXPECT_EQ(hote->imageBtnEngagement, c.engage ? 1 : 0);
    // Compares the whole list, so a second "activation" fails as well; a refusal must play
    // nothing.
    EXPECT_EQ(sons, c.engage ? std::vector<std::string>{"activation"} : std::vector<std::string>{});
    if (c.alerte.empty())
        EXPECT_TRUE(alertes.empty()) << (alertes.empty() ? "" : alertes.front());
    else
        EXPECT_EQ(alertes, std::vector<std::string>{Alerte(c.alerte)});
}

// Every case by the button and by the toggle; the handle request only where a CAN controller
// talks (it comes in a status line).
std::vector<std::tuple<CasEngagement, Chemin>> CasAvecChemins()
{
    // Expected results by protocol. Missing line, gyroscope or position refuses for the motor, the
    // CAN controller and the demonstration alike. "Inconnu" has no page, so it refuses without an
    // alert. Manual driving blocks the two real devices but not the demonstration.
    const CasEngagement cas[] = {
        CasEngagement{"moteur", "VolantVelmor", &Rien, true, ""},
        CasEngagement{"can", "Pelion2", &Rien, true, ""},
        CasEngagement{"demo", "Aucun", &Rien, true, ""},
        CasEngagement{"moteur_sans_ligne", "VolantVelmor", &SansLigne, false, CanvasVolant::TexteSansLigne},
        CasEngagement{"can_sans_ligne", "Pelion2", &SansLigne, false, CanvasVolant::TexteSansLigne},
        CasEngagement{"demo_sans_ligne", "Aucun", &SansLigne, false, CanvasVolant::TexteSansLigne},
        CasEngagement{"moteur_gyro", "VolantVelmor", &SansGyro, false, CanvasVolant::TexteGyroscope},
        CasEngagement{"can_gyro", "Pelion2", &SansGyro, false, CanvasVolant::TexteGyroscope},
        CasEngagement{"demo_gyro", "Aucun", &SansGyro, false, CanvasVolant::TexteGyroscope},
        CasEngagement{"moteur_sans_fix", "VolantVelmor", &SansFix, false, CanvasVolant::TexteSansPosition},
        CasEngagement{"can_sans_fix", "Pelion2", &SansFix, false, CanvasVolant::TexteSansPosition},
        CasEngagement{"demo_sans_fix", "Aucun", &SansFix, false, CanvasVolant::TexteSansPosition},
        CasEngagement{"moteur_qualite_0", "VolantVelmor", &QualiteZero, false, CanvasVolant::TexteSansPosition},
        CasEngagement{"demo_qualite_0", "Aucun", &QualiteZero, false, CanvasVolant::TexteSansPosition},
        CasEngagement{"sans_page", "Inconnu", &Rien, false, ""},
        CasEngagement{"moteur_init_echoue", "VolantVelmor", &InitEchoue, false, PageVolant::TexteNonConnecte},
        CasEngagement{"can_init_echoue", "Pelion2", &InitEchoue, false, PageVolant::TexteNonConnecte},
        CasEngagement{"moteur_muet", "VolantVelmor", &Muet, false, PageVolant::TexteSilence},
        CasEngagement{"can_muet", "Pelion2", &Muet, false, "Une erreur est survenue ! ERREUR"},
        CasEngagement{"can_0", "Pelion2", &Code<C0>, false, "Une erreur est survenue ! 0x0"},
        CasEngagement{"can_16", "Pelion2", &Code<C16>, true, ""},
        CasEngagement{"can_20_apres_16", "Pelion2", &Vingt, true, ""},
        CasEngagement{"can_32", "Pelion2", &Code<C32>, false, CanvasVolantPelion2::TexteTourner},
        CasEngagement{"can_80", "Pelion2", &Code<C80>, false, CanvasVolantPelion2::TextePression},
        CasEngagement{"can_255", "Pelion2", &Code<C255>, false, "Une erreur est survenue ! 0xFF"},
        CasEngagement{"can_centre_sur_butee", "Pelion2", &CentreSurButee, false, CanvasVolantPelion2::TexteCalibration},
        CasEngagement{"can_centre_egal_butee_gauche", "Pelion2", &CentreEgalButeeGauche, false,
                      CanvasVolantPelion2::TexteCalibration},
        CasEngagement{"can_centre_egal_butee_droite", "Pelion2", &CentreEgalButeeDroite, false,
                      CanvasVolantPelion2::TexteCalibration},
        CasEngagement{"moteur_manuel", "VolantVelmor", &Manuelle, false, PageVolant::TexteConduiteManuelle},
        CasEngagement{"can_manuel", "Pelion2", &Manuelle, false, PageVolant::TexteConduiteManuelle},
        CasEngagement{"demo_manuel", "Aucun", &Manuelle, true, ""}};
    std::vector<std::tuple<CasEngagement, Chemin>> tous;
    for (const CasEngagement& c : cas)
    {
        tous.emplace_back(c, Chemin::BoutonHote);
        tous.emplace_back(c, Chemin::Bascule);
        // Compares the text, since two equal literals need not share an address. A silent or
        // uninitialised controller sends no status line, so the handle could not ask. The 31 cases
        // give 62 button and toggle entries, and 14 of them a handle entry too.
        if (std::string(c.protocole) == "Pelion2" && c.preparer != &Muet && c.preparer != &InitEchoue)
            tous.emplace_back(c, Chemin::Poignee);
    }
    return tous;
}

// A single case can be run by its full name, such as
// Table/TestEngagement.ParChaqueChemin/can_32_poignee.
INSTANTIATE_TEST_SUITE_P(Table, TestEngagement, ::testing::ValuesIn(CasAvecChemins()), NomCasEngagement);

class TestHote : public BancVolant
{
protected:
    // Starts a protocol and brings it to the engaged state. Guidance must be off beforehand,
    // because the button releases when engaged. ASSERT needs a void function and leaves just this
    // helper, not the calling test.
    void Engager(const std::string& protocole)
    {
        Demarrer(protocole);
        hote->AppuiCourtBtnEngagement();
        Frames(12); // the engage routine's 0.05 s
        ASSERT_TRUE(AutoGuidage::Autoguidage);
        // Forgets the sounds and commands of the engagement itself, so the tests count from zero.
        // Alerts are not cleared.
        sons.clear();
        volant->ViderAppels();
        pelion->ViderAppels();
    }
};

TEST_F(TestHote, RoutineDEngagementEtRelache)
{
    Demarrer("VolantVelmor");
    // Drops what the start sent, so the reset request is the first call in the list.
    volant->ViderAppels();
    hote->AppuiCourtBtnEngagement();
    // The position reset leaves with the press itself, before any frame; automatic mode follows
    // only after the delay.
    ASSERT_EQ(volant->Appels().size(), 1u);
    EXPECT_EQ(volant->Appels()[0].methode, AppelsVolant::RequeteResetPosition);
    Frames(5); // 0.042 s: not yet
    EXPECT_EQ(volant->Nombre(AppelsVolant::ModeAuto), 0);
    // Seven frames in total, 0.058 s, which is past the 0.05 s delay.
    Frames(2);
    EXPECT_EQ(volant->Nombre(AppelsVolant::ModeAuto), 1);
    // The simulated motor reports 0 in automatic mode and 1 in manual mode.
    EXPECT_EQ(volant->Mode(), 0);
    // The host button always releases while engaged; the PID forgets.
    moteur->Pid().integral = 3;
    hote->AppuiCourtBtnEngagement();
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    // The release is sent at once, without waiting for a frame.
    EXPECT_EQ(volant->Nombre(AppelsVolant::ModeManuel), 1);
    EXPECT_EQ(moteur->Pid().integral, 0);
}

TEST_F(TestHote, UnRelachementAnnuleLEngagementEnRoute)
{
    Demarrer("VolantVelmor");
    hote->AppuiCourtBtnEngagement();
    // Pressed again before the 0.05 s are over. If the pending routine were not cancelled,
    // automatic mode would reach the motor after the driver had let go.
    hote->AppuiCourtBtnEngagement();
    Frames(20);
    EXPECT_EQ(volant->Nombre(AppelsVolant::ModeAuto), 0);
    EXPECT_EQ(volant->Mode(), 1);
}

TEST_F(TestHote, LeDrapeauEfaceAilleursRelacheALaFrameSuivante)
{
    Engager("VolantVelmor");
    // Other code may clear the flag without telling the host. The host notices at its next frame,
    // which is why no command has left yet on the line below.
    AutoGuidage::Autoguidage = false;
    EXPECT_EQ(volant->Nombre(AppelsVolant::ModeManuel), 0);
    Frames(1);
    EXPECT_EQ(volant->Nombre(AppelsVolant::ModeManuel), 1);
    EXPECT_EQ(hote->imageBtnEngagement, 0);
    EXPECT_EQ(sons, std::vector<std::string>{"desactivation"});
    // Stands at true once the release has been handled, although Autoguidage itself is now false.
    EXPECT_TRUE(AutoGuidage::AncienneValeurGuidage);
}

TEST_F(TestHote, ChangerDeVehiculeEngageRelacheDAbord)
{
    Engager("VolantVelmor");
    // A new object, as after a real change of vehicle; the old one keeps its protocol.
    vehicule = std::make_shared<Vehicule>(*vehicule);
    vehicule->protocoleAutoguidage = "Pelion2";
    hote->InitialisationProtocoleVolant();
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    ASSERT_GE(volant->Appels().size(), 2u);
    // Manual mode has to come before the disconnection. The other way round, the link would be
    // closed with the motor still in automatic mode.
    EXPECT_EQ(volant->Appels()[0].methode, AppelsVolant::ModeManuel);
    EXPECT_EQ(volant->Appels()[1].methode, AppelsVolant::Deconnexion);
    EXPECT_EQ(hote->CanvasVolantActif(), can.get());
    EXPECT_EQ(pelion->Nombre(AppelsVolant::InitPelion2), 1);
    // A protocol without a page leaves none to steer.
    vehicule->protocoleAutoguidage = "Inconnu";
    hote->InitialisationProtocoleVolant();
    EXPECT_EQ(hote->CanvasVolantActif(), nullptr);
    // Nothing to check afterwards: a fix with no active page just has to return without touching a
    // null page.
    hote->GuidageAutonome(Vector3d(0, 0, 10));
}

TEST_F(TestHote, PanneauDeReglagesEtPointDeVise)
{
    Demarrer("Aucun");
    hote->AfficherParametrePID();
    EXPECT_TRUE(hote->panneauReglagesVisible);
    EXPECT_TRUE(AutoGuidage::LookAheadPointIsVisible);
    EXPECT_TRUE(AutoGuidage::RotationAngleRoue);
    // The text is written during a frame, so one has to pass before it is read.
    Frames(1);
    // rfind with position 0 finds the text at the very start or not at all, so this is a "starts
    // with" test.
    EXPECT_EQ(demo->TextDistPtVise().rfind("Protocole: Démonstration\r\n", 0), 0u);
    hote->AfficherParametrePID();
    EXPECT_FALSE(hote->panneauReglagesVisible);
    EXPECT_FALSE(AutoGuidage::RotationAngleRoue);
}

TEST_F(TestHote, PasDuMoteur)
{
    Engager("VolantVelmor");
    // Standing: every step sends a zero to the left and leaves the steering angle.
    Localisation::Vitesse(0.2);
    // An arbitrary mark: it must still be 5 after the two standing steps.
    AutoGuidage::AngleVolant = 5;
    hote->GuidageAutonome(Vector3d(1, 0, 10));
    hote->GuidageAutonome(Vector3d(1, 0, 11));
    ASSERT_EQ(volant->Appels().size(), 2u);
    for (const auto& a : volant->Appels())
    {
        EXPECT_EQ(a.methode, AppelsVolant::DegresGauche);
        EXPECT_EQ(ValeursPlugin::EnEntier(a.arguments[0]), 0);
    }
    EXPECT_EQ(AutoGuidage::AngleVolant, 5);
    // A speed that is not a number is standing; a fix rate of zero sends nothing.
    Localisation::Vitesse(std::nan(""));
    hote->GuidageAutonome(Vector3d(1, 0, 12));
    EXPECT_EQ(ValeursPlugin::EnEntier(volant->Appels().back().arguments[0]), 0);
    // Back to a driving speed first. While standing, a zero would be sent, and the empty list
    // could not be put down to the fix rate.
    Localisation::Vitesse(8);
    Info::FrequenceNmeaHzDeplacementVehicule(0);
    volant->ViderAppels();
    hote->GuidageAutonome(Vector3d(1, 0, 13));
    EXPECT_TRUE(volant->Appels().empty());
    // Commands by size, at least one degree.
    const std::pair<double, std::pair<const char*, int>> cas[] = {{0.3, {AppelsVolant::DegresDroite, 1}},
                                                                  {-2.5, {AppelsVolant::DegresGauche, 3}},
                                                                  {2.4, {AppelsVolant::DegresDroite, 2}},
                                                                  {0.0, {AppelsVolant::DegresGauche, 0}}};
    // The sign picks the side and the size is sent as a positive number: -2.5 rounds to -3 and
    // goes out as 3 to the left. Zero goes left as 0. SetDirection is called directly, so the fix
    // rate of zero still in force does not hold it back.
    for (auto [delta, attendu] : cas)
    {
        volant->ViderAppels();
        moteur->SetDirection(CanvasVolantVelmor::RoundToOne(delta));
        ASSERT_EQ(volant->Appels().size(), 1u);
        EXPECT_EQ(volant->Appels()[0].methode, std::string(attendu.first)) << delta;
        EXPECT_EQ(ValeursPlugin::EnEntier(volant->Appels()[0].arguments[0]), attendu.second) << delta;
    }
}

TEST_F(TestHote, ForceALaMainRelacheHorsDesButees)
{
    // The factor marks where the stop zone begins, here at 80 % of the wheels' maximum.
    vehicule->facteurDeButee = 0.8;
    Engager("VolantVelmor");
    // The wheels at 90 % of the right stop: held.
    AutoGuidage::AngleDesRoues = 0.9 * vehicule->rotationRoueMaxDroite;
    // The middle of the detection range reads as a hand on the wheel. Near the stop, at 0.9
    // against 0.8, it must not release, though 15 frames give the line time to arrive.
    volant->detection = 128;
    Frames(15);
    EXPECT_TRUE(AutoGuidage::Autoguidage);
    // Out of the stop zone, the reading already received is enough: one frame releases without a
    // new status line.
    AutoGuidage::AngleDesRoues = 0.5 * vehicule->rotationRoueMaxDroite;
    Frames(1);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_EQ(moteur->Force(), 2);
}

TEST_F(TestHote, SilenceEtCodesRelachent)
{
    Engager("VolantVelmor");
    volant->silence = true;
    Frames(110); // 0.92 s: still engaged
    EXPECT_TRUE(AutoGuidage::Autoguidage);
    // 140 frames in total, 1.17 s, which passes the one-second limit.
    Frames(30);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    EXPECT_GE(volant->Nombre(AppelsVolant::ModeManuel), 1);

    // Destroys the old host before building the next. Assigning alone would construct the new one
    // while the old was still alive. The pages are handed over as plain pointers and stay owned by
    // the bench.
    hote.reset();
    hote = std::make_unique<CanvasVolant>();
    hote->AjouterPage(CanvasVolantVelmor::Nom, moteur.get());
    hote->AjouterPage(CanvasVolantPelion2::Nom, can.get());
    hote->AjouterPage(CanvasVolantDemonstration::Nom, demo.get());
    Engager("Pelion2");
    pelion->etat = "80";
    Frames(15);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    // "0" sends the wait mode at every frame while it lasts.
    pelion->etat = "0";
    // First lets the new code arrive, then clears the list, so the three frames below must account
    // for exactly three commands.
    Frames(15);
    pelion->ViderAppels();
    Frames(3);
    EXPECT_EQ(pelion->Nombre(AppelsVolant::ModeAttente), 3);
}

TEST_F(TestHote, PasDuControleurCanEtDemandeDeLaPoignee)
{
    Demarrer("Pelion2");
    // A rising handle request toggles once; it must fall before the next one counts.
    pelion->poignee = "TRUE";
    // "TRUE" in capitals counts as a request too.
    Frames(15);
    EXPECT_TRUE(AutoGuidage::Autoguidage);
    // The request is still held here; acting on its level instead of its rise would toggle the
    // guidance off again.
    Frames(15);
    EXPECT_TRUE(AutoGuidage::Autoguidage);
    pelion->poignee = "false";
    Frames(15);
    pelion->poignee = "true";
    Frames(15);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    pelion->poignee = "false";
    Frames(15);
    hote->AppuiCourtBtnEngagement();
    ASSERT_TRUE(AutoGuidage::Autoguidage);
    pelion->ViderAppels();
    Localisation::Vitesse(0.1);
    // Standing, the controller gets the wait mode instead of a set-point; at speed 8 the set-point
    // is sent.
    hote->GuidageAutonome(Vector3d(0.5, 0, 10));
    EXPECT_EQ(pelion->Nombre(AppelsVolant::ModeAttente), 1);
    EXPECT_EQ(pelion->Nombre(AppelsVolant::DirectionDecimal), 0);
    Localisation::Vitesse(8);
    hote->GuidageAutonome(Vector3d(0.5, 0, 11));
    EXPECT_EQ(pelion->Nombre(AppelsVolant::DirectionDecimal), 1);
    // Manual commands: the typed size to the side of the button.
    pelion->ViderAppels();
    // Loads the vehicle's steering values first, since the expected set-points below are converted
    // with them.
    AutoGuidage::ChargementParamAutoguidageVehicule();
    // Truncated because the driver drops the fraction before sending.
    const double gauche = std::trunc(AutoGuidage::ConvertirEnValeurDegresEnDecimal(-10));
    const double droite = std::trunc(AutoGuidage::ConvertirEnValeurDegresEnDecimal(10));
    can->DirectionGauche("10");
    // The button decides the side, not the sign: "10" and "-10" on the left button give the same
    // set-point. DegresEnvoyer still shows the number as typed, as the -10 below confirms.
    can->DirectionGauche("-10");
    can->DirectionDroite("-10");
    EXPECT_EQ(can->DegresEnvoyer(), -10);
    // A huge entry is held at the stop; a text that is no number sends nothing.
    can->DirectionGauche("1e300");
    can->DirectionDroite("abc");
    // Three commands from the typed tens and one from the huge entry; "abc" adds none. The indexes
    // below follow that order.
    ASSERT_EQ(pelion->Nombre(AppelsVolant::DirectionDecimal), 4);
    EXPECT_EQ(ValeursPlugin::EnEntier(pelion->Appels()[3].arguments[0]), vehicule->rotationVolantMaxGauche);
    EXPECT_EQ(ValeursPlugin::EnEntier(pelion->Appels()[0].arguments[0]), gauche);
    EXPECT_EQ(ValeursPlugin::EnEntier(pelion->Appels()[1].arguments[0]), gauche);
    EXPECT_EQ(ValeursPlugin::EnEntier(pelion->Appels()[2].arguments[0]), droite);
}

// The CAN controller's handle engages only while its page is the active vehicle's one: after a
// change to another protocol its status lines may still come (the driver can keep talking).
TEST_F(TestHote, PoigneeIgnoreeHorsDuVehiculeActif)
{
    const std::string appui = "32128|16|true|18FF0A00#0000";
    const std::string relache = "32128|16|false|18FF0A00#0000";
    Demarrer("Pelion2");
    // Leaves the CAN page first for the demonstration, then for the motor, without returning to it
    // in between.
    for (const char* autre : {"Aucun", "VolantVelmor"})
    {
        SCOPED_TRACE(autre);
        vehicule = std::make_shared<Vehicule>(*vehicule);
        vehicule->protocoleAutoguidage = autre;
        hote->InitialisationProtocoleVolant();
        ASSERT_NE(hote->CanvasVolantActif(), can.get());
        Frames(15);
        alertes.clear();
        sons.clear();
        // The result must be true: it shows that the CAN page's callback is still registered.
        // Otherwise the checks below would pass without the page having seen the request.
        ASSERT_TRUE(RappelsNommes::Livrer(CanvasVolantPelion2::Nom, AppelsVolant::Rappel, appui));
        Frames(2);
        EXPECT_FALSE(AutoGuidage::Autoguidage);
        EXPECT_TRUE(alertes.empty());
        EXPECT_TRUE(sons.empty());
        // Lets the request fall again, so that the next press is a rise and is not ignored for
        // being held.
        ASSERT_TRUE(RappelsNommes::Livrer(CanvasVolantPelion2::Nom, AppelsVolant::Rappel, relache));
    }
    // Back on the CAN vehicle, the same press engages.
    vehicule = std::make_shared<Vehicule>(*vehicule);
    vehicule->protocoleAutoguidage = "Pelion2";
    hote->InitialisationProtocoleVolant();
    ASSERT_EQ(hote->CanvasVolantActif(), can.get());
    Frames(15);
    ASSERT_TRUE(RappelsNommes::Livrer(CanvasVolantPelion2::Nom, AppelsVolant::Rappel, appui));
    // No frame is needed: the delivered line reaches the page and the host within the call.
    EXPECT_TRUE(AutoGuidage::Autoguidage);
}

TEST_F(TestHote, AlerteDeLaPageRetireeAuRetourDuSeize)
{
    Demarrer("Pelion2");
    pelion->etat = "32";
    Frames(15);
    hote->AppuiCourtBtnEngagement();
    EXPECT_EQ(alertes, std::vector<std::string>{Tourner});
    EXPECT_EQ(hote->couleurBtnEngagement, CanvasVolant::Gris);
    // When the code returns to "16" the page takes its own alert down, once, and the button turns
    // from grey to white.
    pelion->etat = "16";
    Frames(15);
    EXPECT_EQ(alertesMasquees, 1);
    EXPECT_EQ(hote->couleurBtnEngagement, CanvasVolant::Blanc);
    // Another page's alert (no line) is left up while the code stays "16".
    CanvasLignes::LigneValide = false;
    hote->AppuiCourtBtnEngagement();
    Frames(15);
    EXPECT_EQ(alertesMasquees, 1);
}

TEST_F(TestHote, DemonstrationSuitLaCibleEtRelacheSousLaMain)
{
    Engager("Aucun");
    hote->GuidageAutonome(Vector3d(2, 0, 10));
    hote->GuidageAutonome(Vector3d(2, 0, 11));
    // The page moves its slider and the shared steering angle follows it, as no real sensor
    // supplies one here.
    EXPECT_EQ(AutoGuidage::AngleVolant, demo->SliderValeur());
    EXPECT_LT(demo->SliderValeur(), vehicule->positionCentreCapteurPreEquipe); // right of the line: steer left
    Localisation::Vitesse(0.1);
    const double avant = demo->SliderValeur();
    hote->GuidageAutonome(Vector3d(3, 0, 12));
    EXPECT_EQ(demo->SliderValeur(), avant);
    // A hand on the slider counts as taking the wheel, so the next frame releases.
    demo->sliderCliquer = true;
    Frames(1);
    EXPECT_FALSE(AutoGuidage::Autoguidage);
    demo->Gauche("500");
    EXPECT_EQ(demo->SliderValeur(), 10000); // held at the slider's minimum
    // The comma text leaves the slider where it was, whereas the gain inputs of the settings test
    // accept "0,25".
    demo->Droite("2,5");
    EXPECT_EQ(demo->SliderValeur(), 10000);
    demo->OnDegresRoue();
    EXPECT_EQ(demo->SliderValeur(), 32128);
}

TEST_F(TestHote, ReglagesEnregistresDansLaListeSeulement)
{
    Demarrer("VolantVelmor");
    // One accepted entry changes three places: the vehicle in memory, the running PID and the
    // saved list.
    EXPECT_TRUE(moteur->OnKpChanged("0,25"));
    EXPECT_EQ(vehicule->kp, 0.25);
    EXPECT_EQ(moteur->Pid().Kp, 0.25);
    EXPECT_EQ(Liste().at(0).kp, 0.25);
    EXPECT_FALSE(moteur->OnKdChanged("abc"));
    EXPECT_FALSE(moteur->OnKdChanged("nan"));
    // 1e999 is beyond what a double can hold, so it is refused like a text that is no number.
    EXPECT_FALSE(moteur->OnKdChanged("1e999"));
    // The stop factor has to be above zero; a refused entry leaves the earlier 0.8 untouched.
    EXPECT_FALSE(moteur->OnFacteurButee("0"));
    EXPECT_FALSE(moteur->OnFacteurButee("-1"));
    EXPECT_EQ(vehicule->facteurDeButee, 0.8);
    vehicule->pointDeVise = 0.7;
    // The argument is a step, not a value: 0.7 - 0.5 would give 0.2, which is held at the minimum
    // of 0.5. The second step starts at the minimum and stays there.
    moteur->PointDeVise(-0.5);
    EXPECT_EQ(vehicule->pointDeVise, 0.5);
    moteur->PointDeVise(-0.5);
    EXPECT_EQ(moteur->TextPointDeVise(), "0.5");
    EXPECT_EQ(Liste().at(0).pointDeVise, 0.5);
    // Settings go into the list file alone; no separate file for the vehicle may appear.
    EXPECT_FALSE(std::filesystem::exists(Racine() / "Vehicules" / "VehiculesParam_Vehicule.bin"));
    // The CAN page has no gain inputs.
    hote->ActiveMenuProtocole("Pelion2");
    EXPECT_FALSE(can->OnKpChanged("3"));
    EXPECT_TRUE(can->OnSeuilChanged("2.5"));
    EXPECT_EQ(Liste().at(0).seuilPointDeVise, 2.5);
}

TEST_F(TestHote, ConduiteManuelleRelacheLesBoitiers)
{
    for (const char* protocole : {"VolantVelmor", "Pelion2"})
    {
        SCOPED_TRACE(protocole);
        // Has to be cleared before engaging, because the motor and CAN pages refuse to engage
        // during manual driving.
        manuel = false;
        Engager(protocole);
        manuel = true;
        Frames(1);
        EXPECT_FALSE(AutoGuidage::Autoguidage);
    }
    // The demonstration page steers the simulated tractor: it stays engaged.
    manuel = false;
    Engager("Aucun");
    manuel = true;
    Frames(1);
    EXPECT_TRUE(AutoGuidage::Autoguidage);
}

TEST_F(TestHote, ConsigneCanImpossibleEnvoieLAttente)
{
    Engager("Pelion2");
    // NaN, infinity and values beyond a 32-bit integer cannot become a set-point. The page sends
    // the wait mode in their place, so the controller is not left following its previous one.
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), 1e12, -3e9})
    {
        pelion->ViderAppels();
        can->SetDirection(v);
        EXPECT_EQ(pelion->Nombre(AppelsVolant::DirectionDecimal), 0) << v;
        EXPECT_EQ(pelion->Nombre(AppelsVolant::ModeAttente), 1) << v;
    }
    // A speed that is not a number is standing: wait mode, no set-point.
    pelion->ViderAppels();
    Localisation::Vitesse(std::nan(""));
    hote->GuidageAutonome(Vector3d(0.5, 0, 10));
    EXPECT_EQ(pelion->Nombre(AppelsVolant::DirectionDecimal), 0);
    EXPECT_EQ(pelion->Nombre(AppelsVolant::ModeAttente), 1);
}

// Status lines are outside input: arbitrary texts and huge lines never crash a page, and a
// handle request in them reaches no host the page was not given.
TEST_F(TestPilotes, LignesDEtatArbitraires)
{
    // The two pages are built without a host, so a handle request in a random line has nobody to
    // engage.
    CanvasVolantVelmor m;
    CanvasVolantPelion2 p;
    // A fixed seed: the same lines come on each run, so a failure can be repeated.
    std::uint32_t graine = 12345;
    const auto hasard = [&graine]
    {
        // Unsigned arithmetic wraps at 32 bits by definition, which this generator relies on. The
        // low bits of such a sequence repeat quickly, so the lowest eight are thrown away.
        graine = graine * 1664525u + 1013904223u;
        return graine >> 8;
    };
    // Chosen to form near-valid input often: digits, signs, exponents, separators and the letters
    // of "nan" and "true", plus a control byte and 0xff, which is never valid in UTF-8.
    const std::string alphabet = "0123456789|-+.,eE nNaItrufalsTRUE\x01\xff";
    for (int i = 0; i < 20000; ++i)
    {
        // Lengths from 0 to 79, so empty lines are tried as well.
        std::string ligne(hasard() % 80, ' ');
        for (char& c : ligne)
            c = alphabet[hasard() % alphabet.size()];
        m.OnVolantUpdate(ligne);
        p.OnVolantUpdate(ligne);
    }
    // The two extremes of a huge line: nothing but separators for one page, a single endless field
    // for the other.
    m.OnVolantUpdate(std::string(100000, '|'));
    p.OnVolantUpdate(std::string(100000, '1'));
    SUCCEED();
}
