/*
 * Keeps a selected vehicle, whose details are shown, apart from the active one, which the rest of
 * the program reads. VehiculeSelect turns the first into the second and passes it to sections,
 * steering, body colours and storage; Valider then also sends the tilt command to the receiver.
 * The external engage button follows the active vehicle: each change of vehicle, flag or page
 * visibility that matters to it ends in SyncGpioAvecVehiculeActif, which starts or stops the GPIO
 * watch. The two vehicle pointers may be distinct objects for one list position, so they are
 * matched by index.
 */
#include "CanvasVehicule.h"

#include "CanvasParamAntenne.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CommandesRecepteur.h"
#include "Log.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <exception>

namespace
{
// Scales 0..255 components to 0..1 with full opacity: 198 becomes about 0.776.
constexpr CouleurCarrosserie Rgb(int r, int g, int b)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// Per picture: trim, cab and rims, body.
const std::array<CanvasVehicule::Couleurs3, CanvasVehicule::NombreJeuxCouleurs> JeuxCouleurs{{
    {Rgb(30, 30, 30), Rgb(200, 200, 200), Rgb(198, 40, 40)},   // red
    {Rgb(30, 30, 30), Rgb(240, 200, 30), Rgb(46, 125, 50)},    // green, yellow rims
    {Rgb(30, 30, 30), Rgb(220, 220, 220), Rgb(21, 101, 192)},  // blue
    {Rgb(30, 30, 30), Rgb(60, 60, 60), Rgb(239, 108, 0)},      // orange
    {Rgb(30, 30, 30), Rgb(198, 40, 40), Rgb(230, 230, 230)},   // white, red rims
    {Rgb(30, 30, 30), Rgb(40, 40, 40), Rgb(249, 200, 20)},     // yellow
    {Rgb(30, 30, 30), Rgb(200, 200, 200), Rgb(90, 90, 90)},    // grey
}};

} // namespace

// Defined here because the field access needs the full Vehicule type, which the header only
// forward-declares.
int& CanvasVehicule::IndexDe(Vehicule& v) { return v.indexVehicule; }
int CanvasVehicule::IndexDe(const Vehicule& v) { return v.indexVehicule; }

const std::array<CanvasVehicule::Couleurs3, CanvasVehicule::NombreJeuxCouleurs>& CanvasVehicule::ColorContainer()
{
    return JeuxCouleurs;
}

void CanvasVehicule::Alerte(const std::string& texte)
{
    if (liens.alerte)
        liens.alerte(TitreAlerte, texte);
    else
        Log::Info(std::string("[Vehicules] ") + texte);
}

// Compares positions, not pointers: the selected record and the active one can be separate copies
// of the same list entry. False when no vehicle is active.
bool CanvasVehicule::EstActif(const Vehicule& v)
{
    return vehiculeActif && vehiculeActif->indexVehicule == v.indexVehicule;
}

// --- Page ---

void CanvasVehicule::PageAffichee()
{
    // Must come before the GPIO sync below, which returns at once while the page is hidden.
    visible = true;
    // Subscribes once per showing: a nonzero id means already subscribed, so the hook has to
    // return nonzero ids. An empty canPresent counts as a CAN page being there.
    if (liens.abonnerOnCanInitialise && abonnementCan == 0 && (!liens.canPresent || liens.canPresent()))
        abonnementCan = liens.abonnerOnCanInitialise([] { OnCanInitialise(); });
    GetVehicule(true);
    if (MontrerActif())
        SyncGpioAvecVehiculeActif();
    Changement();
}

void CanvasVehicule::PageMasquee()
{
    if (abonnementCan != 0 && liens.desabonnerOnCanInitialise)
        liens.desabonnerOnCanInitialise(abonnementCan);
    // Cleared even without an unsubscribe hook, so the next showing subscribes again.
    abonnementCan = 0;
    // This ends only the start-up retries. gpioStop is not called, so a watch that is already
    // running goes on after the page is hidden.
    Routines().Arreter(routineGpio);
    routineGpio = 0;
    visible = false;
    Changement();
}

void CanvasVehicule::AjoutVehicule() { OuvrirNouveau(); }

