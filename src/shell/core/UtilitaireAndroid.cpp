/*
 * Forwards brightness, storage, root, identifier, charge and volume calls to plug-in objects
 * created once in the constructor. Objects may be missing, and the methods differ in how they
 * report it: brightness setters and volume calls log it, brightness and identifier getters throw,
 * storage and root queries fall back to an empty text or false. Charge calls are static, so a flag
 * stands in for an object.
 */
#include "UtilitaireAndroid.h"

#include "Log.h"
#include "Plugin.h"

#include <exception>

UtilitaireAndroid::UtilitaireAndroid()
{
    // A failure here leaves the later objects missing, silently: their calls then fail.
    try
    {
        activite_ = ActiviteHote;
        // Order matters, as the first exception skips the rest: if storage_ creation throws,
        // luminosite_ keeps its object while root_, id_ and the charge flag stay unset.
        luminosite_ = Plugin::Creer(ClasseLuminosite);
        stockage_ = Plugin::Creer(ClasseStockage);
        root_ = Plugin::Creer(ClasseRoot);
        id_ = Plugin::Creer(ClasseId, {activite_});
        // Nothing is created for the charge class; its absence is turned into an exception that
        // ends in the same silent catch, leaving the flag false.
        if (!Plugin::Existe(ClasseCharge))
            throw ErreurPlugin(std::string("classe introuvable : ") + ClasseCharge);
        classeCharge_ = true;
    }
    catch (const std::exception&)
    {
    }
    // A block of its own, so the volume object is still tried after a failure above. It relies on
    // activite_, which is assigned before any creation.
    try
    {
        volume_ = Plugin::Creer(ClasseVolume, {activite_});
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[UtilitaireAndroid] Erreur init VolumePluginBridge : ") + e.what());
    }
}

// Turns a missing object into an exception naming its class, so that callers treat absence and a
// failed call alike, in one catch or by letting both through. The reference stays valid as long as
// the member holds the object.
ObjetPlugin& UtilitaireAndroid::Requis(const std::shared_ptr<ObjetPlugin>& objet, const char* classe) const
{
    if (!objet)
        throw ErreurPlugin(std::string("objet absent : ") + classe);
    return *objet;
}

int UtilitaireAndroid::SetLuminosite(int valeur)
{
    if (valeur < 10 || valeur > 255)
        return -1;
    try
    {
        Requis(luminosite_, ClasseLuminosite).Appeler("setValeurLuminosite", {std::int64_t{valeur}});
    }
    catch (const std::exception& e)
    {
        Log::Info(std::string("[UtilitaireAndroid] Erreur setValeurLuminosite : ") + e.what());
    }
    // 0 says that the value was in range, not that the plug-in applied it; -1 is kept for refused
    // values such as 9 or 256.
    return 0;
}

int UtilitaireAndroid::SetModeLuminosite(int valeur)
{
    if (valeur != 0 && valeur != 1)
        return -1;
    try
    {
        Requis(luminosite_, ClasseLuminosite).Appeler("setModeLuminosite", {std::int64_t{valeur}});
    }
    catch (const std::exception& e)
    {
        Log::Info(std::string("[UtilitaireAndroid] Erreur setModeLuminosite : ") + e.what());
    }
    return 0;
}

std::string UtilitaireAndroid::GetValeurLuminosite()
{
    // No catch here: a missing object or a failed call reaches the caller as an exception, so an
    // empty text is not used to signal failure.
    return ValeursPlugin::EnTexte(Requis(luminosite_, ClasseLuminosite).Appeler("getValeurLuminosite", {}));
}

std::string UtilitaireAndroid::GetModeLuminosite()
{
    return ValeursPlugin::EnTexte(Requis(luminosite_, ClasseLuminosite).Appeler("getModeLuminosite", {}));
}

std::string UtilitaireAndroid::GetSockage()
{
    try
    {
        return ValeursPlugin::EnTexte(Requis(stockage_, ClasseStockage).Appeler("getStockageAppareil", {}));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

bool UtilitaireAndroid::ModeRoot()
{
    try
    {
        return ValeursPlugin::EnBool(Requis(root_, ClasseRoot).Appeler("modeRoot", {}));
    }
    catch (const std::exception&)
    {
        return false;
    }
}

std::string UtilitaireAndroid::GetIdAndroid()
{
    return ValeursPlugin::EnTexte(Requis(id_, ClasseId).Appeler("getIdAndroid", {}));
}

void UtilitaireAndroid::GetInfoCharge(const std::string& go, const std::string& cb)
{
    if (!classeCharge_)
        throw ErreurPlugin(std::string("classe absente : ") + ClasseCharge);
    // The same activity name is handed over again by the stop call.
    Plugin::AppelerStatique(ClasseCharge, "start", {go, cb, activite_});
}

void UtilitaireAndroid::StopGetInfoCharge()
{
    if (!classeCharge_)
        throw ErreurPlugin(std::string("classe absente : ") + ClasseCharge);
    Plugin::AppelerStatique(ClasseCharge, "stop", {activite_});
}

void UtilitaireAndroid::GetVolume(const std::string& go, const std::string& cb)
{
    if (!volume_)
    {
        Log::Avertissement("[UtilitaireAndroid] VolumePluginBridge null; GetVolume ignoré.");
        return;
    }
    try
    {
        // The call's own result is dropped; go and cb are passed on to the plug-in, and nothing is
        // returned to the caller here.
        volume_->Appeler(MethodeGetVolume, {go, cb});
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[UtilitaireAndroid] Erreur ") + MethodeGetVolume + " : " + e.what());
    }
}

void UtilitaireAndroid::SetVolume(int vol)
{
    if (!volume_)
    {
        Log::Avertissement("[UtilitaireAndroid] VolumePluginBridge null; SetVolume ignoré.");
        return;
    }
    try
    {
        volume_->Appeler("setMediaVolume", {std::int64_t{vol}});
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[UtilitaireAndroid] Erreur setMediaVolume : ") + e.what());
    }
}

std::unique_ptr<InterfaceUtilitaires> UtilitaireManager::Utilitaires()
{
    return std::make_unique<UtilitaireAndroid>();
}
