#pragma once
#include <functional>
#include <string>
#include <vector>

// Three-level log; each line carries its component tag in the text, e.g. "[SDM] Init: ...".
class Log
{
public:
    enum class Niveau { Info = 0, Avertissement = 1, Erreur = 2 };

    struct Ligne
    {
        Niveau niveau;
        std::string texte;
    };

    static void Info(const std::string& texte);
    static void Avertissement(const std::string& texte);
    static void Erreur(const std::string& texte);
    static void Ecrire(Niveau niveau, const std::string& texte);

    // Lines kept in memory for tests (bounded); Vider empties them.
    static std::vector<Ligne> Lignes();
    static bool Contient(const std::string& morceau);
    static void Vider();

    // Extra sink, called for every line from the writing thread; returns its id.
    static int AjouterSortie(std::function<void(const Ligne&)> sortie);
    static void RetirerSortie(int id);
    // Keeps stderr quiet (tests that provoke many errors).
    static void Silencieux(bool silence);
};
