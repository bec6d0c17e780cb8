#pragma once
#include <string>
#include <string_view>

// Files that hold a password: created readable and writable by their owner only.
class FichierProprietaire
{
public:
    // Whole-file replace through a temporary file (mode 0600 from creation) and a rename.
    static bool Ecrire(const std::string& chemin, std::string_view contenu);
    // Makes an existing file 0600; true when it exists and now is.
    static bool Restreindre(const std::string& chemin);
    // Creates an empty 0600 file when it is missing, so later writes keep that mode.
    static bool Preparer(const std::string& chemin);
};
