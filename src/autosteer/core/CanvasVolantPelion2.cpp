/*
 * Turns the vehicle's look-ahead target into absolute sensor set-points for the controller, or
 * into a wait request when no set-point may go out. OnVolantUpdate stores the state, handle
 * request and sensor value as lines arrive; ParFrame reads them at each frame to disengage, colour
 * the button and refresh the labels. GuidageAutonome goes from position to target angle and
 * through SetDirection to the controller, while the manual buttons go through Envoyer. InitCanvas
 * must have connected the controller, which sets init, before the page can engage, send guidance
 * commands or do its frame work.
 */
#include "CanvasVolantPelion2.h"

#include "AutoGuidage.h"
#include "IPelion2.h"
#include "LectureNombre.h"
#include "LignesEtatVolant.h"
#include "Log.h"
#include "NombreLocal.h"
#include "VehiculeAutoguidage.h"
#include "VolantVelmor.h"

#include <cmath>
#include <cstdio>
#include <strings.h>

namespace
{
const std::set<std::string> EntreesCan = {"inputSeuil", "inputAgressiviteCourbe", "inputAgressiviteDevers",
                                          "inputGainAnticipationVirage", "inputDistMinPtVise"};

// An absent value equals no word, so a request never received is neither "true" nor "false".
bool EgalSansCasse(const std::optional<std::string>& t, const char* mot)
{
    return t && strcasecmp(t->c_str(), mot) == 0;
}
} // namespace

CanvasVolantPelion2::CanvasVolantPelion2() : PageVolant(Nom)
{
    // The callback captures this, so the page must stay at the same address as long as it can be
    // called.
    EcouterPilote([this](std::string_view t) { OnVolantUpdate(t); });
}

IPelion2* CanvasVolantPelion2::Pilote() const
{
    return PiloteDe<IPelion2>();
}

std::string CanvasVolantPelion2::MessageEtat(const std::optional<std::string>& etat)
{
    if (!etat)
        return std::string(TexteErreur) + "ERREUR";
    if (*etat == "32")
        return TexteTourner;
    if (*etat == "80")
        return TextePression;
    if (const auto n = LectureNombre::Entier(*etat))
    {
        // Sixteen bytes hold "0x", eight digits and the terminating zero; "255" becomes "0xFF".
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(*n));
        return std::string(TexteErreur) + hex;
    }
    // A code that is no whole number is shown as it came.
    return std::string(TexteErreur) + *etat;
}

void CanvasVolantPelion2::InitCanvas(CanvasVolant& hote)
{
    InitCommun(hote, EntreesCan);
    ChargementParamAutoguidage();
    hote.AfficherVolantBtn(true);
    hote.TestVolantActif = false;
    // The connection comes last, once the tuning is loaded. A failure leaves init false, which
    // blocks engaging, guidance commands and ParFrame.
    init = ConnecterPilote<IPelion2>(hote);
}

void CanvasVolantPelion2::DeconnexionVolant()
{
    if (IPelion2* pilote = Pilote())
        pilote->Deconnexion();
}

std::optional<std::string> CanvasVolantPelion2::EtatPorte() const
{
    // etatDecisif_ keeps its value through a silence, so this test must come first or an old "16"
    // would still allow engaging.
    if (Silencieux())
        return std::nullopt;
    return etatDecisif_;
}

bool CanvasVolantPelion2::ActivationAutoguidage()
{
    const Vehicule* v = VehiculeActif();
    // The lines below read v and canvasVolant without a null test, so this check has to stay ahead
    // of them.
    if (!PeutEngager(v, Pilote() && init))
        return false;
    // Steering between stops in the wrong order, or a centre on a stop, turns to full lock.
    if (!(v->rotationVolantMaxGauche < v->positionCentreCapteurPreEquipe &&
          v->positionCentreCapteurPreEquipe < v->rotationVolantMaxDroite))
    {
        canvasVolant->Alerte(TexteCalibration);
        return false;
    }
    // Only "16" engages. The sequence "16", "20" still passes, because "20" never replaces the
    // deciding state.
    const auto etat = EtatPorte();
    if (!etat || *etat != "16")
    {
        canvasVolant->Alerte(MessageEtat(etat));
        // Lets ParFrame take this alert down once the state is "16" again; the calibration alert
        // above is not marked, so ParFrame leaves it alone.
        alerteAffichee_ = true;
        return false;
    }
    return true;
}

