/*
 * Rasterises a boundary and coverage meshes into RGBA pictures of one fixed size. CadrageDe
 * derives a scale and centre from the boundary, VersPixel maps ground points through them, and the
 * fill routines write the pixels with SetPixel. The boundary goes through FillPolygon, the meshes
 * through FillPolygonBande and DrawTriangle. Both creators frame by the boundary, which keeps a
 * thumbnail aligned with its base picture. A colour replaces the pixel, alpha included, with no
 * blending.
 */
#include "ImageLimite.h"

#include "Limite.h"

#include <algorithm>
#include <cmath>

namespace
{
// Halves to even, as everywhere a pixel position is rounded.
int Arrondir(double v)
{
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

ImageRgba ImageLimite::NouvelleImage(Couleur fond)
{
    ImageRgba image;
    image.largeur = Largeur;
    image.hauteur = Hauteur;
    image.pixels.resize(static_cast<std::size_t>(Largeur) * Hauteur * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        std::copy(fond.begin(), fond.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(i));
    return image;
}

// Positions outside the picture are ignored. In a picture of 720 rows, row 0 is written to stored
// row 719, the last one.
void ImageLimite::SetPixel(ImageRgba& image, int x, int y, Couleur couleur)
{
    if (x < 0 || y < 0 || x >= image.largeur || y >= image.hauteur)
        return;
    // Rows count upwards; the picture's rows are stored from the top down.
    const std::size_t i = (static_cast<std::size_t>(image.hauteur - 1 - y) * image.largeur + x) * 4;
    std::copy(couleur.begin(), couleur.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

// Precondition: x and y lie inside the picture, as they index the pixel vector directly.
ImageLimite::Couleur ImageLimite::GetPixel(const ImageRgba& image, int x, int y)
{
    const std::size_t i = (static_cast<std::size_t>(image.hauteur - 1 - y) * image.largeur + x) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

std::optional<ImageLimite::Cadrage> ImageLimite::CadrageDe(const std::vector<Vector3d>& points)
{
    if (points.empty())
        return std::nullopt;
    double minX = points[0].x, maxX = points[0].x, minZ = points[0].z, maxZ = points[0].z;
    for (const auto& p : points)
    {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // A ring of no width or no height would divide by zero.
    if (!(maxX - minX > 0.0) || !(maxZ - minZ > 0.0))
        return std::nullopt;
    Cadrage c;
    // The smaller ratio fits both extents without distortion: a boundary 640 wide and 720 high
    // gives min(2, 1) = 1, so it spans the height and leaves 320 columns free on each side.
    c.echelle = std::min(Largeur / (maxX - minX), Hauteur / (maxZ - minZ));
    c.centreX = (maxX + minX) / 2.0;
    c.centreZ = (maxZ + minZ) / 2.0;
    return c;
}

std::optional<ImageLimite::Pixel> ImageLimite::VersPixel(const Cadrage& c, const Vector3d& p)
{
    // The centre of the extent lands on column 640, row 360; at scale 2, a point 10 further along
    // x lands on column 660.
    const double colonne = c.echelle * (p.x - c.centreX) + Largeur / 2.0;
    const double ligne = c.echelle * (p.z - c.centreZ) + Hauteur / 2.0;
    // Tested before rounding, because converting a NaN or an infinity to int is undefined.
    if (!std::isfinite(colonne) || !std::isfinite(ligne))
        return std::nullopt;
    Pixel px{Arrondir(colonne), Arrondir(ligne)};
    if (px.x < 0 || px.x > Largeur - 1 || px.y < 0 || px.y > Hauteur - 1)
        return std::nullopt;
    return px;
}

std::optional<ImageRgba> ImageLimite::CreeImageChamp(const Limite& limite)
{
    const auto cadrage = CadrageDe(limite.points);
    if (!cadrage)
        return std::nullopt;
    std::vector<Pixel> pixels;
    pixels.reserve(limite.points.size());
    for (const auto& p : limite.points)
        if (auto px = VersPixel(*cadrage, p))
            pixels.push_back(*px);
    ImageRgba image = NouvelleImage(Transparent);
    FillPolygon(image, pixels, CouleurChamp);
    return image;
}

std::optional<ImageRgba> ImageLimite::CreeImageTache(const std::optional<ImageRgba>& base,
                                                     const std::vector<std::vector<Vector3d>>& points,
                                                     const Limite& limite)
{
    const auto cadrage = CadrageDe(limite.points);
    if (!cadrage)
        return std::nullopt;
    // The base is reused only when it is valid and has exactly the output size, since the framing
    // assumes those dimensions. It is copied, so the caller's picture stays unchanged.
    ImageRgba image = base && base->Valide() && base->largeur == Largeur && base->hauteur == Hauteur
                          ? *base
                          : NouvelleImage(Transparent);
    std::vector<Pixel> pixels;
    for (const auto& maillage : points)
    {
        // Emptied for each mesh so that no triangle joins one strip to the next; the capacity is
        // kept.
        pixels.clear();
        for (const auto& p : maillage)
            if (auto px = VersPixel(*cadrage, p))
                pixels.push_back(*px);
        FillPolygonBande(image, pixels, CouleurCouverture);
    }
    return image;
}

void ImageLimite::FillPolygon(ImageRgba& image, const std::vector<Pixel>& points, Couleur couleur)
{
    if (points.empty())
        return;
    int minY = points[0].y, maxY = points[0].y;
    for (const auto& p : points)
    {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<int> croisements;
    for (int y = minY; y <= maxY; ++y)
    {
        croisements.clear();
        // j trails i by one and starts on the last point, so the closing edge is included.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            const Pixel& pi = points[i];
            const Pixel& pj = points[j];
            // The lower end is excluded and the upper one included, so a vertex between two rising
            // edges counts once: an edge from row 2 to row 5 is crossed on rows 3, 4 and 5. A
            // horizontal edge never matches, which keeps the division below away from zero.
            if ((pi.y < y && y <= pj.y) || (pj.y < y && y <= pi.y))
            {
                const float x = static_cast<float>(pi.x) + static_cast<float>(y - pi.y) *
                                                               static_cast<float>(pj.x - pi.x) /
                                                               static_cast<float>(pj.y - pi.y);
                croisements.push_back(static_cast<int>(x));
            }
        }
        // Sorted crossings pair up as entry and exit: 30, 10, 50, 40 becomes 10 to 30 and 40 to
        // 50, and the gap between them stays unfilled.
        std::sort(croisements.begin(), croisements.end());
        for (std::size_t k = 0; k + 1 < croisements.size(); k += 2)
        {
            const int debut = std::max(croisements[k], 0);
            const int fin = std::min(croisements[k + 1], image.largeur - 1);
            for (int x = debut; x <= fin; ++x)
                SetPixel(image, x, y, couleur);
        }
    }
}

void ImageLimite::FillPolygonBande(ImageRgba& image, const std::vector<Pixel>& points, Couleur couleur)
{
    if (points.size() < 3)
        return;
    // Each run of three consecutive points is a triangle, so 5 points give 3. Odd ones swap two
    // corners to keep the strip's winding; the filled area does not depend on it, as DrawTriangle
    // sorts the corners by row.
    for (std::size_t i = 0; i + 2 < points.size(); ++i)
    {
        if (i % 2 == 0)
            DrawTriangle(image, points[i], points[i + 1], points[i + 2], couleur);
        else
            DrawTriangle(image, points[i], points[i + 2], points[i + 1], couleur);
    }
}

void ImageLimite::DrawTriangle(ImageRgba& image, Pixel p0, Pixel p1, Pixel p2, Couleur couleur)
{
    // Three swaps order the corners by row, p0 lowest and p2 highest, because InterpolateEdge
    // returns nothing for an edge given downwards.
    if (p1.y < p0.y)
        std::swap(p0, p1);
    if (p2.y < p0.y)
        std::swap(p0, p2);
    if (p2.y < p1.y)
        std::swap(p1, p2);
    std::vector<Pixel> a = InterpolateEdge(p0, p1);
    const std::vector<Pixel> suite = InterpolateEdge(p1, p2);
    a.insert(a.end(), suite.begin(), suite.end());
    const std::vector<Pixel> b = InterpolateEdge(p0, p2);
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    {
        const int y = p0.y + static_cast<int>(k);
        const int debut = std::max(std::min(a[k].x, b[k].x), 0);
        const int fin = std::min(std::max(a[k].x, b[k].x), image.largeur - 1);
        for (int x = debut; x <= fin; ++x)
            SetPixel(image, x, y, couleur);
    }
}

std::vector<ImageLimite::Pixel> ImageLimite::InterpolateEdge(Pixel a, Pixel b)
{
    std::vector<Pixel> bord;
    // A flat edge also yields nothing, which avoids dividing by a height of zero.
    if (b.y <= a.y)
        return bord;
    bord.reserve(static_cast<std::size_t>(b.y - a.y + 1));
    for (int y = a.y; y <= b.y; ++y)
    {
        // One entry per row, both ends included: from (10, 0) to (20, 4) the columns are 10, 12,
        // 15, 18 and 20, the halves 12.5 and 17.5 going to even.
        const double x = a.x + static_cast<double>(b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y);
        bord.push_back({Arrondir(x), y});
    }
    return bord;
}
