/*
 * Keeps the shared flag AutoGuidage::Autoguidage, the engage button and the active protocol page
 * in step. Demarrer hooks ParFrame into the frame loop and selects the page for the active
 * vehicle; GuidageAutonome then timestamps valid positions and hands each step to that page.
 * Because other code may write the flag directly, ParFrame compares it with ancienneValeurGuidage
 * and carries out the sounds, button image and release from there.
 */
#include "CanvasVolant.h"

#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "CanvasLignes.h"
#include "Horloge.h"
#include "Info.h"
#include "LectureNombre.h"
#include "Localisation.h"
#include "Log.h"
#include "VehiculeAutoguidage.h"

#include <algorithm>
#include <cmath>

CanvasVolant::CanvasVolant() = default;

CanvasVolant::~CanvasVolant()
{
    // The frame callback captures this, so it must be removed before the object goes away.
    Arreter();
    if (principal == this)
        principal = nullptr;
}

void CanvasVolant::AjouterPage(const std::string& nom, ICanvasVolant* page)
{
    // Only the pointer is kept and it is never deleted here, so the page must outlive its use by
    // this host.
    pages_.emplace_back(nom, page);
}

void CanvasVolant::Demarrer()
{
    // A handle of 0 means not registered, so calling Demarrer twice adds no second callback but
    // does select the page again.
    if (rappelFrame_ == 0)
        rappelFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
    InitialisationProtocoleVolant();
}

void CanvasVolant::Arreter()
{
    if (rappelFrame_ != 0)
        BoucleFrame::Retirer(rappelFrame_);
    rappelFrame_ = 0;
}

void CanvasVolant::Alerte(const std::string& texte) const
{
    if (alerte)
        alerte(TitreAlerte, texte);
}

// The order matters: the release and the disconnection must reach the old page while it is still
// the active one.
void CanvasVolant::InitialisationProtocoleVolant()
{
    // The new page must not inherit an engagement it never accepted.
    if (AutoGuidage::Autoguidage)
        DesactivationAutoguidage();
    if (canvasVolantActif)
        canvasVolantActif->DeconnexionVolant();
    const Vehicule* vehicule = VehiculeAutoguidage::Actif();
    ActiveMenuProtocole(vehicule ? vehicule->protocoleAutoguidage : std::string());
}

void CanvasVolant::ActiveMenuProtocole(const std::string& protocole)
{
    ICanvasVolant* ancienne = canvasVolantActif;
    // A name without a page leaves none: the disconnected page no longer steers.
    canvasVolantActif = nullptr;
    nomPageActive_.clear();
    for (auto& [nom, page] : pages_)
    {
        const bool actif = nom == protocole;
        // A page that is selected again is not deactivated, only initialised once more.
        if (!actif && page == ancienne)
            page->Desactiver();
        if (activerPage)
            activerPage(nom, actif);
        if (actif)
        {
            // Set before InitCanvas, so that a page calling back into the host already finds
            // itself active.
            canvasVolantActif = page;
            nomPageActive_ = nom;
            page->InitCanvas(*this);
        }
    }
    Signaler();
}

void CanvasVolant::ActivationDesactivationAutoguidage()
{
    // The flag is flipped first to choose the direction, then replaced by the result. With no
    // valid line it goes from false to true and back to false, so ParFrame sees no change and
    // plays no sound.
    AutoGuidage::Autoguidage = !AutoGuidage::Autoguidage;
    const bool r = AutoGuidage::Autoguidage ? ActivationAutoguidage() : DesactivationAutoguidage();
    AutoGuidage::Autoguidage = r;
}

// The first failing condition gives the only alert, and the page is not asked until all have
// passed. A missing page refuses silently.
bool CanvasVolant::ActivationAutoguidage()
{
    if (!CanvasLignes::LigneValide)
    {
        Alerte(TexteSansLigne);
        AutoGuidage::Autoguidage = false;
        return false;
    }
    if (!Info::GyroscopeValide())
    {
        Alerte(TexteGyroscope);
        AutoGuidage::Autoguidage = false;
        return false;
    }
    if (!PositionRecente())
    {
        Alerte(TexteSansPosition);
        AutoGuidage::Autoguidage = false;
        return false;
    }
    if (!canvasVolantActif)
    {
        AutoGuidage::Autoguidage = false;
        return false;
    }
    const bool r = canvasVolantActif->ActivationAutoguidage();
    AutoGuidage::Autoguidage = r;
    imageBtnEngagement = r ? 1 : 0;
    Signaler();
    return r;
}

