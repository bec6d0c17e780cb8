#include "ConvertisseurDMS.h"

#include "LectureNombre.h"

#include <array>
#include <cmath>
#include <cstring>

double ConvertisseurDMS::DMSEnDecimal(std::string_view coord) const
{
    if (coord.size() <= 2 || coord.size() > TailleMaxCoordonnee)
        return NAN;
    const char lettre = coord.back();
    std::size_t chiffresDegres = 0;
    if (lettre == 'E' || lettre == 'W')
        chiffresDegres = 3;
    else if (lettre == 'N' || lettre == 'S')
        chiffresDegres = 2;
    else
        return NAN;
    if (coord.size() < chiffresDegres + 1)
        return NAN;
    auto degres = LectureNombre::Entier(coord.substr(0, chiffresDegres));
    auto minutes = LectureNombre::Decimal(coord.substr(chiffresDegres, coord.size() - chiffresDegres - 1));
    // Minutes run from 0 to below 60: "4575.000" is a wrong digit, not 46.25 degrees.
    if (!degres || !minutes || !(*minutes >= 0.0 && *minutes < 60.0))
        return NAN;
    double resultat = *degres + *minutes / 60.0;
    // A wrong digit must not become a position: beyond the poles or the antimeridian is no
    // coordinate.
    if (!(std::fabs(resultat) <= (chiffresDegres == 2 ? 90.0 : 180.0)))
        return NAN;
    return (lettre == 'S' || lettre == 'W') ? -resultat : resultat;
}

double ConvertisseurDMS::DMSEnDecimal(std::string_view coord, std::string_view hemisphere) const
{
    if (coord.size() + hemisphere.size() > TailleMaxCoordonnee)
        return NAN;
    // A missing field is a view with no data at all: nothing may be copied from it.
    std::array<char, TailleMaxCoordonnee> tampon{};
    if (!coord.empty())
        std::memcpy(tampon.data(), coord.data(), coord.size());
    if (!hemisphere.empty())
        std::memcpy(tampon.data() + coord.size(), hemisphere.data(), hemisphere.size());
    return DMSEnDecimal(std::string_view(tampon.data(), coord.size() + hemisphere.size()));
}
