#pragma once
#include "MeshCouverture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Folding the coverage journal into the mesh list so that a power cut at any step, followed by
// a reopening, counts every mesh exactly once. Before the list is rewritten the journal is
// renamed aside, under a name that carries the list file's size before the fold
// ("<journal>Pli<size>-<n>_Mesh.bin"); once the list is written the asides are removed. At the
// reopening an aside whose size still matches the list was not folded yet and is read before
// the journal; one whose size no longer matches is already in the list and is dropped.
class PliageJournal
{
public:
    // Replaces the list by `meshes` (empty meshes left out; they hold the journal's mesh) and
    // removes the journal. Errors are thrown; the journal then keeps its name when it can.
    static void Plier(const std::string& dossier, const std::string& nomListe, const std::string& nomJournal,
                      const std::vector<MeshCouverture>& meshes);
    // The mesh not yet in the list: the asides not folded, then the journal, joined with their
    // indices as stored. Asides already folded are removed. sommetsDesAsides, when given, gets
    // the number of its vertices that come from asides (those before the journal's own).
    static MeshCouverture LireNonPlie(const std::string& dossier, const std::string& nomListe,
                                      const std::string& nomJournal, std::size_t* sommetsDesAsides = nullptr);
    // Removes the journal and every aside of it.
    static void Supprimer(const std::string& dossier, const std::string& nomJournal);

    struct Aside
    {
        std::filesystem::path chemin;
        std::uint64_t tailleListe;
        int numero;
    };
    // The asides of a journal, in the order they were set aside.
    static std::vector<Aside> Asides(const std::string& dossier, const std::string& nomJournal);
};
