#include "FichierProprietaire.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FichierProprietaire::Ecrire(const std::string& chemin, std::string_view contenu)
{
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path(), e);
    const std::string temporaire = chemin + ".tmp";
    ::unlink(temporaire.c_str());
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t ecrits = 0;
    while (ok && ecrits < contenu.size())
    {
        const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            ecrits += static_cast<std::size_t>(n);
    }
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
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}
