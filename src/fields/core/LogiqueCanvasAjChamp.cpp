/*
 * Turns a typed or generated name into a saved and activated field. OuvrirNouveau or OuvrirEdition
 * sets the mode and the record, name edits change inputNom_ alone, and Valider checks the name,
 * writes a copy, activates it and refreshes the list page. A refusal returns before Retour, so the
 * dialog stays open with its text.
 */
#include "LogiqueCanvasAjChamp.h"

#include "ArborescenceChamp.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "Champ.h"
#include "CheminsSauvegarde.h"
#include "LiensPagesChamps.h"
#include "Localisation.h"
#include "Log.h"
#include "LogiqueCanvasChamps.h"

#include <cstdio>
#include <exception>
#include <filesystem>

void LogiqueCanvasAjChamp::Notifier()
{
    changement();
}

void LogiqueCanvasAjChamp::InputNom(std::string nom)
{
    inputNom_ = std::move(nom);
    Notifier();
}

void LogiqueCanvasAjChamp::OuvrirNouveau(std::shared_ptr<Champ> champ)
{
    modifier_ = false;
    champs_ = champ ? std::move(champ) : std::make_shared<Champ>();
    visible_ = true;
    // Both calls append to inputNom_, so the default name relies on Retour having emptied it at
    // the last close.
    OnClickDate();
    OnClickHeure();
}

void LogiqueCanvasAjChamp::OuvrirEdition(const std::shared_ptr<Champ>& champ)
{
    champs_ = champ;
    modifier_ = true;
    visible_ = true;
    inputNom_ = champ ? champ->nom : std::string();
    Notifier();
}

void LogiqueCanvasAjChamp::OnClickDate()
{
    const std::tm t = LiensPagesChamps::Maintenant();
    char texte[64];
    // tm counts months from 0 and years from 1900: tm_mon 2 and tm_year 124 print as 03 and 24.
    std::snprintf(texte, sizeof texte, "%02d-%02d-%02d", t.tm_mday, t.tm_mon + 1, (t.tm_year + 1900) % 100);
    inputNom_ += texte;
    Notifier();
}

void LogiqueCanvasAjChamp::OnClickHeure()
{
    const std::tm t = LiensPagesChamps::Maintenant();
    char texte[64];
    std::snprintf(texte, sizeof texte, "_%d:%d", t.tm_hour, t.tm_min);
    inputNom_ += texte;
    Notifier();
}

bool LogiqueCanvasAjChamp::Valider()
{
    if (!ArborescenceChamp::NomValide(inputNom_) || !champs_)
    {
        LiensPagesChamps::Alerte(TexteNomInvalide);
        return false;
    }
    if (modifier_ && !champs_->nom.empty())
        ancienNom = champs_->nom;
    // Worked on a copy: a refused save must leave the listed record as it was.
    auto champ = std::make_shared<Champ>(*champs_);
    champ->nom = inputNom_;
    // Only a new field takes the fix: an edited one keeps the origin its boundary, lines and
    // coverage are stored about.
    if (!modifier_ && !LiensPagesChamps::ModeManuel())
    {
        champ->refLatitude = Localisation::Latitude();
        champ->refLongitude = Localisation::Longitude();
    }
    // An edit that keeps its name skips this test, since it would find the field's own folder and
    // be refused.
    if (modifier_ && champ->nom != ancienNom)
    {
        const auto dossier = CheminsSauvegarde::Dossier(ArborescenceChamp::DossierChamp(champ->nom));
        std::error_code erreur;
        if (dossier && std::filesystem::exists(*dossier, erreur))
        {
            LiensPagesChamps::Alerte(CanvasAjChamp::TexteChampExistant);
            return false;
        }
    }
    // Stays false when the save throws, so an exception and a refused save leave by the same
    // return.
    bool ecrit = false;
    try
    {
        ecrit = CanvasAjChamp::SauvegardeModifChamp(champ, ancienNom, modifier_);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Champs] Enregistrement du champ impossible : ") + e.what());
    }
    if (!ecrit)
        return false;
    champs_ = champ;
    CanvasChamps::ValiderChamp(champ, true);
    // The list is reloaded before the highlight, because rows are found by name and the new name
    // has no row until then.
    page_.RecupListeChamps();
    page_.SelectChampEnSurbrillance(champ->nom, true, true);
    inputNom_.clear();
    Retour(true);
    return true;
}

void LogiqueCanvasAjChamp::Retour(bool valide)
{
    inputNom_.clear();
    visible_ = false;
    if (!valide && page_.afficherMenuDemarrage)
        page_.afficherMenuDemarrage();
    page_.OnClickRetour(true);
    Notifier();
}
