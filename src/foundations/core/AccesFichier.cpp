#include "AccesFichier.h"

#include "ErreurSauvegarde.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
[[noreturn]] void Echec(const std::string& quoi, const fs::path& chemin)
{
    throw ErreurSauvegarde(quoi + " " + chemin.string() + " : " + std::strerror(errno));
}

class Descripteur
{
public:
    Descripteur(const fs::path& chemin, int drapeaux, const char* quoi) : chemin_(chemin)
    {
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

    void EcrireA(std::uint64_t position, const std::uint8_t* octets, std::size_t taille)
    {
        while (taille > 0)
        {
            ssize_t n = ::pwrite(fd_, octets, taille, static_cast<off_t>(position));
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                Echec("Écriture impossible dans", chemin_);
            }
            octets += n;
            taille -= static_cast<std::size_t>(n);
            position += static_cast<std::uint64_t>(n);
        }
    }
    void Ecrire(const std::uint8_t* octets, std::size_t taille)
    {
        while (taille > 0)
        {
            ssize_t n = ::write(fd_, octets, taille);
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                Echec("Écriture impossible dans", chemin_);
            }
            octets += n;
            taille -= static_cast<std::size_t>(n);
        }
    }
    void Synchroniser()
    {
        if (::fsync(fd_) != 0)
            Echec("Synchronisation impossible de", chemin_);
    }
    void Fermer()
    {
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            Echec("Fermeture impossible de", chemin_);
    }
    int fd() const { return fd_; }

private:
    fs::path chemin_;
    int fd_ = -1;
};

void SynchroniserDossier(const fs::path& dossier)
{
    int fd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

std::optional<std::vector<std::uint8_t>> AccesFichier::LireTout(const fs::path& chemin)
{
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Echec("Lecture impossible de", chemin);
    }
    std::vector<std::uint8_t> octets;
    struct stat infos{};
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

void AccesFichier::EcrireAtomique(const fs::path& chemin, const std::vector<std::uint8_t>& octets)
{
    fs::path temporaire = chemin;
    temporaire += ".tmp";
    {
        Descripteur d(temporaire, O_WRONLY | O_CREAT | O_TRUNC, "Création impossible de");
        try
        {
            d.Ecrire(octets.data(), octets.size());
            d.Synchroniser();
            d.Fermer();
        }
        catch (const ErreurSauvegarde&)
        {
            ::unlink(temporaire.c_str()); // no half-written copy left beside the list
            throw;
        }
    }
    if (::rename(temporaire.c_str(), chemin.c_str()) != 0)
    {
        int e = errno;
        ::unlink(temporaire.c_str());
        errno = e;
        Echec("Remplacement impossible de", chemin);
    }
    SynchroniserDossier(chemin.parent_path());
}

void AccesFichier::EcrireA(const fs::path& chemin, std::uint64_t position, const std::uint8_t* octets,
                           std::size_t taille)
{
    Descripteur d(chemin, O_WRONLY, "Ouverture impossible de");
    d.EcrireA(position, octets, taille);
    d.Synchroniser();
    d.Fermer();
}

void AccesFichier::Tronquer(const fs::path& chemin, std::uint64_t taille)
{
    Descripteur d(chemin, O_WRONLY, "Ouverture impossible de");
    if (::ftruncate(d.fd(), static_cast<off_t>(taille)) != 0)
        Echec("Troncature impossible de", chemin);
    d.Synchroniser();
    d.Fermer();
}

void AccesFichier::Ajouter(const fs::path& chemin, const std::vector<std::uint8_t>& octets)
{
    bool nouveau = !fs::exists(chemin);
    Descripteur d(chemin, O_WRONLY | O_CREAT | O_APPEND, "Ouverture impossible de");
    struct stat avant{};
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
    d.Synchroniser();
    d.Fermer();
    if (nouveau)
        SynchroniserDossier(chemin.parent_path());
}

bool AccesFichier::CreerDossier(const fs::path& dossier)
{
    std::error_code ec;
    if (fs::is_directory(dossier, ec))
        return true;
    fs::create_directories(dossier, ec);
    if (ec)
        throw ErreurSauvegarde("Création impossible du dossier " + dossier.string() + " : " + ec.message());
    return false;
}
