/*
 * Turns what the driver types on the calibration page into steering limits on the active vehicle,
 * and refreshes the live angles while the page is open. The five entry handlers share Saisir,
 * which parses the text, checks it, works out the value to store and writes it;
 * StockerValeurCalibration then saves the vehicle and makes the active steering page reload.
 * ProtocoleCapteur decides whether steering-wheel stops are raw sensor values or signed motor
 * degrees, which changes both the fields shown and the checks applied. The vehicle is fetched
 * again in each call, so no pointer to it is kept between events.
 */
#include "CalibrationVehicule.h"

#include "AutoGuidage.h"
#include "CanvasVolant.h"
#include "CanvasVolantVelmor.h"
#include "ListeDeProtocolesAutoGuidage.h"
#include "Localisation.h"
#include "NombreLocal.h"
#include "PageVolant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

const char* const CalibrationVehicule::TexteInfoCapteur =
    "Pour calibrer le véhicule, roulez à plus de 5 km/h, tournez à fond à gauche, notez les valeurs de l’angle de roue "
    "et du volant, puis à droite et notez les valeurs.\r\n\r\nEnsuite, redressez les roues, conduisez tout droit sur "
    "quelques mètres en relevant la valeur du centre du volant.";
const char* const CalibrationVehicule::TexteInfoMoteur =
    "Pour calibrer le véhicule, roulez à plus de 5 km/h, tournez complètement à gauche en dessinant un cercle complet "
    "et, en même temps, repérez la valeur stabilisée de l'angle de roue. Notez la valeur de l’angle de roue, puis "
    "faites "
    "de même à droite et notez la valeur.\r\n\r\nEnsuite, à l’arrêt, redressez les roues, cliquez sur << "
    "<b>Initialiser "
    "position volant</b> >>, tournez complètement à gauche, puis redressez à nouveau les roues et cliquez sur << "
    "<b>Initialiser position volant</b> >>. Ensuite, tournez complètement à droite en inscrivant les valeurs de "
    "l’angle "
    "de volant.";

namespace
{
std::string N(double x)
{
    return NombreLocal::Texte(x);
}
} // namespace

// "Aucun" counts as a sensor protocol because the demonstration page reads the same stops and
// centre as the range and middle of its slider. Any other name is handled as a motor.
bool CalibrationVehicule::ProtocoleCapteur(const std::string& p)
{
    return p == ProtocolesAutoGuidage::Nom(ListeDeProtocolesAutoGuidage::Pelion2) ||
           p == ProtocolesAutoGuidage::Nom(ListeDeProtocolesAutoGuidage::Aucun);
}

void CalibrationVehicule::Alerte(const std::string& texte) const
{
    // Calling an empty std::function throws, so a page without an alert handler has to be skipped
    // here.
    if (alerte)
        alerte(TitreAlerte, texte);
}

void CalibrationVehicule::Signaler() const
{
    if (surChangement)
        surChangement();
}

// Without a vehicle the fields keep their previous text and no change is signalled; the alert is
// the only effect.
void CalibrationVehicule::Afficher()
{
    const Vehicule* v = PageVolant::VehiculeActif();
    if (!v)
    {
        Alerte(TexteSansVehicule);
        return;
    }
    inputAngleRoueMaxDroite = N(v->rotationRoueMaxDroite);
    inputAngleRoueMaxGauche = N(v->rotationRoueMaxGauche);
    inputAngleVolantMaxGauche = N(v->rotationVolantMaxGauche);
    inputAngleVolantMaxDroite = N(v->rotationVolantMaxDroite);
    // ParFrame never produces an empty text here, so clearing it forces the next frame to see a
    // difference and signal the live readings again.
    textAngleVolant.clear();
    if (ProtocoleCapteur(v->protocoleAutoguidage))
    {
        groupeCentreVisible = true;
        inputAngleVolantCentre = N(v->positionCentreCapteurPreEquipe);
        btnInitVolantVisible = false;
        textInfoCalibrationMan = TexteInfoCapteur;
    }
    else
    {
        // The centre text is left as it was, since its group is hidden for a motor.
        groupeCentreVisible = false;
        btnInitVolantVisible = true;
        textInfoCalibrationMan = TexteInfoMoteur;
    }
    Signaler();
}

