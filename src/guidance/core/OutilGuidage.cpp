/*
 * Reads the implement afresh on each call, NaN marking none.
 */
#include "OutilGuidage.h"

#include <limits>

double OutilGuidage::TailleOutils()
{
    const Outil* outil = Actif();
    return outil ? outil->largeurTravail : std::numeric_limits<double>::quiet_NaN();
}
