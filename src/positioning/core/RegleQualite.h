#pragma once

// How the receiver page classes the fix quality and picks its icons.
class RegleQualite
{
public:
    RegleQualite() = delete;

    // Quality class: 0 good, 1 degraded, -1 error. dGPS is good only in EGNOS (serial mode 0).
    static int Classe(int q, int modeSerie);
    // Icon value of the source (the forced value, when given, wins): receivers 1 and 2 take the
    // quality class, the tablet source 3 its location status, manual 0 is good.
    static int ValeurIcone(int source, int classeQualite, int statutLocalisation);
    // Sprite of the quality icon: 2 good, 1 degraded, 0 anything else.
    static int SpriteQualite(int valeur) { return valeur == 0 ? 2 : valeur == 1 ? 1 : 0; }
    // Sprite of the battery: 3 charging (status 1) or above 100, 2 from 70, 1 from 30, else 0.
    static int SpriteBatterie(int niveau, int statut);
};
