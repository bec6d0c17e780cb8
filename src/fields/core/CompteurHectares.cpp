/*
 * Registers a per-frame test that hands the elapsed seconds to CalculHectare once at least one
 * second has passed.
 */
#include "CompteurHectares.h"

#include "BoucleFrame.h"
#include "Horloge.h"

CompteurHectares::CompteurHectares() : timerHectare_(Horloge::Temps()) {}

CompteurHectares::~CompteurHectares()
{
    if (rappel_ != 0)
        BoucleFrame::Retirer(rappel_);
}

// A second call returns the count to 0 but keeps the single registration.
void CompteurHectares::Demarrer()
{
    InitCompteurHectare(0.0);
    timerHectare_ = Horloge::Temps();
    if (rappel_ == 0)
        rappel_ = BoucleFrame::AjouterParFrame([this] { CompterHectare(); });
}

void CompteurHectares::InitCompteurHectare(double hectare) { calculHectare_.emplace(hectare); }

void CompteurHectares::CompterHectare()
{
    if (!calculHectare_)
        return;
    const double maintenant = Horloge::Temps();
    const double ecoule = maintenant - timerHectare_;
    // Frames 0.4 s apart trigger at 1.2 s and pass 1.2.
    if (ecoule >= 1.0)
    {
        calculHectare_->ComptHect(ecoule);
        timerHectare_ = maintenant;
    }
}
