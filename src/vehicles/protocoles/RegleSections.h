#pragma once
#include "TypeRegleSections.h"

#include <optional>
#include <vector>

// The section counts a protocol allows: an inclusive range, or a list of fixed counts.
class RegleSections
{
public:
    RegleSections(int min, int max);
    explicit RegleSections(std::vector<int> valeursFixes);

    TypeRegleSections TypeRegle() const { return typeRegle_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    // The allowed counts of a fixed-values rule, in order; none for a range.
    const std::optional<std::vector<int>>& ValeursFixes() const { return valeursFixes_; }

    bool EstValide(int nbSections) const;

private:
    TypeRegleSections typeRegle_;
    int min_ = 0;
    int max_ = 0;
    std::optional<std::vector<int>> valeursFixes_;
};
