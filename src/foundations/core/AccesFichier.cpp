/*
 * Wraps the POSIX file calls: operations check the name lengths, announce the step to the test
 * seam, make the call and turn errno into ErreurSauvegarde. Writers go through Descripteur, which
 * closes the file on every way out, while readers and the sync functions close their bare
 * descriptors by hand. Durability rests on order: data written, file synced, then the name put in
 * place, then the folder synced. A missing file is an ordinary answer when reading, measuring,
 * syncing or deleting, but an error for EcrireA, Tronquer and Renommer.
 */
#include "AccesFichier.h"

#include "ErreurSauvegarde.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Atomic because file steps may run on several threads. Replacing the pointer does not wait for a
// step already using it, so an interceptor must outlive the operations in progress.
std::atomic<IntercepteurFichiers*> intercepteur{nullptr};

// Reads errno, so a caller that has to close or unlink first saves errno and puts it back before
// coming here.
[[noreturn]] void Echec(const std::string& quoi, const fs::path& chemin)
{
    throw ErreurSauvegarde(quoi + " " + chemin.string() + " : " + std::strerror(errno));
}

void Etape(EtapeFichier etape, const fs::path& chemin)
{
    if (IntercepteurFichiers* i = intercepteur.load())
        i->Avant(etape, chemin);
}

// The system's own error for a name the disk cannot hold, before any call that would give
// another kind of error.
void VerifierNoms(const fs::path& chemin)
{
    // The limit applies to each component, not to the whole path, and counts bytes: an accented
    // letter in UTF-8 takes two. 255 bytes pass, 256 throw.
    for (const fs::path& composant : chemin)
        if (composant.native().size() > AccesFichier::TailleMaxNom)
            throw ErreurSauvegarde("Nom trop long (plus de " + std::to_string(AccesFichier::TailleMaxNom) +
                                   " octets) : " + chemin.string());
}

// Sole owner of one open descriptor, hence not copyable. Fermer is the normal end because it
// reports a failing close; the destructor only covers the exception paths and ignores the result.
class Descripteur
{
public:
    Descripteur(const fs::path& chemin, int drapeaux, const char* quoi) : chemin_(chemin)
    {
        // The 0644 mode matters only when the flags include O_CREAT, and the process umask still
        // applies to it.
        fd_ = ::open(chemin.c_str(), drapeaux | O_CLOEXEC, 0644);
        if (fd_ < 0)
            Echec(quoi, chemin);
    }
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;

    // At `position`, or at the end when none.
    void Ecrire(const std::uint8_t* octets, std::size_t taille, std::optional<std::uint64_t> position = std::nullopt)
    {
        Etape(EtapeFichier::Ecriture, chemin_);
        std::size_t permis = taille;
        // The seam can shorten the write: with 100 bytes asked and 40 allowed, 40 really reach the
        // file and the call then fails as a full disk would, leaving a partial write for the
        // caller to undo.
        if (IntercepteurFichiers* i = intercepteur.load())
            permis = std::min(taille, i->OctetsPermis(chemin_, taille));
        const bool plein = permis < taille;
        // The system may take fewer bytes than asked, so the loop goes on from where it stopped.
        // An empty buffer makes no system call at all.
        while (permis > 0)
        {
            ssize_t n = position ? ::pwrite(fd_, octets, permis, static_cast<off_t>(*position))
                                 : ::write(fd_, octets, permis);
            if (n < 0)
            {
                // Interrupted by a signal before any byte was written: the same call is simply
                // repeated.
                if (errno == EINTR)
                    continue;
                Echec("Écriture impossible dans", chemin_);
            }
            octets += n;
            permis -= static_cast<std::size_t>(n);
            // pwrite does not move the descriptor's own offset, so the position is advanced here,
            // or the next round would overwrite the bytes just written.
            if (position)
                *position += static_cast<std::uint64_t>(n);
        }
        if (plein)
        {
            errno = ENOSPC;
            Echec("Écriture impossible dans", chemin_);
        }
    }
    void Synchroniser()
    {
        Etape(EtapeFichier::Synchronisation, chemin_);
        if (::fsync(fd_) != 0)
            Echec("Synchronisation impossible de", chemin_);
    }
    void Fermer()
    {
        int fd = fd_;
        // Forgotten before the close, even one that fails: the destructor would otherwise close
        // the same number again, which another thread may have been given meanwhile.
        fd_ = -1;
        if (::close(fd) != 0)
            Echec("Fermeture impossible de", chemin_);
    }
    int fd() const { return fd_; }

private:
    fs::path chemin_;
    int fd_ = -1;
};

