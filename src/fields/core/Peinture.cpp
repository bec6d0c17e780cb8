/*
 * Turns the positions of the lit sections into coverage meshes, and keeps those meshes, their
 * top-view triangle index and the on-disk journal in step. Each call to AjoutPointsListes adds a
 * pair of edge points to one or more strips; the new quads go into the current mesh, and ApplyMesh
 * indexes them and queues them for the writer. NouvelleListe closes the open strips at the
 * implement's present position. A full mesh is folded into the saved list and a fresh one started,
 * while InitDernierPeinture rebuilds everything from the field's files. The last mesh of the list
 * is the one that grows; earlier ones may still be read by the writer.
 */
#include "Peinture.h"

#include "AccesFichier.h"
#include "BoucleFrame.h"
#include "CheminsSauvegarde.h"
#include "CompteurHectares.h"
#include "ControleDeSections.h"
#include "FichiersCouverture.h"
#include "Info.h"
#include "Log.h"
#include "Outil.h"
#include "PliageJournal.h"
#include "PointDansLimite.h"
#include "Vehicule.h"
#include "Voisins.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

// A rollover hands the finished mesh's arrays to the journal writer in place: growing the list
// must move them, never copy them.
static_assert(std::is_nothrow_move_constructible_v<MeshCouverture>);

namespace
{
Vector3 Sommet(const Vector3d& p)
{
    return {static_cast<float>(p.x), static_cast<float>(Peinture::hauteurPeinture), static_cast<float>(p.z)};
}

// Ties follow the current rounding mode: with the default one they go to the even hundredth, so
// 0.125 becomes 12.5, then 12, then 0.12.
double ArrondiCentiemes(double x) { return std::nearbyint(x * 100.0) / 100.0; }
} // namespace

Peinture::Peinture() = default;

// The section control is used here to unsubscribe, so it must still exist when this object is
// destroyed. Both registered callbacks capture this object and have to go with it.
Peinture::~Peinture()
{
    ViderJournal();
    if (rappelFrame_ != 0)
        BoucleFrame::Retirer(rappelFrame_);
    if (abonnement_ != 0 && controleDeSections_ != nullptr)
        controleDeSections_->DesabonnerSectionsChanged(abonnement_);
}

void Peinture::Demarrer() { routines_.Demarrer(AttendreFinPremiereFrame()); }

// Runs as a coroutine that resumes after the first frame has ended. It is meant to run once: a
// second run would overwrite the two registration ids that the destructor needs.
Routine Peinture::AttendreFinPremiereFrame()
{
    co_await AttendreFinFrame{};
    if (controleDeSections_ != nullptr)
    {
        abonnement_ = controleDeSections_->AbonnerSectionsChanged([this](std::vector<Sections>* s) { sections_ = s; });
        // Fetched directly as well, so that sections_ is set without waiting for a first change.
        sections_ = controleDeSections_->GetSections();
    }
    if (fonctionModeAutoManuel_)
        fonctionModeAutoManuel_();
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
}

Vector3d Peinture::DecalagePointSection(const Vector3d& gauche, const Vector3d& droit) const
{
    return (gauche - droit).Normalized() * offsetPeinture_;
}

// Dereferences the active implement unchecked: callers test it for null first.
std::pair<Vector3d, Vector3d> Peinture::BoutsOutil() const
{
    const Outil* outil = Voisins::OutilActif();
    const Vector3d g = outil->PointGauche(), d = outil->PointDroit();
    const Vector3d o = DecalagePointSection(g, d);
    return {g + o, d - o};
}

