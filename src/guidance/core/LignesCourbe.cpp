/*
 * Keeps a pool of passes parallel to a recorded curve around the vehicle and picks the segment to
 * follow at each fix. The reference, lengthened at both ends and indexed, gives the number of the
 * pass the vehicle is on; offsets for the numbers around it are computed by tasks, come back
 * through a shared Atelier, wait in _prets and then join the pool. TrieListe collects and chooses
 * first, then GererPool asks for more and drops the distant ones. A task touches nothing of the
 * set but its Atelier. _listeLignes and _indexLignes match by position and must change together.
 */
#include "LignesCourbe.h"

#include "Calcul.h"
#include "CanvasLignes.h"
#include "DecalagePolyligne.h"
#include "LignesDroite.h"
#include "OutilGuidage.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

namespace
{
// One worker for the offsets of every curve set, started at the first need; it finishes the
// task in hand when the program ends.
class FilPasses
{
public:
    static FilPasses& Instance()
    {
        static FilPasses fil;
        return fil;
    }
    void Soumettre(std::function<void()> tache)
    {
        {
            // The thread is also started under the lock, so two callers cannot both start it.
            std::lock_guard<std::mutex> g(verrou_);
            if (!fil_.joinable())
                fil_ = std::thread([this] { Boucle(); });
            file_.push_back(std::move(tache));
        }
        reveil_.notify_one();
    }
    ~FilPasses()
    {
        {
            std::lock_guard<std::mutex> g(verrou_);
            arret_ = true;
        }
        reveil_.notify_all();
        if (fil_.joinable())
            fil_.join();
    }

private:
    void Boucle()
    {
        std::unique_lock<std::mutex> g(verrou_);
        while (true)
        {
            reveil_.wait(g, [this] { return arret_ || !file_.empty(); });
            // The stop is tested before the queue, so tasks still waiting at the end are dropped,
            // not run.
            if (arret_)
                return;
            std::function<void()> tache = std::move(file_.front());
            file_.pop_front();
            // Released while the task runs, so that Soumettre is not held up by a long offset.
            g.unlock();
            tache();
            g.lock();
        }
    }
    std::mutex verrou_;
    std::condition_variable reveil_;
    std::deque<std::function<void()>> file_;
    std::thread fil_;
    bool arret_ = false;
};
} // namespace

// What the set shares with its offset tasks: they may end after the set is gone.
struct LignesCourbe::Atelier
{
    struct Retour
    {
        int numero = 0;
        double largeur = 0.0;
        bool fait = false; // false: skipped, no longer wanted
        std::vector<Vector3d> points;
        std::shared_ptr<const IndexSegments> index;
    };
    // Set before any task is asked for and constant afterwards, so tasks read it without the lock.
    std::shared_ptr<const std::vector<Vector3d>> extension;
    // Atomic because it is read and written without taking verrou, unlike the members below.
    std::atomic<bool> abandon{false};
    std::mutex verrou;
    std::vector<Retour> retours;
    // The numbers and spacing still wanted: a task for another is skipped.
    std::set<int> voulus;
    double largeurVoulue = 0.0;
};

LignesCourbe::LignesCourbe(IAfficheurDeLignes* afficheur)
    : EnregistrementLigne(afficheur), _atelier(std::make_shared<Atelier>())
{
}

// Nothing is awaited: each task holds its own reference to the Atelier, and one that has not begun
// computing skips its work.
LignesCourbe::~LignesCourbe() { _atelier->abandon = true; }

double LignesCourbe::TailleOutils() { return OutilGuidage::TailleOutils(); }

void LignesCourbe::InitLigneEnCourbe()
{
    _ligneDeReference = LigneVector3d(_listePoints, 0);
    std::vector<Vector3d> extension = AjoutExtention(_ligneDeReference.Points);
    if (extension.empty())
        _ligneDeReferenceExtention.reset(); // no direction: no pass at all
    else
        _ligneDeReferenceExtention = LigneVector3d(std::move(extension), 0);
    IndexerExtension();
}