void CanvasVehicule::Valider()
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunSelectionne);
        return;
    }
    // The selection has to become active first, because EnvoiCmds reads its antenna geometry from
    // vehiculeActif.
    VehiculeSelect(vehiculeSelect);
    EnvoiCmds();
    if (liens.desactiveCanvas)
        liens.desactiveCanvas();
}

void CanvasVehicule::OnCalibrationClick()
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunActif);
        return;
    }
    if (liens.afficherCalibration)
        liens.afficherCalibration();
}

void CanvasVehicule::ModificationVehicule(const std::shared_ptr<Vehicule>& vehicule, bool etat)
{
    if (!vehicule)
    {
        Alerte(TexteAucuneSelectionner);
        return;
    }
    OuvrirAssistant(vehicule, etat, 0);
}

void CanvasVehicule::OnClickModifOutilRaccourcie(int page)
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunSelectionner);
        return;
    }
    OuvrirAssistant(vehiculeSelect, true, page);
}

int CanvasVehicule::PageRaccourci(int bouton) { return Base::PageRaccourci(bouton); }

void CanvasVehicule::OnClickRaccourci(int bouton)
{
    // Buttons are bound by the details panel: before any is shown they do nothing.
    if (!details.modificationLiee)
        return;
    OnClickModifOutilRaccourcie(PageRaccourci(bouton));
}

void CanvasVehicule::ClicModifier()
{
    if (details.modificationLiee)
        ModificationVehicule(vehiculeSelect, true);
}

void CanvasVehicule::ClicLigne(int position) { Base::ClicLigne(position); }

int CanvasVehicule::GetVehicule(bool test) { return Recharger(test); }

void CanvasVehicule::ConfigurerModes(const Vehicule& v)
{
    // Two stored flags drive three display values. With the button on and engage-only off, the
    // modes are visible, engagerDesengager is true and engagerSeulement false; the last two are
    // always opposites here.
    details.modesVisibles = v.btnEngagementExterne;
    details.engagerDesengager = !v.btnEngagementExterneEngagerSeulement;
    details.engagerSeulement = v.btnEngagementExterneEngagerSeulement;
}

void CanvasVehicule::AfficherInfosVehicule(const std::shared_ptr<Vehicule>& v)
{
    if (!v)
        return;
    // Showing details changes the selection only. The active row loses its highlight, and
    // calibration is offered when both indexes match.
    vehiculeSelect = v;
    // Calibration is for the active vehicle only.
    details.calibrationVisible = vehiculeActif && v->indexVehicule == vehiculeActif->indexVehicule;
    if (vehiculeActif)
        SelectVehiculeEnSurbrillance(vehiculeActif->indexVehicule, false);
    details.marque = "Marque : " + v->marque;
    details.modele = "Modèle : " + v->modele;
    details.protocole = "Protocole de guidage : " + v->protocoleAutoguidage;
    details.cheminImage = v->cheminImage;
    details.modificationLiee = true;
    details.engagementExterne = v->btnEngagementExterne;
    ConfigurerModes(*v);
    Changement();
    // The GPIO watch depends on the active vehicle alone, so showing another one leaves it as it
    // is.
    if (EstActif(*v))
        SyncGpioAvecVehiculeActif();
}

int CanvasVehicule::LigneActive() { return Base::LigneActive(); }

void CanvasVehicule::SelectVehiculeEnSurbrillance(int index, bool surbrillance) { Surbrillance(index, surbrillance); }

// --- Active vehicle ---

void CanvasVehicule::VehiculeSelect(const std::shared_ptr<Vehicule>& vehicule)
{
    if (!vehicule)
        return;
    // Set before the hooks run, since ChoixCouleur's callbacks and the final GPIO sync may read
    // the active vehicle. The copy is saved before that sync, which does nothing while the page is
    // hidden, as when start-up restores the last vehicle.
    vehiculeActif = vehicule;
    if (liens.initSectionVehicule)
        liens.initSectionVehicule(vehicule);
    ChoixCouleur(vehicule);
    SelectVehiculeEnSurbrillance(vehicule->indexVehicule, true);
    if (liens.initialisationProtocoleVolant)
        liens.initialisationProtocoleVolant();
    EnregistrerCopieActif(*vehicule);
    SyncGpioAvecVehiculeActif();
}