// Takes one sample of the implement. With every section lit, the whole width forms a single strip;
// otherwise each run of neighbouring lit sections has its own strip, bounded by the left end of
// its first section and the right end of its last.
void Peinture::AjoutPointsListes()
{
    if (Voisins::OutilActif() == nullptr || controleDeSections_ == nullptr)
        return;
    if (controleDeSections_->ToutesSectionAllume())
    {
        const auto [g, d] = BoutsOutil();
        listeDePoints_.push_back(g);
        listeDePoints_.push_back(d);
        MeshToutesSections();
        return;
    }
    listNumSectionConcecutive_.clear();
    if (sections_ != nullptr)
        for (int i = 0; i < static_cast<int>(sections_->size()); ++i)
        {
            if (!(*sections_)[i].sectionAllume)
                continue;
            // A gap in the numbers opens a new run: with sections 0, 1 and 3 lit, the runs are {0,
            // 1} and {3}.
            if (listNumSectionConcecutive_.empty() || listNumSectionConcecutive_.back().back() != i - 1)
                listNumSectionConcecutive_.emplace_back();
            listNumSectionConcecutive_.back().push_back(i);
        }
    if (listNumSectionConcecutive_.empty())
        return;
    // Strips are matched to runs by position, so once the runs differ the old strips cannot be
    // continued: a quad would otherwise join the edges of different sections. The quads already
    // made from them stay in the mesh.
    if (listNumSectionConcecutive_ != ancienneListNumSectionConcecutive_)
    {
        listeDeListeDeSectionsConcecutive_.assign(listNumSectionConcecutive_.size(), Bande{});
        ancienneListNumSectionConcecutive_ = listNumSectionConcecutive_;
    }
    for (std::size_t k = 0; k < listNumSectionConcecutive_.size(); ++k)
    {
        const auto& run = listNumSectionConcecutive_[k];
        const Vector3d g = (*sections_)[run.front()].pointGauche;
        const Vector3d d = (*sections_)[run.back()].pointDroit;
        const Vector3d o = DecalagePointSection(g, d);
        listeDeListeDeSectionsConcecutive_[k].push_back(g + o);
        listeDeListeDeSectionsConcecutive_[k].push_back(d - o);
    }
    MeshSectionsDisjointes();
}

// A strip stores left, right, left, right, and each two successive pairs make one quad. Starting
// at 0, six points give quads at j = 0 and j = 2, hence 8 vertices and 12 indices; a lone pair
// gives nothing. Indices count from the start of the mesh, not from the start of the chunk.
void Peinture::MeshBande(const Bande& bande, std::size_t debut, Sommets& sommets, std::vector<int>& indices) const
{
    for (std::size_t j = debut; j + 4 <= bande.size(); j += 2)
    {
        const int b = static_cast<int>(sommets.size());
        for (std::size_t k = 0; k < 4; ++k)
            sommets.push_back(Sommet(bande[j + k]));
        indices.insert(indices.end(), {b + 1, b + 2, b, b + 1, b + 3, b + 2});
    }
}

void Peinture::AssurerPlace()
{
    // A full mesh is rolled over before more is added to it, so nothing waits for a later call.
    if (indexMesh_ < 0 || indexMesh_ >= static_cast<int>(listeMeshs_.size()) ||
        static_cast<int>(SommetsDe(listeMeshs_[indexMesh_]).size()) > MAX_VERTEX_COUNT)
        CreateNewMesh(true);
}

void Peinture::MeshToutesSections()
{
    // Comes before the reference below is taken: a rollover changes the current mesh and may move
    // the whole list.
    AssurerPlace();
    auto& sommets = SommetsDe(listeMeshs_[indexMesh_]);
    const std::size_t avant = sommets.size();
    std::vector<int> nouveaux;
    // Steps back one pair, since the next quad starts on the last pair already meshed. With 4
    // points done and 6 now present, it starts at 2 and adds one quad from points 2 to 5.
    MeshBande(listeDePoints_, lastPointIndex_ >= 2 ? lastPointIndex_ - 2 : 0, sommets, nouveaux);
    ApplyMesh(avant, nouveaux);
    lastPointIndex_ = listeDePoints_.size();
}

