/*
 * Steers by relative turns: the fix position gives a measured and a target wheel angle, the PID
 * turns them into a correction, and SetDirection sends it as a magnitude to the right or left.
 * OnVolantUpdate keeps the motor's latest readings; ParFrame derives the hand force from them and
 * disengages when the driver takes over, the motor goes silent or touch driving starts. Engaging
 * runs as a timed routine whose id stays in engagement_, so that a release can stop it halfway.
 * Guidance, tuning and release share one PID, which each release resets.
 */
#include "CanvasVolantVelmor.h"

#include "AutoGuidage.h"
#include "Info.h"
#include "InterfaceVolantVelmor.h"
#include "LignesEtatVolant.h"
#include "NombreLocal.h"
#include "VehiculeAutoguidage.h"

#include <cmath>
#include <limits>
#include <vector>

namespace
{
const std::set<std::string> EntreesMoteur = {"inputKp",
                                             "inputKd",
                                             "inputSeuil",
                                             "inputAgressiviteCourbe",
                                             "inputAgressiviteDevers",
                                             "inputGainAnticipationVirage",
                                             "inputDistMinPtVise",
                                             "inputFacteurButee"};

// The status labels pass through here at each frame; the comparison avoids signalling the host
// when the text is the same.
void Ecrire(std::string& label, std::string texte, CanvasVolant* hote)
{
    if (label == texte)
        return;
    label = std::move(texte);
    if (hote)
        hote->Signaler();
}
} // namespace

CanvasVolantVelmor::CanvasVolantVelmor() : PageVolant(Nom)
{
    EcouterPilote([this](std::string_view t) { OnVolantUpdate(t); });
}

InterfaceVolantVelmor* CanvasVolantVelmor::Pilote() const
{
    return PiloteDe<InterfaceVolantVelmor>();
}

// Keeps a small correction from rounding to no movement: 0.2 gives 1, -0.2 gives -1, 1.5 gives 2
// and -2.5 gives -3.
double CanvasVolantVelmor::RoundToOne(double x)
{
    if (std::isnan(x) || x == 0.0 || std::fabs(x) < std::numeric_limits<double>::denorm_min())
        return 0.0;
    if (x >= -1.0 && x < 0.0)
        return -1.0;
    if (x > 0.0 && x <= 1.0)
        return 1.0;
    return std::round(x);
}

// With s = 50, readings 50 to 205 give 2, 1 to 49 and 206 to 254 give 1, 0 and 255 give 0, and 300
// gives -66. The order counts: with s = 0 the first test takes 0 and 255 as well. With s above 127
// the first range is empty and 2 is never returned.
int CanvasVolantVelmor::ClasseForce(int d, int s)
{
    if (s <= d && d <= 255 - s)
        return 2;
    if (0 < d && d < s)
        return 1;
    if (256 - s <= d && d <= 254)
        return 1;
    if (d == 0 || d == 255)
        return 0;
    return -66;
}

void CanvasVolantVelmor::InitCanvas(CanvasVolant& hote)
{
    InitCommun(hote, EntreesMoteur);
    ChargementParamAutoguidage();
    hote.couleurBtnEngagement = CanvasVolant::Blanc;
    hote.TestVolantActif = true;
    init = ConnecterPilote<InterfaceVolantVelmor>(hote);
}

void CanvasVolantVelmor::DeconnexionVolant()
{
    if (InterfaceVolantVelmor* pilote = Pilote())
        pilote->Deconnexion();
}

bool CanvasVolantVelmor::ActivationAutoguidage()
{
    if (!PeutEngager(VehiculeActif(), Pilote() && init))
        return false;
    // Silence is tested here as well, because ParFrame acts on it only once engaged.
    if (Silencieux())
    {
        canvasVolant->Alerte(TexteSilence);
        return false;
    }
    // A routine left from an earlier press would mix its requests with those of the new one.
    routines_.Arreter(engagement_);
    engagement_ = routines_.Demarrer(Requetes({&InterfaceVolantVelmor::RequeteResetPosition, &InterfaceVolantVelmor::ModeAuto}));
    // The page accepts before the motor is in automatic mode: ModeAuto goes out AttenteRoutine
    // after the reset.
    return true;
}

