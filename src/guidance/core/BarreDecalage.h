#pragma once
#include "Vector3d.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The offset lightbar: the signed cross-track offset from the current segment, the side of
// the line the vehicle lies on as it drives, and what the bar shows of it. Class-level,
// main thread; the screen component polls `affichage`.
class BarreDecalage
{
public:
    BarreDecalage() = delete;

    enum Direction : int { gauche = 0, droite = 1, surLaLigne = 2 };

    // What the bar shows after the last refresh.
    struct Affichage
    {
        int valeur = 0;           // whole centimetres shown, no sign
        std::string texte = "0";  // the number as shown
        std::array<bool, 3> flechesDroite{};
        std::array<bool, 3> flechesGauche{};
        bool couleurDefinie = false; // arrow 0 of the lit side carries `couleur`
        std::array<double, 4> couleur{0.0, 1.0, 0.0, 1.0}; // red, green, blue, alpha
        std::uint64_t revision = 0;  // raised at every refresh
    };

    // Signed offset in centimetres; positive when the vehicle is right of A to B.
    static inline double Decalage = 0.0;
    // Side of the line seen in the direction of travel.
    static inline int _direction = gauche;
    // Centimetres per arrow; not stored, 10 at every start.
    static inline int EspacementImages = 10;
    // The halving filter used while autosteer holds the line; on at start.
    static inline bool filtreActif = true;
    // Spacing typed in the dialog and not confirmed yet.
    static inline int nouveauEspacement = 0;

    static Affichage affichage;

    // Steering state the filter depends on: (engaged, acquiring the line). Plugged in by
    // the steering side; none means not engaged.
    static inline std::function<std::pair<bool, bool>()> etatAutoguidage;

    // Per fix (per frame in manual mode): measures against the current segment while a line is
    // valid, then refreshes the display in every case.
    static void CalculDecalage(const Vector3d& position);
    static void AffichageDecalage();
    // Colour of arrow 0 of the lit side for an offset of v whole centimetres.
    static void FonduCouleurDecalage(int v);

    // Spacing dialog.
    static std::string TexteAlerteEspacement();
    static void OnValueChanged(const std::string& valeur);
    // False when the typed spacing is refused (zero or below); the spacing then stays.
    static bool Valider();

    static void Reinitialiser();
};
