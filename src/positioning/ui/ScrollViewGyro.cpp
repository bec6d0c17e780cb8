/*
 * Formats the gyroscope readings as text lines. The constructor registers a frame callback that
 * adds up frame time while the view is active and calls UpdateUIText once Intervalle is reached.
 * Activer also refreshes at once, so the texts are current as soon as the view is shown.
 */
#include "ScrollViewGyro.h"

#include "BoucleFrame.h"
#include "FormatNombre.h"
#include "Gyroscope.h"
#include "Horloge.h"

namespace
{
// The separator precedes every element but the first, giving "(x, y, z)"; an empty array gives
// "()".
template <std::size_t N> std::string Vecteur(const std::array<float, N>& v, int decimales)
{
    std::string t = "(";
    for (std::size_t i = 0; i < N; ++i)
        t += (i ? ", " : "") + TexteNombre::Fixe(static_cast<double>(v[i]), decimales);
    return t + ")";
}
} // namespace

ScrollViewGyro::ScrollViewGyro()
{
    idFrame_ = BoucleFrame::AjouterParFrame(
        [this]
        {
            if (!actif_)
                return;
            temps_ += Horloge::DeltaTemps();
            if (temps_ >= Intervalle)
            {
                // The excess is dropped: with frames of 0.2 s the texts change every 0.6 s.
                temps_ = 0;
                UpdateUIText();
            }
        });
}

ScrollViewGyro::~ScrollViewGyro()
{
    BoucleFrame::Retirer(idFrame_);
}

void ScrollViewGyro::Activer(bool actif)
{
    actif_ = actif;
    if (actif && !Gyroscope::Enabled())
        Gyroscope::Enabled(true);
    if (actif)
        UpdateUIText();
}

void ScrollViewGyro::UpdateUIText()
{
    textEnabled = std::string("Enabled : ") + (Gyroscope::Enabled() ? "True" : "False");
    textAttitude = "Attitude : " + Vecteur(Gyroscope::Attitude(), 5);
    textGravity = "Gravity : " + Vecteur(Gyroscope::Gravity(), 2);
    textRotationRate = "RotationRate : " + Vecteur(Gyroscope::RotationRate(), 2);
    textRotationRateUnbiased = "RotationRateUnbiased : " + Vecteur(Gyroscope::RotationRateUnbiased(), 2);
    textUpdateInterval = "UpdateInterval : " + FormatNombre::Std(Gyroscope::UpdateInterval());
    textUserAcceleration = "XAccExternal : " + Vecteur(Gyroscope::UserAcceleration(), 2);
}
