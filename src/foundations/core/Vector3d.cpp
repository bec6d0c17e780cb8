/*
 * Computes lengths, angles and projections of double-precision vectors, and turns them into text,
 * a hash, bytes and a field description. Angles are in degrees, and cosines are clamped before
 * acos because rounding can push them just past 1, where acos gives NaN. ToString and GetHashCode
 * apply a local helper to each component. WriteToBinary and ReadFromBinary must keep the same x,
 * y, z order, since they write no field names.
 */
#include "Vector3d.h"

#include "DescriptionType.h"
#include "EcrivainBinaire.h"
#include "LecteurBinaire.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace
{
constexpr double DegresParRadian = 57.29577951308232;
// Vectors of this length or less normalise to zero instead of being divided by a tiny number.
constexpr double SeuilNormalisation = 1e-10;

// A double as the terminal shows numbers by default: the shortest digits that read back to
// the same value, fixed notation for exponents -4 to 14, otherwise d.dddE+XX, with the current
// locale's decimal separator.
std::string TexteDouble(double v)
{
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "\u221E" : "-\u221E";
    // The longest shortest form takes 24 characters, as in -1.7976931348623157e+308.
    char tampon[40];
    auto resultat = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::scientific);
    std::string_view sci(tampon, static_cast<std::size_t>(resultat.ptr - tampon));
    std::string texte;
    if (sci.front() == '-')
    {
        texte.push_back('-');
        sci.remove_prefix(1);
    }
    std::size_t posE = sci.find('e');
    std::string chiffres;
    for (char c : sci.substr(0, posE))
        if (c != '.')
            chiffres.push_back(c);
    int exposant = 0;
    std::string_view texteExposant = sci.substr(posE + 1);
    // from_chars accepts a minus sign but not a plus.
    if (texteExposant.front() == '+')
        texteExposant.remove_prefix(1);
    std::from_chars(texteExposant.data(), texteExposant.data() + texteExposant.size(), exposant);

    // Read on each call, so a later setlocale takes effect; kept as a string because the separator
    // may take several bytes.
    const char* separateurLocale = std::localeconv()->decimal_point;
    const std::string separateur = separateurLocale && *separateurLocale ? separateurLocale : ".";
    const int n = static_cast<int>(chiffres.size());
    // With digits 125, exponent -2 gives 0.0125, exponent 1 gives 12.5 and exponent 4 gives 12500.
    // Zero needs no case of its own: 0e+00 comes out as 0.
    if (exposant > -5 && exposant < 15)
    {
        if (exposant < 0)
            texte.append("0").append(separateur).append(static_cast<std::size_t>(-exposant - 1), '0').append(chiffres);
        else if (exposant + 1 >= n)
            texte.append(chiffres).append(static_cast<std::size_t>(exposant + 1 - n), '0');
        else
            texte.append(chiffres, 0, static_cast<std::size_t>(exposant + 1))
                .append(separateur)
                .append(chiffres, static_cast<std::size_t>(exposant + 1));
        return texte;
    }
    texte.push_back(chiffres.front());
    if (n > 1)
        texte.append(separateur).append(chiffres, 1);
    texte.push_back('E');
    texte.push_back(exposant < 0 ? '-' : '+');
    int absolu = exposant < 0 ? -exposant : exposant;
    if (absolu < 10)
        texte.push_back('0');
    texte.append(std::to_string(absolu));
    return texte;
}

int HashDouble(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    // NaNs and both zeros hash alike, so equal values share a hash.
    if (std::isnan(v) || v == 0.0)
        bits &= 0x7FF0000000000000ULL;
    // Folds the high half onto the low one: 1.0 is 0x3FF0000000000000 and gives 0x3FF00000.
    return static_cast<int>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}
} // namespace

float Vector3::Magnitude() const
{
    // The sum is held in a float, so a component of 1e20 makes it infinite even though the root is
    // taken in double.
    float somme = x * x + y * y + z * z;
    return static_cast<float>(std::sqrt(static_cast<double>(somme)));
}

const Vector3d Vector3d::zero{0.0, 0.0, 0.0};
const Vector3d Vector3d::up{0.0, 1.0, 0.0};

