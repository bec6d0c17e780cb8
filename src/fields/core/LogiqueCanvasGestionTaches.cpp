/*
 * Manages the tasks of the active field: lists them, makes one active with its saved coverage,
 * saves the live coverage into one, and creates, renames or deletes them. PageAffichee takes the
 * active field and fills the rows, a press sets tacheSelect_ and dossierSelect_, and the buttons
 * act on those two. The active task lives in CanvasGestionTaches and has a second record directly
 * in the tasks folder, which ChargerDernierreTache reads to resume work. Questions run as routines
 * sharing question_, so starting one stops the one before.
 */
#include "LogiqueCanvasGestionTaches.h"

#include "ArborescenceChamp.h"
#include "Calcul.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "Champ.h"
#include "CheminsSauvegarde.h"
#include "ComposantsCouverture.h"
#include "DecodeurPng.h"
#include "GestionnaireFichiers.h"
#include "ImageLimite.h"
#include "Info.h"
#include "LectureEnregistrement.h"
#include "LiensPagesChamps.h"
#include "Limite.h"
#include "Localisation.h"
#include "Log.h"
#include "Points.h"
#include "SauvegardesBinaire.h"
#include "SurbrillanceLigne.h"
#include "Tache.h"
#include "TriListeAlphabetique.h"

#include <exception>
#include <filesystem>

namespace
{
// A path that could not be built and a file system error both count as no file, without throwing.
bool FichierExiste(const std::optional<std::filesystem::path>& chemin)
{
    std::error_code erreur;
    return chemin && std::filesystem::is_regular_file(*chemin, erreur);
}

// Needed for the mesh calls and the stored picture path, which take a path from the save root; the
// record calls here take the relative folder.
std::string Complet(const std::string& relatif)
{
    return SauvegardesBinaire::DossierSauvegardes() + "/" + relatif;
}

std::optional<Limite> ChargerLimite(const std::string& champ)
{
    return LireEnregistrement<Limite>(ArborescenceChamp::DossierLimite(champ), ArborescenceChamp::NomLimite,
                                      "[Taches]");
}

std::string ImageLimiteChamp(const std::string& champ)
{
    const auto chemin = CheminsSauvegarde::Fichier(ArborescenceChamp::DossierLimite(champ),
                                                   std::string(ArborescenceChamp::NomLimite) + ".png");
    return FichierExiste(chemin) ? chemin->string() : std::string();
}
} // namespace

LogiqueCanvasGestionTaches::LogiqueCanvasGestionTaches() = default;
LogiqueCanvasGestionTaches::~LogiqueCanvasGestionTaches() = default;

void LogiqueCanvasGestionTaches::Notifier()
{
    changement();
}

// Acts in manual mode with a callback set; otherwise the saved position is not applied to the
// vehicle.
void LogiqueCanvasGestionTaches::PlacerVehicule(const Tache& tache) const
{
    if (LiensPagesChamps::ModeManuel() && LiensPagesChamps::placerVehicule)
        LiensPagesChamps::placerVehicule(tache.dernierePositionLocale, tache.derniereRotationLocale);
}

// Writes the copy of the active task that sits beside the task folders. A failure is logged and
// the caller goes on, as the task's own record is a separate file.
void LogiqueCanvasGestionTaches::EcrireTacheParam(const Tache& tache) const
{
    if (!champ_ || !ArborescenceChamp::NomValide(champ_->nom))
        return;
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(tache, ArborescenceChamp::DossierTaches(champ_->nom),
                                                     ArborescenceChamp::NomTacheParam, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Taches] Copie de la tâche active impossible : ") + e.what());
    }
}

