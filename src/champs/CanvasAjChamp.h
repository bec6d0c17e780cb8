#pragma once
#include <memory>
#include <string>

class Champ;

// Saving a field record under Champs/<nom>/<nom>_Champ.bin.
class CanvasAjChamp
{
public:
    CanvasAjChamp() = delete;

    static constexpr const char* TexteChampExistant =
        "Un champ du même nom est déjà créé.\r\nRenommez ce champ ou supprimez l'ancien avant d'en créer un nouveau.";

    // modifier false: creates the field (refused with an alert when its folder exists).
    // modifier true: renames the folder from ancienNom to champ->nom first, then rewrites the
    // record; refused when another field already has the new name. A name that is not a plain
    // folder name is refused. True when the record was written. I/O errors of the save go to
    // the caller.
    static bool SauvegardeModifChamp(const std::shared_ptr<Champ>& champ, const std::string& ancienNom, bool modifier);
};
