/*
 * Runs the CAN link and what depends on it, mainly from one step per frame. The state machine
 * waits for docking power, sends the initialisation and settles on success or failure, with
 * Transition applying the effects of each state. Plug-in answers arrive by callback name; the
 * initialisation result is only recorded there and acted on in a later frame step. Power changes
 * also restart the PWM through a routine and suspend or restore the external engage button.
 * Received frames open presence windows that decide which buttons are shown.
 */
#include "CanvasCan.h"

#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "CanvasPwm.h"
#include "CanvasSatellite.h"
#include "CanvasSections.h"
#include "CanvasVolant.h"
#include "CanvasVehicule.h"
#include "GpioService.h"
#include "Horloge.h"
#include "LectureCan.h"
#include "Log.h"
#include "RappelsNommes.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <cctype>
#include <exception>

namespace
{
// Accepts surrounding blanks, one optional sign and one to nine digits; anything else gives
// nullopt. " -12 " gives -12, while "12a" and "+" give nothing.
std::optional<int> EntierStrict(const std::string& texte)
{
    std::size_t i = 0;
    while (i < texte.size() && std::isspace(static_cast<unsigned char>(texte[i])))
        ++i;
    std::size_t fin = texte.size();
    while (fin > i && std::isspace(static_cast<unsigned char>(texte[fin - 1])))
        --fin;
    if (i == fin)
        return std::nullopt;
    bool negatif = false;
    if (texte[i] == '-' || texte[i] == '+')
        negatif = texte[i++] == '-';
    // Nine digits reach 999999999 at most, so the int sum below cannot overflow.
    if (i == fin || fin - i > 9)
        return std::nullopt;
    int v = 0;
    for (; i < fin; ++i)
    {
        if (!std::isdigit(static_cast<unsigned char>(texte[i])))
            return std::nullopt;
        v = v * 10 + (texte[i] - '0');
    }
    return negatif ? -v : v;
}

// Only texte is upper-cased, so id must already be in capitals: "$18efc0b4" matches "$18EFC0B4",
// but not the other way round.
bool EgalMajuscules(std::string_view texte, std::string_view id)
{
    if (texte.size() != id.size())
        return false;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(texte[i])) != id[i])
            return false;
    return true;
}
} // namespace

// Both choices start at index 0, so the first entries, 115200 and 250000, are the initial rates.
CanvasCan::CanvasCan(CanvasPwm* canvasPwm)
    : canvasPwm_(canvasPwm),
      optionsSerie_{"115200", "230400", "460800", "921600", "57600", "38400", "19200", "9600"},
      optionsCanbus_{"250000", "500000", "125000", "1000000"}
{
    RappelsNommes::Enregistrer(NomObjet, "OnLectureCanCallback", [this](const std::string& t) { OnLectureCanCallback(t); });
    RappelsNommes::Enregistrer(NomObjet, "OnCanInitResult", [this](const std::string& t) { OnCanInitResult(t); });
    RappelsNommes::Enregistrer(NomObjet, "OnDeconnexionCallback", [this](const std::string& t) { OnDeconnexionCallback(t); });
    RappelsNommes::Enregistrer(NomObjet, "onEnvoiDonneesCallback", [this](const std::string& t) { onEnvoiDonneesCallback(t); });
    RappelsNommes::Enregistrer(NomObjet, "onGetCanVersionCallback",
                               [this](const std::string& t) { onGetCanVersionCallback(t); });
    RappelsNommes::Enregistrer(NomObjet, "OnAlimentationChangeCallback",
                               [this](const std::string& t) { OnAlimentationChangeCallback(t); });
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
    // Listening from the start: the vehicle page may start the watch before any set-up here,
    // and a press only arrives while the watch runs.
    abonnementGpio_ = GpioService::AbonnerOnPressed([this] { OnGpioPressed(); });
    principal = this;
}

CanvasCan::~CanvasCan()
{
    // The routines, the frame step and the named callbacks all use this object, so they are
    // withdrawn before its members are destroyed.
    routines_.ArreterTout();
    BoucleFrame::Retirer(rappelFrame_);
    RappelsNommes::Desinscrire(NomObjet);
    if (abonnementGpio_)
        GpioService::DesabonnerOnPressed(abonnementGpio_);
    // A newer instance may have taken the place; it must not be cleared by an older one.
    if (principal == this)
        principal = nullptr;
}