// Resumes a field from the active task's copy. Without a readable copy no task is activated, but
// the paint is still initialised below.
void LogiqueCanvasGestionTaches::ChargerDernierreTache(const std::shared_ptr<Champ>& champ)
{
    champ_ = champ;
    if (champ_ && ArborescenceChamp::NomValide(champ_->nom))
    {
        std::optional<Tache> tache = LireEnregistrement<Tache>(ArborescenceChamp::DossierTaches(champ_->nom),
                                                               ArborescenceChamp::NomTacheParam, "[Taches]");
        if (tache)
        {
            tacheSelect_ = std::make_shared<Tache>(std::move(*tache));
            dossierSelect_ = tacheSelect_->nom;
            ActiverTache();
            PlacerVehicule(*tacheSelect_);
        }
    }
    if (auto* c = ComposantsCouverture::Principal())
        c->peinture.InitDernierPeinture();
    Notifier();
}

// Removes the live coverage, then the active task, then the selection. Nothing is saved on the
// way, so a caller that wants the coverage kept must call SauvTachePeinture first, as
// SauvegarderTache does.
void LogiqueCanvasGestionTaches::FermerTache(bool viderFichiersLive)
{
    if (auto* c = ComposantsCouverture::Principal())
        c->peinture.SuppressionPeinture(viderFichiersLive);
    CanvasGestionTaches::Reinitialiser();
    tacheSelect_.reset();
    dossierSelect_.clear();
    Notifier();
}

// Saves the live coverage, position, heading and area into the given task, or into the selected
// one when given null. Coverage and record go first and a failure there ends the save; the
// thumbnail is an extra whose writing failure is just logged.
void LogiqueCanvasGestionTaches::SauvTachePeinture(const std::shared_ptr<Tache>& tacheDonnee)
{
    const std::shared_ptr<Tache> tache = tacheDonnee ? tacheDonnee : tacheSelect_;
    if (!tache || !champ_ || !ArborescenceChamp::NomValide(champ_->nom) || !ArborescenceChamp::NomValide(tache->nom))
        return;
    const std::string& f = champ_->nom;
    const std::string& t = tache->nom;

    // Pieces without vertices or indices are dropped here, so the area, the mesh file and the
    // thumbnail are all made from the same filtered copy.
    std::vector<Maillage> meshes;
    if (auto* c = ComposantsCouverture::Principal())
        for (const auto& m : c->peinture.ListeMeshs())
            if (!m.sommets.empty() && !m.indices.empty())
                meshes.push_back(m);
    std::vector<std::vector<Vector3d>> points;
    points.reserve(meshes.size());
    for (const auto& m : meshes)
    {
        Points p;
        p.points = Vector3Extensions::ToVector3dArray(m.sommets);
        points.push_back(std::move(p.points));
    }

    tache->dernierePositionLocale = Localisation::PositionLocale();
    tache->derniereRotationLocale = LiensPagesChamps::CapVehicule();
    // If the area can't be computed, the task keeps the one it had and the save continues.
    try
    {
        tache->surface = Calcul::CalculerSurfaceEnHectares(meshes);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Taches] Surface illisible : ") + e.what());
    }
    const std::string peintures = ArborescenceChamp::DossierPeintures(f, t);
    // Set before the record is written so that the path is stored in it, even though the picture
    // itself is made later and may be skipped.
    tache->cheminImage = Complet(peintures + "/img_" + t + ".png");

    try
    {
        if (meshes.empty())
            // The old coverage of an overwritten task must not come back with it.
            SauvegardesBinaire::SupprimerFichier(peintures, t + "_Mesh.bin");
        else
            SauvegardesBinaire::SaveMeshes(Complet(peintures), t, meshes);
        SauvegardesBinaireGenerique::SauvegardeObjet(*tache, ArborescenceChamp::DossierTache(f, t), t, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Taches] Enregistrement de la tâche impossible : ") + e.what());
        return;
    }

    // The thumbnail is drawn over the boundary picture, so it needs both that picture and a
    // readable boundary. Without them the task is still saved.
    const std::string imageLimite = ImageLimiteChamp(f);
    if (!imageLimite.empty())
    {
        imageChamp_ = imageLimite;
        const auto limite = ChargerLimite(f);
        if (limite)
        {
            if (auto vignette = ImageLimite::CreeImageTache(DecodeurPng::Decoder(imageLimite), points, *limite))
            {
                try
                {
                    SauvegardesBinaire::SauvegardeImage(*vignette, peintures, "img_" + t);
                }
                catch (const std::exception& e)
                {
                    Log::Erreur(std::string("[Taches] Vignette impossible : ") + e.what());
                }
            }
        }
    }
    // Tests for the same object, not the same name: a task just created is not the active one, and
    // saving it leaves the active copy as it is.
    if (CanvasGestionTaches::TacheActif() == tache)
        EcrireTacheParam(*tache);
    Notifier();
}