std::uint64_t Fnv1a(const std::string& texte)
{
    std::uint64_t h = 1469598103934665603ull;
    // Taken as unsigned so that a byte above 127 is not sign-extended into the upper bits of the
    // digest. The multiplication wraps modulo 2^64 by design.
    for (unsigned char c : texte)
    {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
} // namespace

void AccesFichier::Intercepter(IntercepteurFichiers* i) { intercepteur.store(i); }

void AccesFichier::SynchroniserDossier(const fs::path& dossier)
{
    // A bare file name has an empty parent path, which open would refuse, so it stands for the
    // current folder.
    const fs::path d = dossier.empty() ? fs::path(".") : dossier;
    Etape(EtapeFichier::SynchronisationDossier, d);
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Echec("Synchronisation impossible du dossier", d);
    if (::fsync(fd) != 0)
    {
        // The close may change errno, and the message must tell why the fsync failed.
        int e = errno;
        ::close(fd);
        errno = e;
        Echec("Synchronisation impossible du dossier", d);
    }
    ::close(fd);
}

fs::path AccesFichier::NomTemporaire(const fs::path& chemin)
{
    // The temporary stays in the target's folder, since a rename cannot cross file systems. A
    // 251-byte name plus ".tmp" just fits. At 252 the digest form takes over: its suffix is 1 + 16
    // + 4 = 21 bytes, so 234 bytes of the name are kept, for 255 in all.
    const std::string nom = chemin.filename().string();
    if (nom.size() + 4 <= TailleMaxNom)
        return chemin.parent_path() / (nom + ".tmp");
    // Head of the name, then a digest of the whole name so that two long names never share it.
    char empreinte[24];
    std::snprintf(empreinte, sizeof empreinte, ".%016llx.tmp", static_cast<unsigned long long>(Fnv1a(nom)));
    return chemin.parent_path() / (nom.substr(0, TailleMaxNom - std::strlen(empreinte)) + empreinte);
}

std::optional<std::vector<std::uint8_t>> AccesFichier::LireTout(const fs::path& chemin)
{
    VerifierNoms(chemin);
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Echec("Lecture impossible de", chemin);
    }
    std::vector<std::uint8_t> octets;
    struct stat infos{};
    // The size is only a hint to reserve memory. The loop below reads until the end, so a file
    // that grows meanwhile, or reports no size, is still read to its end.
    if (::fstat(fd, &infos) == 0 && S_ISREG(infos.st_mode) && infos.st_size > 0)
        octets.reserve(static_cast<std::size_t>(infos.st_size));
    std::uint8_t tampon[65536];
    for (;;)
    {
        ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            int e = errno;
            ::close(fd);
            errno = e;
            Echec("Lecture impossible de", chemin);
        }
        if (n == 0)
            break;
        octets.insert(octets.end(), tampon, tampon + n);
    }
    ::close(fd);
    return octets;
}

std::optional<std::uint64_t> AccesFichier::Taille(const fs::path& chemin)
{
    VerifierNoms(chemin);
    struct stat infos{};
    if (::stat(chemin.c_str(), &infos) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Echec("Lecture impossible de", chemin);
    }
    return static_cast<std::uint64_t>(infos.st_size);
}

