/*
 * Writes, restricts and reads small files that hold secrets, using POSIX calls so that the mode is
 * set on the open descriptor. Failures come back as false and not as exceptions from these calls.
 * Reading settings splits the text into trimmed key and value pairs and leaves their meaning to
 * the caller's function.
 */
#include "FichierProprietaire.h"

#include "Log.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FichierProprietaire::Ecrire(const std::string& chemin, std::string_view contenu)
{
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path(), e);
    // Placed beside the target, so the rename stays within one file system and replaces the old
    // file in one step.
    const std::string temporaire = chemin + ".tmp";
    ::unlink(temporaire.c_str());
    // O_EXCL refuses an existing file, whose mode would not be changed by opening it; this is why
    // a leftover is unlinked first.
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The umask may remove bits from the mode given to open; this sets exactly 0600.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t ecrits = 0;
    while (ok && ecrits < contenu.size())
    {
        const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        // A write may take only part of the data, so the loop goes on from there; a result of 0
        // counts as failure and cannot loop forever.
        ok = n > 0;
        if (ok)
            ecrits += static_cast<std::size_t>(n);
    }
    // The calls stand before "&& ok" so that they run even after a failure and the descriptor is
    // closed. The data is flushed before the rename, so the new name does not precede its content.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = std::rename(temporaire.c_str(), chemin.c_str()) == 0;
    if (!ok)
        ::unlink(temporaire.c_str());
    return ok;
}

bool FichierProprietaire::Restreindre(const std::string& chemin) { return ::chmod(chemin.c_str(), 0600) == 0; }

bool FichierProprietaire::Preparer(const std::string& chemin)
{
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path(), e);
    // Without O_TRUNC, an existing file keeps its content and only has its mode corrected.
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

std::string_view FichierProprietaire::Rogner(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r'))
        v.remove_suffix(1);
    return v;
}

bool FichierProprietaire::LireReglages(const std::string& chemin, std::string_view tag, std::size_t tailleMax,
                                       const std::function<bool(std::string_view, const std::string&, int)>& reglage)
{
    namespace fs = std::filesystem;
    std::string prefixe = "[";
    prefixe.append(tag).append("] ");
    std::error_code e;
    if (!fs::exists(chemin, e))
        return true;
    const auto droits = fs::status(chemin, e).permissions();
    if (!e && (droits & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
    {
        // It holds a secret: others lose their access before anything is read.
        Restreindre(chemin);
        Log::Avertissement(prefixe + "Réglages lisibles par d'autres comptes, droits ramenés au seul propriétaire : " +
                           chemin);
    }
    // On error file_size returns the largest value and sets e; both lead to the refusal.
    if (fs::file_size(chemin, e) > tailleMax || e)
    {
        Log::Erreur(prefixe + "Fichier de réglages illisible ou trop grand : " + chemin);
        return false;
    }
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree)
    {
        Log::Erreur(prefixe + "Fichier de réglages illisible : " + chemin);
        return false;
    }
    const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    std::string_view reste = contenu;
    int numero = 0;
    while (!reste.empty())
    {
        ++numero;
        const std::size_t fin = reste.find('\n');
        const std::string_view ligne = Rogner(reste.substr(0, fin));
        // A last line without a line feed is still handled, then the empty rest ends the loop.
        reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);
        if (ligne.empty() || ligne.front() == '#')
            continue;
        // The first "=" splits the line, so "cle=a=b" gives the value "a=b". The warnings give
        // only the line number, since the text may be a secret.
        const std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos)
            Log::Avertissement(prefixe + "Réglage sans \"=\" ignoré, ligne " + std::to_string(numero));
        else if (!reglage(Rogner(ligne.substr(0, egal)), std::string(Rogner(ligne.substr(egal + 1))), numero))
            Log::Avertissement(prefixe + "Réglage inconnu ignoré, ligne " + std::to_string(numero));
    }
    return true;
}