void Peinture::MeshSectionsDisjointes()
{
    AssurerPlace();
    if (listeDeListeDeSectionsConcecutive_.empty())
        return;
    // The counters restart only when the number of runs changes. If the runs change but their
    // number does not, a stale counter corrects itself: the new strip's first pair makes no quad,
    // and its counter then becomes 2.
    if (lastPointIndexParSection_.size() != listNumSectionConcecutive_.size())
        lastPointIndexParSection_.assign(listNumSectionConcecutive_.size(), 0);
    auto& sommets = SommetsDe(listeMeshs_[indexMesh_]);
    const std::size_t avant = sommets.size();
    std::vector<int> nouveaux;
    for (std::size_t k = 0; k < listeDeListeDeSectionsConcecutive_.size() && k < lastPointIndexParSection_.size();
         ++k)
    {
        const Bande& bande = listeDeListeDeSectionsConcecutive_[k];
        std::size_t& compteur = lastPointIndexParSection_[k];
        MeshBande(bande, compteur >= 2 ? compteur - 2 : 0, sommets, nouveaux);
        compteur = bande.size();
    }
    if (!nouveaux.empty())
        ApplyMesh(avant, nouveaux);
}

// Meshes the closed strips from lastIndex_ onwards, then moves that mark to the end so that none
// is meshed twice.
void Peinture::GenerateMesh()
{
    AssurerPlace();
    auto& sommets = SommetsDe(listeMeshs_[indexMesh_]);
    const std::size_t avant = sommets.size();
    std::vector<int> nouveaux;
    for (std::size_t k = lastIndex_; k < listeDeListesPt_.size(); ++k)
        MeshBande(listeDeListesPt_[k], 0, sommets, nouveaux);
    ApplyMesh(avant, nouveaux);
    lastIndex_ = listeDeListesPt_.size();
}

// The caller has already appended the vertices, and avant is their count before that. This adds
// the matching indices, files the new triangles in the top-view index and, when a field folder is
// active, queues the same chunk for the journal.
void Peinture::ApplyMesh(std::size_t avant, const std::vector<int>& nouveaux)
{
    if (indexMesh_ < 0 || indexMesh_ >= static_cast<int>(listeMeshs_.size()))
        return;
    MeshCouverture& mesh = listeMeshs_[indexMesh_];
    auto& indices = IndicesDe(mesh);
    const std::size_t premier = indices.size();
    indices.insert(indices.end(), nouveaux.begin(), nouveaux.end());
    Indexer(mesh, premier);
    const auto& sommets = SommetsDe(mesh);
    if (sommets.size() <= avant)
        return;
    // Raised before the folder test, because coverage painted without an active folder still
    // changes what is in memory.
    ++versionContenu_;
    const std::string dossier = Voisins::DossierTachesActif();
    if (dossier.empty())
        return;
    if (dossier != dossierJournal_)
    {
        // Resolved and its folder made once per field, so that each fix only queues the chunk.
        try
        {
            auto chemin = CheminsSauvegarde::Chemin(dossier + "/" + NomJournal + "_Mesh.bin");
            if (!chemin)
                return;
            AccesFichier::CreerDossier(chemin->parent_path());
            fichierJournal_ = std::make_shared<const std::filesystem::path>(*chemin);
            // Set last, so that a failure above leaves the folder unrecorded and the next chunk
            // tries again.
            dossierJournal_ = dossier;
        }
        catch (const std::exception& e)
        {
            Log::Erreur(std::string("[Peinture] Journal non écrit : ") + e.what());
            return;
        }
    }
    // Where the chunk starts in the journal file: the current mesh may begin in asides of it.
    const std::size_t dansLeFichier = avant >= sommetsAvantJournal_ ? avant - sommetsAvantJournal_ : avant;
    EcrivainJournal& ecrivain = Ecrivain();
    // Arrays the writer handed back: a chunk allocates nothing in the steady state.
    EcrivainJournal::Tampons tampons = ecrivain.PrendreTampons();
    tampons.sommets.assign(sommets.begin() + static_cast<long>(avant), sommets.end());
    tampons.indices.assign(nouveaux.begin(), nouveaux.end());
    ecrivain.Ajouter(fichierJournal_, std::move(tampons), dansLeFichier);
    SignalerErreursJournal();
}

