#pragma once
#include "IAfficheurDeLignes.h"
#include "IEnsembleLignes.h"
#include "LigneC.h"
#include "LigneChemin.h"
#include "LigneDroite.h"
#include "LigneVector3d.h"
#include "Vector3d.h"

#include <memory>

// The guidance state shared by the whole terminal: whether a line drives guidance, the
// segment A-B to follow now and the pass it belongs to. Main thread only; readers poll.
class CanvasLignes
{
public:
    CanvasLignes() = delete;

    // A guidance line, a line preview or a headland set drives guidance now.
    static inline bool LigneValide = false;
    // Ends of the current segment in the local frame, metres; A to B is the pass direction.
    static inline Vector3d PointA{};
    static inline Vector3d PointB{};
    static inline int NumeroLigne = 0;
    // The current pass, a copy of its own so it outlives the set that chose it.
    static inline LigneVector3d LigneEnCours{};

    static inline std::shared_ptr<LigneDroite> ligneDroiteActive;
    static inline std::shared_ptr<LigneC> ligneCourbeActive;
    static inline std::shared_ptr<LigneChemin> ligneCheminActive;
    static const std::shared_ptr<LigneDroite>& LigneDroiteActive() { return ligneDroiteActive; }
    static const std::shared_ptr<LigneC>& LigneCourbeActive() { return ligneCourbeActive; }

    // The line sets owned by the lines page; none is present when empty. The pass choice
    // asks the first present one in this order of priority.
    static inline std::shared_ptr<IEnsembleLignes> tournieres;
    static inline std::shared_ptr<IEnsembleLignes> lignesCourbe;
    static inline std::shared_ptr<IEnsembleLignes> lignesDroite;
    static inline std::shared_ptr<IEnsembleLignes> lignesChemin;

    // Per-fix pass choice; position is the vehicle's local position.
    static void TrieListe(const Vector3d& position);

    // Writes the chosen segment S-E of pass P unless it is already the current one (or forcer);
    // tells the display (as a headland pass when tourniere) only while a line is valid.
    // Returns whether the state changed.
    static bool EcrireSegment(const Vector3d& s, const Vector3d& e, const LigneVector3d& passe,
                              IAfficheurDeLignes* afficheur, bool tourniere = false, bool forcer = false);

    static void Reinitialiser();
};
