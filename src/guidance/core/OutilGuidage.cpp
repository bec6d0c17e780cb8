#include "OutilGuidage.h"

#include <limits>

bool OutilGuidage::OutilActif() { return largeurTravail && largeurTravail().has_value(); }

double OutilGuidage::TailleOutils()
{
    if (!largeurTravail)
        return std::numeric_limits<double>::quiet_NaN();
    const std::optional<double> l = largeurTravail();
    return l ? *l : std::numeric_limits<double>::quiet_NaN();
}
