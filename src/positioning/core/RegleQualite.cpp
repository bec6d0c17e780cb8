/*
 * Reduces qualities, sources and battery levels to the small numbers that choose an icon, using
 * fixed tables without state.
 */
#include "RegleQualite.h"

int RegleQualite::Classe(int q, int modeSerie)
{
    switch (q)
    {
    case 1:
        return 1;
    case 2:
        return modeSerie == 0 ? 0 : 1;
    case 4:
        return 0;
    case 5:
        return 1;
    default:
        return -1;
    }
}

int RegleQualite::ValeurIcone(int source, int classeQualite, int statutLocalisation)
{
    switch (source)
    {
    case 0:
        return 0;
    case 1:
    case 2:
        return classeQualite;
    case 3:
        return statutLocalisation == 2 ? 0 : statutLocalisation == 1 ? 1 : -1;
    default:
        return -1;
    }
}

int RegleQualite::SpriteBatterie(int niveau, int statut)
{
    // Tested before the levels, so status 1 at level 10 gives 3, not 0; without status 1, level
    // 100 still gives 2.
    if (statut == 1 || niveau > 100)
        return 3;
    if (niveau >= 70)
        return 2;
    if (niveau >= 30)
        return 1;
    return 0;
}
