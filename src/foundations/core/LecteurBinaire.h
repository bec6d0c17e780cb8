#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian binary reader over bytes it does not own (a whole file read into memory).
// A read past the end moves to the end and throws ErreurSauvegarde; every length is checked
// against the bytes left before anything is allocated.
class LecteurBinaire
{
public:
    LecteurBinaire(const std::uint8_t* donnees, std::size_t taille) : donnees_(donnees), taille_(taille) {}
    explicit LecteurBinaire(std::string_view octets)
        : donnees_(reinterpret_cast<const std::uint8_t*>(octets.data())), taille_(octets.size())
    {
    }

    std::int32_t LireInt32();
    double LireDouble();
    float LireFloat();
    // Any non-zero byte is true.
    bool LireBooleen();
    std::uint8_t LireOctet();
    // LEB128 byte count (at most 5 bytes, at most 2^31 - 1), then UTF-8 bytes; malformed
    // sequences become U+FFFD.
    std::string LireTexte();
    // The same text's raw bytes, valid until the buffer goes (field names, skipped entries).
    std::string_view LireTexteBrut();
    // Copies n bytes out; throws (after moving to the end) when fewer are left.
    void LireOctets(void* destination, std::size_t n);

    std::size_t Position() const { return position_; }
    std::size_t Longueur() const { return taille_; }
    std::size_t Restant() const { return taille_ - position_; }
    bool Fin() const { return position_ >= taille_; }
    void Positionner(std::size_t position) { position_ = position < taille_ ? position : taille_; }

    // Set by the record reader when the bytes did not match the record type exactly (an entry
    // it does not know, a value it could not read, an early end): where records end after that
    // is a guess.
    void SignalerAnomalie() { anomalie_ = true; }
    bool Anomalie() const { return anomalie_; }

private:
    const std::uint8_t* Prendre(std::size_t n);

    const std::uint8_t* donnees_;
    std::size_t taille_;
    std::size_t position_ = 0;
    bool anomalie_ = false;
};
