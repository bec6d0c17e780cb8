/*
 * Turns typed date and time fields into checked digit strings, reads boolean texts and formats a
 * French clock line. Lire cleans all five fields first, then checks them as numbers, because the
 * last valid day depends on both month and year. It returns the cleaned strings rather than the
 * numbers, which keeps the leading zeros.
 */
#include "SaisieDateHeure.h"

#include "ReponsesWifi.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

std::optional<std::string> SaisieDateHeure::Nettoyer(std::string_view saisie, std::size_t maximum, bool completer)
{
    std::string chiffres;
    // Digits past the maximum are ignored, not refused: "1a2/34" with a maximum of 2 gives "12".
    for (char c : ReponsesWifi::Rogner(saisie))
        if (c >= '0' && c <= '9' && chiffres.size() < maximum)
            chiffres += c;
    if (chiffres.empty())
        return std::nullopt;
    if (completer && chiffres.size() == 1)
        chiffres.insert(chiffres.begin(), '0');
    return chiffres;
}

int SaisieDateHeure::JoursDuMois(int annee, int mois)
{
    static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for an unknown month lets Lire refuse month 0 or 13 through its day test alone, as
    // no day from 1 up fits.
    if (mois < 1 || mois > 12)
        return 0;
    // 2024 and 2000 are leap years, 1900 is not: a century counts only when divisible by 400.
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return mois == 2 && bissextile ? 29 : jours[mois - 1];
}

std::optional<SaisieDateHeure::Champs> SaisieDateHeure::Lire(std::string_view jj, std::string_view mm,
                                                             std::string_view aaaa, std::string_view hh,
                                                             std::string_view min)
{
    const auto j = Nettoyer(jj, 2, true), m = Nettoyer(mm, 2, true), a = Nettoyer(aaaa, 4, false),
               h = Nettoyer(hh, 2, true), mi = Nettoyer(min, 2, true);
    if (!j || !m || !a || !h || !mi)
        return std::nullopt;
    // std::stoi cannot throw here, since each string holds between one and four digits.
    const int jour = std::stoi(*j), mois = std::stoi(*m), annee = std::stoi(*a), heure = std::stoi(*h),
              minute = std::stoi(*mi);
    // An impossible date would set the tablet's clock wrong.
    if (jour < 1 || jour > JoursDuMois(annee, mois) || heure > 23 || minute > 59)
        return std::nullopt;
    return Champs{*j, *m, *a, *h, *mi};
}

bool SaisieDateHeure::LireBooleen(std::string_view texte)
{
    std::string t(ReponsesWifi::Rogner(texte));
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    return t == "1" || t == "true" || t == "vrai" || t == "yes" || t == "on";
}

std::string SaisieDateHeure::TexteHorloge(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    // Sunday must stay first: c_encoding numbers the weekdays from 0 for Sunday to 6 for Saturday.
    static const char* const joursSemaine[] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    static const char* const moisNoms[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                           "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    using namespace std::chrono;
    const year_month_day date{year{annee}, month{static_cast<unsigned>(mois)}, day{static_cast<unsigned>(jour)}};
    // Going through sys_days computes the weekday from the calendar: 18 December 2026 gives 5,
    // "vendredi".
    const weekday js{sys_days{date}};
    char tampon[96];
    std::snprintf(tampon, sizeof tampon, "%s %02d %s %04d - %02d:%02d:%02d", joursSemaine[js.c_encoding()], jour,
                  moisNoms[std::clamp(mois, 1, 12) - 1], annee, heure, minute, seconde);
    return tampon;
}
