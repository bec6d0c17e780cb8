// Steering calibration entries, the live labels and the hand-force threshold, saved into real
// vehicle-list files.
#include "BancVolant.h"
#include "CalibrationVehicule.h"

namespace
{
// Drives the calibration panel against a running steering bench and checks three results of each
// action: the active vehicle's fields, the vehicle read back through Liste(), and the alerts
// raised. Ouvrir starts the bench for a protocol, then connects and shows the panel; tests then
// call the panel's handlers as a user would. Alerts and recorded motor calls accumulate, so tests
// clear them just before the action they measure. The force-threshold test needs only the bench
// and builds its own panels.
class TestCalibration : public BancVolant
{
protected:
    // The canvas and the alert callback are set before Afficher, because Afficher itself can raise
    // an alert, as it does without a vehicle.
    void Ouvrir(const std::string& protocole)
    {
        Demarrer(protocole);
        calibration.canvasVolant = hote.get();
        calibration.alerte = [this](const std::string& t, const std::string& x) { alertes.push_back(t + " / " + x); };
        calibration.Afficher();
    }
    CalibrationVehicule calibration;
};

// Member pointers let one loop exercise every handler and check the field it writes.
struct CasEntree
{
    const char* protocole;
    bool (CalibrationVehicule::*handler)(const std::string&);
    const char* texte;
    double Vehicule::*champ;
    double attendu; // NaN: refused, unchanged
    const char* alerte;
};

// NaN never equals itself, so a refusal must be detected with isnan, not with ==.
const double Refus = std::nan("");
} // namespace

TEST_F(TestCalibration, Entrees)
{
    using C = CalibrationVehicule;
    // Left wheel angles are stored negative whichever sign is typed, while a negative right angle
    // is refused. The steering-wheel left stop becomes -800 under VolantVelmor but stays 800 under
    // Pelion2. The 32128 and 54000 refusals depend on the starting values set in the loop: each
    // repeats a sensor value already used by the centre or the right stop.
    const CasEntree cas[] = {
        {"VolantVelmor", &C::OnInputAngleRoueMaxGaucheChange, "35", &Vehicule::rotationRoueMaxGauche, -35, ""},
        {"VolantVelmor", &C::OnInputAngleRoueMaxGaucheChange, "-35", &Vehicule::rotationRoueMaxGauche, -35, ""},
        {"VolantVelmor", &C::OnInputAngleRoueMaxGaucheChange, "95", &Vehicule::rotationRoueMaxGauche, Refus,
         C::TexteBraquage},
        {"VolantVelmor", &C::OnInputAngleRoueMaxGaucheChange, "-95", &Vehicule::rotationRoueMaxGauche, Refus,
         C::TexteBraquage},
        {"VolantVelmor", &C::OnInputAngleRoueMaxGaucheChange, "0", &Vehicule::rotationRoueMaxGauche, Refus,
         C::TexteBraquageNul},
        {"VolantVelmor", &C::OnInputAngleRoueMaxGaucheChange, "3.5", &Vehicule::rotationRoueMaxGauche, Refus, ""},
        {"VolantVelmor", &C::OnInputAngleRoueMaxDroiteChange, "91", &Vehicule::rotationRoueMaxDroite, Refus,
         C::TexteBraquage},
        {"VolantVelmor", &C::OnInputAngleRoueMaxDroiteChange, "90", &Vehicule::rotationRoueMaxDroite, 90, ""},
        {"VolantVelmor", &C::OnInputAngleRoueMaxDroiteChange, "-20", &Vehicule::rotationRoueMaxDroite, Refus,
         C::TexteDroiteNegative},
        {"VolantVelmor", &C::OnInputAngleVolantMaxGaucheChange, "800", &Vehicule::rotationVolantMaxGauche, -800, ""},
        {"Pelion2", &C::OnInputAngleVolantMaxGaucheChange, "800", &Vehicule::rotationVolantMaxGauche, 800, ""},
        {"VolantVelmor", &C::OnInputAngleVolantMaxGaucheChange, "99", &Vehicule::rotationVolantMaxGauche, Refus,
         C::TexteVolantFaible},
        {"Pelion2", &C::OnInputAngleVolantMaxDroiteChange, "-99", &Vehicule::rotationVolantMaxDroite, Refus,
         C::TexteVolantFaible},
        {"Pelion2", &C::OnInputAngleVolantMaxDroiteChange, "32128", &Vehicule::rotationVolantMaxDroite, Refus,
         C::TexteCapteurDouble},
        {"Pelion2", &C::OnInputVolantCentreChange, "32000", &Vehicule::positionCentreCapteurPreEquipe, 32000, ""},
        {"Pelion2", &C::OnInputVolantCentreChange, "54000", &Vehicule::positionCentreCapteurPreEquipe, Refus,
         C::TexteCapteurDouble},
    };
    for (const CasEntree& c : cas)
    {
        // A separate vehicle with its five calibration fields reset keeps an accepted value from
        // leaking into the next row.
        vehicule = std::make_shared<Vehicule>(*vehicule);
        vehicule->rotationRoueMaxGauche = -30;
        vehicule->rotationRoueMaxDroite = 30;
        vehicule->rotationVolantMaxGauche = 10000;
        vehicule->rotationVolantMaxDroite = 54000;
        vehicule->positionCentreCapteurPreEquipe = 32128;
        Ouvrir(c.protocole);
        alertes.clear();
        // Read before the handler runs: after "95" is refused, the left wheel stop must still be
        // -30.
        const double avant = (*vehicule).*c.champ;
        const bool pris = (calibration.*c.handler)(c.texte);
        const bool refus = std::isnan(c.attendu);
        EXPECT_EQ(pris, !refus) << c.texte;
        EXPECT_EQ((*vehicule).*c.champ, refus ? avant : c.attendu) << c.texte;
        // Catches a value changed in memory but not saved.
        EXPECT_EQ(Liste().at(0).*c.champ, refus ? avant : c.attendu) << c.texte;
        // A row with a text expects exactly that one alert; otherwise even a refusal must be
        // silent, as for "3.5".
        if (*c.alerte)
            EXPECT_EQ(alertes, std::vector<std::string>{std::string("Attention / ") + c.alerte}) << c.texte;
        else
            EXPECT_TRUE(alertes.empty()) << c.texte;
    }
}