void CanvasCan::Signaler()
{
    if (surChangement)
        surChangement();
}

void CanvasCan::DefinirOptions(std::vector<std::string> serie, std::vector<std::string> canbus)
{
    optionsSerie_ = std::move(serie);
    optionsCanbus_ = std::move(canbus);
    // The old indexes might lie outside the new lists, so both go back to the first entry.
    choixSerie_ = choixCanbus_ = 0;
    Signaler();
}

void CanvasCan::ChoisirSerie(int index)
{
    if (index >= 0 && index < static_cast<int>(optionsSerie_.size()))
        choixSerie_ = index;
    // Sent even for a refused index, which lets the page show the choice that was kept.
    Signaler();
}

void CanvasCan::ChoisirCanbus(int index)
{
    if (index >= 0 && index < static_cast<int>(optionsCanbus_.size()))
        choixCanbus_ = index;
    Signaler();
}

// --- The link's state machine ---

void CanvasCan::Transition(Etat etat)
{
    // Stored before the effects below, so that listeners called from here already see the new
    // state.
    etat_ = etat;
    switch (etat)
    {
    case Etat::AucunLien:
        break;
    case Etat::AttenteAlimentation:
        // Makes the first look due at once instead of after a full period.
        prochainRegard_ = Horloge::Temps();
        break;
    case Etat::AttenteResultat:
        // Clears the result of an earlier attempt, which TraiterResultat would otherwise take for
        // the new answer.
        result_ = ResultatAttente;
        debutAttente_ = Horloge::TempsReel();
        break;
    case Etat::Connecte:
        if (canvasPwm_)
            canvasPwm_->PwmActiver();
        onCanInitialise_();
        ConfigurationAutoGpio();
        textPortCan_ = TexteConnecte;
        texteBouton_ = TexteDeconnexion;
        boutonDeconnexion_ = true;
        break;
    // Both endings share the release of the PWM and the service. A failure keeps its code in
    // result_, or -66 after a time-out; only the driver's disconnection switches the sections off
    // and writes -51.
    case Etat::Echec:
    case Etat::DeconnecteParConducteur:
        if (etat == Etat::DeconnecteParConducteur)
        {
            if (auto* sections = CanvasSections::Principal())
                sections->DesactiveSection();
            result_ = ResultatDeconnecte;
        }
        if (canvasPwm_)
            canvasPwm_->PwmDesactiver();
        Lacher();
        textPortCan_ = TexteDeconnecte;
        texteBouton_ = TexteConnexion;
        boutonDeconnexion_ = false;
        break;
    }
    Signaler();
}

void CanvasCan::Demarrer()
{
    if (demarre_)
        return;
    demarre_ = true;
    if (liens.utilitaires)
        utilitaires_ = liens.utilitaires();
    root_ = utilitaires_ && utilitaires_->ModeRoot && utilitaires_->ModeRoot();
    if (!root_)
        return;
    // Normally runs before any power event, so the link is left in AttenteAlimentation until a
    // notification sets enCharge_.
    Connexion();
    if (utilitaires_->GetInfoCharge)
    {
        try
        {
            utilitaires_->GetInfoCharge(NomObjet, "OnAlimentationChangeCallback");
        }
        catch (const std::exception& e)
        {
            // Logged only: the link stays in its current state and the application goes on without
            // these notifications.
            Log::Erreur(std::string("[CAN] Notifications d'alimentation indisponibles : ") + e.what());
        }
    }
}

void CanvasCan::ClicBouton()
{
    if (boutonDeconnexion_)
        DeconnexionConducteur();
    else
        Connexion();
}

void CanvasCan::Connexion()
{
    // No CAN link is ever made on a tablet that is not rooted.
    if (!root_ || can_)
        return;
    // The bounds check also covers an empty list, for which index 0 is already too high.
    auto lire = [](const std::vector<std::string>& options, int choix) -> std::optional<int> {
        if (choix < 0 || choix >= static_cast<int>(options.size()))
            return std::nullopt;
        return EntierStrict(options[static_cast<std::size_t>(choix)]);
    };
    const auto serie = lire(optionsSerie_, choixSerie_);
    if (!serie)
        return;
    const auto canbus = lire(optionsCanbus_, choixCanbus_);
    if (!canbus)
        return;
    // Created only after both rates were read, so an unreadable option leaves can_ empty and the
    // button can be tried again.
    can_ = fabrique ? fabrique(InterfaceCan1, *serie, *canbus)
                    : LectureCanManager::CreateCan(InterfaceCan1, *serie, *canbus);
    Initialiser();
}