// The list is taken by value so that it lives in the coroutine's frame; a reference would dangle
// after a wait, once the caller's temporary is gone.
Routine CanvasVolantVelmor::Requetes(std::vector<Requete> requetes)
{
    // The motor takes one request at a time, AttenteRoutine apart.
    for (std::size_t i = 0; i < requetes.size(); ++i)
    {
        if (i > 0)
            co_await AttendreSecondes{AttenteRoutine};
        // Looked up again after each wait, since the controller may have gone in the meantime.
        if (InterfaceVolantVelmor* pilote = Pilote())
            (pilote->*requetes[i])();
    }
}

bool CanvasVolantVelmor::DesactivationAutoguidage()
{
    // A release wins over an engagement still on its way.
    routines_.Arreter(engagement_);
    engagement_ = 0;
    // Coming after the stop, ModeManuel cannot be followed by a ModeAuto from the pending routine.
    if (ProtocoleConnu(VehiculeActif()))
        if (InterfaceVolantVelmor* pilote = Pilote())
            pilote->ModeManuel();
    // The next engagement must not start from the error history of this one.
    pID.Reset();
    return false;
}

void CanvasVolantVelmor::GuidageAutonome(const Vector3d& positionLocale)
{
    const double mesure = AutoGuidage::AngleRoue(positionLocale);
    AutoGuidage::AngleDesRoues = mesure;
    AutoGuidage::AngleDesRouesCalculer = mesure;
    cible = AutoGuidage::PurePursuit(positionLocale);
    AutoGuidage::Cible = cible;
    if (!(AutoGuidage::Autoguidage && init))
    {
        // Driven by touch, the steering value is the working screen's slider, not the motor's.
        if (!canvasVolant || !canvasVolant->ConduiteManuelle())
            AutoGuidage::AngleVolant = degresVolant;
        return;
    }
    const Vehicule* v = VehiculeActif();
    // 10 Hz gives a step of 0.1 s; a rate of 0 gives infinity, which the test below refuses along
    // with negative and NaN steps.
    const double periode = 1.0 / Info::FrequenceNmeaHzDeplacementVehicule();
    // Without a fix rate there is no time step for the controller: no command this time.
    if (!v || !std::isfinite(periode) || !(periode > 0.0))
        return;
    const double correction = pID.CorrectonPid(cible, mesure, periode);
    double delta = AutoGuidage::ConvertirAngleRoueEnVolant(correction);
    // Below the minimum speed the PID still runs, but its correction is replaced by zero, which
    // SetDirection passes on as a left turn of 0.
    if (!VitesseSuffisante(*v))
        delta = 0.0;
    if (!std::isfinite(delta))
    {
        // A NaN or infinity could stay in the controller's stored terms and spoil the following
        // steps.
        pID.Reset();
        return;
    }
    SetDirection(RoundToOne(delta));
    // While engaged, this value advances with the computed steps; outside guidance it is the
    // motor's own reading.
    AutoGuidage::AngleVolant += delta;
}

void CanvasVolantVelmor::SetDirection(double degres)
{
    InterfaceVolantVelmor* pilote = Pilote();
    if (!pilote || !std::isfinite(degres))
        return;
    // The sign becomes the choice of side and the driver gets a magnitude: -7 calls Gauche(7).
    if (degres > 0.0)
        pilote->Droite(std::fabs(degres));
    else
        pilote->Gauche(std::fabs(degres));
}

void CanvasVolantVelmor::ChargementParamAutoguidage()
{
    const Vehicule* v = VehiculeActif();
    if (!v)
        return;
    // ApresReglage refreshes only Kp and Kd, and EntreesMoteur has no entry for Ki, so Ki follows
    // the vehicle only through this reload.
    pID.Kp = v->kp;
    pID.Ki = v->ki;
    pID.Kd = v->kd;
    ChargerEntrees();
}

void CanvasVolantVelmor::ApresReglage(const std::string& entree)
{
    const Vehicule* v = VehiculeActif();
    if (entree == "inputKp")
        pID.Kp = v->kp;
    else if (entree == "inputKd")
        pID.Kd = v->kd;
}

