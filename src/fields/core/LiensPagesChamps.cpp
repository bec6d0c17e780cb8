/*
 * Gives the field pages their dialogs, clock, heading and number format through replaceable
 * functions. A method uses its hook when one is set and otherwise falls back on the log, a fixed
 * answer, the system clock or a shared helper. Reinitialiser empties the hooks.
 */
#include "LiensPagesChamps.h"

#include "Localisation.h"
#include "Log.h"
#include "TexteNombre.h"

#include <cmath>

void LiensPagesChamps::Alerte(const std::string& texte, const std::string& titre)
{
    // The hook takes the title first, the reverse of this method's own order.
    if (alerte)
        alerte(titre, texte);
    else
        Log::Avertissement("[Champs] " + titre + " " + texte);
}

LiensPagesChamps::Reponse LiensPagesChamps::Question(const std::string& texte, const std::string& titre)
{
    if (question)
        return question(titre, texte);
    Log::Avertissement("[Champs] Question sans dialogue : " + texte);
    // This stand-by answer is -1, while QuestionLimite's is 0.
    return [] { return -1; };
}

LiensPagesChamps::Reponse LiensPagesChamps::QuestionLimite(const std::string& texte, const std::string& titre)
{
    if (questionLimite)
        return questionLimite(titre, texte);
    Log::Avertissement("[Champs] Question sans dialogue : " + texte);
    return [] { return 0; };
}

std::tm LiensPagesChamps::Maintenant()
{
    if (maintenant)
        return maintenant();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

double LiensPagesChamps::CapVehicule()
{
    double cap = capVehicule ? capVehicule() : Localisation::Cap();
    if (!std::isfinite(cap))
        return 0.0;
    // fmod keeps the sign, hence the correction below: 725 gives 5, and -90 gives 270.
    cap = std::fmod(cap, 360.0);
    return cap < 0.0 ? cap + 360.0 : cap;
}

std::string LiensPagesChamps::Nombre(double valeur)
{
    if (formatNombre)
        return formatNombre(valeur);
    return TexteNombre::Court(valeur);
}

double LiensPagesChamps::Arrondi2(double valeur)
{
    // Halves go to even by default: 0.125 becomes 12.5, then 12, then 0.12.
    return std::nearbyint(valeur * 100.0) / 100.0;
}

void LiensPagesChamps::Reinitialiser()
{
    alerte = nullptr;
    question = nullptr;
    questionLimite = nullptr;
    maintenant = nullptr;
    modeManuel = nullptr;
    capVehicule = nullptr;
    placerVehicule = nullptr;
    formatNombre = nullptr;
}