// Reached from Connexion and again from RegarderAlimentation once there is power. Without power it
// only enters the waiting state; the service is already held but not initialised.
void CanvasCan::Initialiser()
{
    if (enCharge_)
    {
        // Must come before the call: it resets result_, and OnCanInitResult accepts an answer in
        // this state only, so an answer given during the call is kept.
        Transition(Etat::AttenteResultat);
        try
        {
            can_->Initialisation(NomObjet, "OnLectureCanCallback", "OnCanInitResult");
        }
        catch (const std::exception& e)
        {
            // The plug-in refused the call: a failed result, so that "Connexion" works again.
            Log::Erreur(std::string("[CAN] Initialisation: ") + e.what());
            result_ = ResultatAppelEchoue;
        }
        return;
    }
    if (etat_ != Etat::AttenteAlimentation)
    {
        Transition(Etat::AttenteAlimentation);
        // With no power yet, this first look just sets the next one 5 s ahead.
        RegarderAlimentation();
    }
}

void CanvasCan::RegarderAlimentation()
{
    if (etat_ != Etat::AttenteAlimentation || Horloge::Temps() < prochainRegard_)
        return;
    // Power is noticed at the next look, not when it arrives: after a look at 10 s, power coming
    // at 11 s is used in the first frame from 15 s on.
    if (enCharge_ && can_)
    {
        Initialiser();
        return;
    }
    prochainRegard_ = Horloge::Temps() + PeriodeAlimentation;
}

void CanvasCan::TraiterResultat()
{
    if (etat_ != Etat::AttenteResultat)
        return;
    // Keeps waiting only while no answer has come and the 30 s are not over. Any other case
    // settles the link, and only 0 counts as success.
    if (result_ == ResultatAttente && Horloge::TempsReel() - debutAttente_ < DelaiResultat)
        return;
    Transition(result_ == 0 ? Etat::Connecte : Etat::Echec);
}

void CanvasCan::DeconnexionConducteur()
{
    // A held service is enough, so a wait for power or for a result can be abandoned too.
    if (!can_ && etat_ != Etat::Connecte)
        return;
    Transition(Etat::DeconnecteParConducteur);
}

void CanvasCan::Lacher()
{
    if (!can_)
        return;
    // Moved out first, so can_ is already empty during the call and the service is destroyed on
    // return even if the call throws. An empty can_ is also what lets Connexion start again.
    auto can = std::move(can_);
    try
    {
        can->Deconnexion(NomObjet, "OnDeconnexionCallback");
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CAN] Deconnexion: ") + e.what());
    }
}

// --- Handlers ---

void CanvasCan::OnLectureCanCallback(const std::string& texte)
{
    // Only the latest text is kept for display; ParFrame shows it once and clears the mark.
    donneesCan_ = texte;
    nDonnee_ = true;
    // Checked as it arrives: under bus load several frames come between two display frames.
    VerifierIdentifiant(texte, Horloge::Temps());
}

void CanvasCan::OnCanInitResult(const std::string& texte)
{
    // An answer nobody waits for any more (time-out, driver's disconnection) is ignored.
    if (etat_ != Etat::AttenteResultat)
        return;
    // An unreadable answer leaves -66 in place, so the wait runs on to its time-out.
    if (const auto v = EntierStrict(texte))
        result_ = *v;
}

void CanvasCan::OnDeconnexionCallback(const std::string& texte) { Log::Info("[CAN] Deconnexion RC=" + texte); }
void CanvasCan::onEnvoiDonneesCallback(const std::string& texte) { Log::Info("[CAN] TX RC=" + texte); }
void CanvasCan::onGetCanVersionCallback(const std::string& texte) { Log::Info("[CAN] Version=" + texte); }