// Each field is read on its own: an unreadable one keeps its previous value while the others are
// updated, and the line still counts as received.
void CanvasVolantVelmor::OnVolantUpdate(std::string_view ligne)
{
    const auto champs = LignesEtatVolant::Champs(ligne, ChampsMin);
    if (!champs)
        return;
    const auto& c = *champs;
    // The sign is turned round on entry: a reported "12" is stored as -12.
    if (auto x = NombreLocal::Entier(std::string(c[0])))
        degresVolant = -static_cast<double>(*x);
    if (auto x = NombreLocal::Entier(std::string(c[1])))
        mode = *x;
    if (auto x = NombreLocal::Entier(std::string(c[2])))
        detection = *x;
    if (auto x = NombreLocal::Decimal(std::string(c[3])))
        courant = *x;
    // The range is tested before narrowing: 40000 is ignored, where a plain cast to 16 bits would
    // give -25536.
    if (auto x = NombreLocal::Entier(std::string(c[4]));
        x && *x >= std::numeric_limits<std::int16_t>::min() && *x <= std::numeric_limits<std::int16_t>::max())
        temperature = static_cast<std::int16_t>(*x);
    if (auto x = NombreLocal::Entier(std::string(c[5])))
        version = *x;
    if (auto x = NombreLocal::Entier(std::string(c[6])))
        vitesseVolant = *x;
    StatutRecu();
}

void CanvasVolantVelmor::ActualiserInfo()
{
    // The id is not kept, so DesactivationAutoguidage stops the engage routine but not this one.
    routines_.Demarrer(Requetes({&InterfaceVolantVelmor::RequeteCourant, &InterfaceVolantVelmor::RequeteTemperature,
                                 &InterfaceVolantVelmor::RequeteVersion}));
}

bool CanvasVolantVelmor::ResetPositionVolant()
{
    // The engage routine sends its own reset; from outside it is refused while engaged.
    if (AutoGuidage::Autoguidage)
        return false;
    InterfaceVolantVelmor* p = Pilote();
    if (p)
        p->RequeteResetPosition();
    // True means that the request was handed to a driver, not that the motor has carried it out.
    return p != nullptr;
}

void CanvasVolantVelmor::Tourner(const std::string& texteDegres, void (InterfaceVolantVelmor::*sens)(double))
{
    const auto v = NombreLocal::Decimal(texteDegres);
    // The sign never picks the side: "-5", "0" and unreadable text send nothing.
    if (v && *v > 0.0)
        if (InterfaceVolantVelmor* p = Pilote())
            (p->*sens)(*v);
}

void CanvasVolantVelmor::Droite(const std::string& texteDegres)
{
    Tourner(texteDegres, &InterfaceVolantVelmor::Droite);
}

void CanvasVolantVelmor::Gauche(const std::string& texteDegres)
{
    Tourner(texteDegres, &InterfaceVolantVelmor::Gauche);
}

void CanvasVolantVelmor::ParFrame()
{
    const Vehicule* v = VehiculeActif();
    if (!v || !init)
        return;
    if (!Pilote())
    {
        Colorer(lastColor, CanvasVolant::Gris);
        return;
    }
    // Worked out even when not engaged, because the force label shows it.
    force = ClasseForce(detection, v->testDesengagement);
    if (AutoGuidage::Autoguidage)
    {
        // With limits of -30 and 30 and a factor of 0.9, class 2 releases from -27 to 27; closer
        // to the stops it is ignored.
        const double a = AutoGuidage::AngleDesRoues;
        const bool main = force == 2 && a >= v->rotationRoueMaxGauche * v->facteurDeButee &&
                          a <= v->rotationRoueMaxDroite * v->facteurDeButee;
        // The motor gone silent, or the tractor driven by touch, steers nothing real.
        if (main || Silencieux() || canvasVolant->ConduiteManuelle())
            canvasVolant->DesactivationAutoguidage();
    }
    CouleurEngagement();
    Affichage();
}

void CanvasVolantVelmor::Affichage()
{
    const auto N = [](double x) { return NombreLocal::Texte(x); };
    Ecrire(textDegres, "Degrés : " + N(degresVolant) + " °", canvasVolant);
    Ecrire(textCourantMoteur, "Courant : " + N(courant) + " V", canvasVolant);
    Ecrire(textTemperatureMoteur, "Température : " + std::to_string(temperature) + "°C", canvasVolant);
    Ecrire(textVersionVolant, "Version : " + std::to_string(version), canvasVolant);
    Ecrire(textDetectionVolant, "force : " + std::to_string(force) + "\r\n", canvasVolant);
    Ecrire(textModeVolant,
           std::string("Mode : ") + (mode == 0   ? "Automatique"
                                     : mode == 1 ? "Manuel"
                                                 : "Erreur du mode volant"),
           canvasVolant);
    Ecrire(textVitesseVolant, "Vitesse volant : " + std::to_string(vitesseVolant), canvasVolant);
    Diagnostic("VolantVelmor");
}
