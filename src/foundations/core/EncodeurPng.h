#pragma once
#include "ImageRgba.h"

#include <cstdint>
#include <vector>

// PNG encoding of an RGBA picture (8 bits per channel).
class EncodeurPng
{
public:
    // Throws ErreurSauvegarde for a picture without pixels or whose buffer does not match its size.
    static std::vector<std::uint8_t> Encoder(const ImageRgba& image);
};
