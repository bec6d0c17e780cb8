#pragma once
#include <string>

// Platform key-value preferences (floats and texts by key), flushed on demand.
class Preferences
{
public:
    static void DefinirFloat(const std::string& cle, float valeur);
    static float LireFloat(const std::string& cle, float defaut = 0.0f);
    static void DefinirTexte(const std::string& cle, const std::string& valeur);
    static std::string LireTexte(const std::string& cle, const std::string& defaut = {});
    static bool Existe(const std::string& cle);
    static void Supprimer(const std::string& cle);
    static void Sauver();
};
