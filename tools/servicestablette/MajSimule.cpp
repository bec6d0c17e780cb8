/*
 * Answers USB calls at once through instances, and plays a download as a series of delayed
 * messages through the static method. Both sides write to the same journal and read their script
 * from the same MajSimule.
 */
#include "MajSimule.h"

#include "MaJAndroid.h"

namespace
{
// Refers to the simulator instead of copying it, so script changes apply to existing instances;
// the simulator must outlive them.
class PluginUsbSimule : public ObjetPlugin
{
public:
    explicit PluginUsbSimule(MajSimule& s) : s_(s) {}
    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& a) override
    {
        s_.journal.Noter(methode, a);
        if (methode == "cleUsbConnectee")
            return MaJAndroid::EcrireNoms(s_.usb);
        if (methode == "mettreAJourDepuisUsb")
            return std::int64_t{s_.codeUsb};
        throw ErreurPlugin("MajAutoPlugin : méthode inconnue " + methode);
    }

private:
    MajSimule& s_;
};
} // namespace

std::shared_ptr<MajSimule> MajSimule::Enregistrer()
{
    auto s = std::make_shared<MajSimule>();
    Plugin::Enregistrer(MaJAndroid::ClassePlugin, s);
    Plugin::Enregistrer(MaJAndroid::ClasseBridge, s);
    return s;
}

std::shared_ptr<ObjetPlugin> MajSimule::Creer(const ArgumentsPlugin& a)
{
    journal.Noter("creer", a);
    return std::make_shared<PluginUsbSimule>(*this);
}

ValeurPlugin MajSimule::AppelerStatique(const std::string& methode, const ArgumentsPlugin& a)
{
    using namespace ValeursPlugin;
    journal.Noter(methode, a);
    // A wrong number of arguments is reported as an unknown method.
    if (methode != "telechargementApplication" || a.size() != 5)
        throw ErreurPlugin("MajAutoBridge : méthode inconnue " + methode);
    const std::string go = EnTexte(a[2]), progres = EnTexte(a[3]), fin = EnTexte(a[4]);
    // Delays add up: with 0.5 s and three progress texts they arrive at 0.5, 1.0 and 1.5 s, and
    // the result at 2.0 s.
    double t = 0;
    for (const auto& p : progression)
        reponses_.Envoyer(t += delai, go, progres, p);
    reponses_.Envoyer(t + delai, go, fin, resultat);
    return {};
}
