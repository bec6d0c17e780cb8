#include "EncodeurPng.h"

#include "ErreurSauvegarde.h"

#include <zlib.h>

namespace
{
void AjouterGrosBout(std::vector<std::uint8_t>& o, std::uint32_t v)
{
    o.push_back(static_cast<std::uint8_t>(v >> 24));
    o.push_back(static_cast<std::uint8_t>(v >> 16));
    o.push_back(static_cast<std::uint8_t>(v >> 8));
    o.push_back(static_cast<std::uint8_t>(v));
}

// Length, type, data, then the CRC of type and data.
void AjouterBloc(std::vector<std::uint8_t>& o, const char type[4], const std::vector<std::uint8_t>& donnees)
{
    AjouterGrosBout(o, static_cast<std::uint32_t>(donnees.size()));
    std::size_t debutType = o.size();
    o.insert(o.end(), type, type + 4);
    o.insert(o.end(), donnees.begin(), donnees.end());
    uLong crc = crc32(0L, o.data() + debutType, static_cast<uInt>(o.size() - debutType));
    AjouterGrosBout(o, static_cast<std::uint32_t>(crc));
}
} // namespace

std::vector<std::uint8_t> EncodeurPng::Encoder(const ImageRgba& image)
{
    if (!image.Valide())
        throw ErreurSauvegarde("Image invalide : " + std::to_string(image.largeur) + " x " +
                               std::to_string(image.hauteur) + ", " + std::to_string(image.pixels.size()) + " octets");
    const std::size_t ligne = static_cast<std::size_t>(image.largeur) * 4u;
    // Each row starts with its filter type: "Up" (the row above subtracted) suits flat pictures.
    std::vector<std::uint8_t> brut;
    brut.reserve((ligne + 1) * static_cast<std::size_t>(image.hauteur));
    for (int y = 0; y < image.hauteur; ++y)
    {
        const std::uint8_t* courante = image.pixels.data() + static_cast<std::size_t>(y) * ligne;
        brut.push_back(y == 0 ? 0 : 2);
        if (y == 0)
            brut.insert(brut.end(), courante, courante + ligne);
        else
            for (std::size_t i = 0; i < ligne; ++i)
                brut.push_back(static_cast<std::uint8_t>(courante[i] - courante[i - ligne]));
    }
    uLongf taille = compressBound(static_cast<uLong>(brut.size()));
    std::vector<std::uint8_t> compresse(taille);
    if (compress2(compresse.data(), &taille, brut.data(), static_cast<uLong>(brut.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ErreurSauvegarde("Compression PNG impossible");
    compresse.resize(taille);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> entete;
    AjouterGrosBout(entete, static_cast<std::uint32_t>(image.largeur));
    AjouterGrosBout(entete, static_cast<std::uint32_t>(image.hauteur));
    entete.insert(entete.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    AjouterBloc(png, "IHDR", entete);
    AjouterBloc(png, "IDAT", compresse);
    AjouterBloc(png, "IEND", {});
    return png;
}
