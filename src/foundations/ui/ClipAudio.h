#pragma once
#include <string>
#include <vector>

// A sound clip in memory: interleaved samples in [-1, 1].
struct ClipAudio
{
    std::string nom;
    std::vector<float> echantillons; // echantillonsParCanal() * canaux values
    int canaux = 1;
    int frequence = 22050; // Hz

    std::size_t EchantillonsParCanal() const { return canaux > 0 ? echantillons.size() / canaux : 0; }
};
