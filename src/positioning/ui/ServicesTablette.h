#pragma once
#include <functional>
#include <string>

// The tablet's battery and internet reachability as the receiver page reads them. Each is a
// slot: the Linux implementations by default, a test double in tests.
class ServicesTablette
{
public:
    // Battery status values.
    static constexpr int BatterieInconnue = 0, BatterieEnCharge = 1, BatterieDecharge = 2, BatterieNeChargePas = 3,
                         BatteriePleine = 4;
    // Reachability values.
    static constexpr int InternetAucun = 0, InternetMobile = 1, InternetReseauLocal = 2;

    ServicesTablette() = delete;

    // Level as a fraction 0..1, -1 when there is no battery.
    static inline std::function<float()> niveauBatterie;
    static inline std::function<int()> statutBatterie;
    static inline std::function<int()> internet;

    static float NiveauBatterie() { return niveauBatterie ? niveauBatterie() : -1.0f; }
    static int StatutBatterie() { return statutBatterie ? statutBatterie() : BatterieInconnue; }
    static int Internet() { return internet ? internet() : InternetAucun; }

    // The first battery under that folder ("/sys/class/power_supply"), read at most once a
    // second of real time: the page asks every frame.
    static void BatterieLinux(const std::string& dossier = "/sys/class/power_supply");
    // Qt's network information backend; without one, never reachable.
    static void InternetQt();
    static void Reinitialiser();
};
