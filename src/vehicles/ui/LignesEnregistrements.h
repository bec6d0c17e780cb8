#pragma once
#include "Log.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

// Reloads a tab's list lines from the stored records (only when `remplir`), dropping a
// highlight left past the end. A list that cannot be read is logged under `journal` and counts
// as empty. Returns the number of stored records.
template <class Record, class Ligne, class Charger>
int RechargerLignes(std::vector<Ligne>& lignes, int& surbrillance, bool remplir, const char* journal, Charger charger)
{
    lignes.clear();
    std::vector<Record> liste;
    try
    {
        liste = charger();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string(journal) + " Lecture de la liste impossible : " + e.what());
    }
    if (remplir)
        for (std::size_t i = 0; i < liste.size(); ++i)
            lignes.push_back({std::make_shared<Record>(std::move(liste[i])), static_cast<int>(i)});
    if (surbrillance >= static_cast<int>(lignes.size()))
        surbrillance = -1;
    return static_cast<int>(liste.size());
}

// Deletes stored record `index` in one rewrite, every index its position after it. The active
// record and the saved copy that designates it at start-up follow, or go with the deleted one.
template <class Record>
bool SupprimerEnregistrement(int index, std::shared_ptr<Record>& actif, int Record::*indexDe)
{
    std::vector<Record> liste = SauvegardesBinaireGenerique::ChargerListe<Record>(Record::Dossier, Record::NomListe);
    if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
        return false;
    liste.erase(liste.begin() + index);
    for (std::size_t i = 0; i < liste.size(); ++i)
        liste[i].*indexDe = static_cast<int>(i);
    SauvegardesBinaireGenerique::SauvegardeListe(liste, Record::Dossier, Record::NomListe);

    auto copie = SauvegardesBinaireGenerique::ChargerObjet<Record>(Record::Dossier, Record::NomParam);
    const int indexCopie = actif ? (*actif).*indexDe : copie ? (*copie).*indexDe : -1;
    if (actif && (*actif).*indexDe == index)
        actif.reset();
    else if (actif && (*actif).*indexDe > index)
        --((*actif).*indexDe);
    if (indexCopie == index)
        SauvegardesBinaire::SupprimerFichier(
            Record::Dossier, std::string(Record::NomParam) + "_" + BinarySerializer::GetPublicFields<Record>().Nom() + ".bin");
    else if (indexCopie > index && copie)
    {
        Record nouvelle = actif ? *actif : *copie;
        nouvelle.*indexDe = indexCopie - 1;
        SauvegardesBinaireGenerique::SauvegardeObjet(nouvelle, Record::Dossier, Record::NomParam, true);
    }
    return true;
}
