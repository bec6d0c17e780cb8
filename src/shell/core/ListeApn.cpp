/*
 * Turns the plug-in's APN text into entries, formats an entry as a list row, and maps a signal
 * answer to a picture index. Reading goes line by line, then field by field, with unknown fields
 * ignored and absent ones left empty.
 */
#include "ListeApn.h"

#include "ReponsesWifi.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace
{
// Only the text is lower-cased, so keys in the table must be written in lower case. The unsigned
// char cast matters: tolower is undefined for negative values, which accented bytes could give.
bool CommencePar(std::string_view champ, std::string_view cle)
{
    if (champ.size() < cle.size())
        return false;
    for (std::size_t i = 0; i < cle.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(champ[i])) != cle[i])
            return false;
    return true;
}

// "name=Web | APN=web.fr" gives Nom "Web" and ApnBrut "web.fr". A repeated key keeps its last
// value, and a line without known keys still yields an entry, all empty.
EntreeApn LireLigne(std::string_view ligne)
{
    EntreeApn e;
    struct Cle
    {
        std::string_view nom;
        std::string EntreeApn::*champ;
    };
    static const Cle cles[] = {{"_id=", &EntreeApn::Id},     {"name=", &EntreeApn::Nom}, {"apn=", &EntreeApn::ApnBrut},
                               {"user=", &EntreeApn::User},  {"pwd=", &EntreeApn::Password},
                               {"mcc=", &EntreeApn::Mcc},    {"mnc=", &EntreeApn::Mnc}};
    while (true)
    {
        const std::size_t sep = ligne.find(" | ");
        const std::string_view champ = ligne.substr(0, sep);
        for (const Cle& c : cles)
            if (CommencePar(champ, c.nom))
            {
                e.*c.champ = std::string(ReponsesWifi::Rogner(champ.substr(c.nom.size())));
                break;
            }
        if (sep == std::string_view::npos)
            break;
        ligne.remove_prefix(sep + 3);
    }
    return e;
}
} // namespace

std::vector<EntreeApn> ListeApn::Lire(std::string_view texte)
{
    std::vector<EntreeApn> entrees;
    while (!texte.empty())
    {
        const std::size_t fin = texte.find_first_of("\r\n");
        const std::string_view ligne = texte.substr(0, fin);
        // "\r\n" is cut at both characters, which leaves an empty piece between them; skipping it
        // avoids a blank entry.
        if (!ligne.empty())
            entrees.push_back(LireLigne(ligne));
        if (fin == std::string_view::npos)
            break;
        texte.remove_prefix(fin + 1);
    }
    return entrees;
}

std::string ListeApn::TexteLigne(const EntreeApn& e)
{
    return e.Nom + " (" + e.ApnBrut + ")\n<color=#ECECEC><size=80%>ID: " + e.Id + " | Utilisateur: " + e.User +
           " | MCC: " + e.Mcc + "| MNC: " + e.Mnc + "</size></color>";
}

// With nombre 5, "7" gives 4 and "-2" gives 0, while "3x" gives none. A nombre of 0 or less must
// be refused before the clamp, whose upper bound would fall below 0.
std::optional<int> ListeApn::IndexSignal(std::string_view texte, int nombre)
{
    const std::string_view t = ReponsesWifi::Rogner(texte);
    long long n = 0;
    const auto [p, err] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || err != std::errc() || p != t.data() + t.size() || nombre <= 0)
        return std::nullopt;
    return static_cast<int>(std::clamp<long long>(n, 0, nombre - 1));
}
