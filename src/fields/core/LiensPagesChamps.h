#pragma once
#include "Vector3d.h"

#include <ctime>
#include <functional>
#include <string>

// What the field, boundary and task pages reach outside plain code: the dialogs, the wall
// clock, the position source and the vehicle object. Filled by the screen side; an empty slot
// logs an alert, answers a question by no, reads the system clock, and leaves the vehicle alone.
class LiensPagesChamps
{
public:
    LiensPagesChamps() = delete;

    // A polled answer: 0 pending, then 1 yes / -1 no (or 1 left / 2 right for the side).
    using Reponse = std::function<int()>;

    static inline std::function<void(const std::string& titre, const std::string& texte)> alerte;
    static inline std::function<Reponse(const std::string& titre, const std::string& texte)> question;
    static inline std::function<Reponse(const std::string& titre, const std::string& texte)> questionLimite;
    // Local date and time now.
    static inline std::function<std::tm()> maintenant;
    // The position source is manual touch driving.
    static inline std::function<bool()> modeManuel;
    // The vehicle object's heading, degrees 0 to 360.
    static inline std::function<double()> capVehicule;
    // Puts the vehicle object at a local position and heading (degrees).
    static inline std::function<void(const Vector3d&, double)> placerVehicule;
    // A number in the tablet's format (its language's decimal separator).
    static inline std::function<std::string(double)> formatNombre;

    static void Alerte(const std::string& texte, const std::string& titre = "Attention !");
    static Reponse Question(const std::string& texte, const std::string& titre = "Attention !");
    static Reponse QuestionLimite(const std::string& texte, const std::string& titre = "Attention !");
    static std::tm Maintenant();
    static bool ModeManuel() { return modeManuel && modeManuel(); }
    static double CapVehicule();

    // A number as the pages show it: the tablet's format; without one, shortest digits and a point.
    static std::string Nombre(double valeur);
    // Halves to even, to 2 decimals.
    static double Arrondi2(double valeur);

    static void Reinitialiser();
};
