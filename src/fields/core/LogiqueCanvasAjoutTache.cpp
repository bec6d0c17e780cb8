/*
 * Hands the typed name to the tasks page to create or rename a task, and stays open when the page
 * refuses it.
 */
#include "LogiqueCanvasAjoutTache.h"

#include "CanvasChamps.h"
#include "LogiqueCanvasGestionTaches.h"
#include "Tache.h"

void LogiqueCanvasAjoutTache::Notifier()
{
    changement();
}

void LogiqueCanvasAjoutTache::Ouvrir(bool modifier, const std::shared_ptr<Tache>& tache)
{
    // A rename asked for without a task falls back to the new mode.
    modifier_ = modifier && tache;
    tacheSelect_ = modifier_ ? tache : nullptr;
    // Read at opening: OnValider refuses if no field was active then.
    champActif_ = CanvasChamps::ChampActif();
    if (modifier_)
    {
        inputFieldNom_ = tache->nom;
        ancienNom_ = tache->nom;
    }
    visible_ = true;
    Notifier();
}

bool LogiqueCanvasAjoutTache::OnValider()
{
    if (!champActif_)
        return false;
    const bool fait = modifier_ ? page_.RenommerTache(tacheSelect_, ancienNom_, inputFieldNom_)
                                : page_.AjoutNouveauTravail(inputFieldNom_);
    if (fait)
        visible_ = false;
    Notifier();
    return fait;
}

void LogiqueCanvasAjoutTache::OnCLickRetour()
{
    visible_ = false;
    Notifier();
}
