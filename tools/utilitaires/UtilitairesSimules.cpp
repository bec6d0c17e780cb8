/*
 * Answers the calls of six plug-in class names from one shared state guarded by a mutex.
 * Registration gives each class it adds the same state object, so a value set through one object
 * is read back through another. A call is first recorded, then checked against the scripted
 * failures, and only then answered. Objects read and change values, while the static start and
 * stop calls switch the power notification on and off. Answers meant for a named handler go out
 * through RappelsNommes after the mutex is released.
 */
#include "UtilitairesSimules.h"

#include "Plugin.h"
#include "RappelsNommes.h"

#include <algorithm>

namespace
{
const char* const Classes[] = {
    "com.lumetra.utilitairesandroid.LuminositePlugin",   "com.lumetra.utilitairesandroid.StockagePlugin",
    "com.lumetra.utilitairesandroid.RootMode",           "com.lumetra.utilitairesandroid.IdAndroidPlugin",
    "com.lumetra.utilitairesandroid.ChargePluginBridge", "com.lumetra.utilitairesandroid.VolumePluginBridge",
};

// A missing argument reads as empty text instead of indexing past the end.
std::string Texte(const ArgumentsPlugin& a, std::size_t i)
{
    return i < a.size() ? ValeursPlugin::EnTexte(a[i]) : std::string();
}

// Integers are written in decimal and other values go through EnTexte: setMediaVolume with the
// integer 5 is recorded as "setMediaVolume 5".
std::string Appel(const std::string& methode, const ArgumentsPlugin& a)
{
    std::string appel = methode;
    for (const auto& v : a)
    {
        appel.push_back(' ');
        appel.append(std::holds_alternative<std::int64_t>(v) ? std::to_string(std::get<std::int64_t>(v))
                                                             : ValeursPlugin::EnTexte(v));
    }
    return appel;
}

class ObjetSimule : public ObjetPlugin
{
public:
    explicit ObjetSimule(std::shared_ptr<UtilitairesSimules> s) : s_(std::move(s)) {}

    ValeurPlugin Appeler(const std::string& methode, const ArgumentsPlugin& a) override
    {
        // Recorded before the failure check, so a call that throws, even for an unknown method,
        // still shows in Appels().
        s_->Noter(Appel(methode, a));
        s_->Echouer(methode);
        // This is a copy, read below without the mutex. Setters must go through Modifier, since a
        // change made to the copy would be lost.
        const auto e = s_->Lire();
        if (methode == "getValeurLuminosite")
            return e.luminosite;
        if (methode == "getModeLuminosite")
            return e.modeLuminosite;
        if (methode == "setValeurLuminosite")
        {
            s_->Modifier([&](auto& x) { x.luminosite = std::to_string(ValeursPlugin::EnEntier(a.at(0))); });
            return {};
        }
        if (methode == "setModeLuminosite")
        {
            s_->Modifier([&](auto& x) { x.modeLuminosite = std::to_string(ValeursPlugin::EnEntier(a.at(0))); });
            return {};
        }
        if (methode == "getStockageAppareil")
            return e.stockage;
        if (methode == "modeRoot")
            return e.root;
        if (methode == "getIdAndroid")
            return e.id;
        if (methode == "getMediaVolume")
        {
            // The volume reaches the caller only as text through the named handler; the call
            // itself returns an empty value.
            RappelsNommes::Envoyer(Texte(a, 0), Texte(a, 1), std::to_string(e.volume));
            return {};
        }
        if (methode == "setMediaVolume")
        {
            s_->Modifier([&](auto& x) { x.volume = static_cast<int>(ValeursPlugin::EnEntier(a.at(0))); });
            return {};
        }
        throw ErreurPlugin("méthode inconnue : " + methode);
    }

private:
    std::shared_ptr<UtilitairesSimules> s_;
};

class ClasseSimulee : public ClassePlugin
{
public:
    ClasseSimulee(std::shared_ptr<UtilitairesSimules> s, std::string nom) : s_(std::move(s)), nom_(std::move(nom)) {}

    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return std::make_shared<ObjetSimule>(s_); }

    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& a) override
    {
        s_->Noter(Appel(methode, a));
        s_->Echouer(methode);
        if (methode == "start")
            s_->DemarrerCharge(Texte(a, 0), Texte(a, 1));
        else if (methode == "stop")
            s_->ArreterCharge();
        else
            throw ErreurPlugin("méthode inconnue : " + methode);
        return {};
    }

