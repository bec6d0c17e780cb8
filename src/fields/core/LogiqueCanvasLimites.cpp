/*
 * Records a field boundary by following one end of the implement, writes it as a closed ring with
 * a picture, and lists, loads, shows and deletes stored boundaries. A recording runs as a
 * coroutine that adds points frame by frame until it is cancelled or saved; saving closes the
 * ring, writes it and hands it to the same loading step as a stored record. The active boundary is
 * held by CanvasLimites, while this class keeps the selected row, the trace and the fill. Version
 * counters rise with changes to the trace and the fill, and Notifier signals the subscribers.
 */
#include "LogiqueCanvasLimites.h"

#include "ArborescenceChamp.h"
#include "Calcul.h"
#include "CanvasChamps.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "CheminsSauvegarde.h"
#include "GestionnaireFichiers.h"
#include "ImageLimite.h"
#include "LectureEnregistrement.h"
#include "LiensPagesChamps.h"
#include "Log.h"
#include "Outil.h"
#include "SauvegardesBinaire.h"
#include "SurbrillanceLigne.h"
#include "Voisins.h"

#include <cmath>
#include <exception>
#include <filesystem>

namespace
{
double DistancePlane(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}
} // namespace

LogiqueCanvasLimites::LogiqueCanvasLimites() = default;
LogiqueCanvasLimites::~LogiqueCanvasLimites() = default;

void LogiqueCanvasLimites::Notifier()
{
    changement();
}

// An empty string stands for no active field or a refused field name; callers test for it before
// touching the disk.
std::string LogiqueCanvasLimites::DossierLimites() const
{
    if (!champActif_ || !ArborescenceChamp::NomValide(champActif_->nom))
        return {};
    return ArborescenceChamp::DossierChamp(champActif_->nom) + "/Limites";
}

// --- Recording ---

void LogiqueCanvasLimites::OnClickAjoutLimite()
{
    routines_.Demarrer(AjoutLimite());
}

Routine LogiqueCanvasLimites::AjoutLimite()
{
    if (!Voisins::OutilActifPartage())
    {
        LiensPagesChamps::Alerte(TexteAucunOutil);
        co_return;
    }
    // The limit of one boundary per field is checked against the loaded rows, not against the
    // disk.
    if (!lignes_.empty())
    {
        LiensPagesChamps::Alerte(TexteLimiteExistante);
        co_return;
    }
    auto reponse = LiensPagesChamps::QuestionLimite(TexteCote);
    // The lambda can hold reponse by reference because the variable lives in the coroutine frame
    // across the wait. Zero means not answered yet; 2 picks the right end, any other answer the
    // left.
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    const bool droite = reponse() == 2;

    if (!champActif_)
        champActif_ = CanvasChamps::ChampActif();
    outilActif_ = Voisins::OutilActifPartage();
    indexPointLimite_ = 0;
    // Must come before the settings below: it empties the points and the trace, hides the surface
    // panel and the trace, and plays the menu animation the other way through OnClickRetour.
    SupprMesh();
    surface_ = 0.0;
    textSurface_.clear();
    playStop_ = true;
    panneauSurface_ = true;
    enregistrement_ = true;
    coteLimite_ = droite;
    if (jouerAnnimationMenuLatBas)
        jouerAnnimationMenuLatBas(true);
    traceVisible_ = true;
    traceBoucle_ = true;
    ++versionTrace_;
    ++generationTrace_;
    Notifier();
    // An earlier recording still running would append to the same points, so it is stopped before
    // the new one starts.
    routines_.Arreter(enregistrementId_);
    enregistrementId_ = routines_.Demarrer(RecuperationPointsLimites(droite));
}

