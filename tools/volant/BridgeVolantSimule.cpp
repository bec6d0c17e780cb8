/*
 * Ties a simulated steering controller to the Plugin registry and to the frame loop for the
 * object's lifetime. Static calls to the registered class are forwarded to the derived
 * controller's Appeler. Each frame moves the wheel, then sends the status lines that are due, if
 * initialised and not silenced.
 */
#include "BridgeVolantSimule.h"

#include "BoucleFrame.h"
#include "Horloge.h"
#include "RappelsNommes.h"

#include <algorithm>

class BridgeVolantSimule::Classe : public ClassePlugin
{
public:
    explicit Classe(BridgeVolantSimule* b) : b_(b) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string& m, const ArgumentsPlugin& a) override { return b_->Appeler(m, a); }

private:
    BridgeVolantSimule* b_;
};

BridgeVolantSimule::BridgeVolantSimule(std::string classe) : classe_(std::move(classe))
{
    Plugin::Enregistrer(classe_, std::make_shared<Classe>(this));
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Avancer(Horloge::DeltaTemps()); });
}

BridgeVolantSimule::~BridgeVolantSimule()
{
    // Both registrations lead back to this object through raw pointers, so they are withdrawn
    // before its members are destroyed.
    BoucleFrame::Retirer(rappelFrame_);
    Plugin::Retirer(classe_);
}

int BridgeVolantSimule::Nombre(const std::string& methode) const
{
    return static_cast<int>(
        std::count_if(appels_.begin(), appels_.end(), [&](const Appel& a) { return a.methode == methode; }));
}

void BridgeVolantSimule::Noter(const std::string& methode, const ArgumentsPlugin& arguments)
{
    appels_.push_back({methode, arguments});
    // The call is already recorded here, so Nombre also counts calls that fail.
    if (auto it = erreurs.find(methode); it != erreurs.end())
        throw ErreurPlugin(it->second);
}

void BridgeVolantSimule::Initialiser(const ArgumentsPlugin& arguments)
{
    go_ = arguments.size() > 0 ? ValeursPlugin::EnTexte(arguments[0]) : "";
    cb_ = arguments.size() > 1 ? ValeursPlugin::EnTexte(arguments[1]) : "";
    initialise_ = true;
    prochain_ = temps_;
}

void BridgeVolantSimule::Avancer(double dt)
{
    temps_ += dt;
    roue.Avancer(dt);
    if (!initialise_ || silence)
        return;
    // One long frame can owe several lines: 0.25 s after initialising sends three, due at 0, 0.1
    // and 0.2 s. The small margin absorbs rounding from the repeated additions.
    while (prochain_ <= temps_ + 1e-9)
    {
        RappelsNommes::Envoyer(go_, cb_, Ligne());
        prochain_ += Periode;
    }
}
