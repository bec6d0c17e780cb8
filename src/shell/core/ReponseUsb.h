#pragma once
#include <optional>
#include <string>
#include <vector>

// The USB-stick panel's rules: the search answer's error codes and the install result texts.
class ReponseUsb
{
public:
    // The alert for an answer whose first name is an error code ("-1", "-2", empty); none when
    // the answer lists files (or is empty: nothing is shown).
    static std::optional<std::string> AlerteRecherche(const std::vector<std::string>& noms);
    // The alert after an install call; none for 0 (the installer runs).
    static std::optional<std::string> AlerteInstallation(int resultat);
    static constexpr const char* AlerteSansNom = "Erreur : Le nom du fichier est introuvable (null)";
    static constexpr const char* AlerteAucuneApplication = "Aucune application trouvée sur la clé USB";
};
