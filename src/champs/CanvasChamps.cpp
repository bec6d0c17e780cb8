/*
 * Switches the active field: the old field's state is cleared through the callbacks in liens, the
 * new one is stored, then its boundary, line and task are loaded through further callbacks. Each
 * callback is optional and tested before its call. ChargerDernierChamp reads a record from disk
 * and goes through the same switch.
 */
#include "CanvasChamps.h"

#include "ArborescenceChamp.h"
#include "Champ.h"
#include "Log.h"
#include "SauvegardeDernierChamp.h"
#include "SauvegardesBinaireGenerique.h"

#include <exception>

void CanvasChamps::ValiderChamp(const std::shared_ptr<Champ>& champs, std::optional<bool> sauvDernierChamp)
{
    if (!champs)
        return;

    // Identity, not names: the same field loaded again from its file is another record, and
    // its state is cleared and loaded again too.
    if (champActif && champActif != champs)
    {
        if (liens.suppressionPeinture)
            liens.suppressionPeinture();
        if (liens.supprimerLesLignes)
            liens.supprimerLesLignes(true, false);
        if (liens.fermerTache)
            liens.fermerTache();
        if (liens.supprimerTourniere)
            liens.supprimerTourniere(true, true);
        if (liens.forcerSupprimerLimite)
            liens.forcerSupprimerLimite();
    }

    // Set between clearing and loading, so the clearing callbacks still find the old field active
    // and the loading ones find the new.
    champActif = champs;

    if (liens.chargerDernierreLimite)
        liens.chargerDernierreLimite(champs);
    if (liens.chargerDernierreLigneUtiliser)
        liens.chargerDernierreLigneUtiliser(champs);
    if (liens.chargerDernierreTache)
        liens.chargerDernierreTache(champs);

    textNomChamp = "Champ: " + champs->nom;
    if (liens.afficherChampActif)
        liens.afficherChampActif(textNomChamp, champs);

    if (liens.effacerConvertisseurPosition)
        liens.effacerConvertisseurPosition();

    // An absent value counts as false, so nothing is written by default.
    if (sauvDernierChamp.value_or(false))
    {
        SauvegardeDernierChamp dernier;
        dernier.nomChamp = champs->nom;
        // The field is active either way; a failed write only loses the Continue shortcut.
        try
        {
            SauvegardesBinaireGenerique::SauvegardeObjet(dernier, ArborescenceChamp::DossierChamps,
                                                         ArborescenceChamp::NomDernierChamp, true);
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[Champs] Enregistrement du dernier champ impossible : ") + e.what());
        }
    }
}

void CanvasChamps::ChargerDernierChamp(const std::string& nomChamp)
{
    // The name becomes part of a path, so an unusable one is dropped before any disk access.
    if (!ArborescenceChamp::NomValide(nomChamp))
        return;
    std::optional<Champ> champ;
    try
    {
        champ = SauvegardesBinaireGenerique::ChargerObjet<Champ>(ArborescenceChamp::DossierChamp(nomChamp),
                                                                       nomChamp);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Champs] Lecture du champ impossible : ") + e.what());
        return;
    }
    // Activation stays outside the try block, so its exceptions are not logged as a read failure.
    // The record gets a new object, so a field already active is cleared first, even under the
    // same name.
    if (champ)
        ValiderChamp(std::make_shared<Champ>(std::move(*champ)), false);
}

// Drops the state without running the clearing callbacks; liens must be filled again before an
// activation reaches the other subsystems.
void CanvasChamps::Reinitialiser()
{
    champActif.reset();
    textNomChamp.clear();
    liens = LiensChamps{};
}
