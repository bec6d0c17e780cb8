/*
 * Runs the guidance loop with a slider in place of a real sensor. Each position step computes a
 * target wheel angle and its sensor value; when engaged and fast enough, that value moves the
 * slider, and otherwise the slider's own position is published as AutoGuidage::AngleVolant. The
 * slider's range comes from the vehicle's stops and is reapplied whenever the parameters are
 * loaded.
 */
#include "CanvasVolantDemonstration.h"

#include "AutoGuidage.h"
#include "NombreLocal.h"
#include "VehiculeAutoguidage.h"

#include <algorithm>
#include <cmath>

namespace
{
const std::set<std::string> EntreesDemo = {"inputSeuil", "inputAgressiviteCourbe", "inputAgressiviteDevers",
                                           "inputGainAnticipationVirage", "inputDistMinPtVise"};
}

CanvasVolantDemonstration::CanvasVolantDemonstration() : PageVolant(Nom) {}

bool CanvasVolantDemonstration::ConduiteManuelle() const { return canvasVolant && canvasVolant->ConduiteManuelle(); }

double CanvasVolantDemonstration::Borner(double v) const
{
    // std::clamp needs its bounds in order, and a sensor may read higher on the left: with stops
    // 900 and 100, a value of 950 becomes 900.
    return std::clamp(v, std::min(sliderMin_, sliderMax_), std::max(sliderMin_, sliderMax_));
}

void CanvasVolantDemonstration::InitCanvas(CanvasVolant& hote)
{
    InitCommun(hote, EntreesDemo);
    sliderVisible = true;
    ChargementParamAutoguidage();
    hote.couleurBtnEngagement = CanvasVolant::Blanc;
    hote.AfficherVolantBtn(true);
    hote.TestVolantActif = true;
    hote.Signaler();
}

void CanvasVolantDemonstration::Desactiver()
{
    PageVolant::Desactiver();
    sliderVisible = false;
}

void CanvasVolantDemonstration::GuidageAutonome(const Vector3d& positionLocale)
{
    AutoGuidage::AngleDesRouesCalculer = AutoGuidage::AngleRoue(positionLocale);
    const double cibleRoue = AutoGuidage::PurePursuit(positionLocale);
    AutoGuidage::Cible = cibleRoue;
    // Read before the slider moves, so this is the angle reached by the previous step, not the new
    // target.
    AutoGuidage::AngleDesRoues = AutoGuidage::ConvertirValeurDecimalEnDegres(sliderValeur_);
    cible = AutoGuidage::ConvertirEnValeurDegresEnDecimal(cibleRoue);
    const Vehicule* v = VehiculeActif();
    if (v && VitesseSuffisante(*v) && AutoGuidage::Autoguidage)
        SetDirection(cible);
    else
    {
        // Driven by touch, the working screen's slider and this one are the same sensor.
        if (ConduiteManuelle() && std::isfinite(AutoGuidage::AngleVolant))
            sliderValeur_ = Borner(AutoGuidage::AngleVolant);
        AutoGuidage::AngleVolant = sliderValeur_;
    }
}

void CanvasVolantDemonstration::SetDirection(double valeur)
{
    // A target that is not finite leaves the slider where it was, and that position is published
    // again.
    if (std::isfinite(valeur))
        sliderValeur_ = Borner(valeur);
    AutoGuidage::AngleVolant = sliderValeur_;
}

void CanvasVolantDemonstration::DeplacerSlider(double valeur)
{
    if (!std::isfinite(valeur))
        return;
    sliderValeur_ = Borner(valeur);
    // Outside manual driving the new position is only published by the next guidance step.
    if (ConduiteManuelle())
        AutoGuidage::AngleVolant = sliderValeur_;
    if (canvasVolant)
        canvasVolant->Signaler();
}

void CanvasVolantDemonstration::ChargementParamAutoguidage()
{
    const Vehicule* v = VehiculeActif();
    if (!v)
        return;
    ChargerEntrees();
    sliderMin_ = v->rotationVolantMaxGauche;
    sliderMax_ = v->rotationVolantMaxDroite;
    // New stops may exclude the current position: at 600 with stops now -500 and 500, the slider
    // goes to 500.
    sliderValeur_ = Borner(sliderValeur_);
    decimalCentre = v->positionCentreCapteurPreEquipe;
}

void CanvasVolantDemonstration::Droite(const std::string& texteDegres)
{
    if (const auto v = NombreLocal::Entier(texteDegres))
        DeplacerSlider(*v);
}

void CanvasVolantDemonstration::Gauche(const std::string& texteDegres)
{
    if (const auto v = NombreLocal::Entier(texteDegres))
        DeplacerSlider(-static_cast<double>(*v));
}

void CanvasVolantDemonstration::OnDegresRoue()
{
    // The centre is the vehicle's stored sensor value, which need not be 0 or halfway between the
    // stops.
    DeplacerSlider(decimalCentre);
}

void CanvasVolantDemonstration::ParFrame()
{
    if (!VehiculeActif())
        return;
    // Goes through the host so that the flag and button image change along with the page.
    if (sliderCliquer && AutoGuidage::Autoguidage)
        canvasVolant->DesactivationAutoguidage();
    CouleurEngagement();
    if (canvasDessine)
    {
        // Rounding to three decimals keeps smaller movements from changing the text and signalling
        // the screen: 12.34567 becomes 12.346.
        std::string t =
            "Degrés volant: " + NombreLocal::Texte(std::nearbyint(AutoGuidage::AngleVolant * 1000.0) / 1000.0) + "°";
        if (t != textDegres)
        {
            textDegres = std::move(t);
            canvasVolant->Signaler();
        }
    }
    if (AutoGuidage::RotationAngleRoue)
        Diagnostic("Démonstration");
}