void LogiqueCanvasGestionTaches::OnEcraserTravail(bool fermeture)
{
    // The target is fixed before the question is asked: the selected task first, else the active
    // one. With neither, the user is offered a new task instead.
    const std::shared_ptr<Tache> cible = tacheSelect_ ? tacheSelect_ : CanvasGestionTaches::TacheActif();
    routines_.Arreter(question_);
    if (!cible)
        question_ = routines_.Demarrer(MessageAlerteSelection());
    else
        question_ = routines_.Demarrer(SauvegarderTache(cible, fermeture));
}

// The task is taken by value so that the routine holds it across the wait, even if the selection
// or the active task changes meanwhile.
Routine LogiqueCanvasGestionTaches::SauvegarderTache(std::shared_ptr<Tache> tache, bool fermeture)
{
    auto reponse = LiensPagesChamps::Question("Voulez vous ecraser le travail en cours dans le travail  << " +
                                              tache->nom + " >> ?");
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    if (reponse() == 1)
    {
        // The save comes before the close, because FermerTache removes the live coverage that is
        // being saved. When the work goes on instead, the selected task is made active.
        SauvTachePeinture(tache);
        if (fermeture)
            FermerTache();
        else if (tacheSelect_)
            ActiverTache();
        if (desactiverCanvas)
            desactiverCanvas();
    }
    else if (ouvrirDialogue)
        ouvrirDialogue(false, nullptr);
}

// Offers to create a task when none is selected; a no changes nothing.
Routine LogiqueCanvasGestionTaches::MessageAlerteSelection()
{
    auto reponse = LiensPagesChamps::Question(TexteAucunTravail);
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    if (reponse() == 1 && ouvrirDialogue)
        ouvrirDialogue(false, nullptr);
}

void LogiqueCanvasGestionTaches::LancerQuestionSelection()
{
    routines_.Arreter(question_);
    question_ = routines_.Demarrer(MessageAlerteSelection());
}

// With no active task there is nothing to overwrite and the new-task dialog opens at once.
// Otherwise the page closes and the question decides: yes saves into the existing task, no opens
// the dialog.
void LogiqueCanvasGestionTaches::NouvelleTache()
{
    if (!CanvasGestionTaches::TacheActif())
    {
        if (ouvrirDialogue)
            ouvrirDialogue(false, nullptr);
        return;
    }
    if (desactiverCanvas)
        desactiverCanvas();
    OnEcraserTravail(false);
}

void LogiqueCanvasGestionTaches::PageAffichee()
{
    // The selection is dropped first, since it may belong to a field that is no longer the active
    // one.
    tacheSelect_.reset();
    dossierSelect_.clear();
    champ_ = CanvasChamps::ChampActif();
    if (!champ_)
    {
        Notifier();
        return;
    }
    ChargerTaches();
    if (const auto actif = CanvasGestionTaches::TacheActif())
    {
        SelectTravailEnSurbrillance(actif, true, true);
        // SelectTravailEnSurbrillance has just selected the row's freshly read record. The active
        // object is put back, so that a save updates the task in use and passes the identity test
        // in SauvTachePeinture.
        tacheSelect_ = actif;
        dossierSelect_ = actif->nom;
        AfficherInfosTravail(actif);
    }
    Notifier();
}