Routine LogiqueCanvasLimites::RecuperationPointsLimites(bool coterLimite)
{
    coteLimite_ = coterLimite;
    // The side is read again at each call, so switching left or right during a recording takes
    // effect from the next frame.
    const auto bout = [this] { return coteLimite_ ? outilActif_->PointDroit() : outilActif_->PointGauche(); };
    // The first point is kept before the loop so that pointPrecedent_ holds a real position for
    // the first distance test.
    if (outilActif_)
        AjoutPoints(bout());
    while (true)
    {
        // Cancelling and saving only clear playStop_; the loop ends here when it next resumes.
        if (!playStop_ || !outilActif_)
            co_return;
        if (playPause_)
        {
            // The ring closes by itself once the last kept point is within 3 m of the first. The
            // surface must also exceed 0.05 ha, otherwise the recording would try to close right
            // at the start, where the points are still near each other.
            if (pointsLimites_.size() >= 2)
            {
                const auto& premier = pointsLimites_.front();
                const auto& dernier = pointsLimites_.back();
                if (DistancePlane(premier.first, premier.second, dernier.first, dernier.second) <= DistanceFermeture &&
                    surface_ > SurfaceFermeture && SauvegarderLaLimite())
                    co_return;
            }
            // Recomputed each frame because the end speeds change as the vehicle turns.
            declanchementRecupPointPeinture_ = DistanceEntrePoints(
                outilActif_->VitesseGauche(), outilActif_->VitesseDroite(), outilActif_->largeurTravail);
            const Vector3d p = bout();
            // The trace gains the current position on every unpaused frame, whereas pointsLimites_
            // gains a point only beyond the threshold. The drawn line is therefore finer than the
            // ring that gets saved.
            trace_.resize(static_cast<std::size_t>(indexPointLimite_) + 1);
            trace_.back() = p;
            ++indexPointLimite_;
            ++versionTrace_;
            distanceSectionEntreDeuxPoints_ = DistancePlane(pointPrecedent_.x, pointPrecedent_.z, p.x, p.z);
            if (distanceSectionEntreDeuxPoints_ > declanchementRecupPointPeinture_)
            {
                AjoutPoints(p);
                // The area is signed by the driving direction, hence the absolute value; dividing
                // by 10000 turns m2 into hectares.
                surface_ = LiensPagesChamps::Arrondi2(std::abs(CalculateArea(pointsLimites_)) / 10000.0);
                textSurface_ = "Surface de la limite:\r\n" + LiensPagesChamps::Nombre(surface_) + " Hectare(s)";
                Notifier();
            }
        }
        co_await AttendreFrame{};
    }
}

// While paused the coroutine keeps running but adds nothing. After resuming, the next kept point
// is joined straight to the last one before the pause.
void LogiqueCanvasLimites::OnClickPlayPause()
{
    playPause_ = !playPause_;
    Notifier();
}

// Drops the recording without writing anything; SupprMesh also clears the active boundary.
void LogiqueCanvasLimites::OnClickAnnukler()
{
    playStop_ = false;
    indexPointLimite_ = 0;
    SupprMesh();
    enregistrement_ = false;
    Notifier();
}

void LogiqueCanvasLimites::OnClickStop()
{
    // question_ is shared with the deletion question, so opening one abandons the other. The
    // recording goes on while the question waits, and an answer other than 1 leaves it running.
    routines_.Arreter(question_);
    question_ = routines_.Demarrer(DemandeSauvegarde());
}

Routine LogiqueCanvasLimites::DemandeSauvegarde()
{
    auto reponse = LiensPagesChamps::Question(TexteSauvegarder);
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    if (reponse() == 1)
        SauvegarderLaLimite();
}

bool LogiqueCanvasLimites::SauvegarderLaLimite()
{
    // A ring of fewer than 3 points or of no area is not a boundary: recording goes on.
    if (pointsLimites_.size() < 3 || CalculateArea(pointsLimites_) == 0.0)
    {
        LiensPagesChamps::Alerte(TexteSansSurface);
        return false;
    }
    playStop_ = false;
    traceBoucle_ = false;
    ++versionTrace_;
    enregistrement_ = false;
    panneauSurface_ = false;

    // The ring is closed before the area is computed, so the stored surface and points describe
    // the same outline.
    const Limite::Chemin ferme = FermerLimite(pointsLimites_, IntervalleFermeture);
    auto limite = std::make_shared<Limite>();
    limite->nom = ArborescenceChamp::NomLimite;
    limite->surface = LiensPagesChamps::Arrondi2(std::abs(CalculateArea(ferme)) / 10000.0);
    limite->cote = coteLimite_ ? "Droite" : "Gauche";
    limite->points.reserve(ferme.size());
    // The plane's second coordinate is the world z; y carries the fixed height of 0.3.
    for (const auto& [x, y] : ferme)
        limite->points.emplace_back(x, HauteurLimite, y);
    limite->ReconstruireChemin();

    if (!champActif_)
        champActif_ = CanvasChamps::ChampActif();
    if (champActif_ && ArborescenceChamp::NomValide(champActif_->nom))
    {
        // A failed write is logged and not passed on, so the new boundary is still shown and
        // active for this session.
        try
        {
            SauvegardesBinaireGenerique::SauvegardeObjet(*limite, ArborescenceChamp::DossierLimite(champActif_->nom),
                                                         ArborescenceChamp::NomLimite, false);
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[Limites] Enregistrement de la limite impossible : ") + e.what());
        }
        CreeImageChamp(*limite);
    }
    else
        Log::Avertissement("[Limites] Limite non enregistrée : aucun champ actif");
    OnClickChargerLimite(true, limite);
    Notifier();
    return true;
}