// Power is on only for the exact text "1". The CAN link itself is neither dropped nor restarted
// here; a link waiting for power finds enCharge_ at its next look.
void CanvasCan::OnAlimentationChangeCallback(const std::string& etat)
{
    enCharge_ = etat == "1";
    // Stops a sequence still running, so that rapid power changes never leave two of them
    // switching the PWM in turn.
    routines_.Arreter(relance_);
    relance_ = 0;
    if (!enCharge_)
    {
        if (canvasPwm_)
            canvasPwm_->PwmDesactiver();
        SuspendreEngagementExterne();
    }
    else
    {
        // Comes before the routine, whose ConfigurationAutoGpio reads the setting restored here.
        RestaurerEngagementExterne();
        relance_ = routines_.Demarrer(RelancePwm());
    }
    Signaler();
}

bool CanvasCan::RelanceEnCours() const { return relance_ != 0 && routines_.EnCours(relance_); }

// After power returns, waits up to 5 s for a CAN result of 0, looking every 0.2 s, then switches
// the PWM on, off and on again, 0.5 s apart. If the result never becomes 0, the PWM is left off
// and the button input is not configured.
Routine CanvasCan::RelancePwm()
{
    if (!enCharge_)
        co_return;
    if (result_ != 0)
    {
        const double limite = Horloge::TempsReel() + DelaiRelance;
        while (result_ != 0 && Horloge::TempsReel() < limite)
            co_await AttendreSecondes{PeriodeRelance};
        if (result_ != 0)
        {
            if (canvasPwm_)
                canvasPwm_->PwmDesactiver();
            co_return;
        }
    }
    ConfigurationAutoGpio();
    if (!canvasPwm_)
        co_return;
    canvasPwm_->PwmActiver();
    co_await AttendreSecondes{PasRelance};
    canvasPwm_->PwmDesactiver();
    co_await AttendreSecondes{PasRelance};
    canvasPwm_->PwmActiver();
}

// --- Every frame ---

bool CanvasCan::VerifierIdentifiant(std::string_view texte, double maintenant)
{
    // Without a comma, find gives npos and the whole text is taken. " $18efc0b4 ,01" yields
    // "$18efc0b4", a section module.
    std::string_view premier = texte.substr(0, texte.find(','));
    while (!premier.empty() && std::isspace(static_cast<unsigned char>(premier.front())))
        premier.remove_prefix(1);
    while (!premier.empty() && std::isspace(static_cast<unsigned char>(premier.back())))
        premier.remove_suffix(1);
    if (EgalMajuscules(premier, IdMoteurVolant))
    {
        // Each matching frame pushes the end of the window back: heard at 100 s, the motor counts
        // as present until 110 s.
        nextUpdateTimeVolant_ = maintenant + FenetrePresence;
        return true;
    }
    // Either identifier renews the same window, so one of them is enough to keep the section
    // button.
    if (EgalMajuscules(premier, IdModuleSections1) || EgalMajuscules(premier, IdModuleSections2))
    {
        nextUpdateTimeSDM_ = maintenant + FenetrePresence;
        return true;
    }
    return false;
}

void CanvasCan::ParFrame()
{
    if (!demarre_)
        Demarrer();
    // Checked before the result, so an initialisation refused by the plug-in during this look is
    // turned into Echec within the same frame.
    if (etat_ == Etat::AttenteAlimentation)
        RegarderAlimentation();
    if (etat_ == Etat::AttenteResultat)
        TraiterResultat();
    if (nDonnee_)
    {
        textInfoCan_ = donneesCan_;
        nDonnee_ = false;
        Signaler();
    }
    PresenceParFrame();
}

void CanvasCan::PresenceParFrame()
{
    const double t = Horloge::Temps();
    // btnSectionAff_ holds the last order given, so the section page is called only when presence
    // changes and not in every frame.
    if (t >= nextUpdateTimeSDM_ && btnSectionAff_)
    {
        if (auto* s = CanvasSections::Principal())
            s->AfficherGeneralBtn(false);
        btnSectionAff_ = false;
    }
    else if (t < nextUpdateTimeSDM_ && !btnSectionAff_)
    {
        if (auto* s = CanvasSections::Principal())
            s->AfficherGeneralBtn(true);
        btnSectionAff_ = true;
    }

    CanvasVolant* volant = CanvasVolant::Principal();
    if (!volant || !volant->TestVolantActif)
        return;
    // Visibility is read from the steering page itself, unlike the section button, so a change
    // made elsewhere is corrected here.
    const bool affiche = volant->btnEngagementVisible;
    // In manual antenna mode the button is shown whether or not the motor is heard.
    if (CanvasSatellite::modeAntennes.mode == ModeAntennes::Manuel)
    {
        if (!affiche)
            volant->AfficherVolantBtn(true);
    }
    else if (t >= nextUpdateTimeVolant_ && affiche)
    {
        // Never hidden under an engaged steering: the driver must be able to disengage.
        if (!AutoGuidage::Autoguidage)
            volant->AfficherVolantBtn(false);
    }
    else if (t < nextUpdateTimeVolant_ && !affiche)
        volant->AfficherVolantBtn(true);
}

