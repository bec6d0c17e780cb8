/*
 * Registers a static plug-in class that logs each accepted call and answers it through
 * RappelsNommes. AppelerStatique turns the arguments into a log line and takes the callback's two
 * names from the end of the list; Recevoir stores the line, looks up the code set for that method
 * and sends it, at once or after a delay. The log and the codes are shared under one mutex,
 * released before the answer goes out.
 */
#include "PwmSimule.h"

#include "Plugin.h"
#include "RappelsNommes.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
constexpr const char* Classe = "com.lumetra.canplugin.vitesses.pwmtablette.PwmBridge";

std::string Texte(const ValeurPlugin& v)
{
    if (std::holds_alternative<std::int64_t>(v))
        return std::to_string(std::get<std::int64_t>(v));
    if (std::holds_alternative<double>(v))
    {
        char b[32];
        // %g drops trailing zeros and keeps six significant digits: 12.50 is logged as "12.5".
        std::snprintf(b, sizeof b, "%g", std::get<double>(v));
        return b;
    }
    return ValeursPlugin::EnTexte(v);
}

class ClassePwm : public ClassePlugin
{
public:
    explicit ClassePwm(std::shared_ptr<PwmSimule> s) : s_(std::move(s)) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { throw ErreurPlugin("classe statique"); }
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& a) override
    {
        if (methode != "setPWMSwitch" && methode != "setVitesse" && methode != "setPWMValue")
            throw ErreurPlugin("méthode inconnue : " + methode);
        std::string appel = methode;
        for (const auto& v : a)
        {
            appel += ' ';
            appel += Texte(v);
        }
        const std::size_t n = a.size();
        // The last two arguments are the callback's names whatever precedes them; a missing one
        // becomes an empty string.
        s_->Recevoir(methode, appel, n >= 2 ? ValeursPlugin::EnTexte(a[n - 2]) : "",
                     n >= 1 ? ValeursPlugin::EnTexte(a[n - 1]) : "");
        return {};
    }

private:
    std::shared_ptr<PwmSimule> s_;
};
} // namespace

std::shared_ptr<PwmSimule> PwmSimule::Enregistrer()
{
    auto s = std::make_shared<PwmSimule>();
    Plugin::Enregistrer(Classe, std::make_shared<ClassePwm>(s));
    return s;
}

void PwmSimule::Retirer() { Plugin::Retirer(Classe); }

void PwmSimule::Code(const std::string& methode, const std::string& code, int delaiMs)
{
    std::lock_guard l(verrou_);
    // Replaces any earlier setting for the method and applies to calls received afterwards.
    codes_[methode] = {code, delaiMs};
}

std::vector<std::string> PwmSimule::Appels()
{
    std::lock_guard l(verrou_);
    return appels_;
}

int PwmSimule::Nombre(const std::string& methode)
{
    std::lock_guard l(verrou_);
    int n = 0;
    for (const auto& a : appels_)
        if (a.rfind(methode + " ", 0) == 0)
            ++n;
    return n;
}

void PwmSimule::Vider()
{
    std::lock_guard l(verrou_);
    appels_.clear();
}

void PwmSimule::Recevoir(const std::string& methode, const std::string& appel, const std::string& go,
                         const std::string& cb)
{
    // A method with no code set answers "0" without delay.
    std::pair<std::string, int> code{"0", 0};
    {
        std::lock_guard l(verrou_);
        appels_.push_back(appel);
        if (auto it = codes_.find(methode); it != codes_.end())
            code = it->second;
    }
    if (code.second <= 0)
    {
        // Runs on the caller's thread, so the answer is sent before the plug-in call returns.
        RappelsNommes::Envoyer(go, cb, code.first);
        return;
    }
    // The thread holds copies and not this object, so it can outlive it. Each delayed call has its
    // own thread: one delayed by 50 ms can answer before an earlier one delayed by 200 ms.
    std::thread(
        [go, cb, code]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(code.second));
            RappelsNommes::Envoyer(go, cb, code.first);
        })
        .detach();
}
