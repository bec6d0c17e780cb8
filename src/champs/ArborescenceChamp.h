#pragma once
#include <string>

// Folders and record names of a field under the save root (folder arguments of the list-file
// operations). F is a field's name, T a task's name; both must be plain names.
class ArborescenceChamp
{
public:
    ArborescenceChamp() = delete;

    static constexpr const char* DossierChamps = "Champs";
    // The last used field: Champs/ChampParam_SauvegardeDernierChamp.bin.
    static constexpr const char* NomDernierChamp = "ChampParam";
    static constexpr const char* NomLimite = "Limite_du_Champ";
    static constexpr const char* NomTacheParam = "TacheParam";
    static constexpr const char* NomPeinturesTemp = "PeinturesTemp";
    static constexpr const char* NomAnciennePeinturesTemp = "AnciennePeinturesTemp";

    // Champs/F: holds F_Champ.bin (list "F" of Champ, its first record is the field).
    static std::string DossierChamp(const std::string& champ);
    // Champs/F/Limites/Limite_du_Champ: the boundary record and its picture.
    static std::string DossierLimite(const std::string& champ);
    static std::string DossierLignesDroite(const std::string& champ);
    static std::string DossierLignesCourbe(const std::string& champ);
    // Champs/F/Taches: the task folders, the active task's copy and the live coverage journal.
    static std::string DossierTaches(const std::string& champ);
    static std::string DossierTache(const std::string& champ, const std::string& tache);
    static std::string DossierPeintures(const std::string& champ, const std::string& tache);

    // A name usable as one folder or file name under the save root: not empty nor only
    // white space, no separator, not only dots.
    static bool NomValide(const std::string& nom);
};
