#pragma once
#include "ImageRgba.h"

#include <optional>
#include <string>

// Reads a picture file (PNG or JPEG) into RGBA pixels, rows from the top.
class DecodeurPng
{
public:
    // None when the file is missing or does not decode.
    static std::optional<ImageRgba> Decoder(const std::string& chemin);
};