// --- External engage button ---

std::shared_ptr<Vehicule> CanvasCan::VehiculeCourant() const
{
    if (auto& v = CanvasVehicule::VehiculeActif())
        return v;
    // Gives a separate object loaded from storage: changing it affects neither the active vehicle
    // nor the file. With neither source the result is null, which callers must check.
    if (auto copie = SauvegardesBinaireGenerique::ChargerObjet<Vehicule>(Vehicule::Dossier, Vehicule::NomParam))
        return std::make_shared<Vehicule>(std::move(*copie));
    return nullptr;
}

void CanvasCan::ConfigurationAutoGpio()
{
    if (gpioAutoConfigDone_)
        return;
    // The active vehicle first: its saved copy is not rewritten when the driver switches the
    // button on or off.
    const auto v = VehiculeCourant();
    if (!v || !v->btnEngagementExterne)
        return;
    // Set only once the button is found enabled, so an earlier call that found it off does not
    // block a later one. The service may already run, started by the vehicle page, and is then
    // left as it is.
    gpioAutoConfigDone_ = true;
    if (!GpioService::IsRunning())
        GpioService::Start(GpioEntree, GpioPeriodeMs, GpioAntiRebondMs, GpioActifHaut);
}

// With the engage-only option a press engages and is ignored while steering is on; otherwise, or
// when no vehicle is known, it toggles the steering.
void CanvasCan::OnGpioPressed()
{
    CanvasVolant* volant = CanvasVolant::Principal();
    if (!volant)
        return;
    // Switched off (by the driver, or suspended by a power loss): the press does nothing. No
    // docking-power event yet is no power loss.
    const auto v = VehiculeCourant();
    if (v && !v->btnEngagementExterne)
        return;
    // Through the steering host, so that every engage gate holds.
    if (!v || !v->btnEngagementExterneEngagerSeulement)
    {
        volant->ActivationDesactivationAutoguidage();
        return;
    }
    if (!AutoGuidage::Autoguidage)
        volant->ActivationAutoguidage();
}

void CanvasCan::SuspendreEngagementExterne()
{
    // A repeated loss keeps the first capture, taken before the setting was switched off below.
    if (!engagementExterneDesactiveParAlim_)
    {
        if (const auto v = VehiculeCourant(); v && v->btnEngagementExterne)
        {
            engagementExterneDesactiveParAlim_ = true;
            engagementExterneEngagerSeulementAvantCoupure_ = v->btnEngagementExterneEngagerSeulement;
        }
    }
    // Reset even when nothing was suspended, so that the return of power can configure the input
    // again.
    gpioAutoConfigDone_ = false;
    if (!engagementExterneDesactiveParAlim_)
        return;
    // In memory only: closing the terminal before the power returns keeps the driver's setting.
    if (CanvasVehicule::Visible())
        CanvasVehicule::DesactiverEngagementExterneGpio();
    else if (auto& actif = CanvasVehicule::vehiculeActif)
        actif->btnEngagementExterne = false;
    GpioService::Stop();
}

void CanvasCan::RestaurerEngagementExterne()
{
    // Undoes only a suspension caused by a power loss: a button the driver had switched off stays
    // off.
    if (!engagementExterneDesactiveParAlim_)
        return;
    if (CanvasVehicule::Visible())
        CanvasVehicule::ActiverEngagementExterneGpio(engagementExterneEngagerSeulementAvantCoupure_);
    else if (auto& actif = CanvasVehicule::vehiculeActif)
    {
        // Restores the settings only; the input is started again by RelancePwm through
        // ConfigurationAutoGpio, once the CAN result is 0.
        actif->btnEngagementExterne = true;
        actif->btnEngagementExterneEngagerSeulement = engagementExterneEngagerSeulementAvantCoupure_;
    }
    engagementExterneDesactiveParAlim_ = false;
}
