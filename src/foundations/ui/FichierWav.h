#pragma once
#include "ClipAudio.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// RIFF WAVE with 16-bit PCM samples, the format of the packaged sounds.
class FichierWav
{
public:
    // The clip, or none when the bytes are not 16-bit PCM WAVE (every size is checked first).
    static std::optional<ClipAudio> Lire(std::string_view octets, const std::string& nom);
    static std::vector<std::uint8_t> Ecrire(const ClipAudio& clip);
};
