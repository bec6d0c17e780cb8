/*
 * Feeds the raw data list from the serial page's chunks and passes typed commands to the receiver.
 * Activer opens and closes that flow, UpdateScrollView hands each chunk to the list, and the
 * counters version and defilements let a view see when to redraw and when to scroll.
 */
#include "CanvasDonnees.h"

#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"

namespace
{
CanvasDonnees* instance = nullptr;
}

CanvasDonnees::CanvasDonnees()
{
    instance = this;
}

CanvasDonnees::~CanvasDonnees()
{
    // The subscription captures this, so it must end before the object goes.
    Activer(false);
    if (instance == this)
        instance = nullptr;
}

CanvasDonnees* CanvasDonnees::Instance()
{
    return instance;
}

void CanvasDonnees::Activer(bool actif)
{
    if (actif == actif_)
        return;
    actif_ = actif;
    ++version;
    auto* serie = CanvasPortSerie::Instance();
    if (actif)
    {
        if (liste.Ouvert() || !serie)
            return;
        liste.Ouvrir();
        abonnement_ = serie->AbonnerOnDonneesChange([this](const std::string& d) { UpdateScrollView(d); });
        return;
    }
    if (abonnement_ && serie)
        serie->DesabonnerOnDonneesChange(abonnement_);
    abonnement_ = 0;
    liste.Fermer();
}

void CanvasDonnees::UpdateScrollView(const std::string& donnees)
{
    // A chunk for which the list returns false leaves both counters alone.
    if (!liste.UpdateScrollView(donnees))
        return;
    ++version;
    ++defilements;
}

void CanvasDonnees::OnPause()
{
    liste.OnPause();
    ++version;
    if (liste.AutoScroll())
        ++defilements;
}

void CanvasDonnees::EnvoiCmds()
{
    if (CanvasSatellite::ModeAntennes().mode != ModeAntennes::PortSerie)
        return;
    if (auto* serie = CanvasPortSerie::Instance())
        serie->EnvoiCmds(inputFieldCommande + "\r\n");
}
