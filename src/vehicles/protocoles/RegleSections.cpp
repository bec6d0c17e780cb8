/*
 * Tests a section count against a range or a list of counts.
 */
#include "RegleSections.h"

#include <algorithm>

RegleSections::RegleSections(int min, int max) : typeRegle_(TypeRegleSections::MinMax), min_(min), max_(max) {}

RegleSections::RegleSections(std::vector<int> valeursFixes)
    : typeRegle_(TypeRegleSections::ValeursFixes), valeursFixes_(std::move(valeursFixes))
{
}

bool RegleSections::EstValide(int nbSections) const
{
    // The list {2, 6} refuses 4, while the range 1 to 9 accepts 1 and 9 themselves.
    if (typeRegle_ == TypeRegleSections::ValeursFixes && valeursFixes_)
        return std::find(valeursFixes_->begin(), valeursFixes_->end(), nbSections) != valeursFixes_->end();
    return min_ <= nbSections && nbSections <= max_;
}
