#pragma once
#include <cstddef>
#include <functional>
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

    // Reads a "key=value" settings file that may hold a secret: a file readable by others is made
    // 0600 first; blank lines and '#' comments are skipped; keys and values are trimmed. `reglage`
    // gets each (key, value, line number) and answers whether it knows the key; the lines without '=' and the
    // unknown keys are logged under `tag` and ignored. True when the file is missing or read;
    // false (logged) when it is larger than `tailleMax` or cannot be read.
    static bool LireReglages(const std::string& chemin, std::string_view tag, std::size_t tailleMax,
                             const std::function<bool(std::string_view cle, const std::string& valeur, int ligne)>& reglage);
    // The text without its surrounding spaces, tabs and carriage returns.
    static std::string_view Rogner(std::string_view v);
};
