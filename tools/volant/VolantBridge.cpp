#include "VolantBridge.h"

#include "AppelsVolant.h"
#include "BoucleFrame.h"
#include "Horloge.h"
#include "RappelsNommes.h"

#include <algorithm>
#include <cmath>

class VolantBridge::Classe : public ClassePlugin
{
public:
    explicit Classe(VolantBridge* v) : v_(v) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string& m, const ArgumentsPlugin& a) override { return v_->Appeler(m, a); }

private:
    VolantBridge* v_;
};

VolantBridge::VolantBridge()
{
    Plugin::Enregistrer(AppelsVolant::ClasseVolant, std::make_shared<Classe>(this));
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Avancer(Horloge::DeltaTemps()); });
}

VolantBridge::~VolantBridge()
{
    BoucleFrame::Retirer(rappelFrame_);
    Plugin::Retirer(AppelsVolant::ClasseVolant);
}

int VolantBridge::Nombre(const std::string& methode) const
{
    return static_cast<int>(
        std::count_if(appels_.begin(), appels_.end(), [&](const Appel& a) { return a.methode == methode; }));
}

std::string VolantBridge::Ligne() const
{
    // The motor counts its angle the other way round from the terminal.
    const long angle = std::lround(-AngleVolant());
    return std::to_string(angle) + "|" + std::to_string(mode_) + "|" + std::to_string(detection) + "|" +
           std::to_string(courant) + "|" + std::to_string(temperature) + "|" + std::to_string(version) + "|" +
           std::to_string(std::lround(roue.angle));
}

ValeurPlugin VolantBridge::Appeler(const std::string& methode, const ArgumentsPlugin& arguments)
{
    appels_.push_back({methode, arguments});
    if (auto it = erreurs.find(methode); it != erreurs.end())
        throw ErreurPlugin(it->second);
    const auto entier = [&] { return arguments.empty() ? 0 : ValeursPlugin::EnEntier(arguments[0]); };
    if (methode == AppelsVolant::Init)
    {
        go_ = arguments.size() > 0 ? ValeursPlugin::EnTexte(arguments[0]) : "";
        cb_ = arguments.size() > 1 ? ValeursPlugin::EnTexte(arguments[1]) : "";
        initialise_ = true;
        mode_ = 1;
        prochain_ = temps_;
        return true;
    }
    if (methode == AppelsVolant::Deconnexion)
        initialise_ = false;
    else if (methode == AppelsVolant::ModeAuto)
        mode_ = 0;
    else if (methode == AppelsVolant::ModeManuel)
        mode_ = 1;
    else if (methode == AppelsVolant::RequeteResetPosition)
        roue.consigne = roue.angle;
    else if (methode == AppelsVolant::DegresDroite || methode == AppelsVolant::DegresGauche)
    {
        // The motor obeys only in automatic mode; the commands are relative.
        if (mode_ == 0)
        {
            const double d = static_cast<double>(entier()) / rapportVolantRoue;
            roue.consigne = std::clamp(roue.consigne + (methode == AppelsVolant::DegresDroite ? d : -d),
                                       roue.buteeGauche, roue.buteeDroite);
        }
    }
    else if (methode != AppelsVolant::RequeteCourant && methode != AppelsVolant::RequeteTemperature &&
             methode != AppelsVolant::RequeteVersion)
        throw ErreurPlugin("méthode statique inconnue : " + methode);
    return {};
}

void VolantBridge::Avancer(double dt)
{
    temps_ += dt;
    roue.Avancer(dt);
    if (!initialise_ || silence)
        return;
    while (prochain_ <= temps_ + 1e-9)
    {
        RappelsNommes::Envoyer(go_, cb_, Ligne());
        prochain_ += Periode;
    }
}
