/*
 * Sends the receiver two queries and builds a listing from the lines that come back. Afficher
 * subscribes to the serial chunks before Actualiser starts the Requete coroutine, so early replies
 * are not missed. OnDonneesChange then appends matching lines until Masquer ends both.
 */
#include "CanvasInfoAntenne.h"

#include "AntenneVelmor.h"
#include "CanvasPortSerie.h"
#include "CommandesRecepteur.h"

CanvasInfoAntenne::CanvasInfoAntenne(CanvasPortSerie* canvasPortSerie) : canvasPortSerie_(canvasPortSerie) {}

CanvasInfoAntenne::~CanvasInfoAntenne() { Masquer(); }

void CanvasInfoAntenne::Afficher()
{
    // The id test keeps a second call from subscribing twice.
    if (canvasPortSerie_ && !abonnement_)
        abonnement_ = canvasPortSerie_->AbonnerOnDonneesChange([this](const std::string& d) { OnDonneesChange(d); });
    Effacer();
    Actualiser();
}

void CanvasInfoAntenne::Masquer()
{
    if (canvasPortSerie_ && abonnement_)
        canvasPortSerie_->DesabonnerOnDonneesChange(abonnement_);
    abonnement_ = 0;
    Effacer();
    // The coroutine uses this object after its wait, so it must be stopped before destruction.
    routines_.ArreterTout();
    requete_ = 0;
}

void CanvasInfoAntenne::Actualiser()
{
    if (requete_ && routines_.EnCours(requete_))
        return;
    requete_ = routines_.Demarrer(Requete());
}

Routine CanvasInfoAntenne::Requete()
{
    Effacer();
    if (canvasPortSerie_)
        canvasPortSerie_->EnvoiCmds(CommandesRecepteur::LogSysconfig);
    // Suspends without blocking the thread, leaving 0.3 s between the two queries.
    co_await AttendreSecondes{0.3};
    if (canvasPortSerie_)
        canvasPortSerie_->EnvoiCmds(CommandesRecepteur::LogGyroStatus);
}

void CanvasInfoAntenne::Effacer()
{
    messageTotal.clear();
    titreVersionAjouter = titreGyroAjouter = false;
    textInfos_.clear();
}

void CanvasInfoAntenne::OnDonneesChange(const std::string& donnees)
{
    // Two passes put a chunk's configuration lines before its inertial ones. No line fits both
    // formats, since one needs a colon and the other has none: "IMU_PPS=1" is listed as "IMU_PPS:
    // 1".
    const auto lignes = AntenneVelmor::Lignes(donnees);
    for (const auto& ligne : lignes)
        if (auto cv = AntenneVelmor::LigneVersion(ligne))
        {
            if (!titreVersionAjouter)
            {
                messageTotal += "\r\nInformations sysconfig:\r\n";
                titreVersionAjouter = true;
            }
            messageTotal += std::string(10, ' ') + cv->first + ": " + cv->second + "\r\n";
            textInfos_ = messageTotal;
        }
    for (const auto& ligne : lignes)
        if (auto cv = AntenneVelmor::LigneGyro(ligne))
        {
            if (!titreGyroAjouter)
            {
                messageTotal += "\r\nInformations gyroscope:\r\n";
                titreGyroAjouter = true;
            }
            messageTotal += std::string(10, ' ') + cv->first + ": " + cv->second + "\r\n";
            textInfos_ = messageTotal;
        }
}
