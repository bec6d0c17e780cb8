/*
 * Keeps a table of handlers, each under an object name and a handler name, and hands texts to
 * them. Envoyer queues a call of Livrer through FilPrincipal, and Livrer looks the handler up only
 * when it runs, so one removed in between no longer receives the text. One mutex guards the table.
 */
#include "RappelsNommes.h"

#include "FilPrincipal.h"
#include "Log.h"

#include <map>
#include <mutex>
#include <utility>

namespace
{
std::mutex verrou;
std::map<std::pair<std::string, std::string>, RappelsNommes::Gestionnaire> gestionnaires;
} // namespace

void RappelsNommes::Enregistrer(const std::string& nomObjet, const std::string& nomGestionnaire, Gestionnaire g)
{
    std::lock_guard<std::mutex> l(verrou);
    // Registering the same pair of names again replaces the earlier handler.
    gestionnaires[{nomObjet, nomGestionnaire}] = std::move(g);
}

void RappelsNommes::Desinscrire(const std::string& nomObjet)
{
    std::lock_guard<std::mutex> l(verrou);
    for (auto it = gestionnaires.begin(); it != gestionnaires.end();)
        it = it->first.first == nomObjet ? gestionnaires.erase(it) : std::next(it);
}

void RappelsNommes::Desinscrire(const std::string& nomObjet, const std::string& nomGestionnaire)
{
    std::lock_guard<std::mutex> l(verrou);
    gestionnaires.erase({nomObjet, nomGestionnaire});
}

bool RappelsNommes::Existe(const std::string& nomObjet, const std::string& nomGestionnaire)
{
    std::lock_guard<std::mutex> l(verrou);
    return gestionnaires.count({nomObjet, nomGestionnaire}) != 0;
}

void RappelsNommes::Envoyer(const std::string& nomObjet, const std::string& nomGestionnaire, const std::string& texte)
{
    // The strings are captured by copy, because the caller's references may be gone when the
    // lambda runs.
    FilPrincipal::Poster([nomObjet, nomGestionnaire, texte] { Livrer(nomObjet, nomGestionnaire, texte); });
}

bool RappelsNommes::Livrer(const std::string& nomObjet, const std::string& nomGestionnaire, const std::string& texte)
{
    // The handler is copied under the lock and called after its release: the mutex is not
    // recursive, so a handler that registers or removes a handler would otherwise block on itself.
    Gestionnaire g;
    {
        std::lock_guard<std::mutex> l(verrou);
        auto it = gestionnaires.find({nomObjet, nomGestionnaire});
        if (it != gestionnaires.end())
            g = it->second;
    }
    if (!g)
    {
        Log::Avertissement("[Plugin] Rappel ignoré : " + nomObjet + "." + nomGestionnaire + " inconnu");
        return false;
    }
    try
    {
        g(texte);
    }
    catch (const std::exception& e)
    {
        Log::Erreur("[Plugin] Rappel " + nomObjet + "." + nomGestionnaire + " : " + e.what());
    }
    // A handler that threw a std::exception still counts as reached: only a missing or empty one
    // gives false.
    return true;
}

void RappelsNommes::Reinitialiser()
{
    std::lock_guard<std::mutex> l(verrou);
    gestionnaires.clear();
}
