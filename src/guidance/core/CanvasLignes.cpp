/*
 * Holds the current segment and passes each new position to the active set of lines. EcrireSegment
 * is where a chosen segment is recorded and, while a line is valid, announced to the display.
 */
#include "CanvasLignes.h"

void CanvasLignes::TrieListe(const Vector3d& position)
{
    if (!LigneValide)
        return;
    // The first set present wins, in this order: headlands, curves, straight lines, then paths.
    // The others are not consulted.
    for (const auto* ensemble : {&tournieres, &lignesCourbe, &lignesDroite, &lignesChemin})
    {
        if (*ensemble)
        {
            // Keep the set alive even if the display call it makes ends up replacing it.
            const std::shared_ptr<IEnsembleLignes> garde = *ensemble;
            garde->TrieListe(position);
            return;
        }
    }
}

bool CanvasLignes::EcrireSegment(const Vector3d& s, const Vector3d& e, const LigneVector3d& passe,
                                 IAfficheurDeLignes* afficheur, bool tourniere, bool forcer)
{
    // Unless forced, nothing is rewritten or displayed again when both ends are unchanged; one
    // moved end is enough to go on.
    if (!forcer && !(PointA != s) && !(PointB != e))
        return false;
    PointA = s;
    PointB = e;
    LigneEnCours = passe;
    NumeroLigne = passe.NumeroLigne;
    // The segment is stored before this test, so the display call finds the new state, and an
    // invalid line still updates it silently.
    if (LigneValide && afficheur)
    {
        if (tourniere)
            afficheur->AfficherLigneTourniere(passe.NumeroLigne);
        else
            afficheur->AfficherLigneEnCour(passe.NumeroLigne);
    }
    return true;
}

void CanvasLignes::Reinitialiser()
{
    LigneValide = false;
    PointA = Vector3d{};
    PointB = Vector3d{};
    NumeroLigne = 0;
    LigneEnCours = LigneVector3d{};
    // Drops this class's share of the lines and sets; those held elsewhere stay alive.
    ligneDroiteActive.reset();
    ligneCourbeActive.reset();
    ligneCheminActive.reset();
    tournieres.reset();
    lignesCourbe.reset();
    lignesDroite.reset();
    lignesChemin.reset();
}
