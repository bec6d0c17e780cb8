#pragma once
#include "PageVolant.h"

#include <string>

// The demonstration page ("Aucun"): a slider stands for the steering sensor. Engaged and moving,
// each step puts it at the sensor value of the target; pressed by hand, it releases; in manual
// driving it steers the simulated tractor.
class CanvasVolantDemonstration : public PageVolant
{
public:
    static constexpr const char* Nom = "Aucun";

    CanvasVolantDemonstration();

    void InitCanvas(CanvasVolant& canvasVolant) override;
    void DeconnexionVolant() override {}
    bool ActivationAutoguidage() override { return true; }
    bool DesactivationAutoguidage() override { return false; }
    void GuidageAutonome(const Vector3d& positionLocale) override;
    void ChargementParamAutoguidage() override;
    void SetDirection(double valeur) override;
    void ParFrame() override;
    void Desactiver() override;

    // Manual slider commands.
    void Droite(const std::string& texteDegres) override;
    void Gauche(const std::string& texteDegres) override;
    void OnDegresRoue();
    void Centre() override { OnDegresRoue(); }

    // The slider (sensor value within the vehicle's sensor stops); the screen writes a drag
    // through DeplacerSlider and the press through SliderCliquer.
    double SliderValeur() const { return sliderValeur_; }
    double SliderMin() const { return sliderMin_; }
    double SliderMax() const { return sliderMax_; }
    void DeplacerSlider(double valeur);
    bool sliderCliquer = false;
    bool sliderVisible = false;
    std::string textDegres;

private:
    double Borner(double v) const;
    bool ConduiteManuelle() const;

    double cible = 0.0;
    double sliderValeur_ = 0.0, sliderMin_ = -750.0, sliderMax_ = 750.0;
    double decimalCentre = 0.0;
};