std::optional<AccesFichier::Etat> AccesFichier::EtatDe(const fs::path& chemin)
{
    VerifierNoms(chemin);
    struct stat infos{};
    if (::stat(chemin.c_str(), &infos) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Echec("Lecture impossible de", chemin);
    }
    // Seconds and nanoseconds are joined into one count: 2 s and 5 ns give 2000000005. The inode
    // tells an atomic rewrite from the file it has just replaced, even with equal length and time.
    return Etat{static_cast<std::uint64_t>(infos.st_ino), static_cast<std::uint64_t>(infos.st_size),
                static_cast<std::int64_t>(infos.st_mtim.tv_sec) * 1000000000 + infos.st_mtim.tv_nsec};
}

void AccesFichier::EcrireAtomique(const fs::path& chemin, const std::vector<std::uint8_t>& octets)
{
    VerifierNoms(chemin);
    const fs::path temporaire = NomTemporaire(chemin);
    {
        // O_TRUNC clears what an interrupted rewrite may have left under this name. The name
        // depends only on the path, so two rewrites of one path must not run at the same time.
        Descripteur d(temporaire, O_WRONLY | O_CREAT | O_TRUNC, "Création impossible de");
        try
        {
            d.Ecrire(octets.data(), octets.size());
            // Must come before the rename: otherwise the new name could reach the disk before its
            // data, and a power cut would leave an empty or partial file in place of the old one.
            d.Synchroniser();
            d.Fermer();
        }
        catch (const ErreurSauvegarde&)
        {
            ::unlink(temporaire.c_str()); // no half-written copy left beside the list
            throw;
        }
    }
    try
    {
        // The seam may throw here, when the temporary is complete but not yet in place, so it is
        // removed just as after a failed rename.
        Etape(EtapeFichier::Renommage, chemin);
    }
    catch (const ErreurSauvegarde&)
    {
        ::unlink(temporaire.c_str());
        throw;
    }
    if (::rename(temporaire.c_str(), chemin.c_str()) != 0)
    {
        int e = errno;
        ::unlink(temporaire.c_str());
        errno = e;
        Echec("Remplacement impossible de", chemin);
    }
    // The new content is already in place by now: an error from this call means only that its
    // survival of a power cut is not assured.
    SynchroniserDossier(chemin.parent_path());
}

void AccesFichier::EcrireA(const fs::path& chemin, std::uint64_t position, const std::uint8_t* octets,
                           std::size_t taille)
{
    VerifierNoms(chemin);
    // No O_CREAT, so a missing file throws. The bytes are changed in place, without the old-or-new
    // guarantee of EcrireAtomique.
    Descripteur d(chemin, O_WRONLY, "Ouverture impossible de");
    d.Ecrire(octets, taille, position);
    d.Synchroniser();
    d.Fermer();
}

void AccesFichier::Tronquer(const fs::path& chemin, std::uint64_t taille)
{
    VerifierNoms(chemin);
    Descripteur d(chemin, O_WRONLY, "Ouverture impossible de");
    Etape(EtapeFichier::Troncature, chemin);
    // A length beyond the current end extends the file with zero bytes instead of cutting it.
    if (::ftruncate(d.fd(), static_cast<off_t>(taille)) != 0)
        Echec("Troncature impossible de", chemin);
    d.Synchroniser();
    d.Fermer();
}

void AccesFichier::Ajouter(const fs::path& chemin, const std::vector<std::uint8_t>& octets, bool synchroniser)
{
    VerifierNoms(chemin);
    struct stat existant{};
    // Asked before the open, which creates the file and would hide the answer.
    const bool nouveau = ::stat(chemin.c_str(), &existant) != 0;
    if (nouveau)
        Etape(EtapeFichier::Creation, chemin);
    Descripteur d(chemin, O_WRONLY | O_CREAT | O_APPEND, "Ouverture impossible de");
    struct stat avant{};
    // Length before the append, kept so that a failed write can be undone by cutting back to it.
    bool tailleConnue = ::fstat(d.fd(), &avant) == 0;
    try
    {
        d.Ecrire(octets.data(), octets.size());
    }
    catch (const ErreurSauvegarde&)
    {
        // A half-written append (disk full) would shift every later one: take it back.
        if (tailleConnue && ::ftruncate(d.fd(), avant.st_size) == 0)
            ::fsync(d.fd());
        throw;
    }
    if (synchroniser)
        d.Synchroniser();
    d.Fermer();
    // Only a new file adds an entry to its folder. Without synchroniser neither is synced here,
    // and a later Synchroniser covers both.
    if (nouveau && synchroniser)
        SynchroniserDossier(chemin.parent_path());
}

