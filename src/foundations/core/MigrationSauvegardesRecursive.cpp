/*
 * Reads text files in the Unicode encoding their byte order mark announces, deletes the JSON files
 * below a save folder, and names and finds the files set aside next to a JSON file. The set-aside
 * name is built by ConversionEnCours and parsed by ConversionsEnCours, so both must keep the same
 * pattern.
 */
#include "MigrationSauvegardesRecursive.h"

#include "AccesFichier.h"
#include "TexteUtf8.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace
{
// Joins taille bytes from index i into one number; the caller makes sure that they lie inside o.
// The bytes 3D D8 give 0xD83D, or 0x3DD8 with grosBout.
char32_t Mot(const std::vector<std::uint8_t>& o, std::size_t i, int taille, bool grosBout)
{
    char32_t c = 0;
    for (int k = 0; k < taille; ++k)
    {
        int decalage = grosBout ? 8 * (taille - 1 - k) : 8 * k;
        c |= static_cast<char32_t>(o[i + static_cast<std::size_t>(k)]) << decalage;
    }
    return c;
}

std::string DepuisUtf16(const std::vector<std::uint8_t>& o, std::size_t debut, bool grosBout)
{
    std::string s;
    for (std::size_t i = debut; i + 1 < o.size(); i += 2)
    {
        char32_t c = Mot(o, i, 2, grosBout);
        // A high surrogate joins the low one after it: D83D DE00 becomes 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600, and the extra step skips the second unit. When no low one follows, only
        // this unit becomes U+FFFD and the next is decoded in its own turn.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < o.size())
        {
            char32_t bas = Mot(o, i + 2, 2, grosBout);
            if (bas >= 0xDC00 && bas <= 0xDFFF)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (bas - 0xDC00);
                i += 2;
            }
            else
                c = 0xFFFD;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD;
        TexteUtf8::AjouterCodePoint(s, c);
    }
    return s;
}

std::string DepuisUtf32(const std::vector<std::uint8_t>& o, std::size_t debut, bool grosBout)
{
    std::string s;
    for (std::size_t i = debut; i + 3 < o.size(); i += 4)
    {
        char32_t c = Mot(o, i, 4, grosBout);
        // Surrogate values and numbers above 0x10FFFF are not characters in UTF-32, so they are
        // replaced.
        TexteUtf8::AjouterCodePoint(s, (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ? 0xFFFD : c);
    }
    return s;
}

bool Commence(const std::vector<std::uint8_t>& o, std::initializer_list<std::uint8_t> marque)
{
    // std::equal reads as many bytes as the mark has, so shorter content must be turned away
    // first.
    if (o.size() < marque.size())
        return false;
    return std::equal(marque.begin(), marque.end(), o.begin());
}
} // namespace

std::optional<std::string> MigrationSauvegardesRecursive::LireTexte(const fs::path& chemin)
{
    auto octets = AccesFichier::LireTout(chemin);
    if (!octets)
        return std::nullopt;
    const auto& o = *octets;
    // The UTF-32 little-endian mark begins with the UTF-16 one, FF FE, so it has to be tested
    // first; otherwise such a file would be decoded as UTF-16.
    if (Commence(o, {0xFF, 0xFE, 0x00, 0x00}))
        return DepuisUtf32(o, 4, false);
    if (Commence(o, {0x00, 0x00, 0xFE, 0xFF}))
        return DepuisUtf32(o, 4, true);
    if (Commence(o, {0xFF, 0xFE}))
        return DepuisUtf16(o, 2, false);
    if (Commence(o, {0xFE, 0xFF}))
        return DepuisUtf16(o, 2, true);
    // With no other mark the bytes count as UTF-8, and a UTF-8 mark is skipped so that it does not
    // end up in the text.
    std::size_t debut = Commence(o, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
    return TexteUtf8::Assainir(std::string_view(reinterpret_cast<const char*>(o.data()) + debut, o.size() - debut));
}

std::string MigrationSauvegardesRecursive::DernierComposant(std::string_view dossier)
{
    fs::path p(dossier);
    // A trailing separator leaves an empty file name, so "a/b/" is first reduced to "a/b" and
    // gives "b".
    while (!p.empty() && p.filename().empty())
        p = p.parent_path();
    return p.filename().string();
}

void MigrationSauvegardesRecursive::SupprimerTousLesJson(std::string_view dossier)
{
    auto chemin = CheminsSauvegarde::SousDossier(dossier);
    std::error_code ec;
    if (!chemin || !fs::is_directory(*chemin, ec))
        return;
    // Paths are collected first and deleted afterwards: the tree does not change during the walk,
    // and a walk that fails throws before anything is deleted.
    std::vector<fs::path> fichiers;
    for (auto it = fs::recursive_directory_iterator(*chemin, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
    {
        const std::string nom = it->path().filename().string();
        // The length test keeps the subtraction from wrapping on short names. The comparison is
        // case-sensitive, so a name ending in ".JSON" is not collected.
        if (it->is_regular_file(ec) && nom.size() >= 5 && nom.compare(nom.size() - 5, 5, ".json") == 0)
            fichiers.push_back(it->path());
    }
    if (ec)
        throw ErreurSauvegarde("Lecture impossible du dossier " + chemin->string() + " : " + ec.message());
    for (const fs::path& f : fichiers)
        AccesFichier::Supprimer(f);
}

// For liste.json and 1200 this gives liste.json.conversion1200 in the same folder.
fs::path MigrationSauvegardesRecursive::ConversionEnCours(const fs::path& json, std::size_t tailleAvant)
{
    fs::path aside = json;
    aside += ".conversion" + std::to_string(tailleAvant);
    return aside;
}

std::vector<std::pair<fs::path, std::size_t>> MigrationSauvegardesRecursive::ConversionsEnCours(const fs::path& json)
{
    std::vector<std::pair<fs::path, std::size_t>> trouvees;
    const std::string prefixe = json.filename().string() + ".conversion";
    std::error_code ec;
    for (auto it = fs::directory_iterator(json.parent_path(), ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
    {
        const std::string nom = it->path().filename().string();
        if (nom.size() <= prefixe.size() || nom.compare(0, prefixe.size(), prefixe) != 0)
            continue;
        const std::string chiffres = nom.substr(prefixe.size());
        // Nine digits at most keep stoul within even a 32-bit unsigned long, and the length test
        // above guarantees at least one digit.
        if (chiffres.size() > 9 || chiffres.find_first_not_of("0123456789") != std::string::npos)
            continue;
        trouvees.emplace_back(it->path(), static_cast<std::size_t>(std::stoul(chiffres)));
    }
    // Sorted by number, not by name: 900 comes before 1200, which text order would reverse.
    std::sort(trouvees.begin(), trouvees.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return trouvees;
}
