#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// Reads a caster's source table (the text answered to "GET /") into mount-point names.
// The names are views into the given text.
class AnalyseurTableSources
{
public:
    // The fetch stops reading a table at this many bytes.
    static constexpr std::size_t TailleMaxTable = 1 << 20;
    // Rows beyond this many are left out of the list.
    static constexpr std::size_t NombreMaxPoints = 10000;

    // Second field, trimmed, of every line beginning with "STR" that has at least two fields.
    static std::vector<std::string_view> PointsDeMontage(std::string_view table);
    static bool ContientFin(std::string_view bloc) { return bloc.find("ENDSOURCETABLE") != std::string_view::npos; }
    static bool ContientStr(std::string_view table) { return table.find("STR") != std::string_view::npos; }
    static bool EstVide(std::string_view texte);
};