bool CanvasVolantPelion2::DesactivationAutoguidage()
{
    if (ProtocoleConnu(VehiculeActif()))
        if (IPelion2* pilote = Pilote())
            pilote->SetAttenteFC();
    return false;
}

void CanvasVolantPelion2::GuidageAutonome(const Vector3d& positionLocale)
{
    // The angles and the target are published before the engaged test, so AutoGuidage holds
    // current values outside guidance too.
    AutoGuidage::AngleDesRouesCalculer = AutoGuidage::AngleRoue(positionLocale);
    AutoGuidage::AngleDesRoues = AutoGuidage::ConvertirValeurDecimalEnDegres(AutoGuidage::AngleVolant);
    cible = AutoGuidage::PurePursuit(positionLocale);
    AutoGuidage::Cible = cible;
    if (!(AutoGuidage::Autoguidage && init))
        return;
    const Vehicule* v = VehiculeActif();
    // An engaged step asks for either a set-point or wait mode: low speed or a missing vehicle
    // withholds the target.
    if (v && VitesseSuffisante(*v))
        SetDirection(AutoGuidage::ConvertirEnValeurDegresEnDecimal(cible));
    else
        AttenteFC();
}

void CanvasVolantPelion2::SetDirection(double valeur)
{
    IPelion2* pilote = Pilote();
    if (!pilote)
        return;
    // What cannot be a 32-bit set-point puts the controller in wait mode instead.
    if (const auto v = VolantVelmor::Tronquer(valeur))
        pilote->Direction(*v);
    else
        pilote->SetAttenteFC();
}

// These copies serve the labels and DirectionCentre, while ActivationAutoguidage reads the limits
// from the vehicle itself. Without an active vehicle the former values remain.
void CanvasVolantPelion2::ChargementParamAutoguidage()
{
    const Vehicule* v = VehiculeActif();
    if (!v)
        return;
    ChargerEntrees();
    angleMaxGauche = v->rotationRoueMaxGauche;
    angleMaxDroite = v->rotationRoueMaxDroite;
    decimalMaxGauche = v->rotationVolantMaxGauche;
    decimalMaxDroite = v->rotationVolantMaxDroite;
    decimalCentre = v->positionCentreCapteurPreEquipe;
}

// A line with fewer than ChampsMin fields changes nothing and does not count as a received status.
void CanvasVolantPelion2::OnVolantUpdate(std::string_view ligne)
{
    const auto champs = LignesEtatVolant::Champs(ligne, ChampsMin);
    if (!champs)
        return;
    const auto& c = *champs;
    // An unreadable sensor field gives NaN instead of keeping the last angle, so an old value
    // cannot pass for a new reading.
    const auto capteur = LectureNombre::Decimal(c[0]);
    // Driven by touch, the steering value is the working screen's slider, not the sensor's.
    if (!canvasVolant || !canvasVolant->ConduiteManuelle())
        AutoGuidage::AngleVolant = capteur ? *capteur : std::nan("");
    etatEngagement = std::string(c[1]);
    if (*etatEngagement != "20")
        etatDecisif_ = etatEngagement;
    engagement = std::string(c[2]);
    // The state and this mark are set before the request is handled, so that an engagement it
    // triggers is judged on this line and not on the one before.
    StatutRecu();
    // Only the change to "true" counts: "true", "true", "false", "true" makes two requests. Any
    // text other than these two words leaves the flag as it is.
    if (EgalSansCasse(engagement, "true") && !demandeEngagement)
    {
        demandeEngagement = true;
        // Only the active vehicle's controller may engage: a press seen while another page
        // steers is used up here, not kept for later.
        if (PageDuVehiculeActif())
            canvasVolant->ActivationDesactivationAutoguidage();
        else
            Log::Avertissement("[Pelion2] Demande de la poignée ignorée : ce n'est pas le boîtier du véhicule actif");
    }
    else if (EgalSansCasse(engagement, "false") && demandeEngagement)
        demandeEngagement = false;
    msgCanBrut = std::string(c[3]);
}

bool CanvasVolantPelion2::PageDuVehiculeActif() const
{
    const Vehicule* v = VehiculeActif();
    // OnVolantUpdate calls the host right after a true result, so the null test on canvasVolant
    // protects that call as well.
    return actif_ && canvasVolant && canvasVolant->CanvasVolantActif() == this && v &&
           v->protocoleAutoguidage == Nom;
}

void CanvasVolantPelion2::AttenteFC()
{
    if (IPelion2* pilote = Pilote())
        pilote->SetAttenteFC();
}