EcrivainJournal& Peinture::Ecrivain()
{
    if (!ecrivain_)
        ecrivain_ = std::make_unique<EcrivainJournal>();
    return *ecrivain_;
}

void Peinture::ViderJournal()
{
    if (!ecrivain_)
        return;
    ecrivain_->Vider();
    SignalerErreursJournal();
}

// The writer works on its own thread, so an error surfaces at whichever later call passes here,
// not necessarily the one that queued the failing chunk.
void Peinture::SignalerErreursJournal()
{
    if (!ecrivain_ || !ecrivain_->ErreursEnAttente())
        return;
    const auto erreurs = ecrivain_->Erreurs();
    for (const std::string& e : erreurs)
        Log::Erreur("[Peinture] Journal non écrit : " + e);
    if (!erreurs.empty())
        dossierJournal_.clear(); // the folder may have gone: made again at the next chunk
    const auto pliages = ecrivain_->ErreursPliage();
    for (const std::string& e : pliages)
        Log::Erreur("[Peinture] Liste des maillages non écrite : " + e);
    if (!pliages.empty())
        miroir_ = 0; // the next fold hands the writer the whole list again
}

// Files the triangles from premierIndice on by their x and z, so growth of a mesh costs only its
// new part. Triangles pointing outside the vertices are skipped, as is an incomplete group of
// fewer than three indices at the end.
void Peinture::Indexer(const MeshCouverture& mesh, std::size_t premierIndice)
{
    const auto& sommets = SommetsDe(mesh);
    const auto& indices = IndicesDe(mesh);
    for (std::size_t k = premierIndice; k + 3 <= indices.size(); k += 3)
    {
        const int a = indices[k], b = indices[k + 1], c = indices[k + 2];
        const int n = static_cast<int>(sommets.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue;
        couverture_.Ajouter({sommets[a].x, sommets[a].z, sommets[b].x, sommets[b].z, sommets[c].x, sommets[c].z});
    }
}

void Peinture::RebatirCouverture()
{
    couverture_.Vider();
    for (const MeshCouverture& mesh : listeMeshs_)
        Indexer(mesh, 0);
}

// Hands the writer the whole list and waits for the outcome. Without an active folder there is
// nothing to write and it reports success, so meshes can still roll over in memory.
bool Peinture::Plier()
{
    const std::string dossier = Voisins::DossierTachesActif();
    if (dossier.empty())
    {
        miroir_ = 0; // the list may be another one when a field comes
        return true;
    }
    EcrivainJournal& e = Ecrivain();
    // Read before queueing, as the result is judged by whether this count has moved after the
    // wait.
    const std::uint64_t echecs = e.PliagesEchoues();
    std::vector<EcrivainJournal::VueMaillage> vues;
    vues.reserve(listeMeshs_.size());
    for (const MeshCouverture& m : listeMeshs_)
        vues.push_back(EcrivainJournal::VueMaillage::De(m));
    e.Plier(dossier, NomListe, NomJournal, 0, std::move(vues));
    // Only the current mesh, the last one, grows after this.
    miroir_ = indexMesh_ > 0 ? std::min(listeMeshs_.size(), static_cast<std::size_t>(indexMesh_)) : 0;
    // Must follow the assignment of miroir_: a failed fold sets it back to 0 here, which a later
    // assignment would undo.
    ViderJournal();
    return e.PliagesEchoues() == echecs;
}

// Needs a non-empty list, which CreateNewMesh ensures. Only meshes from miroir_ on are sent, and
// at least the current one: after a fold of 4 meshes miroir_ is 4, so at 5 meshes only the one at
// index 4 is sent.
void Peinture::PlierSansAttendre()
{
    const std::string dossier = Voisins::DossierTachesActif();
    if (dossier.empty())
        return;
    // The current mesh is the last one; those before it the writer may hold already. The writer
    // copies them on its own thread: a finished mesh is not touched again here, and whatever
    // would drop or replace one waits for those copies first (ListeMeshs, erasing, reopening).
    const std::size_t debut = std::min(miroir_, listeMeshs_.size() - 1);
    std::vector<EcrivainJournal::VueMaillage> vues;
    vues.reserve(listeMeshs_.size() - debut);
    for (std::size_t i = debut; i < listeMeshs_.size(); ++i)
        vues.push_back(EcrivainJournal::VueMaillage::De(listeMeshs_[i]));
    Ecrivain().Plier(dossier, NomListe, NomJournal, debut, std::move(vues));
    miroir_ = listeMeshs_.size();
    SignalerErreursJournal();
}

// With an empty list there is nothing to fold, and a mesh is simply added. A failed waiting fold
// returns early, leaving the index, the journal offset and the list version as they were.
void Peinture::CreateNewMesh(bool bascule)
{
    if (!listeMeshs_.empty() && indexMesh_ >= 0 && indexMesh_ < static_cast<int>(listeMeshs_.size()))
    {
        // The journal is the only copy of the current mesh until the list holds it: when the
        // list cannot be written it keeps it, and the next mesh's chunks join it there.
        if (bascule)
            PlierSansAttendre();
        else if (!Plier())
            return;
    }
    listeMeshs_.emplace_back();
    indexMesh_ = static_cast<int>(listeMeshs_.size()) - 1;
    sommetsAvantJournal_ = 0; // a new mesh starts a new journal
    ++versionListe_;
}

// Ends the current strips at the implement's present position, so that the ground since the last
// sample is covered, and makes the next sample start new ones.
void Peinture::NouvelleListe()
{
    if (!listeDePoints_.empty() && Voisins::OutilActif() != nullptr)
    {
        const auto [g, d] = BoutsOutil();
        listeDePoints_.push_back(g);
        listeDePoints_.push_back(d);
        MeshToutesSections();
        // Moved, not copied: a whole pass's strip allocated at a section switch costs that fix
        // milliseconds in the allocator.
        listeDeListesPt_.push_back(std::move(listeDePoints_));
        listeDePoints_.clear();
        lastPointIndex_ = 0;
        // MeshToutesSections has just meshed this strip, so GenerateMesh must start after it. If
        // it becomes the fifth entry and two runs follow, only entries 5 and 6 are meshed below.
        lastIndex_ = listeDeListesPt_.size();
    }
    // Forgotten so that the next sample opens fresh strips even when the same sections are lit.
    ancienneListNumSectionConcecutive_.clear();
    for (std::size_t k = 0; k < listeDeListeDeSectionsConcecutive_.size(); ++k)
    {
        const Bande& bande = listeDeListeDeSectionsConcecutive_[k];
        if (bande.size() <= 1 || k >= listNumSectionConcecutive_.size() || listNumSectionConcecutive_[k].empty() ||
            sections_ == nullptr)
            continue;
        const int a = listNumSectionConcecutive_[k].front(), b = listNumSectionConcecutive_[k].back();
        if (a < 0 || b < 0 || a >= static_cast<int>(sections_->size()) || b >= static_cast<int>(sections_->size()))
            continue;
        const Vector3d g = (*sections_)[a].pointGauche, d = (*sections_)[b].pointDroit;
        const Vector3d o = DecalagePointSection(g, d);
        // The rest of the strip is in the mesh already, so only its last pair and the present ends
        // are kept, which make one final quad.
        listeDeListesPt_.push_back({bande[bande.size() - 2], bande[bande.size() - 1], g + o, d - o});
    }
    listeDeListeDeSectionsConcecutive_.clear();
    listNumSectionConcecutive_.clear();
    GenerateMesh();
}

// Computes the quads from the last stored pairs to the present ends without touching the meshes.
// Corners come in the same order as in MeshBande: earlier left, earlier right, present left,
// present right.
std::vector<Peinture::Quad> Peinture::QuadsVivants() const
{
    std::vector<Quad> quads;
    if (Voisins::OutilActif() == nullptr || controleDeSections_ == nullptr || controleDeSections_->ToutesSectionsEteinte())
        return quads;
    auto aHauteur = [](Vector3d p) {
        p.y = hauteurPeinture;
        return p;
    };
    if (controleDeSections_->ToutesSectionAllume())
    {
        if (listeDePoints_.size() >= 2)
        {
            const auto [g, d] = BoutsOutil();
            quads.push_back({aHauteur(listeDePoints_[listeDePoints_.size() - 2]), aHauteur(listeDePoints_.back()),
                             aHauteur(g), aHauteur(d)});
        }
        return quads;
    }
    for (std::size_t k = 0; k < listNumSectionConcecutive_.size() && k < listeDeListeDeSectionsConcecutive_.size(); ++k)
    {
        const auto& run = listNumSectionConcecutive_[k];
        const Bande& bande = listeDeListeDeSectionsConcecutive_[k];
        if (run.empty() || bande.size() < 2 || sections_ == nullptr || run.front() < 0 || run.back() < 0 ||
            run.front() >= static_cast<int>(sections_->size()) || run.back() >= static_cast<int>(sections_->size()))
            continue;
        const Vector3d g = (*sections_)[run.front()].pointGauche, d = (*sections_)[run.back()].pointDroit;
        const Vector3d o = DecalagePointSection(g, d);
        quads.push_back({aHauteur(bande[bande.size() - 2]), aHauteur(bande.back()), aHauteur(g + o), aHauteur(d - o)});
    }
    return quads;
}

void Peinture::SuppressionPeinture(bool viderFichiersLive)
{
    Info::hectare = 0.0;
    if (compteurHectares_ != nullptr)
        compteurHectares_->InitCompteurHectare(0.0);
    listeDeListesPt_.clear();
    listeDePoints_.clear();
    // The writer may still be reading finished meshes in place, so they cannot be freed before its
    // copies are done.
    AttendreCopiesJournal();
    listeMeshs_.clear();
    miroir_ = 0;
    indexMesh_ = -1;
    lastPointIndex_ = 0;
    couverture_.Vider();
    ++versionListe_;
    // The list is empty at this point, so this adds a blank mesh without folding anything.
    CreateNewMesh();
    // No strips remain, so this adds no quads; it brings lastIndex_ back to 0.
    GenerateMesh();
    const std::string dossier = viderFichiersLive ? Voisins::DossierTachesActif() : std::string();
    if (!dossier.empty())
    {
        ViderJournal(); // nothing queued may come back after the files go
        PliageJournal::Supprimer(dossier, NomJournal);
        FichiersCouverture::Supprimer(dossier, NomListe);
    }
}

// Expects the list to have just been filled or changed from outside. It rebuilds the index, takes
// the last mesh as the current one, and lets CreateNewMesh fold the list and open an empty mesh
// after it.
void Peinture::GenerateListeMesh()
{
    if (listeMeshs_.empty())
        return;
    // Raised here as well because CreateNewMesh returns without raising it when the fold fails.
    ++versionListe_;
    RebatirCouverture();
    indexMesh_ = static_cast<int>(listeMeshs_.size()) - 1;
    CreateNewMesh();
}

// Reopens the active field's coverage: the saved list first, then whatever the journal holds
// beyond it. Each is read under its own handler, so an error in one does not stop the other from
// being loaded.
void Peinture::InitDernierPeinture()
{
    ViderJournal(); // what the previous field queued reaches its journal first
    const std::string dossier = Voisins::DossierTachesActif();
    if (dossier.empty())
        return;
    listeMeshs_.clear();
    miroir_ = 0;
    indexMesh_ = -1;
    try
    {
        listeMeshs_ = FichiersCouverture::ChargerListe(dossier, NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Peinture] Liste des maillages illisible : ") + e.what());
    }
    MeshCouverture journal;
    try
    {
        journal = PliageJournal::LireNonPlie(dossier, NomListe, NomJournal, &sommetsAvantJournal_);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Peinture] Journal illisible : ") + e.what());
    }
    // Placed last so that it becomes the current mesh: if it cannot be folded, new chunks continue
    // it.
    if (!SommetsDe(journal).empty() && !IndicesDe(journal).empty())
        listeMeshs_.push_back(std::move(journal));
    if (listeMeshs_.empty())
    {
        // Nothing to reopen: the cut-off and the drawing forget what was shown before.
        couverture_.Vider();
        ++versionListe_;
    }
    GenerateListeMesh();
    Plier();
    const double x = FichiersCouverture::SurfaceEnHectares(listeMeshs_);
    if (compteurHectares_ != nullptr)
        compteurHectares_->InitCompteurHectare(x);
    // The displayed figure is rounded to hundredths, while the counter above receives the full
    // value.
    Info::hectare = ArrondiCentiemes(x);
}