std::vector<Vector3d> LignesCourbe::AjoutExtention(const std::vector<Vector3d>& points)
{
    const std::size_t n = points.size();
    if (n < 2)
        return {};
    std::vector<Vector3d> r;
    r.reserve(n + 2);
    // Each end is prolonged along its own end segment, so a vehicle beyond the recorded points
    // still has a segment beside it.
    r.push_back(points[0] - distanceInfini * (points[1] - points[0]).Normalized());
    r.insert(r.end(), points.begin(), points.end());
    r.push_back(points[n - 1] + distanceInfini * (points[n - 1] - points[n - 2]).Normalized());
    return r;
}

std::vector<Vector3d> LignesCourbe::DupliquerLigneCourbeExacte(const std::vector<Vector3d>& ligne, double decalage)
{
    if (ligne.size() <= 1)
        return {};
    // From four points on, the outer two are taken as the extensions, so the closed loop test
    // compares the points just inside them. On a line without extensions it would miss the true
    // ends.
    const Vector3d& a = ligne.size() < 4 ? ligne[0] : ligne[1];
    const Vector3d& b = ligne.size() < 4 ? ligne[1] : ligne[ligne.size() - 2];
    if (Vector3d::Distance(a, b) < distanceBoucleFermee)
        return {};
    if (std::fabs(decalage) < 1e-9)
        return ligne;
    if (!std::isfinite(decalage))
        return {};

    // The offset is made in the ground plane, z serving as the second coordinate; heights are not
    // carried over but set to hauteurLigne below.
    DecalagePolyligne::Polyligne plan;
    plan.reserve(ligne.size());
    for (const Vector3d& p : ligne)
        plan.push_back({p.x, p.z});
    std::vector<Vector3d> commun;
    // The pieces are joined end to end in the order received, so the pass remains one polyline.
    for (const DecalagePolyligne::Polyligne& piece : DecalagePolyligne::Decaler(plan, decalage))
    {
        if (piece.size() < 2)
            continue;
        for (const DecalagePolyligne::Point& p : piece)
            commun.emplace_back(p.x, hauteurLigne, p.y);
    }
    return NettoyerPolylineDoux(commun, epsilonNettoyage);
}

std::vector<Vector3d> LignesCourbe::NettoyerPolylineDoux(const std::vector<Vector3d>& points, double epsilonPoint)
{
    if (points.size() < 2)
        return points;
    // Marked first, copied after: the kept points are a subsequence of the input.
    std::vector<char> garde(points.size(), 0);
    garde[0] = 1;
    const double eps2 = epsilonPoint * epsilonPoint;
    std::size_t dernier = 0, nombre = 1;
    // Measured from the last kept point, not the previous one: with a minimum of 1, points at 0,
    // 0.6 and 1.2 keep 0 and 1.2, so short steps add up instead of all being dropped.
    for (std::size_t i = 1; i < points.size(); ++i)
        if ((points[i] - points[dernier]).SqrMagnitude() >= eps2)
        {
            garde[i] = 1;
            dernier = i;
            ++nombre;
        }
    std::vector<Vector3d> gardes;
    gardes.reserve(nombre);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (garde[i])
            gardes.push_back(points[i]);
    while (gardes.size() > 2)
    {
        const Vector3d& k1 = gardes[gardes.size() - 3];
        const Vector3d& k2 = gardes[gardes.size() - 2];
        const Vector3d& k3 = gardes[gardes.size() - 1];
        const Vector3d d1 = (k3 - k2).Normalized();
        const Vector3d d2 = (k2 - k1).Normalized();
        // The last point goes when the final segment folds back on the one before, by more than
        // about 143 degrees. East then west gives -1 and is cut; a right angle gives 0 and stays.
        // The loop repeats until the end runs on or two points remain.
        if (d1.x * d2.x + d1.z * d2.z < -0.8)
            gardes.pop_back();
        else
            break;
    }
    return gardes;
}

