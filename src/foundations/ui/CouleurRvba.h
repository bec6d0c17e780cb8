#pragma once

// A colour as four components in [0, 1], as the colour-blending switch mixes them.
struct CouleurRvba
{
    double r = 1.0, v = 1.0, b = 1.0, a = 1.0;

    // off + (on − off) × k for each component, with k clamped to [0, 1].
    static CouleurRvba Melanger(const CouleurRvba& off, const CouleurRvba& on, double k)
    {
        k = k < 0.0 ? 0.0 : (k > 1.0 ? 1.0 : k);
        return {off.r + (on.r - off.r) * k, off.v + (on.v - off.v) * k, off.b + (on.b - off.b) * k,
                off.a + (on.a - off.a) * k};
    }
};
