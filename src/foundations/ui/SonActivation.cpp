/*
 * Plays the clip named by the matching property; an empty name stops before the player is called.
 */
#include "SonActivation.h"

#include "LecteurSons.h"

namespace
{
void JouerSiPresent(const QString& clip)
{
    if (!clip.isEmpty())
        LecteurSons::Jouer(clip.toStdString());
}
} // namespace

void SonActivation::Activer() { JouerSiPresent(sonActivation); }
void SonActivation::Desactiver() { JouerSiPresent(sonDesactivation); }
void SonActivation::ToggleEtatAvecSon() { JouerSiPresent(EstActif ? sonActivation : sonDesactivation); }