std::string Vector3d::ToString() const
{
    std::string texte = "(";
    texte.append(TexteDouble(x)).append(", ").append(TexteDouble(y)).append(", ").append(TexteDouble(z));
    texte.push_back(')');
    return texte;
}

double Vector3d::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3d Vector3d::Normalized() const
{
    double m = std::sqrt(x * x + y * y + z * z);
    // A NaN length fails this test as well and gives zero.
    if (m > SeuilNormalisation)
        return {x / m, y / m, z / m};
    return zero;
}

double Vector3d::Distance(const Vector3d& a, const Vector3d& b)
{
    double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Vector3d::Angle(const Vector3d& from, const Vector3d& to)
{
    // Product of the two lengths from a single root. A null vector makes it 0, and the early
    // return then avoids 0 / 0.
    double d = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (d < 1e-15)
        return 0.0;
    double k = std::clamp(Dot(from, to) / d, -1.0, 1.0);
    return std::acos(k) * DegresParRadian;
}

double Vector3d::SignedAngle(const Vector3d& from, const Vector3d& to, const Vector3d& axis)
{
    double k = std::clamp(Dot(from.Normalized(), to.Normalized()), -1.0, 1.0);
    double a = std::acos(k);
    // The side of the axis on which the cross product lies sets the sign, so reversing the axis
    // flips it. At exactly 0 the result is 0, even between opposite vectors; this also covers a
    // null vector, whose cosine of 0 would otherwise give 90 degrees.
    double sens = Dot(axis, Cross(from, to));
    double s = sens < 0.0 ? -1.0 : (sens > 0.0 ? 1.0 : 0.0);
    return a * s * DegresParRadian;
}

Vector3d Vector3d::Project(const Vector3d& v, const Vector3d& onNormal)
{
    double q = onNormal.SqrMagnitude();
    // No positive double is smaller than denorm_min, so this catches only a q of 0, before the
    // divisions.
    if (q < std::numeric_limits<double>::denorm_min())
        return zero;
    double k = Dot(v, onNormal);
    // Dividing by q makes up for a normal that is not of unit length: (3,4,0) on (2,0,0) has k = 6
    // and q = 4, so x is 2 * 6 / 4 = 3.
    return {onNormal.x * k / q, onNormal.y * k / q, onNormal.z * k / q};
}

// XOR ignores order, so (1,2,3) and (3,2,1) share a hash; equal hashes do not mean equal vectors.
int Vector3d::GetHashCode() const { return HashDouble(x) ^ HashDouble(y) ^ HashDouble(z); }

std::vector<Vector3d> Vector3Extensions::ToVector3dArray(const std::vector<Vector3>& tableau)
{
    std::vector<Vector3d> resultat;
    resultat.reserve(tableau.size());
    for (const Vector3& v : tableau)
        resultat.emplace_back(v);
    return resultat;
}

std::vector<Vector3> Vector3Extensions::ToVector3Array(const std::vector<Vector3d>& tableau)
{
    std::vector<Vector3> resultat;
    resultat.reserve(tableau.size());
    // Vector3 holds floats, so digits beyond about the seventh are lost and converting back does
    // not restore them.
    for (const Vector3d& v : tableau)
        resultat.push_back(v.ToVector3());
    return resultat;
}

void Vector3d::WriteToBinary(EcrivainBinaire& ecrivain) const
{
    ecrivain.EcrireDouble(x);
    ecrivain.EcrireDouble(y);
    ecrivain.EcrireDouble(z);
}

void Vector3d::ReadFromBinary(LecteurBinaire& lecteur)
{
    x = lecteur.LireDouble();
    y = lecteur.LireDouble();
    z = lecteur.LireDouble();
}

const DescriptionType& Vector3d::DescriptionChamps()
{
    // Built on the first call and shared by later ones, so the returned reference does not point
    // to a temporary.
    static const DescriptionType description = DescriptionType::De<Vector3d>("Vector3d", {
        ChampStocke("x", &Vector3d::x),
        ChampStocke("y", &Vector3d::y),
        ChampStocke("z", &Vector3d::z),
    });
    return description;
}
