#pragma once
#include <string_view>

// What the antenna tilt calibration needs: the fix quality that the serial correction mode
// calls for, exactly.
class RegleCalibration
{
public:
    RegleCalibration() = delete;

    static constexpr std::string_view TexteModeInconnu = "Mode inconnu. Impossible de calibrer l'antenne.";

    // Required quality of a mode (0 EGNOS, 1 RTK, 2 PPP); -1 for a mode that can never calibrate.
    static int QualiteRequise(int modeSerie);
    static bool Remplie(int modeSerie, int qualite);
    // Alert text when the requirement is not met.
    static std::string_view TexteRefus(int modeSerie);
};
