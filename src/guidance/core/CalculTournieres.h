#pragma once
#include "PolygonesTournieres.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// Builds the headland passes on a thread of its own, so that a large boundary never holds the
// screen: pass k is the boundary inset by (k + 0.5) x width, with every ring it splits into,
// for k = 0 ... passes (one more than asked, to tell whether another would fit), stopping at
// the first inset that leaves nothing. Then the inner limit at the width times the passes made.
// The page takes the results on the main thread as they come.
class CalculTournieres
{
public:
    using Anneaux = PolygonesTournieres::Chemins;

    // limite: the boundary in units, already simplified; largeur in units.
    CalculTournieres(PolygonesTournieres::Chemin limite, double largeur, int passes, PolygonesTournieres::Forme forme);
    // Asks the thread to stop; it ends on its own after the inset it is working on.
    ~CalculTournieres();
    CalculTournieres(const CalculTournieres&) = delete;
    CalculTournieres& operator=(const CalculTournieres&) = delete;

    // Insets finished so far; the last of them may be empty (nothing further fits).
    std::size_t Prets() const;
    // Everything made, the inner limit included.
    bool Fini() const;
    // The rings of inset k (k < Prets()), handed over once.
    Anneaux Prendre(std::size_t k);
    // The inner limit's rings (empty when none); once Fini.
    Anneaux PrendreLimite();

private:
    struct Etat
    {
        mutable std::mutex verrou;
        std::vector<Anneaux> passes;
        Anneaux limite;
        std::atomic<bool> arret{false};
        std::atomic<bool> fini{false};
    };
    std::shared_ptr<Etat> etat_;
};
