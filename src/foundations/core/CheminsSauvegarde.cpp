#include "CheminsSauvegarde.h"

#include "DossierApplication.h"
#include "Log.h"

#include <system_error>

namespace fs = std::filesystem;

namespace
{
fs::path racine;

bool SeulementDesPoints(const std::string& s)
{
    return !s.empty() && s.find_first_not_of('.') == std::string::npos;
}

bool Dans(const fs::path& base, const fs::path& p)
{
    auto b = base.begin();
    auto q = p.begin();
    for (; b != base.end(); ++b, ++q)
        if (q == p.end() || *q != *b)
            return false;
    return true;
}

// A symbolic link inside the root that leads out of it is refused like "..": the path is
// resolved as far as it exists and must still lie under the resolved root.
bool SortParUnLien(const fs::path& base, const fs::path& chemin)
{
    std::error_code ec;
    // The root's real path, resolved once per thread and root: opening a list of a thousand
    // records checks thousands of paths under the same root.
    thread_local fs::path baseConnue, racineConnue;
    if (base != baseConnue || racineConnue.empty())
    {
        fs::path r = fs::weakly_canonical(base, ec);
        if (ec)
            return false;
        baseConnue = base;
        racineConnue = std::move(r);
    }
    const fs::path& racineReelle = racineConnue;
    const fs::path reel = fs::weakly_canonical(chemin, ec);
    if (ec)
        return false; // unreadable (a name too long): the file operation itself reports it
    return !Dans(racineReelle, reel);
}
} // namespace

const fs::path& CheminsSauvegarde::Racine()
{
    if (racine.empty())
    {
        racine = (fs::path(DossierApplication::Chemin()) / "Sauvegardes").lexically_normal();
        std::error_code ec;
        fs::create_directories(racine, ec);
        if (ec)
            Log::Erreur("[Sauvegardes] Impossible de créer le dossier de sauvegarde " + racine.string() + " : " +
                        ec.message());
    }
    return racine;
}

void CheminsSauvegarde::Reinitialiser() { racine.clear(); }

bool CheminsSauvegarde::NomValide(std::string_view nom)
{
    if (nom.empty() || nom.find('/') != std::string_view::npos || nom.find('\0') != std::string_view::npos)
        return false;
    return !SeulementDesPoints(std::string(nom));
}

void CheminsSauvegarde::Refuser(std::string_view argument)
{
    Log::Erreur("[Sauvegardes] Chemin refusé, hors du dossier de sauvegarde : \"" + std::string(argument) + "\"");
}

std::optional<fs::path> CheminsSauvegarde::Resoudre(std::string_view argument, bool racineAdmise, bool verifierLiens)
{
    if (argument.empty() || argument.find('\0') != std::string_view::npos)
    {
        Refuser(argument);
        return std::nullopt;
    }
    const fs::path& base = Racine();
    fs::path donne(argument);
    fs::path relatif;
    if (donne.is_absolute())
    {
        // Only a path that starts with the root's own components stays inside it.
        auto r = base.begin();
        auto d = donne.begin();
        for (; r != base.end(); ++r, ++d)
        {
            if (d == donne.end() || *d != *r)
            {
                Refuser(argument);
                return std::nullopt;
            }
        }
        for (; d != donne.end(); ++d)
            relatif /= *d;
    }
    else
        relatif = donne;

    fs::path propre;
    for (const fs::path& composant : relatif)
    {
        std::string s = composant.string();
        if (s.empty())
            continue; // a doubled or trailing separator
        if (SeulementDesPoints(s))
        {
            Refuser(argument);
            return std::nullopt;
        }
        propre /= composant;
    }
    if (propre.empty() && !racineAdmise)
    {
        Refuser(argument);
        return std::nullopt;
    }
    fs::path resultat = propre.empty() ? base : base / propre;
    if (verifierLiens && !propre.empty() && SortParUnLien(base, resultat))
    {
        Refuser(argument);
        return std::nullopt;
    }
    return resultat;
}

std::optional<fs::path> CheminsSauvegarde::Dossier(std::string_view dossier) { return Resoudre(dossier, true); }

std::optional<fs::path> CheminsSauvegarde::SousDossier(std::string_view dossier) { return Resoudre(dossier, false); }

std::optional<fs::path> CheminsSauvegarde::Fichier(std::string_view dossier, std::string_view nomFichier)
{
    if (!NomValide(nomFichier))
    {
        Refuser(nomFichier);
        return std::nullopt;
    }
    // The file's own check resolves its folder too: a folder leading out is refused there.
    auto d = Resoudre(dossier, true, false);
    if (!d)
        return std::nullopt;
    fs::path chemin = *d / std::string(nomFichier);
    if (SortParUnLien(Racine(), chemin))
    {
        Refuser(nomFichier);
        return std::nullopt;
    }
    return chemin;
}

std::optional<fs::path> CheminsSauvegarde::Chemin(std::string_view chemin) { return Resoudre(chemin, false); }
