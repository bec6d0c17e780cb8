#include "VerrouFifo.h"

void VerrouFifo::Demander(std::function<void()> suite)
{
    if (!libre_)
    {
        attente_.push_back(std::move(suite));
        return;
    }
    libre_ = false;
    suite();
}

void VerrouFifo::Liberer()
{
    if (attente_.empty())
    {
        libre_ = true;
        return;
    }
    // Handed over directly: nobody can slip in between two waiters.
    auto suite = std::move(attente_.front());
    attente_.pop_front();
    suite();
}

void VerrouFifo::Reinitialiser()
{
    libre_ = true;
    attente_.clear();
}
