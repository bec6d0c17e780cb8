/*
 * Keeps the rows of stored fields and the one selected, and runs activation, editing and deletion
 * on that selection. RecupListeChamps rebuilds the rows from disk, and a press goes through
 * Appuyer to AfficherInfosChamp, which sets champSelect_ and dossierSelect_ for the buttons to act
 * on. Highlight and active mark are separate flags, so a row can be looked at without being
 * activated. Deletion is a routine that waits for the user's answer and then reloads the list.
 */
#include "LogiqueCanvasChamps.h"

#include "ArborescenceChamp.h"
#include "CanvasChamps.h"
#include "Champ.h"
#include "GestionnaireFichiers.h"
#include "LectureEnregistrement.h"
#include "LiensPagesChamps.h"
#include "Limite.h"
#include "Log.h"
#include "SauvegardesBinaire.h"
#include "SurbrillanceLigne.h"
#include "TriListeAlphabetique.h"

#include <exception>
#include <filesystem>

LogiqueCanvasChamps::LogiqueCanvasChamps() = default;
LogiqueCanvasChamps::~LogiqueCanvasChamps() = default;

void LogiqueCanvasChamps::Notifier()
{
    changement();
}

void LogiqueCanvasChamps::Visible(bool v)
{
    visible_ = v;
    Notifier();
}

void LogiqueCanvasChamps::Initialisation()
{
    RecupListeChamps();
    if (const auto& actif = CanvasChamps::ChampActif())
    {
        SelectChampEnSurbrillance(actif->nom, true, true);
        // The marking above works by name, but the details are filled by row index, so the index
        // is looked up here.
        for (std::size_t i = 0; i < lignes_.size(); ++i)
            if (lignes_[i].champ->nom == actif->nom)
                AfficherInfosChamp(static_cast<int>(i));
    }
    Notifier();
}

void LogiqueCanvasChamps::RecupListeChamps()
{
    lignes_.clear();
    std::vector<std::string> noms = SauvegardesBinaire::RecupererNomsDeDossier(ArborescenceChamp::DossierChamps);
    TriListeAlphabetique::Trier(noms);
    for (const auto& nom : noms)
    {
        if (!ArborescenceChamp::NomValide(nom))
            continue;
        // A folder whose record can't be loaded is left out and the loop goes on, so it doesn't
        // hide the other fields.
        std::optional<Champ> champ = LireEnregistrement<Champ>(ArborescenceChamp::DossierChamp(nom), nom, "[Champs]");
        if (!champ)
            continue;
        Ligne ligne;
        // Kept apart from the record's name, which comes from the file's content and may differ
        // from the folder it was found in.
        ligne.dossier = nom;
        ligne.champ = std::make_shared<Champ>(std::move(*champ));
        ligne.image = AfficherInfoLimite(*ligne.champ, nom);
        lignes_.push_back(std::move(ligne));
    }
    Notifier();
}

std::string LogiqueCanvasChamps::AfficherInfoLimite(Champ& champ, const std::string& dossier)
{
    if (!ArborescenceChamp::NomValide(dossier))
        return {};
    const std::string dossierLimite = ArborescenceChamp::DossierLimite(dossier);
    std::string image;
    const auto chemin = CheminsSauvegarde::Fichier(dossierLimite, std::string(ArborescenceChamp::NomLimite) + ".png");
    // With an error code, a failing file test gives false instead of throwing, and the row falls
    // back to the default picture.
    std::error_code erreur;
    if (chemin && std::filesystem::is_regular_file(*chemin, erreur))
        image = chemin->string();
    // No boundary, or one that fails to load, leaves the area stored in the field's own record.
    try
    {
        if (auto limite =
                SauvegardesBinaireGenerique::ChargerObjet<Limite>(dossierLimite, ArborescenceChamp::NomLimite))
            champ.surface = limite->surface;
    }
    catch (const std::exception& e)
    {
        Log::Avertissement(std::string("[Champs] ") + e.what());
    }
    return image;
}

void LogiqueCanvasChamps::SelectChampEnSurbrillance(const std::string& nom, bool surbrillance,
                                                    std::optional<bool> actif)
{
    for (auto& ligne : lignes_)
    {
        if (ligne.champ->nom != nom)
            continue;
        if (surbrillance)
            SurlignerLigne(lignes_, ligne);
        // Absent and false both leave the active marks alone; a true moves the mark to this row,
        // clearing the others first.
        if (actif.value_or(false))
        {
            for (auto& autre : lignes_)
                autre.actif = false;
            ligne.actif = true;
        }
    }
    Notifier();
}

