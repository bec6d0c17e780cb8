#pragma once
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// A folder of this process's own for a locale it builds: a fixed name would be shared, and
// removed, by a parallel run of the same test.
inline std::filesystem::path DossierLocaleVirgule()
{
    std::string modele = (std::filesystem::temp_directory_path() / "tarnis_locale_fr_XXXXXX").string();
    if (!mkdtemp(modele.data()))
        return {};
    return modele;
}

// A decimal-comma locale for this process: the system's, or one built into the folder.
inline bool LocaleAVirgule(const std::filesystem::path& dossier)
{
    if (std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        return true;
    if (dossier.empty())
        return false;
    std::filesystem::create_directories(dossier);
    const std::string commande = "localedef -i fr_FR -f UTF-8 '" + (dossier / "fr_FR.UTF-8").string() + "' > /dev/null 2>&1";
    if (std::system(commande.c_str()) != 0 && !std::filesystem::exists(dossier / "fr_FR.UTF-8"))
        return false;
    setenv("LOCPATH", dossier.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
}