void AccesFichier::Synchroniser(const fs::path& chemin)
{
    VerifierNoms(chemin);
    // Read access is enough for fsync, which also flushes data written earlier through other
    // descriptors.
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return;
        Echec("Synchronisation impossible de", chemin);
    }
    try
    {
        // This descriptor is a plain int with no destructor behind it, so whatever the seam
        // throws, it has to be closed here.
        Etape(EtapeFichier::Synchronisation, chemin);
    }
    catch (...)
    {
        ::close(fd);
        throw;
    }
    if (::fsync(fd) != 0)
    {
        int e = errno;
        ::close(fd);
        errno = e;
        Echec("Synchronisation impossible de", chemin);
    }
    ::close(fd);
    SynchroniserDossier(chemin.parent_path());
}

bool AccesFichier::Supprimer(const fs::path& chemin)
{
    VerifierNoms(chemin);
    struct stat infos{};
    // lstat looks at the link itself, so a link whose target is gone is still found and removed.
    if (::lstat(chemin.c_str(), &infos) != 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        Echec("Suppression impossible de", chemin);
    }
    Etape(EtapeFichier::Suppression, chemin);
    if (::unlink(chemin.c_str()) != 0)
    {
        // The file went away between the check and the unlink: same answer as if it had never been
        // there.
        if (errno == ENOENT)
            return false;
        Echec("Suppression impossible de", chemin);
    }
    SynchroniserDossier(chemin.parent_path());
    return true;
}

void AccesFichier::Renommer(const fs::path& ancien, const fs::path& nouveau)
{
    VerifierNoms(ancien);
    VerifierNoms(nouveau);
    Etape(EtapeFichier::Renommage, nouveau);
    if (::rename(ancien.c_str(), nouveau.c_str()) != 0)
        Echec("Renommage impossible de " + ancien.string() + " en", nouveau);
    // The target's folder goes first, so the new name is forced to disk before the old one's
    // removal. Within one folder a single sync covers both.
    SynchroniserDossier(nouveau.parent_path());
    if (ancien.parent_path() != nouveau.parent_path())
        SynchroniserDossier(ancien.parent_path());
}

bool AccesFichier::CreerDossier(const fs::path& dossier)
{
    VerifierNoms(dossier);
    struct stat infos{};
    if (::stat(dossier.c_str(), &infos) == 0 && S_ISDIR(infos.st_mode))
        return true;
    // The missing levels, outermost first; each new entry is synced in its parent so that a
    // power cut cannot lose the folder that a synced file was written into.
    std::vector<fs::path> manquants;
    // Climbs until a level exists. For "a/b/c" with only "a" present it gathers "a/b/c" then
    // "a/b", which are then created in reverse. A relative path ends on an empty parent, an
    // absolute one on the root, which is its own parent.
    for (fs::path p = dossier; !p.empty(); p = p.parent_path())
    {
        if (::stat(p.c_str(), &infos) == 0)
            break;
        manquants.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = manquants.rbegin(); it != manquants.rend(); ++it)
    {
        Etape(EtapeFichier::CreationDossier, *it);
        // EEXIST is accepted because another process may have just made the level, or because a
        // trailing slash lists the same folder twice. The check after the loop rejects a plain
        // file of that name.
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST)
            throw ErreurSauvegarde("Création impossible du dossier " + dossier.string() + " : " + std::strerror(errno));
        SynchroniserDossier(it->parent_path());
    }
    if (::stat(dossier.c_str(), &infos) != 0 || !S_ISDIR(infos.st_mode))
        throw ErreurSauvegarde("Création impossible du dossier " + dossier.string() + " : " +
                               std::strerror(ENOTDIR));
    return false;
}
