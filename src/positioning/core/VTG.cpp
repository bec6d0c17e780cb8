/*
 * Copies the fields of a sentence into static storage, so that views from GetValeur hold until the
 * next Definir or Reinitialiser.
 */
#include "VTG.h"

void VTG::Definir(std::span<const std::string_view> champs)
{
    vtg.resize(champs.size());
    for (std::size_t i = 0; i < champs.size(); ++i)
        vtg[i].assign(champs[i]);
}

std::string_view VTG::GetValeur(std::size_t index)
{
    if (index >= vtg.size())
        return {};
    return vtg[index];
}

void VTG::Reinitialiser()
{
    vtg.clear();
    vtgComplete.clear();
}
