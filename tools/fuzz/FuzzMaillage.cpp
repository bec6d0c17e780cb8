// Coverage files: a mesh list and a journal of any bytes load without error beyond the save
// layer's own, and never give a triangle naming a missing vertex.
#include "DossierApplication.h"
#include "Log.h"
#include "SauvegardesBinaire.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
void Verifier(const std::vector<Vector3>& sommets, const std::vector<std::int32_t>& indices)
{
    if (indices.size() % 3 != 0)
        std::abort();
    for (std::int32_t i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= sommets.size())
            std::abort();
}

const std::filesystem::path& Dossier()
{
    static const std::filesystem::path d = [] {
        auto d = std::filesystem::temp_directory_path() / ("tarnis_fuzz_maillage_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        DossierApplication::Definir(d.string());
        Log::Silencieux(true);
        auto taches = std::filesystem::path(SauvegardesBinaire::DossierSauvegardes()) / "Taches";
        std::filesystem::create_directories(taches);
        return taches;
    }();
    return d;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::vector<std::uint8_t> octets(donnees, donnees + taille);
    std::vector<Vector3> sommets;
    std::vector<std::int32_t> indices;
    SauvegardesBinaire::LireJournal(octets, sommets, indices);
    Verifier(sommets, indices);

    const auto& d = Dossier();
    std::ofstream(d / "Liste_Mesh.bin", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    try
    {
        for (const Maillage& m : SauvegardesBinaire::LoadMeshes(d.string(), "Liste"))
            Verifier(m.sommets, m.indices);
    }
    catch (const ErreurSauvegarde&)
    {
    }
    // An append after whatever the journal holds reads back at once: a torn last chunk does not
    // hide it.
    std::ofstream(d / "Journal_Mesh.bin", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    SauvegardesBinaire::LoadMeshFromBinary(d.string(), "Journal", sommets, indices);
    const std::size_t avant = sommets.size();
    const auto n = static_cast<std::int32_t>(avant);
    SauvegardesBinaire::AppendNewVerticesAndIndices((d / "Journal").string(), {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
                                                    {n, n + 1, n + 2}, false);
    SauvegardesBinaire::LoadMeshFromBinary(d.string(), "Journal", sommets, indices);
    Verifier(sommets, indices);
    // (Its triangle itself may pair up with stray indices of a damaged earlier chunk.)
    if (sommets.size() != avant + 3)
        std::abort();
    return 0;
}