void LogiqueCanvasChamps::AfficherInfosChamp(int indexLigne)
{
    if (indexLigne < 0 || static_cast<std::size_t>(indexLigne) >= lignes_.size())
        return;
    Ligne& ligne = lignes_[static_cast<std::size_t>(indexLigne)];
    champSelect_ = ligne.champ;
    dossierSelect_ = ligne.dossier;
    // Highlight is off here so that marking the active field doesn't take the highlight away from
    // the row just pressed.
    if (const auto& actif = CanvasChamps::ChampActif())
        SelectChampEnSurbrillance(actif->nom, false, true);
    textNom_ = champSelect_->nom;
    image_ = AfficherInfoLimite(*champSelect_, ligne.dossier);
    textSurface_ = "Surface : " + LiensPagesChamps::Nombre(champSelect_->surface) + " Hectares";
    Notifier();
}

void LogiqueCanvasChamps::Appuyer(int indexLigne)
{
    if (SurlignerLigne(lignes_, indexLigne))
        AfficherInfosChamp(indexLigne);
}

int LogiqueCanvasChamps::IndexSelect() const
{
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].champ == champSelect_)
            return static_cast<int>(i);
    return -1;
}

void LogiqueCanvasChamps::OnValiderCklick()
{
    if (!champSelect_)
    {
        LiensPagesChamps::Alerte(TexteAucunChamp);
        return;
    }
    SelectChampEnSurbrillance(champSelect_->nom, true, true);
    CanvasChamps::ValiderChamp(champSelect_, true);
    if (const auto& lignes = CanvasChamps::Liens().supprimerLesLignes)
        lignes(true, false);
    OnClickRetour(true);
}

void LogiqueCanvasChamps::OnModifierChamp()
{
    if (!champSelect_)
    {
        MessageAlerteSelection();
        return;
    }
    if (ouvrirDialogueEdition)
        ouvrirDialogueEdition(champSelect_);
}

void LogiqueCanvasChamps::AffCanvasAjouterChamp()
{
    if (ouvrirDialogueNouveau)
        ouvrirDialogueNouveau();
}

void LogiqueCanvasChamps::OnClickRetour(bool valide)
{
    if (!valide && afficherMenuDemarrage)
        afficherMenuDemarrage();
    Visible(false);
}

void LogiqueCanvasChamps::ReinitialiserChamp()
{
    champSelect_.reset();
    dossierSelect_.clear();
    textNom_.clear();
    textSurface_.clear();
    image_.clear();
    Notifier();
}

void LogiqueCanvasChamps::MessageAlerteSelection()
{
    LiensPagesChamps::Alerte(TexteAucuneSelection);
}

void LogiqueCanvasChamps::OnClickSupprimer()
{
    // Any question still waiting is stopped first, so two deletions can't be pending together.
    routines_.Arreter(question_);
    question_ = routines_.Demarrer(SuppressionOutil());
}

Routine LogiqueCanvasChamps::SuppressionOutil()
{
    if (!champSelect_)
    {
        MessageAlerteSelection();
        co_return;
    }
    // Deleting the active field would leave it writing into a folder with no record.
    const auto& actif = CanvasChamps::ChampActif();
    // Compared with the folder, since that is what would be deleted.
    if (actif && actif->nom == dossierSelect_)
    {
        LiensPagesChamps::Alerte(TexteChampActifNonSupprimable);
        co_return;
    }
    // Copied before the wait: another row may be pressed meanwhile, and the answer must apply to
    // the field named in the question.
    const std::string dossier = dossierSelect_;
    auto reponse =
        LiensPagesChamps::Question("Voulez vous vraiment supprimer le champ << " + champSelect_->nom + " >> ?");
    // Suspends while the answer is 0; a -1 then ends the routine with nothing deleted.
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    if (reponse() == 1 && ArborescenceChamp::NomValide(dossier))
    {
        GestionnaireFichiers::SupprimerDossier(ArborescenceChamp::DossierChamp(dossier));
        // The selection is dropped before the reload, because its record and folder name refer to
        // the deleted field.
        ReinitialiserChamp();
        RecupListeChamps();
    }
}

void LogiqueCanvasChamps::AfficherChampActif(const std::string& texte, const std::shared_ptr<Champ>& champ)
{
    textNomChamp_ = texte;
    if (champ)
        SelectChampEnSurbrillance(champ->nom, true, true);
    Notifier();
}
