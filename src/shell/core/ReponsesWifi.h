#pragma once
#include <string>
#include <string_view>
#include <vector>

// The WiFi plug-in's answer texts: networks in range ("name;level,name;level"), saved
// networks ("name,name", names possibly quoted) and the state ("True"/"False").
class ReponsesWifi
{
public:
    struct Reseau
    {
        std::string nom;
        int niveau = 0; // index into the signal pictures, clamped
    };

    // Empty entries skipped; a missing or unreadable level is 0; levels clamp to 0..nombreImages-1.
    static std::vector<Reseau> LireDisponibles(std::string_view texte, int nombreImages);
    // Names without surrounding blanks, then without surrounding double quotes.
    static std::vector<std::string> LireEnregistres(std::string_view texte);
    static bool EstEnregistre(const std::string& nom, std::string_view texteEnregistres);
    // "True"/"False" without regard to case and surrounding blanks; anything else is false.
    static bool LireEtat(std::string_view texte);
    // The network named by a chosen row: the part before any ";", without surrounding blanks.
    static std::string NomConnexion(std::string_view selection);
    static std::string_view Rogner(std::string_view v);
};