// Adds evenly spaced points between the last and first points, then repeats the first. With a 35 m
// gap and an interval of 10, n is 3 and t takes 1/4, 2/4 and 3/4, giving steps of 8.75 m. An 8 m
// gap gives n = 0 and only the repeated first point. The interval must be above zero; a path of
// fewer than 2 points comes back unchanged.
Limite::Chemin LogiqueCanvasLimites::FermerLimite(const Limite::Chemin& path, double intervalle)
{
    Limite::Chemin ferme = path;
    if (path.size() < 2)
        return ferme;
    const auto dernier = path.back();
    const auto premier = path.front();
    const double d = DistancePlane(dernier.first, dernier.second, premier.first, premier.second);
    const int n = static_cast<int>(d / intervalle);
    for (int i = 1; i <= n; ++i)
    {
        const double t = static_cast<double>(i) / (n + 1);
        ferme.emplace_back(dernier.first + (premier.first - dernier.first) * t,
                           dernier.second + (premier.second - dernier.second) * t);
    }
    ferme.push_back(premier);
    return ferme;
}

// The sign depends on the winding direction, so callers that want a size take the absolute value.
double LogiqueCanvasLimites::CalculateArea(const Limite::Chemin& points)
{
    return Limite::DoubleAireSignee(points) / 2.0;
}

// Squares the ratio of the slower end to the faster, then squares it again, so points lie closer
// together in turns. Speeds 2 and 4 with a width of 6 give r = 0.25 and 5 * 0.0625 = 0.3125 m;
// equal speeds give the full 5 m.
double LogiqueCanvasLimites::DistanceEntrePoints(double vg, double vd, double largeurTravail)
{
    // Both ends still: the ratio is undefined (NaN) and no distance passes it.
    double r = vg < vd ? (vg / vd) * (vg / vd) : (vd / vg) * (vd / vg);
    // The floor keeps the spacing from falling to zero when one end stands still: with a width of
    // 5 or more it is 5 * 0.04 = 0.2 m. NaN fails this comparison and passes through.
    if (r < 0.2)
        r = 0.2;
    return std::min(largeurTravail, 5.0) * r * r;
}

void LogiqueCanvasLimites::AjoutPoints(const Vector3d& point)
{
    pointsLimites_.emplace_back(point.x, point.z);
    pointPrecedent_ = point;
}

// --- Records and display ---

void LogiqueCanvasLimites::PageAffichee()
{
    // The selection is dropped first and the rows are loaded before the highlight, which needs a
    // row at the active boundary's index.
    limiteSelect_.reset();
    dossierSelect_.clear();
    champActif_ = CanvasChamps::ChampActif();
    outilActif_ = Voisins::OutilActifPartage();
    RecupLimite();
    if (const auto& active = CanvasLimites::LimitesActive())
        SelectLimiteEnSurbrillance(active->index, true, true, false);
    Notifier();
}