bool CanvasVolant::DesactivationAutoguidage()
{
    imageBtnEngagement = 0;
    // The page's answer becomes the flag, so a page must return false for the release to hold.
    const bool r = canvasVolantActif ? canvasVolantActif->DesactivationAutoguidage() : false;
    AutoGuidage::Autoguidage = r;
    Signaler();
    return r;
}

bool CanvasVolant::FixCourantValide(const Vector3d& p)
{
    const auto& texte = Localisation::IndicateurQualite();
    // Missing or non-numeric quality text counts as no fix.
    const auto qualite = texte ? LectureNombre::Entier(*texte) : std::nullopt;
    return qualite && *qualite > 0 && std::isfinite(Localisation::Latitude()) &&
           std::isfinite(Localisation::Longitude()) && std::isfinite(p.x) && std::isfinite(p.z);
}

double CanvasVolant::DelaiFix()
{
    const auto periode = Info::PeriodeFixValide();
    // A period of 0.1 s gives max(1.0, 0.3) = 1 s; a period of 0.5 s gives 1.5 s, so a slow
    // receiver is not dropped between two fixes.
    return periode ? std::max(DelaiSansFix, PeriodesSansFix * *periode) : DelaiSansFix;
}

bool CanvasVolant::PositionRecente()
{
    const auto dernier = Info::DernierFixValide();
    // False until a first valid fix has come; an age exactly equal to the delay still counts as
    // recent.
    return dernier && Horloge::Temps() - *dernier <= DelaiFix();
}

void CanvasVolant::GuidageAutonome(const Vector3d& positionLocale)
{
    // Every steering step passes here, receiver fixes and touch-driven ones alike.
    if (FixCourantValide(positionLocale))
        Info::FixValide(Horloge::Temps());
    if (canvasVolantActif)
        canvasVolantActif->GuidageAutonome(positionLocale);
}

void CanvasVolant::AfficherVolantBtn(bool aff)
{
    btnEngagementVisible = aff;
    if (animationPeinture)
        animationPeinture(aff);
    Signaler();
}

void CanvasVolant::AfficherParametrePID()
{
    panneauReglagesVisible = !panneauReglagesVisible;
    OnAfficherPointDeVise(panneauReglagesVisible);
    Signaler();
}

void CanvasVolant::OnAfficherPointDeVise(bool isVisible)
{
    AutoGuidage::LookAheadPointIsVisible = isVisible;
    AutoGuidage::RotationAngleRoue = isVisible;
}

void CanvasVolant::ParFrame()
{
    // Without a position the controller would hold its last set-point: let go, by the flag,
    // so that the change watch below releases as for any other reason.
    if (AutoGuidage::Autoguidage && !(PositionRecente() && Info::GyroscopeValide()))
    {
        Log::Avertissement(Info::GyroscopeValide() ? "[Volant] Plus de position valide : autoguidage relâché"
                                                   : "[Volant] Gyroscope non valide : autoguidage relâché");
        AutoGuidage::Autoguidage = false;
    }
    // When the fix is lost, the flag has just become false while the old value is still true, so
    // the sound and the release happen in this same frame.
    if (ancienneValeurGuidage != AutoGuidage::Autoguidage)
    {
        AutoGuidage::AncienneValeurGuidage = ancienneValeurGuidage;
        if (AutoGuidage::Autoguidage)
        {
            imageBtnEngagement = 1;
            if (sonActivation)
                sonActivation();
        }
        else
        {
            imageBtnEngagement = 0;
            if (sonDesactivation)
                sonDesactivation();
            // After a release by the button this is a second call, so a page's release must
            // tolerate being repeated.
            DesactivationAutoguidage();
        }
        // The flag is read again because the release above may have rewritten it.
        ancienneValeurGuidage = AutoGuidage::Autoguidage;
        Signaler();
    }
    if (canvasVolantActif)
        canvasVolantActif->ParFrame();
}
