#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Little-endian binary writer into a memory buffer; the save layer writes the buffer out whole.
class EcrivainBinaire
{
public:
    void EcrireInt32(std::int32_t valeur);
    void EcrireDouble(double valeur);
    void EcrireFloat(float valeur);
    void EcrireBooleen(bool valeur) { octets_.push_back(valeur ? 1 : 0); }
    // Byte count as unsigned LEB128, then the UTF-8 bytes, no terminator.
    void EcrireTexte(std::string_view texte);
    void EcrireOctets(const void* donnees, std::size_t taille);
    // Overwrites 4 bytes already written (a count known only afterwards).
    void RemplacerInt32(std::size_t position, std::int32_t valeur);

    std::size_t Position() const { return octets_.size(); }
    const std::vector<std::uint8_t>& Octets() const { return octets_; }
    std::vector<std::uint8_t>& Octets() { return octets_; }
    void Vider() { octets_.clear(); }

private:
    std::vector<std::uint8_t> octets_;
};
