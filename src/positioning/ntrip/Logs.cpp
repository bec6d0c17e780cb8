/*
 * Appends time-stamped records to a binary log and turns such a log into a text file. Ecrire()
 * formats and encodes a message, then appends it while holding the semaphore, which belongs to the
 * object, so writers must share one instance to be kept in turn. ExporterEnTexte() takes its own
 * path, decodes that file whole and replaces the target. Failures in both end as warnings in the
 * general log.
 */
#include "Logs.h"

#include "CodecJournalNtrip.h"
#include "Log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

Logs::Logs(const std::string& dossier, const std::string& nomFichier)
{
    std::error_code erreur;
    fs::create_directories(dossier, erreur);
    // Construction goes on without the folder; each later write then fails at open and is logged
    // there.
    if (erreur)
        Log::Avertissement("[Ntrip] Dossier du journal impossible à créer : " + erreur.message());
    _cheminFichier = (fs::path(dossier) / nomFichier).string();
}

void Logs::Ecrire(const std::string& message)
{
    // Taken outside the try and released after the catch, so a failed write still lets the next
    // writer in.
    _semaphore.acquire();
    try
    {
        const std::string octets = CodecJournalNtrip::Encoder(CodecJournalNtrip::FormaterLigne(std::time(nullptr), message));
        // One write of the whole record: a reader never sees a count without its text.
        const int fd = ::open(_cheminFichier.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error(std::strerror(errno));
        std::size_t ecrits = 0;
        // A write may be partial: the loop resumes after the bytes already taken, and repeats a
        // call interrupted by a signal.
        while (ecrits < octets.size())
        {
            const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
            {
                // Saved before close(), which may itself change errno.
                const std::string raison = std::strerror(errno);
                ::close(fd);
                throw std::runtime_error(raison);
            }
            ecrits += static_cast<std::size_t>(n);
        }
        if (::close(fd) != 0)
            throw std::runtime_error(std::strerror(errno));
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("Erreur BinaryLogger.Ecrire : ") + e.what());
    }
    _semaphore.release();
}

void Logs::ExporterEnTexte(const std::string& cheminFichierTxt, const std::string& cheminDuLogAExporter)
{
    try
    {
        std::vector<std::string> textes;
        // A missing log is not an error: the list stays empty and an export without texts is
        // written.
        if (fs::exists(cheminDuLogAExporter))
        {
            std::ifstream entree(cheminDuLogAExporter, std::ios::binary);
            if (!entree)
                throw std::runtime_error("impossible d'ouvrir " + cheminDuLogAExporter);
            const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
            if (entree.bad())
                throw std::runtime_error("lecture impossible de " + cheminDuLogAExporter);
            auto lecture = CodecJournalNtrip::Decoder(contenu);
            // A damaged log stops the export, even though the texts decoded before the damage are
            // available in the result.
            if (lecture.erreur)
                throw std::runtime_error(lecture.message);
            textes = std::move(lecture.textes);
        }
        const std::string texte = CodecJournalNtrip::Exporter(textes);
        // Written beside and renamed over, so a failed write keeps the earlier export.
        const std::string temporaire = cheminFichierTxt + ".tmp";
        {
            std::ofstream sortie(temporaire, std::ios::binary | std::ios::trunc);
            if (!sortie)
                throw std::runtime_error("impossible d'écrire " + cheminFichierTxt);
            sortie.write(texte.data(), static_cast<std::streamsize>(texte.size()));
            // Closed by hand because buffered data may fail only when flushed; the test below
            // would miss an error raised in the destructor.
            sortie.close();
            if (!sortie)
                throw std::runtime_error("impossible d'écrire " + cheminFichierTxt);
        }
        fs::rename(temporaire, cheminFichierTxt);
        Log::Info("Logs exportés vers " + cheminFichierTxt);
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("Erreur lors de l'export des logs en texte : ") + e.what());
    }
}
