#pragma once
#include "ImageRgba.h"
#include "Vector3d.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Limite;

// The 1280 x 720 pictures of a field: its boundary filled north up, and the task thumbnails
// that draw coverage over it with the same scale and centre. Pixels are addressed by column
// and by row counted upwards from the bottom of the picture.
class ImageLimite
{
public:
    static constexpr int Largeur = 1280;
    static constexpr int Hauteur = 720;
    using Couleur = std::array<std::uint8_t, 4>;
    struct Pixel
    {
        int x = 0; // column
        int y = 0; // row, from the bottom
    };

    static constexpr Couleur Transparent{255, 255, 255, 0};
    static constexpr Couleur CouleurChamp{33, 140, 33, 255};    // (0.13, 0.55, 0.13, 1)
    static constexpr Couleur CouleurCouverture{0, 255, 0, 194}; // (0, 1, 0, 0.76)

    // Scale and centre that map a boundary's extent onto the picture; none when the boundary
    // has no extent in either direction (nothing to scale).
    struct Cadrage
    {
        double echelle = 0.0;
        double centreX = 0.0;
        double centreZ = 0.0;
    };
    static std::optional<Cadrage> CadrageDe(const std::vector<Vector3d>& points);
    // Column and row of a ground point; none outside the picture.
    static std::optional<Pixel> VersPixel(const Cadrage& cadrage, const Vector3d& point);

    // The boundary filled on a transparent picture; none for a record of no extent.
    static std::optional<ImageRgba> CreeImageChamp(const Limite& limite);
    // The coverage meshes (vertex lists) filled as triangle strips over the boundary picture
    // (or a new transparent one), framed by the boundary; none when the boundary has no extent.
    static std::optional<ImageRgba> CreeImageTache(const std::optional<ImageRgba>& base,
                                                   const std::vector<std::vector<Vector3d>>& points,
                                                   const Limite& limite);

    static ImageRgba NouvelleImage(Couleur fond);
    static void SetPixel(ImageRgba& image, int x, int y, Couleur couleur);
    static Couleur GetPixel(const ImageRgba& image, int x, int y);

    // Even-odd scanline fill of a pixel polygon (the boundary).
    static void FillPolygon(ImageRgba& image, const std::vector<Pixel>& points, Couleur couleur);
    // Triangle strip fill of a coverage mesh's pixels (the thumbnail).
    static void FillPolygonBande(ImageRgba& image, const std::vector<Pixel>& points, Couleur couleur);
    static void DrawTriangle(ImageRgba& image, Pixel p0, Pixel p1, Pixel p2, Couleur couleur);
    static std::vector<Pixel> InterpolateEdge(Pixel a, Pixel b);
};