private:
    std::shared_ptr<UtilitairesSimules> s_;
    std::string nom_;
};
} // namespace

std::shared_ptr<UtilitairesSimules> UtilitairesSimules::Enregistrer(Etat etat)
{
    auto s = std::make_shared<UtilitairesSimules>();
    s->etat_ = std::move(etat);
    for (const char* c : Classes)
    {
        const std::string nom = c;
        // Removing the name matters as well as skipping it: a class registered earlier under that
        // name would otherwise go on answering.
        if ((s->etat_.sansVolume && nom.find("Volume") != std::string::npos) ||
            (s->etat_.sansLuminosite && nom.find("Luminosite") != std::string::npos))
        {
            Plugin::Retirer(nom);
            continue;
        }
        // Each class, and each object it creates, shares ownership of the state, which therefore
        // outlives the returned pointer while one of them exists.
        Plugin::Enregistrer(nom, std::make_shared<ClasseSimulee>(s, nom));
    }
    return s;
}

void UtilitairesSimules::Retirer()
{
    for (const char* c : Classes)
        Plugin::Retirer(c);
}

UtilitairesSimules::Etat UtilitairesSimules::Lire()
{
    std::lock_guard l(verrou_);
    return etat_;
}

// The function runs with the mutex held and must not call back into this object's locking methods,
// because std::mutex is not recursive.
void UtilitairesSimules::Modifier(const std::function<void(Etat&)>& modification)
{
    std::lock_guard l(verrou_);
    modification(etat_);
}

std::vector<std::string> UtilitairesSimules::Appels()
{
    std::lock_guard l(verrou_);
    return appels_;
}

void UtilitairesSimules::Noter(const std::string& appel)
{
    std::lock_guard l(verrou_);
    appels_.push_back(appel);
}

// The name must match exactly, without arguments. The failure repeats at each call until the name
// is taken out of echecs.
void UtilitairesSimules::Echouer(const std::string& methode)
{
    std::lock_guard l(verrou_);
    if (std::find(etat_.echecs.begin(), etat_.echecs.end(), methode) != etat_.echecs.end())
        throw ErreurPlugin("échec simulé de " + methode);
}

void UtilitairesSimules::DemarrerCharge(const std::string& go, const std::string& cb)
{
    std::string texte;
    {
        // Handler, active flag and text change under one lock, so a concurrent Alimentation sees
        // either the old registration or the complete new one. A second start replaces the first
        // handler.
        std::lock_guard l(verrou_);
        goCharge_ = go;
        cbCharge_ = cb;
        chargeActive_ = true;
        texte = etat_.alimentation;
    }
    // The current state soon after registering, as the real bridge does.
    RappelsNommes::Envoyer(go, cb, texte);
}

void UtilitairesSimules::ArreterCharge()
{
    std::lock_guard l(verrou_);
    chargeActive_ = false;
}

void UtilitairesSimules::Alimentation(const std::string& texte)
{
    std::string go, cb;
    {
        std::lock_guard l(verrou_);
        if (etat_.alimentation == texte)
            return;
        // Stored even when no notification is active, so that a later start reports the latest
        // text.
        etat_.alimentation = texte;
        if (!chargeActive_)
            return;
        go = goCharge_;
        cb = cbCharge_;
    }
    RappelsNommes::Envoyer(go, cb, texte);
}
