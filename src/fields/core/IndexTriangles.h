#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

// Coverage triangles on the ground (x east, z north), filed in a uniform grid so that a look at
// a small window costs what lies in that window, however much has been painted elsewhere.
class IndexTriangles
{
public:
    struct Triangle
    {
        double x0, z0, x1, z1, x2, z2;
    };

    // Side of a grid cell in metres: about one paint spacing, so a quad touches few cells.
    static constexpr double TailleCellule = 8.0;

    void Ajouter(const Triangle& t);
    void Vider();
    std::size_t Nombre() const { return triangles_.size(); }
    const Triangle& operator[](std::size_t i) const { return triangles_[i]; }

    // Every triangle whose box meets a cell crossed by the segment (a → b), each once.
    void ParcourirSegment(double ax, double az, double bx, double bz, std::vector<std::uint32_t>& sortie) const;
    // Every triangle whose box meets a cell of the box [xmin, xmax] × [zmin, zmax], each once.
    void ParcourirBoite(double xmin, double zmin, double xmax, double zmax, std::vector<std::uint32_t>& sortie) const;

    // Bytes held, for the benchmark's report.
    std::size_t Memoire() const;

private:
    static std::int64_t Cle(std::int64_t i, std::int64_t j) { return (i << 32) ^ (j & 0xffffffffLL); }
    void Prendre(std::int64_t i, std::int64_t j, std::vector<std::uint32_t>& sortie) const;

    std::vector<Triangle> triangles_;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cellules_;
    // Stamp of the last look that returned each triangle, so a triangle in several cells comes once.
    mutable std::vector<std::uint32_t> marques_;
    mutable std::uint32_t tour_ = 0;
};
