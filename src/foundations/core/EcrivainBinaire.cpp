/*
 * Appends values to one growing byte vector by copying their in-memory form, which the assertion
 * below pins to little-endian. A caller that learns a count late can note the position, write a
 * placeholder and patch it afterwards.
 */
#include "EcrivainBinaire.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the stored forms are little-endian");

void EcrivainBinaire::EcrireOctets(const void* donnees, std::size_t taille)
{
    const auto* debut = static_cast<const std::uint8_t*>(donnees);
    octets_.insert(octets_.end(), debut, debut + taille);
}

void EcrivainBinaire::EcrireInt32(std::int32_t valeur) { EcrireOctets(&valeur, sizeof valeur); }
void EcrivainBinaire::EcrireDouble(double valeur) { EcrireOctets(&valeur, sizeof valeur); }
void EcrivainBinaire::EcrireFloat(float valeur) { EcrireOctets(&valeur, sizeof valeur); }

void EcrivainBinaire::EcrireTexte(std::string_view texte)
{
    // 300 goes out as 0xAC 0x02: the low seven bits with the continuation bit set, then the
    // remaining 2.
    auto longueur = static_cast<std::uint32_t>(texte.size());
    while (longueur >= 0x80)
    {
        octets_.push_back(static_cast<std::uint8_t>(longueur | 0x80));
        longueur >>= 7;
    }
    octets_.push_back(static_cast<std::uint8_t>(longueur));
    EcrireOctets(texte.data(), texte.size());
}

void EcrivainBinaire::RemplacerInt32(std::size_t position, std::int32_t valeur)
{
    std::memcpy(octets_.data() + position, &valeur, sizeof valeur);
}
