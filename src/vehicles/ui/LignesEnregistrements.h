#pragma once
#include "Log.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

// Reloads a tab's list lines from the stored records (only when `remplir`), dropping a
// highlight or selection left past the end. A list that cannot be read is logged under
// `journal` and counts as empty. Returns the number of stored records.
template <class Record, class Ligne, class Charger>
int RechargerLignes(std::vector<Ligne>& lignes, int& surbrillance, int& active, bool remplir, const char* journal,
                    Charger charger)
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
    if (active >= static_cast<int>(lignes.size()))
        active = -1;
    return static_cast<int>(liste.size());
}
