/*
 * Splits one or more closed contours into triangles by the odd winding rule, so a ring inside
 * another leaves a hole. TriangulerContours copies every input point to sommets, then hands the
 * finite ones to the GLU tessellator, each with a pointer to its number. The callbacks share one
 * Etat, passed as polygon data, and append numbers to indices and new points to sommets. The
 * vertex data must stay in place until gluTessEndPolygon has returned.
 */
#include "TessellationPairImpair.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <deque>

namespace
{
struct Etat
{
    std::deque<std::array<GLdouble, 3>> coordonnees; // stable addresses for the tessellator
    // Positions in sommets; the address of an element is the vertex data that Sommet gets back.
    std::deque<std::int32_t> numeros;
    TessellationPairImpair::Resultat* resultat = nullptr;
    bool erreur = false;
};

using RappelGlu = void(GLAPIENTRY*)();

void GLAPIENTRY Debut(GLenum, void*) {}
void GLAPIENTRY DrapeauBord(GLboolean, void*) {} // its presence alone asks for plain triangles
void GLAPIENTRY Sommet(void* donnees, void* etat)
{
    static_cast<Etat*>(etat)->resultat->indices.push_back(*static_cast<std::int32_t*>(donnees));
}
void GLAPIENTRY Fin(void*) {}
void GLAPIENTRY Erreur(GLenum, void* etat)
{
    static_cast<Etat*>(etat)->erreur = true;
}
// Called where edges cross or vertices merge. The number is the size of sommets before the append,
// so with 4 input points the first new one gets 4.
void GLAPIENTRY Combiner(GLdouble coords[3], void* [4], GLfloat[4], void** sortie, void* etatVide)
{
    auto* etat = static_cast<Etat*>(etatVide);
    auto& sommets = etat->resultat->sommets;
    etat->numeros.push_back(static_cast<std::int32_t>(sommets.size()));
    sommets.emplace_back(coords[0], coords[1]);
    *sortie = &etat->numeros.back();
}
} // namespace

TessellationPairImpair::Resultat
TessellationPairImpair::Trianguler(const std::vector<std::pair<double, double>>& contour)
{
    if (contour.size() < 3)
        return {};
    return TriangulerContours({contour});
}

TessellationPairImpair::Resultat
TessellationPairImpair::TriangulerContours(const std::vector<std::vector<std::pair<double, double>>>& contours)
{
    Resultat resultat;
    std::size_t total = 0;
    for (const auto& contour : contours)
        total += contour.size();
    if (total < 3)
        return resultat;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return resultat;
    Etat etat;
    etat.resultat = &resultat;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<RappelGlu>(&Debut));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<RappelGlu>(&DrapeauBord));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<RappelGlu>(&Sommet));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<RappelGlu>(&Fin));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<RappelGlu>(&Erreur));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<RappelGlu>(&Combiner));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // With the normal given, GLU works in the xy plane instead of deriving a plane from the
    // points.
    gluTessNormal(tess, 0.0, 0.0, 1.0);

    resultat.sommets.reserve(total);
    for (const auto& contour : contours)
        resultat.sommets.insert(resultat.sommets.end(), contour.begin(), contour.end());
    gluTessBeginPolygon(tess, &etat);
    std::size_t numero = 0;
    for (const auto& contour : contours)
    {
        gluTessBeginContour(tess);
        for (std::size_t i = 0; i < contour.size(); ++i, ++numero)
        {
            // A non-finite point is kept out of the tessellation but holds its place in sommets;
            // numero still advances, so later indices stay right.
            if (!std::isfinite(contour[i].first) || !std::isfinite(contour[i].second))
                continue;
            etat.coordonnees.push_back({contour[i].first, contour[i].second, 0.0});
            etat.numeros.push_back(static_cast<std::int32_t>(numero));
            gluTessVertex(tess, etat.coordonnees.back().data(), &etat.numeros.back());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    // An error or an incomplete triple drops all the triangles, while sommets stays filled.
    if (etat.erreur || resultat.indices.size() % 3 != 0)
        resultat.indices.clear();
    return resultat;
}

double TessellationPairImpair::Aire(const Resultat& r)
{
    double aire = 0.0;
    // The bound is written t + 2 because size() - 2 would wrap to a huge value on an empty list.
    for (std::size_t t = 0; t + 2 < r.indices.size(); t += 3)
    {
        const auto& a = r.sommets[static_cast<std::size_t>(r.indices[t])];
        const auto& b = r.sommets[static_cast<std::size_t>(r.indices[t + 1])];
        const auto& c = r.sommets[static_cast<std::size_t>(r.indices[t + 2])];
        // Half the cross product of two edges; (0,0), (2,0), (0,2) gives 4 / 2 = 2.
        aire +=
            std::abs((b.first - a.first) * (c.second - a.second) - (c.first - a.first) * (b.second - a.second)) / 2.0;
    }
    return aire;
}
