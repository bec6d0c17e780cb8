#pragma once
#include <optional>
#include <string>
#include <string_view>

// The date-and-time page's rules: cleaning the typed fields, refusing impossible dates, reading
// the plug-in's boolean answers and writing the French clock text.
class SaisieDateHeure
{
public:
    struct Champs
    {
        std::string jj, mm, aaaa, hh, min;
    };

    // Blanks removed, digits kept in order, at most `maximum`; a single digit gets a leading 0
    // when `completer`. No digit: none.
    static std::optional<std::string> Nettoyer(std::string_view saisie, std::size_t maximum, bool completer);
    // The five fields cleaned and forming a real date and time (month 1..12, the month's days,
    // leap years, hour 0..23, minute 0..59); none otherwise.
    static std::optional<Champs> Lire(std::string_view jj, std::string_view mm, std::string_view aaaa,
                                      std::string_view hh, std::string_view min);
    // Blank or missing: false; "1", "true", "vrai", "yes", "on" (any case, blanks around): true.
    static bool LireBooleen(std::string_view texte);
    // "dddd dd MMMM yyyy - HH:mm:ss" in French, e.g. "vendredi 18 décembre 2026 - 08:05:03".
    // mois 1..12; the weekday follows from the date.
    static std::string TexteHorloge(int annee, int mois, int jour, int heure, int minute, int seconde);
    static int JoursDuMois(int annee, int mois);
};