void LogiqueCanvasLimites::RecupLimite()
{
    const std::string dossier = DossierLimites();
    if (dossier.empty())
        return;
    lignes_.clear();
    for (const auto& n : SauvegardesBinaire::RecupererNomsDeDossier(dossier))
    {
        // The name becomes part of a path, so a refused one is skipped before any read; an
        // unreadable record is skipped below without stopping the listing.
        if (!ArborescenceChamp::NomValide(n))
            continue;
        std::optional<Limite> limite = LireEnregistrement<Limite>(dossier + "/" + n, n, "[Limites]");
        if (!limite)
            continue;
        Ligne ligne;
        ligne.dossier = n;
        ligne.limite = std::make_shared<Limite>(std::move(*limite));
        ligne.limite->ReconstruireChemin();
        const std::string& m = ligne.limite->nom;
        // The record's name names its picture's folder: only a plain name may.
        if (ArborescenceChamp::NomValide(m))
        {
            const auto chemin = CheminsSauvegarde::Fichier(dossier + "/" + m, m + ".png");
            // With an error_code, a file system error counts as no picture instead of throwing.
            std::error_code erreur;
            if (chemin && std::filesystem::is_regular_file(*chemin, erreur))
                ligne.image = chemin->string();
        }
        // The page picture follows the last row loaded, and becomes empty if that row has none.
        image_ = ligne.image;
        lignes_.push_back(std::move(ligne));
    }
    Notifier();
}

// Takes the last name in the order the folder listing gives. Without a usable field, name or
// record it returns silently and leaves the displayed boundary as it was.
void LogiqueCanvasLimites::ChargerDernierreLimite(const std::shared_ptr<Champ>& champ)
{
    champActif_ = champ;
    const std::string dossier = DossierLimites();
    if (dossier.empty())
        return;
    const auto noms = SauvegardesBinaire::RecupererNomsDeDossier(dossier);
    if (noms.empty() || !ArborescenceChamp::NomValide(noms.back()))
        return;
    const std::string& n = noms.back();
    std::optional<Limite> limite = LireEnregistrement<Limite>(dossier + "/" + n, n, "[Limites]");
    if (!limite)
        return;
    limiteSelect_ = std::make_shared<Limite>(std::move(*limite));
    limiteSelect_->ReconstruireChemin();
    dossierSelect_ = n;
    OnClickChargerLimite(true, limiteSelect_);
}

// Clears memory only; the folder on disk is removed by SupprimerLimite.
void LogiqueCanvasLimites::ForcerSupprimerLimite()
{
    SupprMesh();
    CanvasLimites::Reinitialiser();
    lignes_.clear();
    Notifier();
}

void LogiqueCanvasLimites::OnClickChargerLimite(bool desactiveCavas, const std::shared_ptr<Limite>& limite)
{
    if (!limite || limite->points.size() < 3)
    {
        LiensPagesChamps::Alerte(TexteAucuneLimite);
        return;
    }
    auto& pts = limite->points;
    // Only the first point's height is tested, but all points are then set to 0.3. This changes
    // the shared record itself, so its other holders see the new heights.
    if (Calcul::Distance(pts.front(), pts.back()) > 10.0 || pts.front().y < HauteurLimite)
        for (auto& p : pts)
            p.y = HauteurLimite;
    trace_ = pts;
    traceVisible_ = true;
    traceBoucle_ = false;
    ++versionTrace_;
    ++generationTrace_;
    // Must precede RendreMesh, which triangulates whatever boundary is active.
    CanvasLimites::LimitesActive(limite);
    RendreMesh();
    if (desactiveCavas)
        OnClickRetour();
    Notifier();
}

// Also returns false without a usable active field or when the write throws; image_ changes only
// after a successful write.
bool LogiqueCanvasLimites::CreeImageChamp(const Limite& limite)
{
    const auto image = ImageLimite::CreeImageChamp(limite);
    if (!image || !champActif_ || !ArborescenceChamp::NomValide(champActif_->nom))
    {
        Log::Avertissement("[Limites] Pas d'image pour une limite sans étendue");
        return false;
    }
    const std::string dossier = ArborescenceChamp::DossierLimite(champActif_->nom);
    try
    {
        SauvegardesBinaire::SauvegardeImage(*image, dossier, ArborescenceChamp::NomLimite);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Limites] Enregistrement de l'image impossible : ") + e.what());
        return false;
    }
    if (auto chemin = CheminsSauvegarde::Fichier(dossier, std::string(ArborescenceChamp::NomLimite) + ".png"))
        image_ = chemin->string();
    Notifier();
    return true;
}

// Clears what is drawn, the active boundary and the recorded points, then closes the container.
// The rows, the selection and the disk are left alone, so a selected boundary can be loaded again.
void LogiqueCanvasLimites::SupprMesh()
{
    remplissage_ = {};
    ++versionRemplissage_;
    trace_.clear();
    traceVisible_ = false;
    ++versionTrace_;
    ++generationTrace_;
    CanvasLimites::Reinitialiser();
    pointsLimites_.clear();
    panneauSurface_ = false;
    OnClickRetour();
}

