#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers typed into the wizards and shown back in their fields.
namespace SaisieNombre
{
// A decimal number in the invariant culture: surrounding white space, a leading sign, a decimal
// point and an exponent; no group separator. With virguleEnPoint every "," reads as ".".
// Non-finite results ("nan", "Infinity", "1e999") do not parse.
std::optional<double> LireDecimal(std::string_view texte, bool virguleEnPoint = true);
// A whole count: white space, a sign and digits only ("7.0" does not parse).
std::optional<int> LireEntier(std::string_view texte);
// Three decimals, halves away from zero.
double Arrondi3(double x);
// Whole number, halves to the even neighbour.
double Entier(double x);
// Three decimals and a point, from the rounded value (0.0625 gives "0.063").
std::string F3(double x);
} // namespace SaisieNombre