void LogiqueCanvasGestionTaches::ChargerTaches()
{
    if (!champ_ || !ArborescenceChamp::NomValide(champ_->nom))
        return;
    lignes_.clear();
    const std::string dossier = ArborescenceChamp::DossierTaches(champ_->nom);
    std::vector<std::string> noms = SauvegardesBinaire::RecupererNomsDeDossier(dossier);
    TriListeAlphabetique::Trier(noms);
    for (const auto& n : noms)
    {
        // Entries that are not valid names are passed over, and so are folders without a readable
        // record, such as one left empty.
        if (!ArborescenceChamp::NomValide(n))
            continue;
        std::optional<Tache> tache = LireEnregistrement<Tache>(dossier + "/" + n, n, "[Taches]");
        if (!tache)
            continue;
        Ligne ligne;
        ligne.dossier = n;
        ligne.tache = std::make_shared<Tache>(std::move(*tache));
        // This call also fills the detail texts, which after the loop describe the last row.
        // PageAffichee then shows the active task's details over them.
        ligne.image = AfficherInfoLimite(champ_, ligne.tache);
        lignes_.push_back(std::move(ligne));
    }
    Notifier();
}

// Fills the detail texts and returns the picture: the task's own thumbnail if it exists, else the
// field's boundary picture, else an empty path.
std::string LogiqueCanvasGestionTaches::AfficherInfoLimite(const std::shared_ptr<Champ>& champ,
                                                           const std::shared_ptr<Tache>& tache)
{
    if (!champ || !tache || !ArborescenceChamp::NomValide(champ->nom))
        return {};
    std::string image;
    if (ArborescenceChamp::NomValide(tache->nom))
    {
        const auto vignette = CheminsSauvegarde::Fichier(ArborescenceChamp::DossierPeintures(champ->nom, tache->nom),
                                                         "img_" + tache->nom + ".png");
        if (FichierExiste(vignette))
            image = vignette->string();
    }
    if (image.empty())
        image = ImageLimiteChamp(champ->nom);
    imageChamp_ = image;

    const auto limite = ChargerLimite(champ->nom);
    // A missing boundary counts as 0 ha. With 3 ha of boundary and 1 ha worked, the percentage is
    // 1 * 100 / 3, rounded to 33.33.
    const double s = limite ? limite->surface : 0.0;
    textNomTache_ = tache->nom;
    textDebutTache_ = tache->dateDebutTravail;
    textTempsTotalTache_ = LiensPagesChamps::Nombre(tache->tempsTotalTravail);
    textSurfaceTotalTache_ = LiensPagesChamps::Nombre(s) + " Ha";
    textSurfaceTravaille_ = LiensPagesChamps::Nombre(tache->surface);
    // Without a boundary there is nothing to divide by: no percentage.
    textPourcentageTravail_ =
        s > 0.0 ? LiensPagesChamps::Nombre(LiensPagesChamps::Arrondi2(tache->surface * 100.0 / s)) + "%"
                : std::string();
    Notifier();
    return image;
}

void LogiqueCanvasGestionTaches::AfficherInfosTravail(const std::shared_ptr<Tache>& tache)
{
    if (!tache)
        return;
    // Marked without highlight, as a highlight would also make the active task the selected one.
    if (const auto actif = CanvasGestionTaches::TacheActif())
        SelectTravailEnSurbrillance(actif, false, true);
    tacheSelect_ = tache;
    // Matches by object. A task that is not a row's record, like the active one passed by
    // PageAffichee, keeps the folder already set by the caller.
    for (const auto& l : lignes_)
        if (l.tache == tache)
            dossierSelect_ = l.dossier;
    AfficherInfoLimite(champ_, tache);
}

// Makes the selected task active, marks its row and writes the copy used to resume. It doesn't
// load coverage; OnValiderClick does that afterwards.
void LogiqueCanvasGestionTaches::ActiverTache()
{
    if (!tacheSelect_)
        return;
    CanvasGestionTaches::TacheActif(tacheSelect_);
    SelectTravailEnSurbrillance(tacheSelect_, true, true);
    EcrireTacheParam(*tacheSelect_);
}

