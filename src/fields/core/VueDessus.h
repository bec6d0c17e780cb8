#pragma once
#include "IndexTriangles.h"

#include <cstdint>
#include <utility>
#include <vector>

// The cut-off's top view of the ground around the implement, drawn on the CPU: 500 × 500
// pixels, 10 pixels per metre, centred on the implement layout's origin, rows towards the
// vehicle's heading (row 0 is the rearmost), columns to its right. The picture is cleared
// black, the active boundary is filled strong red (even-odd) and every coverage triangle is
// drawn in one flat colour. Pixels are 8-bit RGBA, row after row, as a 5-6-5 read-back gives.
//
// A pixel is drawn when its centre lies inside a triangle, or on a top or left edge of it, so
// triangles that share an edge leave neither cracks nor doubles.
class VueDessus
{
public:
    static constexpr int Largeur = 500;
    static constexpr int Hauteur = 500;
    static constexpr double PixelsParMetre = 10.0;

    struct Couleur
    {
        std::uint8_t r, g, b, a;
    };
    static constexpr Couleur CouleurFond{0, 0, 0, 255};
    static constexpr Couleur CouleurLimite{255, 0, 0, 255};
    static constexpr Couleur CouleurCouverture{0, 255, 0, 255};

    VueDessus();

    // Centre of the view on the ground (x east, z north) and the vehicle heading in radians.
    void Placer(double centreX, double centreZ, double capRadian);
    // Active boundary ring as (x east, y north) points, or none.
    void DefinirLimite(const std::vector<std::pair<double, double>>* anneau);
    void DefinirCouverture(const IndexTriangles* couverture) { couverture_ = couverture; }

    // Draws only the given rows (others keep whatever they held): the per-fix path.
    void DessinerLignes(const std::vector<int>& lignes);
    // Draws the whole picture.
    void DessinerTout();

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::uint8_t* PixelsModifiables() { return pixels_.data(); }
    Couleur Pixel(int colonne, int ligne) const;

    // View coordinates (continuous columns and rows) of a ground point.
    std::pair<double, double> VersVue(double x, double z) const;

private:
    struct TriangleVue
    {
        double u[3], v[3];
    };
    bool PreparerTriangle(const IndexTriangles::Triangle& t, TriangleVue& sortie) const;
    void EffacerLigne(int ligne);
    void RemplirLimiteLigne(int ligne);
    void CouvrirLigne(const TriangleVue& t, int ligne);
    void Ecrire(int colonne, int ligne, Couleur c);

    std::vector<std::uint8_t> pixels_;
    double centreX_ = 0, centreZ_ = 0;
    double avantX_ = 0, avantZ_ = 1, droiteX_ = 1, droiteZ_ = 0;
    const std::vector<std::pair<double, double>>* limite_ = nullptr;
    const IndexTriangles* couverture_ = nullptr;
    std::vector<std::pair<double, double>> limiteVue_;
    std::vector<std::uint32_t> candidats_;
    std::vector<double> croisements_;
};
