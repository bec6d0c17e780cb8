/*
 * Reads typed values from a byte range through one cursor. Every read ends up in Prendre, which
 * checks what is left, advances and returns a pointer into the caller's buffer.
 */
#include "LecteurBinaire.h"

#include "ErreurSauvegarde.h"
#include "TexteUtf8.h"

#include <cstring>

const std::uint8_t* LecteurBinaire::Prendre(std::size_t n)
{
    // position_ never exceeds taille_, so this subtraction cannot wrap, whereas position_ + n
    // could for a huge n.
    if (n > taille_ - position_)
    {
        position_ = taille_;
        throw ErreurSauvegarde("Fin du flux : " + std::to_string(n) + " octets demandés");
    }
    const std::uint8_t* p = donnees_ + position_;
    position_ += n;
    return p;
}

void LecteurBinaire::LireOctets(void* destination, std::size_t n)
{
    const std::uint8_t* p = Prendre(n);
    if (n > 0)
        std::memcpy(destination, p, n);
}

std::uint8_t LecteurBinaire::LireOctet() { return *Prendre(1); }

std::int32_t LecteurBinaire::LireInt32()
{
    std::int32_t v;
    // Copying rather than casting the pointer lets the value start at an unaligned address.
    std::memcpy(&v, Prendre(sizeof v), sizeof v);
    return v;
}

double LecteurBinaire::LireDouble()
{
    double v;
    std::memcpy(&v, Prendre(sizeof v), sizeof v);
    return v;
}

float LecteurBinaire::LireFloat()
{
    float v;
    std::memcpy(&v, Prendre(sizeof v), sizeof v);
    return v;
}

bool LecteurBinaire::LireBooleen() { return LireOctet() != 0; }

std::string LecteurBinaire::LireTexte() { return TexteUtf8::Assainir(LireTexteBrut()); }

std::string_view LecteurBinaire::LireTexteBrut()
{
    std::uint32_t longueur = 0;
    for (int decalage = 0;; decalage += 7)
    {
        std::uint8_t o = LireOctet();
        if (decalage == 28)
        {
            // The fifth byte holds the last 4 bits only.
            if (o > 0x0F)
                throw ErreurSauvegarde("Longueur de texte mal formée");
            longueur |= static_cast<std::uint32_t>(o) << 28;
            break;
        }
        // Seven bits per byte, lowest first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        longueur |= static_cast<std::uint32_t>(o & 0x7F) << decalage;
        if ((o & 0x80) == 0)
            break;
    }
    // Five bytes can carry a full 32 bits, as FF FF FF FF 0F does, so the upper half of that range
    // is refused here.
    if (longueur > 0x7FFFFFFFu)
        throw ErreurSauvegarde("Longueur de texte négative");
    const std::uint8_t* p = Prendre(longueur);
    return std::string_view(reinterpret_cast<const char*>(p), longueur);
}