void LignesCourbe::LigneDeReferenceExtention(LigneVector3d ligne)
{
    _ligneDeReferenceExtention = std::move(ligne);
    IndexerExtension();
}

void LignesCourbe::NouvelAtelier()
{
    // Offsets asked before were made from another polyline or spacing: they are not awaited.
    auto extension = _atelier->extension;
    // Tasks under way keep the old Atelier, so their results land where nobody collects them.
    // _enCours is emptied with it, otherwise those numbers could not be asked for again.
    _atelier->abandon = true;
    _atelier = std::make_shared<Atelier>();
    _atelier->extension = std::move(extension);
    _enCours.clear();
    _prets.clear();
}

void LignesCourbe::IndexerExtension()
{
    NouvelAtelier();
    if (!_ligneDeReferenceExtention)
    {
        _indexExtension.reset();
        _atelier->extension.reset();
        return;
    }
    _indexExtension = std::make_shared<IndexSegments>(_ligneDeReferenceExtention->Points);
    // A copy of its own, so that tasks are unaffected when the set's extension is replaced.
    _atelier->extension = std::make_shared<const std::vector<Vector3d>>(_ligneDeReferenceExtention->Points);
}

bool LignesCourbe::DansPool(int n) const
{
    for (const LigneVector3d& l : _listeLignes)
        if (l.NumeroLigne == n)
            return true;
    return false;
}

void LignesCourbe::AjoutLigne(int n)
{
    if (!_ligneDeReferenceExtention || DansPool(n))
        return;
    // Pass 0 is the extension itself, even on a closed loop, which gets no other pass.
    if (n == 0)
    {
        _listeLignes.emplace_back(_ligneDeReferenceExtention->Points, 0);
        _indexLignes.push_back(_indexExtension);
    }
    else
    {
        // Computed at once on the calling thread, unlike Demander: at a width of 3 m, pass 2 is
        // offset by 6 m and pass -1 by -3 m.
        std::vector<Vector3d> points = DupliquerLigneCourbeExacte(_ligneDeReferenceExtention->Points, TailleOutils() * n);
        auto index = std::make_shared<const IndexSegments>(points);
        _listeLignes.emplace_back(std::move(points), n);
        _indexLignes.push_back(std::move(index));
    }
    if (_afficheur)
        _afficheur->AfficherNouvelleLignes(_listeLignes.back());
}

void LignesCourbe::ViderPool()
{
    std::vector<LigneVector3d> anciennes;
    // Swapped out first, so the pool is already empty when the display is told of each removal.
    anciennes.swap(_listeLignes);
    _indexLignes.clear();
    NouvelAtelier();
    if (_afficheur)
        for (const LigneVector3d& l : anciennes)
            _afficheur->SupprimerLigneEloigner(l.NumeroLigne);
}

void LignesCourbe::Demander(int n, double largeur)
{
    // Pass 0 needs no offset, and a number already in the pool, ready or asked for is not computed
    // twice.
    if (n == 0 || DansPool(n) || _prets.count(n) || _enCours.count(n) || !_atelier->extension)
        return;
    _enCours.insert(n);
    std::shared_ptr<Atelier> atelier = _atelier;
    auto tache = [atelier, n, largeur] {
        Atelier::Retour r;
        r.numero = n;
        r.largeur = largeur;
        bool voulu = false;
        {
            // Checked when the task runs, not when it is queued, since the vehicle or the width
            // may have moved on meanwhile. The lock is not held during the computation.
            std::lock_guard<std::mutex> g(atelier->verrou);
            voulu = atelier->voulus.count(n) && atelier->largeurVoulue == largeur;
        }
        if (voulu && !atelier->abandon)
        {
            r.points = DupliquerLigneCourbeExacte(*atelier->extension, largeur * n);
            r.index = std::make_shared<const IndexSegments>(r.points);
            r.fait = true;
        }
        // An answer is left even for a skipped task, so that Recuperer can clear the number from
        // _enCours and it can be asked for again.
        std::lock_guard<std::mutex> g(atelier->verrou);
        atelier->retours.push_back(std::move(r));
    };
    if (executeurPasses)
        executeurPasses(std::move(tache));
    else
        FilPasses::Instance().Soumettre(std::move(tache));
}