void LogiqueCanvasLimites::OnClickDesactiverLimite()
{
    if (CanvasLimites::LimitesActive())
    {
        SupprMesh();
        // SupprMesh has just cleared the active boundary, so forcer is needed to get past the
        // early return; the first row stays highlighted but is no longer active.
        SelectLimiteEnSurbrillance(0, true, false, true);
    }
    else
        LiensPagesChamps::Alerte(TexteAucuneADesactiver);
}

void LogiqueCanvasLimites::OnClickSupprimerLimite()
{
    routines_.Arreter(question_);
    question_ = routines_.Demarrer(SupprimerLimite());
}

Routine LogiqueCanvasLimites::SupprimerLimite()
{
    if (!limiteSelect_)
    {
        LiensPagesChamps::Alerte(TexteAucuneLimiteSuppr);
        co_return;
    }
    // The names are copied before the wait because the active field or the selection may change
    // while the question is open; the deletion must target what was asked about.
    const std::string nomChamp = champActif_ ? champActif_->nom : std::string();
    const std::string dossier = dossierSelect_;
    auto reponse = LiensPagesChamps::Question("Voulez vous vraiment supprimer la limite du << " + nomChamp + " >> ?");
    co_await AttendreQue{[&reponse] { return reponse() != 0; }};
    if (reponse() != 1)
        co_return;
    ForcerSupprimerLimite();
    image_.clear();
    // The folder the row came from, never one named by the record's own name.
    if (ArborescenceChamp::NomValide(nomChamp) && ArborescenceChamp::NomValide(dossier))
        GestionnaireFichiers::SupprimerDossier(ArborescenceChamp::DossierChamp(nomChamp) + "/Limites/" + dossier);
    limiteSelect_.reset();
    dossierSelect_.clear();
    Notifier();
}

// Without an active boundary it does nothing unless forcer is set. Clearing every row first leaves
// at most one active, and the selection moves only when actif is true.
void LogiqueCanvasLimites::SelectLimiteEnSurbrillance(int index, bool surbrillance, bool actif, bool forcer)
{
    const auto& active = CanvasLimites::LimitesActive();
    if (!active && !forcer)
        return;
    if (index < 0 || static_cast<std::size_t>(index) >= lignes_.size())
        return;
    auto& ligne = lignes_[static_cast<std::size_t>(index)];
    if (surbrillance)
        SurlignerLigne(lignes_, ligne);
    for (auto& autre : lignes_)
        autre.actif = false;
    ligne.actif = actif;
    if (actif)
    {
        limiteSelect_ = active;
        dossierSelect_ = ligne.dossier;
    }
    Notifier();
}

void LogiqueCanvasLimites::RendreMesh()
{
    const auto& active = CanvasLimites::LimitesActive();
    if (!active || active->points.size() <= 2)
        return;
    // The path is rebuilt from the points first because the triangulation reads the path, not the
    // points.
    active->ReconstruireChemin();
    remplissage_ = TessellationPairImpair::Trianguler(active->Pathd());
    ++versionRemplissage_;
}

void LogiqueCanvasLimites::OnClickRetour()
{
    // Both callbacks are optional; calling an empty std::function would throw.
    if (jouerAnnimationMenuLatBas)
        jouerAnnimationMenuLatBas(false);
    if (fermerConteneur)
        fermerConteneur();
    Notifier();
}

// Changes only the highlight and the selection; the active boundary stays until
// OnClickChargerSelection is called.
void LogiqueCanvasLimites::Appuyer(int indexLigne)
{
    auto* ligne = SurlignerLigne(lignes_, indexLigne);
    if (!ligne)
        return;
    limiteSelect_ = ligne->limite;
    dossierSelect_ = ligne->dossier;
    Notifier();
}

// The pointer refers to the path inside the active boundary and owns nothing, so it must not be
// kept after that boundary is replaced or released.
const Limite::Chemin* LogiqueCanvasLimites::AnneauActif()
{
    const auto& active = CanvasLimites::LimitesActive();
    return active && active->Pathd().size() >= 3 ? &active->Pathd() : nullptr;
}
