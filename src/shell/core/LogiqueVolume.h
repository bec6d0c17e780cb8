#pragma once
#include <functional>
#include <string>

// The rules of the volume page: slider (0..1), mute switch and label over the tablet's media
// volume (0..VOL_MAX). While the page moves its own controls (bloqueEvenementsUI) their change
// handlers do nothing.
class LogiqueVolume
{
public:
    int VOL_MAX = 100;
    int dernierVolumeNonNul = 50;
    bool bloqueEvenementsUI = false;

    double slider = 0.0;
    bool muet = false;
    std::string libelle = "Volume : muet";

    // SetVolume of the tablet service; a throw is logged as the page's warning.
    std::function<void(int)> setVolume;

    static std::string Libelle(int v, int volMax);

    // Each showing: the label for volume 0 until the tablet answers.
    void Afficher();
    void OnVolumeRecu(const std::string& texte);
    void SliderChange(double valeur);
    void MuetChange(bool actif);

private:
    double Position(int v) const { return VOL_MAX > 0 ? static_cast<double>(v) / VOL_MAX : 0.0; }
    void Envoyer(int v, const char* contexte);
};
