#pragma once
#include <string>
#include <string_view>
#include <vector>

// UTF-8 helpers shared by the record reader and the natural sort.
class TexteUtf8
{
public:
    // Each maximal ill-formed subsequence becomes U+FFFD (EF BF BD); valid text is unchanged.
    static std::string Assainir(std::string_view octets);
    // Code points of the text, ill-formed parts as U+FFFD.
    static std::u32string CodesPoints(std::string_view octets);
    static void AjouterCodePoint(std::string& sortie, char32_t c);
};
