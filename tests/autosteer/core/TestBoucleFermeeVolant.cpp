// Closed loop through the steering host, the motor or CAN page, its driver and the simulated
// controller, whose wheels (0.2 s lag, 30 degrees per second) steer the rig's tractor; and the
// demonstration page, whose slider steers the wheels as manual driving does.
#include "AfficheurNul.h"
#include "AppelsVolant.h"
#include "BancBoucleFermee.h"
#include "BancVolant.h"
#include "LignesDroite.h"

#include <cstdio>

namespace
{
using banc::Resultat;
using banc::Scenario;

struct CasVolant
{
    Scenario scenario;
    const char* protocole;
    double seuilRms; // m, from 30 s on
    double seuilMax; // m
};

void PrintTo(const CasVolant& c, std::ostream* os)
{
    *os << c.protocole << " " << c.scenario.nom;
}

class TestBoucleFermeeVolant : public BancVolant, public ::testing::WithParamInterface<CasVolant>
{
protected:
    // The rig's actuator replaced by the host, the page of that protocol and its controller;
    // engaged through the host on a straight line heading north.
    banc::Actionneur ParLaPage(const std::string& protocole)
    {
        volant->roue.buteeGauche = pelion->roue.buteeGauche = vehicule->rotationRoueMaxGauche;
        volant->roue.buteeDroite = pelion->roue.buteeDroite = vehicule->rotationRoueMaxDroite;
        volant->rapportVolantRoue = vehicule->rotationVolantMaxDroite / vehicule->rotationRoueMaxDroite;
        pelion->capteurGauche = vehicule->rotationVolantMaxGauche;
        pelion->capteurDroite = vehicule->rotationVolantMaxDroite;
        pelion->capteurCentre = vehicule->positionCentreCapteurPreEquipe;
        if (protocole == "VolantVelmor")
        {
            // Steering-wheel degrees for the motor.
            vehicule->rotationVolantMaxGauche = -750;
            vehicule->rotationVolantMaxDroite = 750;
            volant->rapportVolantRoue = 25;
            // Gains tuned for this tractor: with the record's defaults (0.1 and 0.05) the derivative
            // term, fed by the heading-derived wheel angle into which the antenna's yaw swing enters,
            // keeps a 10 cm weave at 8 km/h and does not settle at 3 km/h.
            vehicule->kp = 0.2;
            vehicule->kd = 0.0;
        }
        vehicule->empattement = banc::kEmpattement;
        lignes = banc::LigneDroiteNord(afficheur, outil);
        Demarrer(protocole);
        hote->AppuiCourtBtnEngagement();
        Frames(12);
        banc::Actionneur a;
        a.engagerParLeBanc = false;
        a.guidage = [this](const Vector3d& p) { hote->GuidageAutonome(p); };
        a.pas = [](double dt) { BoucleFrame::Pas(dt); };
        if (protocole == "VolantVelmor")
            a.roue = [this](double, double, double) { return volant->roue.angle; };
        else if (protocole == "Pelion2")
            a.roue = [this](double, double, double) { return pelion->roue.angle; };
        else
            a.roue = [](double, double, double)
            { return AutoGuidage::ConvertirValeurDecimalEnDegres(AutoGuidage::AngleVolant); };
        return a;
    }

    Resultat Rouler(const Scenario& sc, const banc::Actionneur& a, const std::function<void(double)>& apresFix = {})
    {
        return banc::RoulerLigneDroite(*vehicule, sc, a, apresFix);
    }

    // The guidance and position state as the fixture leaves it before a run.
    void RemettreEtatGuidage()
    {
        AutoGuidage::Reinitialiser();
        BarreDecalage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        Localisation::MarcheAvant(true);
        Localisation::Forward(Vector3d(0, 0, 1));
        Localisation::Vitesse(8.0);
        Info::FrequenceNmeaHzDeplacementVehicule(10.0);
    }

