/*
 * Reads a dotted version text strictly, part by part, and gives up at the first part that breaks
 * the rules.
 */
#include "Version.h"

#include <charconv>

std::optional<Version> Version::Lire(std::string_view texte)
{
    Version v;
    while (true)
    {
        const std::size_t point = texte.find('.');
        const std::string_view partie = texte.substr(0, point);
        std::int32_t n = 0;
        const auto [p, e] = std::from_chars(partie.data(), partie.data() + partie.size(), n);
        // std::from_chars accepts a minus sign and stops quietly at the first non-digit, so "-1"
        // and "3b" need their own tests.
        if (partie.empty() || partie.front() == '-' || partie.front() == '+' || e != std::errc() ||
            p != partie.data() + partie.size())
            return std::nullopt;
        v.composantes.push_back(n);
        if (v.composantes.size() > 4)
            return std::nullopt;
        if (point == std::string_view::npos)
            break;
        texte.remove_prefix(point + 1);
    }
    if (v.composantes.size() < 2)
        return std::nullopt;
    return v;
}
