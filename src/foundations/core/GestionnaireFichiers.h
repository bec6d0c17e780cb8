#pragma once
#include <string>
#include <string_view>

// Folder and file utilities of the save tree. Folder deletion and renaming log their failures
// and report nothing; file renaming throws ErreurSauvegarde. Nothing outside the save root is
// touched: such a path is refused with a log line.
class GestionnaireFichiers
{
public:
    static std::string DossierSauvegardes();

    // Creates the folder (a full path under the root, or relative to it) with its parents.
    static void CreerDossier(std::string_view chemin);
    // Deletes <root>/<dossier> with everything inside.
    static void SupprimerDossier(std::string_view dossier);
    // Moves <root>/<ancienNom> to <root>/<nouveauNom> when the first exists and the second does not.
    static void RenommerDossier(std::string_view ancienNom, std::string_view nouveauNom);
    // Moves a file (paths relative to the root); true when the old file existed. An existing
    // target is an error.
    static bool RenommerFichier(std::string_view ancienNom, std::string_view nouveauNom);
};