    Outil outil;
    AfficheurNul afficheur;
    std::shared_ptr<LignesDroite> lignes;
};
} // namespace

TEST_P(TestBoucleFermeeVolant, SuitLaLigneDroite)
{
    const CasVolant& c = GetParam();
    const Resultat r = Rouler(c.scenario, ParLaPage(c.protocole));
    const bool engage = AutoGuidage::Autoguidage;
    // Then the bare steering law behind the rig's own actuator, from a fresh state, for the
    // figures side by side.
    RemettreEtatGuidage();
    lignes = banc::LigneDroiteNord(afficheur, outil);
    const Resultat nu = Rouler(c.scenario, banc::Actionneur{});
    std::printf("[boucle fermee volant] %-12s %-22s regime : RMS %.6f m (loi seule %.6f), max %.6f m (%.6f) ; sous 5 "
                "cm apres %.1f s (%.1f), cible max %.1f deg\n",
                c.protocole, c.scenario.nom, r.rms, nu.rms, r.max, nu.max, r.tempsConvergence, nu.tempsConvergence,
                r.cibleMax);
    EXPECT_TRUE(engage);
    EXPECT_FALSE(r.nombreIndefini);
    EXPECT_FALSE(r.horsButees);
    EXPECT_LE(r.rms, c.seuilRms);
    EXPECT_LE(r.max, c.seuilMax);
    EXPECT_LE(r.tempsConvergence, c.scenario.convergenceMax);
}

// Measured at the first runs through the pages, thresholds a little above (the bare law's figures
// print beside them; a start from another state moved the figures by up to a few tenths of a
// millimetre and 3 s of convergence): the CAN page follows about as closely as the bare law, the
// motor page within a centimetre at 3 km/h and a few millimetres faster.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, TestBoucleFermeeVolant,
    ::testing::Values(CasVolant{{"3 km/h sur la ligne", 3, 0, 0, 90, 0}, "VolantVelmor", 1e-4, 1e-4},
                      CasVolant{{"8 km/h sur la ligne", 8, 0, 0, 90, 0}, "VolantVelmor", 1e-4, 1e-4},
                      CasVolant{{"15 km/h sur la ligne", 15, 0, 0, 60, 0}, "VolantVelmor", 1e-4, 1e-4},
                      CasVolant{{"3 km/h a 2 m", 3, 2, 0, 90, 22}, "VolantVelmor", 0.008, 0.012},
                      CasVolant{{"8 km/h a 2 m", 8, 2, 0, 90, 11}, "VolantVelmor", 0.0025, 0.004},
                      CasVolant{{"15 km/h a 2 m", 15, 2, 0, 60, 12.5}, "VolantVelmor", 0.001, 0.002},
                      CasVolant{{"3 km/h a 30 degres", 3, 0, 30, 90, 22}, "VolantVelmor", 0.008, 0.012},
                      CasVolant{{"8 km/h a 30 degres", 8, 0, 30, 90, 13}, "VolantVelmor", 0.0025, 0.004},
                      CasVolant{{"15 km/h a 30 degres", 15, 0, 30, 60, 12}, "VolantVelmor", 0.001, 0.002},
                      CasVolant{{"3 km/h sur la ligne", 3, 0, 0, 90, 0}, "Pelion2", 1e-4, 1e-4},
                      CasVolant{{"8 km/h sur la ligne", 8, 0, 0, 90, 0}, "Pelion2", 1e-4, 1e-4},
                      CasVolant{{"15 km/h sur la ligne", 15, 0, 0, 60, 0}, "Pelion2", 1e-4, 1e-4},
                      CasVolant{{"3 km/h a 2 m", 3, 2, 0, 90, 25}, "Pelion2", 0.002, 0.008},
                      CasVolant{{"8 km/h a 2 m", 8, 2, 0, 90, 13}, "Pelion2", 5e-4, 1e-3},
                      CasVolant{{"15 km/h a 2 m", 15, 2, 0, 60, 12}, "Pelion2", 5e-4, 1e-3},
                      CasVolant{{"3 km/h a 30 degres", 3, 0, 30, 90, 23}, "Pelion2", 0.0015, 0.004},
                      CasVolant{{"8 km/h a 30 degres", 8, 0, 30, 90, 15}, "Pelion2", 5e-4, 1e-3},
                      CasVolant{{"15 km/h a 30 degres", 15, 0, 30, 60, 15}, "Pelion2", 0.001, 0.002},
                      CasVolant{{"8 km/h a 2 m", 8, 2, 0, 90, 13}, "Aucun", 5e-4, 1e-3}),
    [](const ::testing::TestParamInfo<CasVolant>& i)
    { return std::string(i.param.protocole) + "_" + banc::NomDeTest(i.param.scenario.nom); });

