#pragma once
#include "EnregistrementLigne.h"
#include "IAfficheurDeLignes.h"
#include "IEnsembleLignes.h"
#include "IndexSegments.h"
#include "LigneVector3d.h"
#include "Vector3d.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

// The passes of a recorded curve: the reference lengthened by 10 km at both ends, moved
// sideways by whole working widths, the five passes nearest to the vehicle kept in a pool;
// at each fix the nearest segment of any pass is the one to follow.
// The offsets are made away from the fix, one pass ahead on each side of the pool, and taken
// into the pool at the first fix after they are ready. While the vehicle's own pass is not
// ready yet (a jump, a new width), no other pass is followed: the current pass is emptied, so
// autosteer lets the wheels straight, until that pass comes.
class LignesCourbe : public EnregistrementLigne, public IEnsembleLignes
{
public:
    // Where offsets run: empty for the terminal's worker thread; tests may run them inline
    // or when they choose. A task must run once, on any thread.
    static inline std::function<void(std::function<void()>)> executeurPasses;
    // Passes made ahead of need on each side of the pool.
    static constexpr int passesAvance = 1;

    // Metres added at each end of the reference.
    static constexpr double distanceInfini = 10000.0;
    static constexpr double hauteurLigne = 0.2;
    // Passes kept on each side of the pass nearest to the vehicle.
    static constexpr int ligneVisible = 2;
    // A reference whose ends are closer than this (m) is a closed loop: it has no side passes.
    static constexpr double distanceBoucleFermee = 1.0;
    // Kept points of a pass closer than this (m) to the previous one are dropped.
    static constexpr double epsilonNettoyage = 0.2;

    explicit LignesCourbe(IAfficheurDeLignes* afficheur);
    ~LignesCourbe() override;
    LignesCourbe(const LignesCourbe&) = delete;
    LignesCourbe& operator=(const LignesCourbe&) = delete;

    // Reference = the kept points (number 0); extension = the reference lengthened.
    void InitLigneEnCourbe();
    void InitialisationLignes() override { _initialisationLigne = true; }
    bool Arme() const { return _initialisationLigne; }
    void TrieListe(const Vector3d& positionVehicule) override;

    const LigneVector3d& LigneDeReference() const { return _ligneDeReference; }
    void LigneDeReference(LigneVector3d ligne) { _ligneDeReference = std::move(ligne); }
    // The polyline the passes are made from, or none (fewer than 2 kept points).
    const std::optional<LigneVector3d>& LigneDeReferenceExtention() const { return _ligneDeReferenceExtention; }
    void LigneDeReferenceExtention(LigneVector3d ligne);
    const std::vector<LigneVector3d>& ListeLigne() const { return _listeLignes; }

    // The segment the pass choice takes for this position: its pass's place in the pool and
    // its first point; none with an empty pool.
    struct Choix
    {
        std::size_t passe = 0;
        std::size_t segment = 0;
    };
    std::optional<Choix> ChoisirSegment(const Vector3d& position) const;
    // The pass the vehicle is in, from the extension (none without a usable spacing).
    std::optional<int> NumeroPasse(const Vector3d& position) const;
    // Offsets asked for and not yet back.
    bool CalculsEnCours() const { return !_enCours.empty(); }

    // The points lengthened by distanceInfini at both ends, heights kept; empty for fewer
    // than 2 points.
    static std::vector<Vector3d> AjoutExtention(const std::vector<Vector3d>& points);
    // The polyline parallel to `ligne` at the signed distance `decalage` (right of its
    // direction when positive), in the same direction; empty when impossible.
    static std::vector<Vector3d> DupliquerLigneCourbeExacte(const std::vector<Vector3d>& ligne, double decalage);
    // Drops points closer than epsilonPoint to the last kept one, then trailing turn-backs.
    static std::vector<Vector3d> NettoyerPolylineDoux(const std::vector<Vector3d>& points, double epsilonPoint);

    // The pass spacing now: the active implement's working width in metres (NaN without one).
    static double TailleOutils();
    // Makes pass n and adds it to the pool unless present.
    void AjoutLigne(int n);
    // Keeps exactly passes m-2..m+2 around the vehicle.
    void GererPoolLignes(const Vector3d& positionVehicule);

private:
    struct Atelier;
    struct Pret
    {
        LigneVector3d passe;
        std::shared_ptr<const IndexSegments> index;
    };

    void ViderPool();
    void IndexerExtension();
    void Demander(int n, double largeur);
    // Takes the offsets that are back: those asked at this spacing go to the ready ones.
    void Recuperer();
    // Brings ready passes of [m-2, m+2] into the pool, in ascending order.
    void Remplir(int m, bool avecZero);
    void NouvelAtelier();
    bool DansPool(int n) const;
    void GererPool(const Vector3d& positionVehicule, std::optional<int> m);

    LigneVector3d _ligneDeReference;
    std::optional<LigneVector3d> _ligneDeReferenceExtention;
    std::shared_ptr<const IndexSegments> _indexExtension;
    std::vector<LigneVector3d> _listeLignes;
    // The index of each pass of the pool, in the same order.
    std::vector<std::shared_ptr<const IndexSegments>> _indexLignes;
    bool _initialisationLigne = false;
    // Spacing at which the pool's passes were made; a new width rebuilds the pool.
    double _largeurPool = 0.0;
    // Passes made and not in the pool (ahead of need, or just left behind), by number.
    std::map<int, Pret> _prets;
    std::set<int> _enCours;
    // The next choice is written even if its segment is the one last written.
    bool _forcerEcriture = false;
    std::shared_ptr<Atelier> _atelier;
};
