#pragma once
#include "ClipAudio.h"

// Makes press and engage sounds louder before they play.
class GestionSon
{
public:
    // Every press sound goes through this factor.
    static constexpr float MultiplicateurBoutons = 20.0f;

    // A new clip named after the source + "_amplified": each sample multiplied, then clipped to [-1, 1].
    static ClipAudio AmplifyClip(const ClipAudio& source, float multiplier);
};
