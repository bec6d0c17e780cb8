#pragma once
#include "Vector3.h"

#include <cstddef>
#include <string>
#include <vector>

class EcrivainBinaire;
class LecteurBinaire;
class DescriptionType;

// Double-precision vector for every position, direction and line point.
// Local frame: x east, y up, z north, metres. A plain value of three doubles (no allocation).
// Inside saved records it is a nested record of three doubles "x", "y", "z".
struct Vector3d
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    // Each component widened exactly.
    constexpr explicit Vector3d(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    static const Vector3d zero;
    static const Vector3d up;

    // Each component rounded to the nearest float: for drawing only.
    Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    // Points (p.x, p.y) of a polygon path become (p.x, hauteur, p.y), in path order.
    template <class Chemin>
    static std::vector<Vector3d> PathdToVerctor3d(const Chemin& path, double hauteur)
    {
        std::vector<Vector3d> resultat;
        resultat.reserve(path.size());
        for (const auto& p : path)
            resultat.emplace_back(static_cast<double>(p.x), hauteur, static_cast<double>(p.y));
        return resultat;
    }

    // "(x, y, z)" in the default number format: shortest round-trip digits, exponent form
    // (1E+15, 1E-05) outside 1e-4..1e15, the current locale's decimal separator.
    std::string ToString() const;

    double SqrMagnitude() const { return (x * x + y * y) + z * z; }
    double Magnitude() const;
    // Unit vector; the zero vector when the magnitude is not above 1e-10.
    Vector3d Normalized() const;
    void Normalize() { *this = Normalized(); }

    static double Dot(const Vector3d& a, const Vector3d& b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }
    static Vector3d Cross(const Vector3d& a, const Vector3d& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Euclidean (3D) distance.
    static double Distance(const Vector3d& a, const Vector3d& b);
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static double Angle(const Vector3d& from, const Vector3d& to);
    // Signed angle in degrees, -180..180, sign of Dot(axis, Cross(from, to)); 0 for parallel or
    // opposite vectors. With axis up, north to east is +90 (clockwise seen from above).
    static double SignedAngle(const Vector3d& from, const Vector3d& to, const Vector3d& axis);
    // Projection of v onto the direction of onNormal; zero when onNormal is zero.
    static Vector3d Project(const Vector3d& v, const Vector3d& onNormal);

    // Exact comparison, no tolerance: a NaN component makes vectors unequal.
    bool Equals(const Vector3d& autre) const { return *this == autre; }
    // Exclusive-or of the components' hashes; equal vectors (0 and -0 included) hash alike.
    int GetHashCode() const;

    // The vector's own stand-alone form: x, y, z as three unnamed doubles (24 bytes).
    // Saved records never use it: there a Vector3d is a nested record.
    void WriteToBinary(EcrivainBinaire& ecrivain) const;
    void ReadFromBinary(LecteurBinaire& lecteur);

    // Field table for the record format ("x", "y", "z").
    static const DescriptionType& DescriptionChamps();

    friend Vector3d operator+(const Vector3d& a, const Vector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3d operator-(const Vector3d& a, const Vector3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3d operator*(const Vector3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3d operator*(double s, const Vector3d& a) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3d operator/(const Vector3d& a, double s) { return {a.x / s, a.y / s, a.z / s}; }
    friend Vector3d operator-(const Vector3d& a) { return {0.0 - a.x, 0.0 - a.y, 0.0 - a.z}; }
    friend bool operator==(const Vector3d& a, const Vector3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend bool operator!=(const Vector3d& a, const Vector3d& b) { return !(a == b); }
    Vector3d& operator+=(const Vector3d& b) { return *this = *this + b; }
    Vector3d& operator-=(const Vector3d& b) { return *this = *this - b; }
    Vector3d& operator*=(double s) { return *this = *this * s; }
};

template <>
struct std::hash<Vector3d>
{
    std::size_t operator()(const Vector3d& v) const noexcept { return static_cast<std::size_t>(v.GetHashCode()); }
};

// Whole-array conversions between the double vectors and the engine's float vectors.
class Vector3Extensions
{
public:
    static std::vector<Vector3d> ToVector3dArray(const std::vector<Vector3>& tableau);
    static std::vector<Vector3> ToVector3Array(const std::vector<Vector3d>& tableau);
};
