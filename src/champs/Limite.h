#pragma once
#include "BinarySerializer.h"
#include "Vector3d.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The boundary of a field: a closed ring in the local frame (x east, y 0.3, z north; the last
// point equals the first). Stored content: the public fields, in this order.
class Limite : public IBinaireSerializable
{
public:
    std::int32_t index = 0;
    std::string nom = "Limite_du_Champ";
    // Hectares, not negative, rounded to 2 decimals.
    double surface = 0.0;
    // "Droite" or "Gauche": the implement end that was recorded.
    std::string cote;
    std::vector<Vector3d> points;

    using Chemin = std::vector<std::pair<double, double>>;

    // The ring's (x, z) as (x east, y north), counter-clockwise; not stored, rebuilt by
    // ReconstruireChemin (at each load and save).
    const Chemin& Pathd() const { return pathd_; }
    void Pathd(Chemin chemin) { pathd_ = std::move(chemin); }
    void ReconstruireChemin();

    // Twice the signed area (shoelace), positive counter-clockwise.
    static double DoubleAireSignee(const Chemin& chemin);

    TARNIS_ENREGISTREMENT

private:
    Chemin pathd_;
};
