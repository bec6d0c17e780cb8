/*
 * Stores each line in a bounded memory, prints it on stderr and passes it to the registered sinks.
 * One mutex guards the lines, the sinks and the silent flag, so any thread may log.
 */
#include "Log.h"

#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

namespace
{
constexpr std::size_t LignesGardees = 2000;
std::mutex verrou;
std::deque<Log::Ligne> lignes;
std::map<int, std::function<void(const Log::Ligne&)>> sorties;
int prochaineSortie = 1;
bool silencieux = false;

const char* Prefixe(Log::Niveau n)
{
    switch (n)
    {
    case Log::Niveau::Info: return "I";
    case Log::Niveau::Avertissement: return "W";
    case Log::Niveau::Erreur: return "E";
    }
    // Reached by a value outside the enum, such as one made by a cast.
    return "?";
}
} // namespace

void Log::Info(const std::string& texte) { Ecrire(Niveau::Info, texte); }
void Log::Avertissement(const std::string& texte) { Ecrire(Niveau::Avertissement, texte); }
void Log::Erreur(const std::string& texte) { Ecrire(Niveau::Erreur, texte); }

void Log::Ecrire(Niveau niveau, const std::string& texte)
{
    std::map<int, std::function<void(const Ligne&)>> copie;
    Ligne ligne{niveau, texte};
    {
        std::lock_guard<std::mutex> g(verrou);
        lignes.push_back(ligne);
        if (lignes.size() > LignesGardees)
            lignes.pop_front();
        copie = sorties;
        // Printed under the lock, so lines from several threads come out whole and in the stored
        // order. Silence affects stderr alone.
        if (!silencieux)
            std::fprintf(stderr, "%s %s\n", Prefixe(niveau), texte.c_str());
    }
    // Sinks run on a copy, outside the lock, so one may log or remove itself without deadlock. A
    // sink removed meanwhile may still receive this line.
    for (auto& [id, sortie] : copie)
        sortie(ligne);
}

std::vector<Log::Ligne> Log::Lignes()
{
    std::lock_guard<std::mutex> g(verrou);
    // A copy, so the caller can read it while other threads go on logging.
    return {lignes.begin(), lignes.end()};
}

bool Log::Contient(const std::string& morceau)
{
    std::lock_guard<std::mutex> g(verrou);
    for (const auto& l : lignes)
        if (l.texte.find(morceau) != std::string::npos)
            return true;
    return false;
}

void Log::Vider()
{
    std::lock_guard<std::mutex> g(verrou);
    lignes.clear();
}

int Log::AjouterSortie(std::function<void(const Ligne&)> sortie)
{
    std::lock_guard<std::mutex> g(verrou);
    int id = prochaineSortie++;
    sorties[id] = std::move(sortie);
    return id;
}

void Log::RetirerSortie(int id)
{
    std::lock_guard<std::mutex> g(verrou);
    sorties.erase(id);
}

void Log::Silencieux(bool s)
{
    std::lock_guard<std::mutex> g(verrou);
    silencieux = s;
}