void LogiqueCanvasGestionTaches::SelectTravailEnSurbrillance(const std::shared_ptr<Tache>& tache, bool surbrillance,
                                                             bool actif)
{
    if (!tache)
        return;
    for (auto& ligne : lignes_)
    {
        // Matched by name, because the active task and the row's record can be two objects for one
        // task.
        if (ligne.tache->nom != tache->nom)
            continue;
        if (surbrillance)
        {
            // A highlight is also a selection: tacheSelect_ becomes the row's record, which may
            // not be the object that was passed in.
            SurlignerLigne(lignes_, ligne);
            tacheSelect_ = ligne.tache;
            dossierSelect_ = ligne.dossier;
        }
        if (actif)
        {
            for (auto& autre : lignes_)
                autre.actif = false;
            ligne.actif = true;
        }
    }
    Notifier();
}

// Activates the selected task and replaces the live coverage with its saved one. The old paint
// goes before the active task changes, so the two coverages don't mix.
void LogiqueCanvasGestionTaches::OnValiderClick()
{
    if (!tacheSelect_)
    {
        // After a deletion nothing is selected, and validating then just closes the page. The flag
        // is cleared on the way, so the next validation without a selection asks the question
        // again.
        if (modeSuppr_)
        {
            if (desactiverCanvas)
                desactiverCanvas();
            modeSuppr_ = false;
        }
        else
            LancerQuestionSelection();
        return;
    }
    if (auto* c = ComposantsCouverture::Principal())
        c->peinture.SuppressionPeinture(false);
    // A row's record and the active copy are the same task from here on.
    if (auto actif = CanvasGestionTaches::TacheActif(); actif && actif->nom == tacheSelect_->nom)
        tacheSelect_ = actif;
    ActiverTache();
    if (const auto& lignes = CanvasChamps::Liens().supprimerLesLignes)
        lignes(true, false);

    const std::string& f = champ_ ? champ_->nom : std::string();
    const std::string& t = tacheSelect_->nom;
    std::vector<Maillage> meshes;
    // Names that are not valid leave the list empty. A load error returns before the live list,
    // the hectare counter and the vehicle are touched, and the page stays open.
    try
    {
        if (ArborescenceChamp::NomValide(f) && ArborescenceChamp::NomValide(t))
            meshes = SauvegardesBinaire::LoadMeshes(Complet(ArborescenceChamp::DossierPeintures(f, t)), t);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Taches] Couverture illisible : ") + e.what());
        return;
    }
    if (auto* c = ComposantsCouverture::Principal())
    {
        // The list is replaced after this wait has returned, and the meshes are generated from the
        // new content.
        c->peinture.AttendreCopiesJournal();
        c->peinture.ListeMeshs() = std::move(meshes);
        c->peinture.GenerateListeMesh();
        // The counter starts from the area of the loaded coverage, or from 0 if it can't be
        // computed.
        double surface = 0.0;
        try
        {
            surface = Calcul::CalculerSurfaceEnHectares(c->peinture.ListeMeshs());
        }
        catch (const std::exception&)
        {
        }
        c->compteurHectares.InitCompteurHectare(surface);
    }
    // Comes from the area stored in the record, not from the one just computed: 12.3456 is shown
    // as 12.35.
    Info::hectare = LiensPagesChamps::Arrondi2(tacheSelect_->surface);
    PlacerVehicule(*tacheSelect_);
    if (desactiverCanvas)
        desactiverCanvas();
    Notifier();
}

void LogiqueCanvasGestionTaches::OnClickModifierTache()
{
    if (!tacheSelect_)
    {
        LancerQuestionSelection();
        return;
    }
    if (ouvrirDialogue)
        ouvrirDialogue(true, tacheSelect_);
}

