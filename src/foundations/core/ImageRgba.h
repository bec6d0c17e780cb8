#pragma once
#include <cstdint>
#include <vector>

// A picture as the save layer writes it: 8-bit red, green, blue, alpha per pixel, rows from the
// top of the picture down (Qt code passes a QImage converted to Format_RGBA8888, row by row).
struct ImageRgba
{
    int largeur = 0;
    int hauteur = 0;
    std::vector<std::uint8_t> pixels; // largeur * hauteur * 4 bytes

    bool Valide() const
    {
        return largeur > 0 && hauteur > 0 &&
               pixels.size() == static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur) * 4u;
    }
};