void CanvasVehicule::InitDernierVehicule()
{
    if (auto vehicule = Dernier())
        VehiculeSelect(vehicule);
}

void CanvasVehicule::ChoixCouleur(const std::shared_ptr<Vehicule>& v)
{
    if (!v)
        return;
    // A picture index outside the sets (none chosen, or a newer picture list) takes the first set.
    int i = v->indexTypeVehiculeImg;
    // For example, -1 or 7 falls back to set 0, the red one.
    if (i < 0 || i >= NombreJeuxCouleurs)
        i = 0;
    const Couleurs3& jeu = JeuxCouleurs[static_cast<std::size_t>(i)];
    // Each set is ordered trim, cab and rims, body. Materials 0 and 1 take the body colour and
    // material 2 the cab and rims colour: set 1 gives green, green, yellow. The trim entry is not
    // sent.
    if (liens.couleursCarrosserie)
        liens.couleursCarrosserie({jeu[2], jeu[2], jeu[1]});
    if (liens.setBtnImage)
        liens.setBtnImage(v->cheminImage, v->marque, BoutonMenu);
}

void CanvasVehicule::EnvoiCmds()
{
    if (!vehiculeActif)
        return;
    const Vehicule& v = *vehiculeActif;
    // Built from the active vehicle's antenna height, its two offsets and the wheel radius, so it
    // has to be sent again after any of these change.
    const std::string commande = CommandesRecepteur::TiltFilterEnable(
        v.hauteur_Antenne, v.decalageAntenne_Avant_Arriere, v.decalageAntenne_Gauche_Droite, v.rayonDeRoue);
    // The antenna mode picks the route: the serial page if it exists, or the USB callback if it is
    // set. In any other mode nothing is sent.
    const int mode = CanvasSatellite::ModeAntennes().mode;
    if (mode == ModeAntennes::PortSerie)
    {
        if (auto* page = CanvasPortSerie::Instance())
            page->EnvoiCmds(commande);
    }
    else if (mode == ModeAntennes::Usb && CanvasParamAntenne::envoiUsb)
        CanvasParamAntenne::envoiUsb(commande);
}

// --- Deletion ---

bool CanvasVehicule::SupprimerVehicule(int index) { return Supprimer(index); }

void CanvasVehicule::SuppressionVehicule()
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunSelectionner);
        return;
    }
    DemarrerSuppression("Voulez vous vraiment supprimer le véhicule\r\n<< " + vehiculeSelect->marque + " " +
                        vehiculeSelect->modele + " >> ?");
}

// --- External engage button ---

void CanvasVehicule::EnregistrerDrapeaux(const Vehicule& v)
{
    // When the edited record and the active one are separate objects for the same position, the
    // flags are copied across so that both agree before the list is rewritten. If they are the
    // same object there is nothing to copy.
    if (vehiculeActif && vehiculeActif.get() != &v && vehiculeActif->indexVehicule == v.indexVehicule)
    {
        vehiculeActif->btnEngagementExterne = v.btnEngagementExterne;
        vehiculeActif->btnEngagementExterneEngagerSeulement = v.btnEngagementExterneEngagerSeulement;
    }
    RemplacerDansListe(v);
}

void CanvasVehicule::ToggleEngagementExterne(bool isOn)
{
    if (!vehiculeSelect)
        return;
    Vehicule& v = *vehiculeSelect;
    // The flag is stored before the GPIO sync, which reads it from the active vehicle:
    // EnregistrerDrapeaux carries it there when the objects differ.
    v.btnEngagementExterne = isOn;
    details.engagementExterne = isOn;
    EnregistrerDrapeaux(v);
    ConfigurerModes(v);
    Changement();
    if (EstActif(v))
        SyncGpioAvecVehiculeActif();
}

void CanvasVehicule::ToggleEngagerDesengager(bool isOn) { ToggleMode(isOn, false); }

void CanvasVehicule::ToggleEngagerSeulement(bool isOn) { ToggleMode(isOn, true); }