void LogiqueCanvasGestionTaches::OnNouveauTravailClick()
{
    if (ouvrirDialogue)
        ouvrirDialogue(false, nullptr);
}

void LogiqueCanvasGestionTaches::OnClickSupprimer()
{
    routines_.Arreter(question_);
    question_ = routines_.Demarrer(OnSupprimerTravail());
}

// Asks, then deletes the selected task's folder. With no selection it offers to create a task
// instead.
Routine LogiqueCanvasGestionTaches::OnSupprimerTravail()
{
    if (!tacheSelect_)
    {
        modeSuppr_ = false;
        auto reponse = LiensPagesChamps::Question(TexteAucunTravail);
        co_await AttendreQue{[&reponse] { return reponse() != 0; }};
        if (reponse() == 1 && ouvrirDialogue)
            ouvrirDialogue(false, nullptr);
        co_return;
    }
    // Task and folder are held in locals because the selection can change while the question is
    // open; the deletion must hit the task named in it. An empty folder falls back to the task's
    // name.
    const std::shared_ptr<Tache> tache = tacheSelect_;
    const std::string dossier = dossierSelect_.empty() ? tache->nom : dossierSelect_;
    auto reponse = LiensPagesChamps::Question("Voulez vous vraiment supprimer la tâche << " + tache->nom + " >> ?");
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    if (reponse() != 1)
        co_return;
    // Checked after the wait, since champ_ may have changed by then and an invalid name must not
    // reach the folder deletion.
    if (!champ_ || !ArborescenceChamp::NomValide(champ_->nom) || !ArborescenceChamp::NomValide(dossier))
        co_return;
    // Deleting the active task closes it and drops its copy, so no later save writes it again.
    const auto actif = CanvasGestionTaches::TacheActif();
    if (actif && actif->nom == dossier)
    {
        FermerTache();
        SauvegardesBinaire::SupprimerFichier(ArborescenceChamp::DossierTaches(champ_->nom),
                                             std::string(ArborescenceChamp::NomTacheParam) + "_Tache.bin");
    }
    GestionnaireFichiers::SupprimerDossier(ArborescenceChamp::DossierTache(champ_->nom, dossier));
    // Tells OnValiderClick that the empty selection comes from a deletion, so it closes the page
    // without a question.
    modeSuppr_ = true;
    tacheSelect_.reset();
    dossierSelect_.clear();
    ChargerTaches();
    Notifier();
}

void LogiqueCanvasGestionTaches::Appuyer(int indexLigne)
{
    if (auto* ligne = SurlignerLigne(lignes_, indexLigne))
        AfficherInfosTravail(ligne->tache);
}

// The caller must have checked champ_, which is dereferenced here. A name counts as taken as soon
// as its folder exists, even without a readable record.
bool LogiqueCanvasGestionTaches::NomDejaPris(const std::string& nom) const
{
    const auto chemin = CheminsSauvegarde::Dossier(ArborescenceChamp::DossierTache(champ_->nom, nom));
    std::error_code erreur;
    return chemin && std::filesystem::exists(*chemin, erreur);
}

