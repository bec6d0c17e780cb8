/*
 * Runs the inset computation on a detached thread that shares a locked state with the page. The
 * thread appends each inset as it is made, then stores the inner limit and raises fini; the page
 * polls Prets and Fini and moves results out. Destroying the object only raises arret, and the
 * shared pointer keeps the state alive until the thread ends.
 */
#include "CalculTournieres.h"

#include <thread>

CalculTournieres::CalculTournieres(PolygonesTournieres::Chemin limite, double largeur, int passes,
                                   PolygonesTournieres::Forme forme)
    : etat_(std::make_shared<Etat>())
{
    // Detached with its own share of the state: the page never waits for it to end.
    std::thread(
        [etat = etat_, limite = std::move(limite), largeur, passes, forme]
        {
            int faites = 0;
            for (int k = 0; k <= passes && !etat->arret.load(std::memory_order_relaxed); ++k)
            {
                // With a width of 6 and 3 passes, the insets are 3, 9, 15 and 21. The inset is
                // computed outside the lock so that the page's calls do not wait for it.
                Anneaux anneaux = PolygonesTournieres::AnneauxInterieurs(limite, -(k + 0.5) * largeur, forme);
                const bool vide = anneaux.empty();
                {
                    std::lock_guard<std::mutex> g(etat->verrou);
                    etat->passes.push_back(std::move(anneaux));
                }
                if (vide)
                    break;
                // The extra inset at k == passes is not counted: in that example faites ends at 3,
                // and the inner limit lies at 18.
                if (k < passes)
                    ++faites;
            }
            if (faites > 0 && !etat->arret.load(std::memory_order_relaxed))
            {
                Anneaux limiteInterieure = PolygonesTournieres::AnneauxInterieurs(limite, -largeur * faites, forme);
                std::lock_guard<std::mutex> g(etat->verrou);
                etat->limite = std::move(limiteInterieure);
            }
            // Set after a stop too. The release pairs with the acquire in Fini, so a page that
            // sees true also sees all the results.
            etat->fini.store(true, std::memory_order_release);
        })
        .detach();
}

CalculTournieres::~CalculTournieres() { etat_->arret.store(true, std::memory_order_relaxed); }

std::size_t CalculTournieres::Prets() const
{
    std::lock_guard<std::mutex> g(etat_->verrou);
    return etat_->passes.size();
}

bool CalculTournieres::Fini() const { return etat_->fini.load(std::memory_order_acquire); }

CalculTournieres::Anneaux CalculTournieres::Prendre(std::size_t k)
{
    std::lock_guard<std::mutex> g(etat_->verrou);
    // The slot stays in the list after the move, so Prets and the other indices do not change. An
    // index out of range gives an empty result.
    return k < etat_->passes.size() ? std::move(etat_->passes[k]) : Anneaux{};
}

CalculTournieres::Anneaux CalculTournieres::PrendreLimite()
{
    std::lock_guard<std::mutex> g(etat_->verrou);
    return std::move(etat_->limite);
}
