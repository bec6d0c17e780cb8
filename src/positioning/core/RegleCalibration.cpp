/*
 * Ties each serial mode to the one fix quality that allows calibration, and to the refusal text
 * shown otherwise.
 */
#include "RegleCalibration.h"

int RegleCalibration::QualiteRequise(int modeSerie)
{
    switch (modeSerie)
    {
    case 0:
        return 2;
    case 1:
        return 4;
    case 2:
        return 15;
    default:
        return -1;
    }
}

bool RegleCalibration::Remplie(int modeSerie, int qualite)
{
    const int requise = QualiteRequise(modeSerie);
    // The sign test matters for an unknown mode: its -1 would otherwise be met by a quality of -1.
    return requise >= 0 && qualite == requise;
}

std::string_view RegleCalibration::TexteRefus(int modeSerie)
{
    switch (modeSerie)
    {
    case 0:
        return "Vous devez être en dGPS pour calibrer l'antenne.";
    case 1:
        return "Vous devez être en RTK pour calibrer l'antenne.";
    case 2:
        return "Vous devez être en WAAS (15) pour calibrer l'antenne.";
    default:
        return TexteModeInconnu;
    }
}
