/*
 * Keeps slider, mute switch, label and last audible volume in step, whichever of them changes. A
 * tablet answer only updates the page, while a slider or switch move also sends the new volume
 * out. The last non-zero volume is remembered so that unmuting can restore it.
 */
#include "LogiqueVolume.h"

#include "Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace
{
// In the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
int ArrondiPair(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

int LireEntier(const std::string& texte, bool& ok)
{
    long long v = 0;
    const char* debut = texte.data();
    const char* fin = texte.data() + texte.size();
    while (debut < fin && *debut == ' ')
        ++debut;
    while (fin > debut && (fin[-1] == ' ' || fin[-1] == '\n' || fin[-1] == '\r'))
        --fin;
    // from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (debut < fin && *debut == '+')
        ++debut;
    auto [p, ec] = std::from_chars(debut, fin, v);
    ok = ec == std::errc() && p == fin && debut != fin;
    if (!ok)
        return 0;
    return static_cast<int>(std::clamp<long long>(v, -2147483647LL, 2147483647LL));
}
} // namespace

std::string LogiqueVolume::Libelle(int v, int volMax)
{
    if (v <= 0)
        return "Volume : muet";
    const int pourcentage = volMax > 0 ? ArrondiPair(v * 100.0 / volMax) : 0;
    return "Volume : " + std::to_string(pourcentage) + "%";
}

void LogiqueVolume::Afficher()
{
    libelle = Libelle(0, VOL_MAX);
}

// A throw stops here, so the callers go on to update switch and label even when the tablet refuses
// the volume.
void LogiqueVolume::Envoyer(int v, const char* contexte)
{
    if (!setVolume)
        return;
    try
    {
        setVolume(v);
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[CanvasVolume] Erreur SetVolume Android") + contexte + " : " + e.what());
    }
}

void LogiqueVolume::OnVolumeRecu(const std::string& texte)
{
    bool ok = false;
    int v = LireEntier(texte, ok);
    // ok is not consulted: unreadable text reads as 0 and shows as mute. The inner max keeps the
    // clamp's bounds in order should VOL_MAX be negative.
    v = std::clamp(v, 0, std::max(0, VOL_MAX));
    // Raised around the slider and switch changes so their handlers do not send the received
    // volume back.
    bloqueEvenementsUI = true;
    slider = Position(v);
    muet = v == 0;
    if (v > 0)
        dernierVolumeNonNul = v;
    libelle = Libelle(v, VOL_MAX);
    bloqueEvenementsUI = false;
}

void LogiqueVolume::SliderChange(double valeur)
{
    if (bloqueEvenementsUI)
        return;
    slider = valeur;
    // With VOL_MAX 15, a slider at 0.5 gives 7.5, sent as 8 and labelled 53%. NaN and infinity
    // become 0, since converting them to int is undefined.
    int v = std::isfinite(valeur) ? ArrondiPair(VOL_MAX * valeur) : 0;
    v = std::clamp(v, 0, std::max(0, VOL_MAX));
    Envoyer(v, "");
    muet = v == 0;
    if (v > 0)
        dernierVolumeNonNul = v;
    libelle = Libelle(v, VOL_MAX);
}

void LogiqueVolume::MuetChange(bool actif)
{
    if (bloqueEvenementsUI)
        return;
    muet = actif;
    int v = 0;
    if (!actif)
    {
        // Muting leaves this value alone, so unmuting returns to it; half of VOL_MAX serves when
        // it holds no positive volume.
        v = dernierVolumeNonNul;
        if (v <= 0)
        {
            v = VOL_MAX / 2;
            dernierVolumeNonNul = v;
        }
    }
    Envoyer(v, " (toggle)");
    bloqueEvenementsUI = true;
    slider = Position(v);
    bloqueEvenementsUI = false;
    libelle = Libelle(v, VOL_MAX);
}
