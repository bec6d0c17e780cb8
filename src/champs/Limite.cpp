/*
 * Describes the stored boundary record and derives from its points the flat ring used for
 * geometry, always wound counter-clockwise.
 */
#include "Limite.h"

#include <algorithm>

const DescriptionType& Limite::DescriptionChamps()
{
    static const DescriptionType description =
        DescriptionType::De<Limite>("Limite", {
                                                  ChampStocke("index", &Limite::index),
                                                  ChampStocke("nom", &Limite::nom),
                                                  ChampStocke("surface", &Limite::surface),
                                                  ChampStocke("cote", &Limite::cote),
                                                  ChampStocke("points", &Limite::points),
                                              });
    return description;
}

void Limite::ReconstruireChemin()
{
    Chemin chemin;
    chemin.reserve(points.size());
    for (const auto& p : points)
        chemin.emplace_back(p.x, p.z);
    // A negative area means clockwise, so the order is reversed; a ring of zero area keeps its
    // order.
    if (DoubleAireSignee(chemin) < 0.0)
        std::reverse(chemin.begin(), chemin.end());
    pathd_ = std::move(chemin);
}

double Limite::DoubleAireSignee(const Chemin& chemin)
{
    if (chemin.size() < 3)
        return 0.0;
    double somme = 0.0;
    // j trails i and starts at the last point, which closes the ring. The unit square (0,0),
    // (1,0), (1,1), (0,1) sums to 2, twice its area.
    for (std::size_t i = 0, j = chemin.size() - 1; i < chemin.size(); j = i++)
        somme += chemin[j].first * chemin[i].second - chemin[i].first * chemin[j].second;
    return somme;
}
