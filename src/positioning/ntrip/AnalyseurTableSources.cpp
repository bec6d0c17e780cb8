/*
 * Walks the table line by line and takes the mount-point name from each stream row, without
 * copying text. Rows that do not fit are skipped, not treated as errors.
 */
#include "AnalyseurTableSources.h"

namespace
{
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool EstBlanc(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Rogner(std::string_view v)
{
    while (!v.empty() && EstBlanc(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && EstBlanc(v.back()))
        v.remove_suffix(1);
    return v;
}
} // namespace

std::vector<std::string_view> AnalyseurTableSources::PointsDeMontage(std::string_view table)
{
    std::vector<std::string_view> points;
    while (!table.empty() && points.size() < NombreMaxPoints)
    {
        const std::size_t finLigne = table.find('\n');
        const std::string_view ligne = table.substr(0, finLigne);
        // Without a final line break the last line is still read, and the emptied view ends the
        // loop.
        table = finLigne == std::string_view::npos ? std::string_view{} : table.substr(finLigne + 1);
        if (ligne.substr(0, 3) != "STR")
            continue;
        const std::size_t premier = ligne.find(';');
        if (premier == std::string_view::npos)
            continue;
        std::string_view second = ligne.substr(premier + 1);
        // In "STR;ABC;Paris" this leaves "ABC". In "STR;ABC\r" there is no second semicolon, so
        // the rest is kept and Rogner removes the "\r".
        second = second.substr(0, second.find(';'));
        points.push_back(Rogner(second));
    }
    return points;
}

bool AnalyseurTableSources::EstVide(std::string_view texte) { return Rogner(texte).empty(); }
