/*
 * Writes the tilt filter command with std::to_chars, which ignores the locale.
 */
#include "CommandesRecepteur.h"

#include <charconv>

namespace
{
std::string TexteInvariant(double v)
{
    // The shortest form of a double takes at most 24 characters, so the buffer is large enough.
    char tampon[32];
    auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    return std::string(tampon, r.ptr);
}
} // namespace

std::string CommandesRecepteur::TiltFilterEnable(double hauteurAntenne, double decalageAvantArriere,
                                                 double decalageGaucheDroite, double rayonDeRoue)
{
    std::string texte = "TILTFILTER ENABLE";
    // For 1.5, 0.2, -0.1 and -1 the numbers become " 1.5 0.2 -0.1 0": only the radius loses its
    // negative sign.
    for (double v : {hauteurAntenne, decalageAvantArriere, decalageGaucheDroite, rayonDeRoue < 0.0 ? 0.0 : rayonDeRoue})
        texte.append(" ").append(TexteInvariant(v));
    return texte.append("\r\n");
}
