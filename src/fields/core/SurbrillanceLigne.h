#pragma once
#include <cstddef>
#include <vector>

// A list page shows one highlighted row at a time: highlighting one clears the others.
template <class Ligne> void SurlignerLigne(std::vector<Ligne>& lignes, Ligne& choisie)
{
    for (auto& autre : lignes)
        autre.surbrillance = false;
    choisie.surbrillance = true;
}

// The row pressed, highlighted; null for an index outside the list.
template <class Ligne> Ligne* SurlignerLigne(std::vector<Ligne>& lignes, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= lignes.size())
        return nullptr;
    auto& ligne = lignes[static_cast<std::size_t>(index)];
    SurlignerLigne(lignes, ligne);
    return &ligne;
}