void CalibrationVehicule::ParFrame()
{
    const double roue = AutoGuidage::AngleDesRouesCalculer;
    // The side comes from the sign of the wheel angle for both texts, because a raw sensor value
    // need not change sign at its centre. An angle of exactly zero shows no side.
    const std::string cote = roue < 0.0 ? "à <b>gauche</b>" : roue > 0.0 ? "à <b>droite</b>" : "";
    std::string volant = "Angle du volant: <b>" + N(std::fabs(AutoGuidage::AngleVolant)) + "°</b> " + cote;
    std::string texteRoue;
    const double vitesse = Localisation::Vitesse();
    // The limit is strict and uses the unrounded speed: 4.96 km/h is displayed rounded to 5 and
    // still gives the warning. A wheel angle of -12.4 is shown as 12° with the left side.
    if (vitesse > 5.0)
        texteRoue = "Angle de roue: <b>" + N(std::fabs(std::nearbyint(roue))) + "°</b> " + cote;
    else
        texteRoue = "ATTENTION — Vitesse insuffisante.\nVeuillez rouler à plus de 5 km/h.\nVitesse actuelle : " +
                    N(std::nearbyint(vitesse * 10.0) / 10.0) + " km/h";
    const double rotation = -AutoGuidage::AngleVolant;
    // Signalling only on a difference spares the screen a redraw on each frame when the vehicle is
    // still.
    if (volant != textAngleVolant || texteRoue != textAngleRoue || rotation != rotationImageVolant)
    {
        textAngleVolant = std::move(volant);
        textAngleRoue = std::move(texteRoue);
        rotationImageVolant = rotation;
        Signaler();
    }
}

// Returns true only once the value is stored; every refusal leaves both the vehicle and the input
// text as they were. Text that is not a whole number is refused without an alert. The pointer to
// member lets one routine serve all five fields.
bool CalibrationVehicule::Saisir(const std::string& texte, const std::function<const char*(int)>& refus,
                                 const std::function<std::optional<double>(const Vehicule&, int)>& valeurStockee,
                                 double Vehicule::*champ, std::string& input)
{
    const auto n = NombreLocal::Entier(texte);
    if (!n)
        return false;
    // The limits are checked before the vehicle, so a wrong entry says why even without one.
    if (const char* message = refus(*n))
    {
        Alerte(message);
        return false;
    }
    Vehicule* v = PageVolant::VehiculeActif();
    if (!v)
    {
        Alerte(TexteSansVehicule);
        return false;
    }
    // An empty result needs no alert here: the functions that refuse a value have already shown
    // their own reason.
    const auto valeur = valeurStockee(*v, *n);
    if (!valeur)
        return false;
    v->*champ = *valeur;
    // The field shows the stored value rather than the typed one, so 35 entered for the left wheel
    // stop comes back as -35.
    input = N(*valeur);
    // This has to follow the write, because it fetches the active vehicle again and saves what it
    // finds there.
    StockerValeurCalibration();
    return true;
}

namespace
{
// The limit itself is accepted: with a maximum of 90, 90 passes and 91 is refused. Negative values
// pass, so the caller either gives the magnitude or tests the sign itself.
const char* BraquageRefuse(long n, long max)
{
    if (n > max)
        return CalibrationVehicule::TexteBraquage;
    return n == 0 ? CalibrationVehicule::TexteBraquageNul : nullptr;
}

// The magnitude is tested because the sign is settled later: -100 and 100 pass, while -99 and 99
// are refused, for sensor and motor protocols alike.
const char* VolantRefuse(int n)
{
    return std::abs(static_cast<long>(n)) < 100 ? CalibrationVehicule::TexteVolantFaible : nullptr;
}
} // namespace

bool CalibrationVehicule::OnInputAngleRoueMaxGaucheChange(const std::string& texte)
{
    // Both signs are accepted for the left stop and stored as negative: 35 and -35 each give -35.
    // Passing the magnitude to the check makes -91 fail like 91.
    return Saisir(
        texte, [](int n) { return BraquageRefuse(std::abs(static_cast<long>(n)), 90); },
        [](const Vehicule&, int n) -> std::optional<double> { return n > 0 ? -n : n; }, &Vehicule::rotationRoueMaxGauche,
        inputAngleRoueMaxGauche);
}

bool CalibrationVehicule::OnInputAngleRoueMaxDroiteChange(const std::string& texte)
{
    return Saisir(
        texte,
        [](int n) -> const char*
        {
            if (const char* message = BraquageRefuse(n, 90))
                return message;
            // A negative right stop puts both stops on one side: every conversion would turn the wrong way.
            return n < 0 ? TexteDroiteNegative : nullptr;
        },
        [](const Vehicule&, int n) -> std::optional<double> { return n; }, &Vehicule::rotationRoueMaxDroite,
        inputAngleRoueMaxDroite);
}

// The comparison is exact, so sensor values that differ by a single unit are accepted.
bool CalibrationVehicule::CapteurDistinct(double valeur, double autre1, double autre2)
{
    if (valeur == autre1 || valeur == autre2)
    {
        Alerte(TexteCapteurDouble);
        return false;
    }
    return true;
}

