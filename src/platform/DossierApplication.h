#pragma once
#include <string>

// The application's data folder ($XDG_DATA_HOME/Tarnis on Linux); tests point it elsewhere.
class DossierApplication
{
public:
    static std::string Chemin();
    static void Definir(const std::string& chemin);
    static void Reinitialiser();
};
