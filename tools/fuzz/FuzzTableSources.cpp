// Source tables: the mount points are views into the table, within its bounds and limits.
#include "AnalyseurTableSources.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const std::string_view table(reinterpret_cast<const char*>(donnees), taille);
    const auto points = AnalyseurTableSources::PointsDeMontage(table);
    if (points.size() > AnalyseurTableSources::NombreMaxPoints)
        std::abort();
    for (std::string_view p : points)
        if (!p.empty() && (p.data() < table.data() || p.data() + p.size() > table.data() + table.size()))
            std::abort();
    (void)AnalyseurTableSources::EstVide(table);
    return 0;
}
