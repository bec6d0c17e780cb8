/*
 * Builds a louder copy of a clip and leaves the source untouched.
 */
#include "GestionSon.h"

#include <algorithm>

ClipAudio GestionSon::AmplifyClip(const ClipAudio& source, float multiplier)
{
    ClipAudio clip;
    clip.nom = source.nom + "_amplified";
    clip.canaux = source.canaux;
    clip.frequence = source.frequence;
    clip.echantillons.reserve(source.echantillons.size());
    // At a factor of 20, a sample of 0.03 becomes 0.6, while 0.1 would reach 2.0 and is held at
    // 1.0.
    for (float e : source.echantillons)
        clip.echantillons.push_back(std::clamp(e * multiplier, -1.0f, 1.0f));
    return clip;
}