// Creates a task in the active field from the current position, heading and time, then saves the
// live coverage into it. The new task ends up selected but not active.
bool LogiqueCanvasGestionTaches::AjoutNouveauTravail(const std::string& nom)
{
    if (!ArborescenceChamp::NomValide(nom))
    {
        LiensPagesChamps::Alerte(TexteNomInvalide);
        return false;
    }
    champ_ = CanvasChamps::ChampActif();
    if (!champ_ || !ArborescenceChamp::NomValide(champ_->nom))
        return false;
    if (NomDejaPris(nom))
    {
        LiensPagesChamps::Alerte(TexteNomExistant);
        return false;
    }
    auto tache = std::make_shared<Tache>();
    tache->nom = nom;
    tache->dernierePositionLocale = Localisation::PositionLocale();
    tache->derniereRotationLocale = LiensPagesChamps::CapVehicule();
    const std::tm m = LiensPagesChamps::Maintenant();
    char date[96];
    // tm_mon 0 and tm_year 125 print as 01 and 2025; the date and the time go on two lines of one
    // string.
    std::snprintf(date, sizeof date, "%02d/%02d/%04d\r\n%02d:%02d", m.tm_mday, m.tm_mon + 1, m.tm_year + 1900,
                  m.tm_hour, m.tm_min);
    tache->dateDebutTravail = date;
    try
    {
        // The record is written first, and a failure stops the creation before any coverage is
        // saved.
        SauvegardesBinaireGenerique::SauvegardeObjet(*tache, ArborescenceChamp::DossierTache(champ_->nom, nom), nom,
                                                     false);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Taches] Création de la tâche impossible : ") + e.what());
        return false;
    }
    SauvTachePeinture(tache);
    // Reloading the page resets the selection to the active task, so the new one has to be
    // selected after it.
    PageAffichee();
    SelectTravailEnSurbrillance(tache, true, false);
    return true;
}

// Renames a task's folder and the files named after it, from a to n. The names in memory change
// after the disk steps have gone through, so an exception leaves the task object with its old
// name.
bool LogiqueCanvasGestionTaches::RenommerTache(const std::shared_ptr<Tache>& tache, const std::string& a,
                                               const std::string& n)
{
    if (!ArborescenceChamp::NomValide(n))
    {
        LiensPagesChamps::Alerte(TexteNomInvalide);
        return false;
    }
    champ_ = CanvasChamps::ChampActif();
    if (!tache || !champ_ || !ArborescenceChamp::NomValide(champ_->nom) || !ArborescenceChamp::NomValide(a))
        return false;
    // An unchanged name is let through, since its folder is the task's own and would be reported
    // as taken.
    if (n != a && NomDejaPris(n))
    {
        LiensPagesChamps::Alerte(TexteNomExistant);
        return false;
    }
    const std::string p = ArborescenceChamp::DossierTaches(champ_->nom);
    try
    {
        // The folder moves first because the paths below are built inside the new one. For "Semis"
        // renamed to "Labour", Semis_Mesh.bin is then renamed to Labour_Mesh.bin within
        // Labour/Peintures.
        GestionnaireFichiers::RenommerDossier(p + "/" + a, p + "/" + n);
        // A copy carries the new name to disk, which keeps the shared task unchanged if the write
        // throws.
        auto renomme = *tache;
        renomme.nom = n;
        renomme.cheminImage = Complet(p + "/" + n + "/Peintures/img_" + n + ".png");
        SauvegardesBinaireGenerique::SauvegardeObjet(renomme, p + "/" + n, n, true);
        if (n != a)
        {
            // The record was just written under the new name, so the one under the old name is
            // removed. With an unchanged name this would delete the record itself, hence the test.
            SauvegardesBinaire::SupprimerFichier(p + "/" + n, a + "_Tache.bin");
            GestionnaireFichiers::RenommerFichier(p + "/" + n + "/Peintures/" + a + "_Mesh.bin",
                                                  p + "/" + n + "/Peintures/" + n + "_Mesh.bin");
            GestionnaireFichiers::RenommerFichier(p + "/" + n + "/Peintures/img_" + a + ".png",
                                                  p + "/" + n + "/Peintures/img_" + n + ".png");
        }
        tache->nom = n;
        tache->cheminImage = renomme.cheminImage;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Taches] Renommage impossible : ") + e.what());
        return false;
    }
    // The active task renamed keeps being the active one under its new name.
    if (const auto actif = CanvasGestionTaches::TacheActif(); actif && (actif == tache || actif->nom == a))
    {
        // The active task can be another object than the renamed one, so it gets the name too.
        // Otherwise its next save would go to the old folder.
        actif->nom = n;
        EcrireTacheParam(*actif);
    }
    // The rows are read again under the new name before the highlight, which looks for that name.
    ChargerTaches();
    SelectTravailEnSurbrillance(tache, true, false);
    return true;
}
