// List files: any bytes load or give the save layer's own error; and an append to whatever
// loaded reads back as the last record, the earlier ones unchanged.
#include "DossierApplication.h"
#include "EnregistrementFuzz.h"
#include "Log.h"
#include "SauvegardesBinaireGenerique.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using G = SauvegardesBinaireGenerique;

std::vector<std::uint8_t> Octets(const EnregistrementFuzz& e)
{
    EcrivainBinaire w;
    BinarySerializer::WriteObject(w, e);
    return w.Octets();
}

const std::filesystem::path& Fichier()
{
    static const std::filesystem::path dossier = [] {
        auto d = std::filesystem::temp_directory_path() / ("tarnis_fuzz_liste_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        DossierApplication::Definir(d.string());
        Log::Silencieux(true);
        return d;
    }();
    static const std::filesystem::path f = dossier / "Sauvegardes" / "Liste" / "L_EnregistrementFuzz.bin";
    return f;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const auto& f = Fichier();
    std::filesystem::create_directories(f.parent_path());
    std::ofstream(f, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(donnees),
                                                               static_cast<std::streamsize>(taille));
    std::vector<EnregistrementFuzz> avant;
    try
    {
        avant = G::ChargerListe<EnregistrementFuzz>("Liste", "L");
    }
    catch (const ErreurSauvegarde&)
    {
        return 0;
    }
    EnregistrementFuzz nouveau;
    nouveau.nom = "ajouté";
    nouveau.entier = 42;
    nouveau.sections.resize(2);
    try
    {
        G::SauvegardeObjet(nouveau, "Liste", "L");
    }
    catch (const ErreurSauvegarde&)
    {
        return 0;
    }
    const auto apres = G::ChargerListe<EnregistrementFuzz>("Liste", "L");
    if (apres.empty() || Octets(apres.back()) != Octets(nouveau))
        std::abort();
    // A file whose count was 0 or negative loads as empty and becomes a one-record list.
    if (apres.size() != avant.size() + 1)
        std::abort();
    for (std::size_t i = 0; i < avant.size(); ++i)
        if (Octets(apres[i]) != Octets(avant[i]))
            std::abort();
    return 0;
}
