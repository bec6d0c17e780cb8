#pragma once
#include <string>

// A number in the tablet's current language, general format (shortest digits that read back
// to the same value), without thousands grouping: "4,5" in French, "4.5" in English.
std::string NombreCulture(double valeur);