TEST_F(TestCalibration, AffichageSelonLeProtocoleEtLaVitesse)
{
    Ouvrir("Pelion2");
    EXPECT_TRUE(calibration.groupeCentreVisible);
    EXPECT_FALSE(calibration.btnInitVolantVisible);
    EXPECT_EQ(calibration.inputAngleVolantCentre, "32128");
    EXPECT_EQ(calibration.textInfoCalibrationMan, CalibrationVehicule::TexteInfoCapteur);
    Ouvrir("VolantVelmor");
    EXPECT_FALSE(calibration.groupeCentreVisible);
    EXPECT_TRUE(calibration.btnInitVolantVisible);
    // 5.0 is included because the limit is strict: exactly 5 km/h still shows the warning, and 6
    // shows the angles.
    for (double v : {4.0, 5.0})
    {
        Localisation::Vitesse(v);
        calibration.ParFrame();
        EXPECT_EQ(calibration.textAngleRoue, "ATTENTION — Vitesse insuffisante.\nVeuillez rouler à plus de 5 km/h.\n"
                                             "Vitesse actuelle : " +
                                                 NombreLocal::Texte(v) + " km/h");
    }
    Localisation::Vitesse(6);
    // The sign becomes the side, and 12.5 must display as 12, not 13.
    AutoGuidage::AngleDesRouesCalculer = -12.5;
    AutoGuidage::AngleVolant = -300;
    calibration.ParFrame();
    EXPECT_EQ(calibration.textAngleRoue, "Angle de roue: <b>12°</b> à <b>gauche</b>");
    EXPECT_EQ(calibration.textAngleVolant, "Angle du volant: <b>300°</b> à <b>gauche</b>");
    // The image turns opposite in sign to the angle: -300 gives +300.
    EXPECT_EQ(calibration.rotationImageVolant, 300);
    // The reset button reaches the motor only from the motor page.
    volant->ViderAppels();
    calibration.OnClickBtnInitVolant();
    EXPECT_EQ(volant->Nombre("requeteResetPosition"), 1);
    // Without a vehicle: the alert, nothing else.
    VehiculeAutoguidage::actif = [] { return static_cast<Vehicule*>(nullptr); };
    alertes.clear();
    calibration.Afficher();
    EXPECT_EQ(alertes, std::vector<std::string>{"Attention / Aucun véhicule actif !"});
}

TEST_F(TestCalibration, InitialiserPositionVolantRefuseeEngage)
{
    Ouvrir("VolantVelmor");
    hote->AppuiCourtBtnEngagement();
    Frames(12); // the engage routine is done
    // Without a real engagement the refusals below would prove nothing.
    ASSERT_TRUE(AutoGuidage::Autoguidage);
    volant->ViderAppels();
    alertes.clear();
    calibration.OnClickBtnInitVolant();
    EXPECT_EQ(volant->Nombre("requeteResetPosition"), 0);
    EXPECT_EQ(alertes, std::vector<std::string>{std::string("Attention / ") + CalibrationVehicule::TexteInitEngage});
    // Calling the motor directly bypasses the panel, so the motor must refuse by itself too.
    EXPECT_FALSE(moteur->ResetPositionVolant());
    EXPECT_EQ(volant->Nombre("requeteResetPosition"), 0);
    // Released, the request goes.
    hote->AppuiCourtBtnEngagement();
    ASSERT_FALSE(AutoGuidage::Autoguidage);
    calibration.OnClickBtnInitVolant();
    // The count runs from the last clearing, so 1 also confirms that neither refused attempt sent
    // anything.
    EXPECT_EQ(volant->Nombre("requeteResetPosition"), 1);
}

TEST_F(TestCalibration, SeuilDeForceEtGroupe)
{
    Demarrer("VolantVelmor");
    ParamForceDesengagement force;
    force.Afficher();
    EXPECT_EQ(force.textForceDesengagement, "14");
    force.OnSliderValueChanged(20.7);
    // The fraction is dropped: 20.7 gives 20, where rounding would give 21.
    EXPECT_EQ(vehicule->testDesengagement, 20);
    EXPECT_EQ(force.textForceDesengagement, "20");
    EXPECT_EQ(Liste().at(0).testDesengagement, 20);
    force.OnSliderValueChanged(500);
    // An excessive value is clamped to Max rather than refused.
    EXPECT_EQ(vehicule->testDesengagement, ParamForceDesengagement::Max);
    ParametresGuidage guidage;
    guidage.Afficher();
    EXPECT_TRUE(guidage.groupeForceVisible);
    // The protocol changes on the live vehicle without restarting the bench, so Afficher must work
    // out the group's visibility again on each call.
    vehicule->protocoleAutoguidage = "Pelion2";
    guidage.Afficher();
    EXPECT_FALSE(guidage.groupeForceVisible);
}
