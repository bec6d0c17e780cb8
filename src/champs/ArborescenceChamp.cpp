/*
 * Builds the folder paths of a field by joining names with slashes, each deeper path starting from
 * its parent's function, so a change to one level carries to those below. The builders check
 * nothing; NomValide is the separate test to apply to a name first.
 */
#include "ArborescenceChamp.h"

#include <algorithm>
#include <cctype>

std::string ArborescenceChamp::DossierChamp(const std::string& champ) { return std::string(DossierChamps) + "/" + champ; }

std::string ArborescenceChamp::DossierLimite(const std::string& champ)
{
    return DossierChamp(champ) + "/Limites/" + NomLimite;
}

std::string ArborescenceChamp::DossierLignesDroite(const std::string& champ) { return DossierChamp(champ) + "/Lignes/LignesDroite"; }

std::string ArborescenceChamp::DossierLignesCourbe(const std::string& champ) { return DossierChamp(champ) + "/Lignes/LignesCourbe"; }

std::string ArborescenceChamp::DossierTaches(const std::string& champ) { return DossierChamp(champ) + "/Taches"; }

std::string ArborescenceChamp::DossierTache(const std::string& champ, const std::string& tache)
{
    return DossierTaches(champ) + "/" + tache;
}

std::string ArborescenceChamp::DossierPeintures(const std::string& champ, const std::string& tache)
{
    return DossierTache(champ, tache) + "/Peintures";
}

bool ArborescenceChamp::NomValide(const std::string& nom)
{
    // Taking unsigned char matters: isspace is undefined for negative values, which bytes of
    // accented letters can be.
    const auto blanc = [](unsigned char c) { return std::isspace(c) != 0; };
    if (nom.empty() || std::all_of(nom.begin(), nom.end(), blanc))
        return false;
    // The explicit length 3 keeps the zero byte in the searched set; a plain literal would stop
    // before it.
    if (nom.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return false;
    // Refuses "." and "..", which would name the folder itself or its parent, while "a.b" passes.
    return !std::all_of(nom.begin(), nom.end(), [](char c) { return c == '.'; });
}