// A value that does not fit is dropped and the last record stays, whereas SetDirection asks for
// wait mode. A valid value is recorded even when no controller is there to take it.
void CanvasVolantPelion2::Envoyer(double valeurDecimale)
{
    const auto v = VolantVelmor::Tronquer(valeurDecimale);
    if (!v)
        return;
    valeurDecimaleEnvoyer = *v;
    if (IPelion2* pilote = Pilote())
        pilote->Direction(*v);
}

void CanvasVolantPelion2::EnvoyerDegres(const std::string& texteDegres, bool gauche)
{
    const auto v = NombreLocal::Decimal(texteDegres);
    if (!v || !std::isfinite(*v))
        return;
    // The button alone gives the side: "-5" typed for the right still sends +5 degrees.
    const double degres = gauche ? -std::fabs(*v) : std::fabs(*v);
    // The right button shows the number as typed, the left one its negative size.
    degresEnvoyer = gauche ? degres : *v;
    Envoyer(AutoGuidage::ConvertirEnValeurDegresEnDecimal(degres));
}

void CanvasVolantPelion2::DirectionDroite(const std::string& texteDegres)
{
    EnvoyerDegres(texteDegres, false);
}

void CanvasVolantPelion2::DirectionGauche(const std::string& texteDegres)
{
    EnvoyerDegres(texteDegres, true);
}

void CanvasVolantPelion2::DirectionCentre()
{
    // decimalCentre is already a sensor value and goes out unconverted; the degrees are only for
    // display.
    degresEnvoyer = AutoGuidage::ConvertirValeurDecimalEnDegres(decimalCentre);
    Envoyer(decimalCentre);
}

void CanvasVolantPelion2::ParFrame()
{
    if (!VehiculeActif() || !init || !Pilote())
        return;
    // The last state is used here rather than etatDecisif_, so "20" is seen as such and matches
    // none of the branches. Silence becomes an absent state and takes the grey branch.
    const std::optional<std::string> etat = Silencieux() ? std::nullopt : etatEngagement;
    if (etat && *etat == "0")
        canvasVolant->DesactivationAutoguidage();
    else if (etat && *etat == "16")
    {
        Colorer(canvasVolant->couleurBtnEngagement, CanvasVolant::Blanc);
        // Only the alert this page raised goes: other pages' alerts stay up.
        if (alerteAffichee_ && canvasVolant->masquerAlerte)
            canvasVolant->masquerAlerte();
        alerteAffichee_ = false;
    }
    else if (!etat || *etat != "20")
    {
        Colorer(canvasVolant->couleurBtnEngagement, CanvasVolant::Gris);
        // An error code, silence or touch driving: the controller steers no more.
        if (AutoGuidage::Autoguidage)
            canvasVolant->DesactivationAutoguidage();
    }
    // Touch driving also releases when the state is "16" or "20", which the branches above let
    // through.
    if (AutoGuidage::Autoguidage && canvasVolant->ConduiteManuelle())
        canvasVolant->DesactivationAutoguidage();
    CouleurEngagement();
    Affichage();
}

void CanvasVolantPelion2::Affichage()
{
    // Runs even when the canvas is not drawn; only the labels below are skipped then.
    Diagnostic("Pelion2");
    if (!canvasDessine)
        return;
    const auto N = [](double x) { return NombreLocal::Texte(x); };
    angle = "Angle : " + N(AutoGuidage::AngleVolant);
    etatAutoguidage = etatEngagement ? "-" : "";
    engagementPoignee = !engagement || engagement->empty()  ? "-"
                        : EgalSansCasse(engagement, "true") ? "DEMANDE ENGAGEMENT"
                                                            : "PAS DE DEMANDE";
    textDebugAngle = "p[3]: " + msgCanBrut.value_or("");
    textEnvoi = "DecimalMaxGauche: " + N(decimalMaxGauche) + "\r\n" + "decimalCentre: " + N(decimalCentre) + "\r\n" +
                "decimalMaxDroite: " + N(decimalMaxDroite) + "\r\n" + "angleMaxGauche: " + N(angleMaxGauche) + "\r\n" +
                "angleMaxDroite: " + N(angleMaxDroite) + "\r\n" + "Angle deg: " + N(degresEnvoyer) + "\r\n" +
                "DecimalCapteur: " + std::to_string(valeurDecimaleEnvoyer) + "\r\n";
    canvasVolant->Signaler();
}
