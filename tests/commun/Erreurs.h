#pragma once
#include <algorithm>
#include <cmath>

namespace banc
{
// Squared errors of a stretch, for its RMS and its largest.
struct Erreurs
{
    double somme = 0.0, max = 0.0;
    int n = 0;
    void Ajouter(double e)
    {
        somme += e * e;
        max = std::max(max, std::fabs(e));
        ++n;
    }
    double Rms() const { return n ? std::sqrt(somme / n) : 0.0; }
};
} // namespace banc