void LignesCourbe::Recuperer()
{
    std::vector<Atelier::Retour> retours;
    {
        // Swapping keeps the lock short; the results are then handled without blocking the tasks.
        std::lock_guard<std::mutex> g(_atelier->verrou);
        retours.swap(_atelier->retours);
    }
    for (Atelier::Retour& r : retours)
    {
        // The erase comes first in the test so that the number is released even when its result is
        // refused. A result made at a width other than the pool's is dropped.
        if (!_enCours.erase(r.numero) || !r.fait || !(r.largeur == _largeurPool) || DansPool(r.numero))
            continue;
        _prets[r.numero] = Pret{LigneVector3d(std::move(r.points), r.numero), std::move(r.index)};
    }
}

void LignesCourbe::Remplir(int m, bool avecZero)
{
    // Covers 2 * ligneVisible + 1 numbers centred on m; those not ready yet are simply passed
    // over.
    for (int n = m - ligneVisible; n <= m + ligneVisible; ++n)
    {
        if (n == 0)
        {
            if (avecZero)
                AjoutLigne(0);
            continue;
        }
        auto it = _prets.find(n);
        if (it == _prets.end() || DansPool(n))
            continue;
        _listeLignes.push_back(std::move(it->second.passe));
        _indexLignes.push_back(std::move(it->second.index));
        _prets.erase(it);
        if (_afficheur)
            _afficheur->AfficherNouvelleLignes(_listeLignes.back());
    }
}

std::optional<int> LignesCourbe::NumeroPasse(const Vector3d& position) const
{
    if (!_ligneDeReferenceExtention || !_indexExtension)
        return std::nullopt;
    const std::vector<Vector3d>& ext = _ligneDeReferenceExtention->Points;
    // The nearest segment of the extension serves as the local straight reference; its distance is
    // turned into a pass number, and none is given when the spacing is refused.
    const IndexSegments::Resultat r = _indexExtension->LePlusProche(ext, position);
    if (!r.trouve)
        return std::nullopt;
    const double s = Calcul::DistanceLigne(position, ext[r.segment + 1], ext[r.segment]);
    int m = 0;
    if (!LignesDroite::NumeroPasseProche(s, TailleOutils(), m))
        return std::nullopt;
    return m;
}

void LignesCourbe::GererPoolLignes(const Vector3d& positionVehicule) { GererPool(positionVehicule, std::nullopt); }

