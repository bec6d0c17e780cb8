#pragma once
#include <semaphore>
#include <string>

// The NTRIP event log: an append-only file of time-stamped text records, written from the
// main thread and from workers at once, with an export to a plain text file.
class Logs
{
public:
    Logs(const std::string& dossier, const std::string& nomFichier);

    // Appends "[yyyy-MM-dd HH:mm:ss] message"; any thread; never throws.
    void Ecrire(const std::string& message);
    // Texts of the log at cheminDuLogAExporter into cheminFichierTxt; never throws.
    void ExporterEnTexte(const std::string& cheminFichierTxt, const std::string& cheminDuLogAExporter);

    const std::string& Chemin() const { return _cheminFichier; }

private:
    std::string _cheminFichier;
    std::binary_semaphore _semaphore{1};
};