void CanvasVehicule::ToggleMode(bool isOn, bool engagerSeulement)
{
    if (!vehiculeSelect)
        return;
    // The two toggles behave like radio buttons. If engager/désengager is switched off while
    // engagerSeulement is off, it is put back on. If the other one is on, nothing is changed.
    // Neither case touches the stored flags, and Changement refreshes the display.
    if (!isOn)
    {
        // Exactly one mode is always on.
        if (!(engagerSeulement ? details.engagerDesengager : details.engagerSeulement))
            (engagerSeulement ? details.engagerSeulement : details.engagerDesengager) = true;
        Changement();
        return;
    }
    // No GPIO sync follows: the watch depends on btnEngagementExterne, not on the mode, and
    // gpioStart receives no mode.
    vehiculeSelect->btnEngagementExterneEngagerSeulement = engagerSeulement;
    EnregistrerDrapeaux(*vehiculeSelect);
    ConfigurerModes(*vehiculeSelect);
    Changement();
}

void CanvasVehicule::DesactiverEngagementExterneGpio()
{
    if (!vehiculeActif || !vehiculeActif->btnEngagementExterne)
        return;
    // Changed on the active object without calling EnregistrerDrapeaux, so the stored list is not
    // rewritten by this suspension.
    vehiculeActif->btnEngagementExterne = false;
    if (vehiculeSelect && EstActif(*vehiculeSelect))
    {
        details.engagementExterne = false;
        // Read from vehiculeActif, because the selected record may be a separate object that still
        // carries the old flag.
        ConfigurerModes(*vehiculeActif);
    }
    Changement();
    SyncGpioAvecVehiculeActif();
}

void CanvasVehicule::ActiverEngagementExterneGpio(bool engagerSeulement)
{
    if (!vehiculeActif)
        return;
    vehiculeActif->btnEngagementExterne = true;
    // The mode comes from the caller and overwrites the one in memory, so the caller must pass the
    // mode the user had chosen. As with the suspension, nothing is written to the list.
    vehiculeActif->btnEngagementExterneEngagerSeulement = engagerSeulement;
    if (vehiculeSelect && EstActif(*vehiculeSelect))
    {
        details.engagementExterne = true;
        ConfigurerModes(*vehiculeActif);
    }
    Changement();
    SyncGpioAvecVehiculeActif();
}

void CanvasVehicule::OnCanInitialise() { SyncGpioAvecVehiculeActif(); }

bool CanvasVehicule::UtiliseBoutonExterne() { return vehiculeActif && vehiculeActif->btnEngagementExterne; }

void CanvasVehicule::SyncGpioAvecVehiculeActif()
{
    if (!visible)
        return;
    // The previous start-up routine is stopped first, so repeated syncs never leave two of them
    // retrying side by side.
    Routines().Arreter(routineGpio);
    routineGpio = 0;
    // With the button in use, a routine starts the watch and retries if needed; otherwise the
    // watch is stopped at once.
    if (UtiliseBoutonExterne())
        routineGpio = Routines().Demarrer(RoutineGpio());
    else if (liens.gpioStop)
        liens.gpioStop();
}

bool CanvasVehicule::RoutineGpioEnCours() { return routineGpio != 0 && Routines().EnCours(routineGpio); }

Routine CanvasVehicule::RoutineGpio()
{
    // An empty gpioEnCours hook counts as not running.
    auto enCours = [] { return liens.gpioEnCours && liens.gpioEnCours(); };
    // The switch takes effect at once, whatever the CAN link's state: the CAN page handles the
    // presses as soon as the watch runs.
    while (visible && UtiliseBoutonExterne())
    {
        // A watch that is already running is left alone, so syncing again does not restart it.
        if (!enCours())
        {
            // Without a start hook no retry could succeed, so the routine ends.
            if (!liens.gpioStart)
                co_return;
            liens.gpioStart(GpioEntree, GpioPeriodeMs, GpioAntiRebondMs, GpioActifHaut);
        }
        // Checked again right after the start: success ends the routine, failure waits 0.5 s and
        // tries again. The loop condition is tested after each wait, so hiding the page or
        // switching the button off also ends the retries.
        if (enCours())
            co_return;
        co_await AttendreSecondesReelles{AttenteGpio};
    }
}

void CanvasVehicule::Reinitialiser()
{
    Base::Reinitialiser();
    // Both ids return to 0, meaning none, so the next PageAffichee subscribes afresh.
    routineGpio = 0;
    abonnementCan = 0;
}