void LignesCourbe::GererPool(const Vector3d& positionVehicule, std::optional<int> m)
{
    if (!_ligneDeReferenceExtention)
        return;
    const double largeur = TailleOutils();
    // Passes made at another spacing would sit between the new ones: start over.
    if (!_listeLignes.empty() && !(largeur == _largeurPool))
        ViderPool();
    // Must be set before Recuperer, which compares each result with it.
    _largeurPool = largeur;
    if (!m)
        m = NumeroPasse(positionVehicule);
    if (!m)
        return; // no usable spacing: no pass at all

    const int premier = *m - ligneVisible, dernier = *m + ligneVisible;
    {
        // The lock has to be released before Demander: its task takes the same mutex, and
        // executeurPasses may run it at once.
        std::lock_guard<std::mutex> g(_atelier->verrou);
        _atelier->largeurVoulue = largeur;
        _atelier->voulus.clear();
        // With ligneVisible 2, passesAvance 1 and m 5, the pool is 3 to 7 and the wanted numbers
        // are 2 to 8.
        for (int n = premier - passesAvance; n <= dernier + passesAvance; ++n)
            _atelier->voulus.insert(n);
    }
    // The pool's own passes first, nearest the vehicle first, then those ahead of need.
    Demander(*m, largeur);
    for (int k = 1; k <= ligneVisible + passesAvance; ++k)
    {
        Demander(*m + k, largeur);
        Demander(*m - k, largeur);
    }
    // Collected again here, since some of the offsets just asked for may already be done.
    Recuperer();
    Remplir(*m, true);

    // Passes leaving the pool stay ready a while: driving back to them costs nothing.
    for (std::size_t i = 0; i < _listeLignes.size();)
    {
        const int numero = _listeLignes[i].NumeroLigne;
        if (numero >= premier && numero <= dernier)
        {
            ++i;
            continue;
        }
        // Pass 0 is not put aside, as AjoutLigne makes it again from the extension without an
        // offset.
        if (numero != 0)
            _prets[numero] = Pret{std::move(_listeLignes[i]), std::move(_indexLignes[i])};
        // The next pass slides into position i, so i is not advanced after a removal.
        _listeLignes.erase(_listeLignes.begin() + static_cast<std::ptrdiff_t>(i));
        _indexLignes.erase(_indexLignes.begin() + static_cast<std::ptrdiff_t>(i));
        if (_afficheur)
            _afficheur->SupprimerLigneEloigner(numero);
    }
    for (auto it = _prets.begin(); it != _prets.end();)
    {
        // With the same numbers, pass 3 leaves the pool when m goes from 5 to 6 but stays ready,
        // the range being 3 to 9; at m 7 the range is 4 to 10 and it is discarded.
        if (it->first < premier - passesAvance || it->first > dernier + passesAvance)
            it = _prets.erase(it);
        else
            ++it;
    }
}

std::optional<LignesCourbe::Choix> LignesCourbe::ChoisirSegment(const Vector3d& position) const
{
    std::optional<Choix> choix;
    double meilleure = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < _listeLignes.size(); ++k)
    {
        const std::vector<Vector3d>& points = _listeLignes[k].Points;
        // Later passes replace the best only when strictly nearer; the first one with a segment
        // is taken whatever its distance.
        const double borne = choix ? meilleure : std::numeric_limits<double>::infinity();
        // The best distance so far is passed as the bound, so the boxes of later passes are pruned
        // early.
        const IndexSegments::Resultat r = _indexLignes[k] ? _indexLignes[k]->LePlusProche(points, position, borne)
                                                          : IndexSegments::ParBalayage(points, position, borne);
        if (r.trouve)
        {
            choix = Choix{k, r.segment};
            meilleure = r.distance;
        }
    }
    return choix;
}

void LignesCourbe::TrieListe(const Vector3d& positionVehicule)
{
    if (!_initialisationLigne)
        return;
    // A new working width rebuilds the pool before the choice, so no stale pass is chosen.
    if (!_listeLignes.empty() && !(TailleOutils() == _largeurPool))
        GererPoolLignes(positionVehicule);

    const std::optional<int> m = NumeroPasse(positionVehicule);
    // Offsets that came back since the last fix are taken before choosing; pass 0, made on
    // the fix, joins the pool at its upkeep as every pass made on the fix does.
    Recuperer();
    if (m)
        Remplir(*m, false);
    // Waits only if the pool holds other passes or the offset is under way; otherwise the choice
    // below runs on whatever the pool has.
    if (m && !DansPool(*m) && (!_listeLignes.empty() || _enCours.count(*m)))
    {
        // The vehicle's own pass is not made yet: following another one would steer it away.
        if (!CanvasLignes::LigneEnCours.Points.empty())
            CanvasLignes::LigneEnCours = LigneVector3d{};
        // Remembered until a segment is next written, so that this write is forced after the
        // current line was cleared.
        _forcerEcriture = true;
    }
    else if (const std::optional<Choix> c = ChoisirSegment(positionVehicule))
    {
        const LigneVector3d& passe = _listeLignes[c->passe];
        CanvasLignes::EcrireSegment(passe.Points[c->segment], passe.Points[c->segment + 1], passe, _afficheur, false,
                                    _forcerEcriture);
        _forcerEcriture = false;
    }
    // Done last, with the number already found: passes added here are first considered at the next
    // fix.
    GererPool(positionVehicule, m);
}
