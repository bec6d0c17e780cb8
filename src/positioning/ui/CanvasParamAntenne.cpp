/*
 * Holds the shown state of the receiver settings dialog and routes its commands by the current
 * source, either to the serial page or to the sending function that the USB page installs.
 */
#include "CanvasParamAntenne.h"

#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CommandesRecepteur.h"

void CanvasParamAntenne::Afficher()
{
    visible = true;
    // Later openings stop here, so the status log is requested once until Reinitialiser clears the
    // flag.
    if (cree)
        return;
    cree = true;
    EnvoiCmds(CommandesRecepteur::LogGyroStatus);
}

void CanvasParamAntenne::OnClickReinitialiseImu() { EnvoiCmds(CommandesRecepteur::ReinitialisationImu); }

void CanvasParamAntenne::OnClickAnnuler()
{
    visible = false;
    if (auto* page = CanvasPortSerie::Instance())
        page->MasquerParamAntenne();
}

void CanvasParamAntenne::EnvoiCmds(std::string_view texte)
{
    const int mode = CanvasSatellite::ModeAntennes().mode;
    if (mode == ModeAntennes::PortSerie)
    {
        if (auto* page = CanvasPortSerie::Instance())
            page->EnvoiCmds(texte);
    }
    else if (mode == ModeAntennes::Usb && envoiUsb)
        envoiUsb(texte);
}

void CanvasParamAntenne::Reinitialiser()
{
    cree = visible = false;
    envoiUsb = nullptr;
}