// Mid-pass events on a steady pass: each releases within its delay, and from then on only the
// release command (manual mode, wait mode) reaches the controller.
class TestRelacheEnPasse : public TestBoucleFermeeVolant
{
protected:
    // Runs 40 s at 8 km/h on the line with the event at 20 s; returns the release delay (s).
    double Relache(const std::string& protocole, const std::function<void()>& evenement,
                   const std::vector<std::string>& permis)
    {
        banc::Actionneur a = ParLaPage(protocole);
        double declenche = -1, relache = -1;
        bool commandeApres = false;
        const auto pas = a.pas;
        const auto apresFix = [&](double t)
        {
            if (declenche < 0 && t >= 20.0)
            {
                declenche = Horloge::Temps();
                volant->ViderAppels();
                pelion->ViderAppels();
                evenement();
            }
        };
        a.pas = [&](double dt)
        {
            pas(dt);
            if (declenche >= 0 && relache < 0 && !AutoGuidage::Autoguidage)
            {
                relache = Horloge::Temps() - declenche;
                volant->ViderAppels();
                pelion->ViderAppels();
            }
            if (relache >= 0)
            {
                const auto interdit = [&](const std::string& m)
                { return std::find(permis.begin(), permis.end(), m) == permis.end(); };
                for (const auto& ap : volant->Appels())
                    commandeApres = commandeApres || interdit(ap.methode);
                for (const auto& ap : pelion->Appels())
                    commandeApres = commandeApres || interdit(ap.methode);
            }
        };
        Rouler(Scenario{"8 km/h", 8, 0, 0, 40, 40}, a, apresFix);
        EXPECT_FALSE(commandeApres) << protocole;
        EXPECT_FALSE(AutoGuidage::Autoguidage);
        return relache;
    }
};

TEST_F(TestRelacheEnPasse, ForceALaMainEnUneFrame)
{
    const double d = Relache("VolantVelmor", [this] { volant->detection = 128; }, {AppelsVolant::ModeManuel});
    // The next status line (0.1 s apart) carries the hand, the next frame releases.
    EXPECT_GE(d, 0.0);
    EXPECT_LE(d, VolantBridge::Periode + 0.02);
}

TEST_F(TestRelacheEnPasse, SilenceEnUneSeconde)
{
    const double d = Relache("VolantVelmor", [this] { volant->silence = true; }, {AppelsVolant::ModeManuel});
    EXPECT_GE(d, PageVolant::DelaiSilence - VolantBridge::Periode);
    EXPECT_LE(d, PageVolant::DelaiSilence + 0.02);
    const double e = Relache("Pelion2", [this] { pelion->silence = true; }, {AppelsVolant::ModeAttente});
    EXPECT_LE(e, PageVolant::DelaiSilence + 0.02);
}

TEST_F(TestRelacheEnPasse, PressionFaibleAussitot)
{
    const double d = Relache("Pelion2", [this] { pelion->etat = "80"; }, {AppelsVolant::ModeAttente});
    EXPECT_GE(d, 0.0);
    EXPECT_LE(d, Pelion2Bridge::Periode + 0.02);
}
