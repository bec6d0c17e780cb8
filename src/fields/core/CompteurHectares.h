#pragma once
#include "CalculHectare.h"

#include <optional>

// Counts the worked area while sections are on, at most once a second, into Info.hectare.
// Each count covers the time really elapsed since the previous one, so slow frames lose no area.
class CompteurHectares
{
public:
    CompteurHectares();
    ~CompteurHectares();

    // Start on the vehicle object: a counter at 0, counted on every frame.
    void Demarrer();
    // Replaces the accumulator by a new one starting at `hectare`.
    void InitCompteurHectare(double hectare);
    // The per-frame test.
    void CompterHectare();

    const std::optional<CalculHectare>& Calcul() const { return calculHectare_; }

private:
    std::optional<CalculHectare> calculHectare_;
    double timerHectare_ = 0.0;
    int rappel_ = 0;
};