// Toggles painting when both a vehicle and an implement are active; otherwise it only alerts. A
// switch-on without a valid gyroscope is undone at once and then goes through the switch-off
// branch, so the button shows off.
void Peinture::ModeAutoManuel()
{
    Outil* outil = Voisins::OutilActif();
    Vehicule* vehicule = Voisins::VehiculeActif();
    if (outil == nullptr || vehicule == nullptr)
    {
        const char* texte = outil == nullptr && vehicule == nullptr ? "Vous devez sélectionner un vehicule et un outil !"
                            : outil == nullptr                      ? "Vous devez sélectionner un outil !"
                                                                    : "Vous devez sélectionner un vehicule !";
        Voisins::Alerte("Attention !", texte);
    }
    else
    {
        const bool etaitActive = peintureActive_;
        peintureActive_ = !peintureActive_;
        if (!etaitActive && !Info::gyroscopeValide)
        {
            Voisins::Alerte("Attention !",
                            "Gyroscope non initialisé.\r\nLa peinture ne peut pas être activé.\r\n\r\nAvancez droit "
                            "à plus de 2 km/h pour l'initialiser.\r\nSi ça ne fonctionne pas, redémarrez l'antenne "
                            "via le bouton rouge sur la tablette.");
            peintureActive_ = false;
        }
        if (peintureActive_)
        {
            // Only a warning: painting stays on. It needs both ends of the implement outside, so
            // straddling the boundary raises nothing.
            const auto* limite = Voisins::LimiteActive();
            if (limite != nullptr && !PointDansLimite::Dedans(*limite, outil->PointGauche().x, outil->PointGauche().z) &&
                !PointDansLimite::Dedans(*limite, outil->PointDroit().x, outil->PointDroit().z))
                Voisins::Alerte("Attention !", "Vous êtes hors limites");
            imageBouton_ = 0;
        }
        else
        {
            if (controleDeSections_ != nullptr && controleDeSections_->SectionActive() &&
                !Voisins::BoutonGeneralAffiche())
                controleDeSections_->DesactiverToutesLesSections();
            imageBouton_ = 1;
        }
        if (fonctionModeAutoManuel_)
            fonctionModeAutoManuel_();
    }
    if (Voisins::vibrer)
        Voisins::vibrer();
}

// Acts on changes of the steering state, not on the state itself, so a manual toggle while
// steering stays engaged is not overridden at the next frame.
void Peinture::ParFrame()
{
    const Outil* outil = Voisins::OutilActif();
    if (outil == nullptr || !outil->peintureAvecAutoguidage)
        return;
    const bool engage = Voisins::Autoguidage();
    if (engage == ancienValeurPeintureOnOff_)
        return;
    // ModeAutoManuel inverts the state, so it is called only when painting differs from what
    // steering asks for.
    if ((engage && !peintureActive_) || (!engage && peintureActive_))
        ModeAutoManuel();
    // Recorded even when the toggle was refused, so that the alert does not come back at every
    // frame.
    ancienValeurPeintureOnOff_ = engage;
}