// Sensor values keep their typed sign, as the left reading may lie above or below the right one.
// For a motor, 720 typed on the left becomes -720, whereas -720 typed on the right is refused with
// an alert rather than turned round.
std::optional<double> CalibrationVehicule::ValeurVolant(const Vehicule& v, int n, bool gauche)
{
    if (ProtocoleCapteur(v.protocoleAutoguidage))
    {
        // A sensor stop on the centre or the other stop leaves no steering range.
        const double autre = gauche ? v.rotationVolantMaxDroite : v.rotationVolantMaxGauche;
        if (!CapteurDistinct(n, autre, v.positionCentreCapteurPreEquipe))
            return std::nullopt;
        return n;
    }
    if (gauche)
        return n > 0 ? -static_cast<double>(n) : n;
    if (n < 0)
    {
        Alerte(TexteDroiteNegative);
        return std::nullopt;
    }
    return n;
}

bool CalibrationVehicule::OnInputAngleVolantMaxGaucheChange(const std::string& texte)
{
    return Saisir(
        texte, VolantRefuse, [this](const Vehicule& v, int n) { return ValeurVolant(v, n, true); },
        &Vehicule::rotationVolantMaxGauche, inputAngleVolantMaxGauche);
}

bool CalibrationVehicule::OnInputAngleVolantMaxDroiteChange(const std::string& texte)
{
    return Saisir(
        texte, VolantRefuse, [this](const Vehicule& v, int n) { return ValeurVolant(v, n, false); },
        &Vehicule::rotationVolantMaxDroite, inputAngleVolantMaxDroite);
}

bool CalibrationVehicule::OnInputVolantCentreChange(const std::string& texte)
{
    // The centre has no size limit, so 0 or a value below 100 is valid; it only has to differ from
    // both stops.
    return Saisir(
        texte, [](int) -> const char* { return nullptr; },
        [this](const Vehicule& v, int n) -> std::optional<double>
        {
            if (!CapteurDistinct(n, v.rotationVolantMaxGauche, v.rotationVolantMaxDroite))
                return std::nullopt;
            return n;
        },
        &Vehicule::positionCentreCapteurPreEquipe, inputAngleVolantCentre);
}

// Saves before reloading, so the steering page picks up the new stops at once instead of at its
// next activation. Either half is skipped when there is no vehicle or no active page.
void CalibrationVehicule::StockerValeurCalibration()
{
    if (const Vehicule* v = PageVolant::VehiculeActif())
        PageVolant::Sauvegarder(*v);
    if (canvasVolant && canvasVolant->CanvasVolantActif())
        canvasVolant->CanvasVolantActif()->ChargementParamAutoguidage();
    Signaler();
}

void CalibrationVehicule::OnClickBtnInitVolant()
{
    if (!canvasVolant)
        return;
    // The cast gives null both for another kind of page and for no page at all, so the button then
    // does nothing.
    auto* moteur = dynamic_cast<CanvasVolantVelmor*>(canvasVolant->CanvasVolantActif());
    if (!moteur)
        return;
    // A new position reference under automatic steering makes the motor jump.
    if (AutoGuidage::Autoguidage)
    {
        Alerte(TexteInitEngage);
        return;
    }
    moteur->ResetPositionVolant();
}

void ParamForceDesengagement::Afficher()
{
    const Vehicule* v = PageVolant::VehiculeActif();
    if (!v)
        return;
    // Only the display is limited: a stored 0 shows as 1, and the vehicle keeps its 0 until the
    // slider moves.
    sliderForceDesengagement = std::clamp<int>(v->testDesengagement, Min, Max);
    textForceDesengagement = std::to_string(static_cast<int>(sliderForceDesengagement));
    if (surChangement)
        surChangement();
}

void ParamForceDesengagement::OnSliderValueChanged(double valeur)
{
    Vehicule* v = PageVolant::VehiculeActif();
    if (!v || !std::isfinite(valeur))
        return;
    // The inner clamp comes first because converting a double outside the range of int is
    // undefined. After truncation 14.9 is stored and shown as 14, while the slider keeps 14.9 as
    // its position.
    const int entier = std::clamp(static_cast<int>(std::trunc(std::clamp(valeur, -1e9, 1e9))), Min, Max);
    sliderForceDesengagement = valeur;
    v->testDesengagement = entier;
    textForceDesengagement = std::to_string(entier);
    PageVolant::Sauvegarder(*v);
    if (surChangement)
        surChangement();
}

void ParametresGuidage::Afficher()
{
    const Vehicule* v = PageVolant::VehiculeActif();
    if (!v)
        return;
    // The opposite of ProtocoleCapteur, which is private to the other class; a new sensor protocol
    // has to be added in both places. Without a vehicle the group keeps its previous visibility.
    groupeForceVisible = v->protocoleAutoguidage != ProtocolesAutoGuidage::Nom(ListeDeProtocolesAutoGuidage::Pelion2) &&
                         v->protocoleAutoguidage != ProtocolesAutoGuidage::Nom(ListeDeProtocolesAutoGuidage::Aucun);
}
