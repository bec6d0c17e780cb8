#include "CanvasVehicule.h"

#include "CanvasParamAntenne.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CommandesRecepteur.h"
#include "LignesEnregistrements.h"
#include "Log.h"
#include "SauvegardesBinaire.h"
#include "SauvegardesBinaireGenerique.h"
#include "Vehicule.h"

#include <exception>

namespace
{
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

std::vector<Vehicule> ChargerListe()
{
    return SauvegardesBinaireGenerique::ChargerListe<Vehicule>(Vehicule::Dossier, Vehicule::NomListe);
}

void RemplacerDansListe(const Vehicule& v)
{
    try
    {
        SauvegardesBinaireGenerique::ModifierObjetBinaire(v.indexVehicule, v, Vehicule::Dossier, Vehicule::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Enregistrement du véhicule impossible : ") + e.what());
    }
}
} // namespace

const std::array<CanvasVehicule::Couleurs3, CanvasVehicule::NombreJeuxCouleurs>& CanvasVehicule::ColorContainer()
{
    return JeuxCouleurs;
}

GestionnaireRoutines& CanvasVehicule::Routines()
{
    static GestionnaireRoutines routines;
    return routines;
}

void CanvasVehicule::Alerte(const std::string& texte)
{
    if (liens.alerte)
        liens.alerte(TitreAlerte, texte);
    else
        Log::Info(std::string("[Vehicules] ") + texte);
}

void CanvasVehicule::Changement()
{
    if (liens.changement)
        liens.changement();
}

bool CanvasVehicule::EstActif(const Vehicule& v)
{
    return vehiculeActif && vehiculeActif->indexVehicule == v.indexVehicule;
}

// --- Page ---

void CanvasVehicule::PageAffichee()
{
    visible = true;
    if (liens.abonnerOnCanInitialise && abonnementCan == 0 && (!liens.canPresent || liens.canPresent()))
        abonnementCan = liens.abonnerOnCanInitialise([] { OnCanInitialise(); });
    GetVehicule(true);
    if (vehiculeActif)
    {
        SelectVehiculeEnSurbrillance(vehiculeActif->indexVehicule, true);
        AfficherInfosVehicule(vehiculeActif);
        SyncGpioAvecVehiculeActif();
    }
    Changement();
}

void CanvasVehicule::PageMasquee()
{
    if (abonnementCan != 0 && liens.desabonnerOnCanInitialise)
        liens.desabonnerOnCanInitialise(abonnementCan);
    abonnementCan = 0;
    Routines().Arreter(routineGpio);
    routineGpio = 0;
    visible = false;
    Changement();
}

void CanvasVehicule::AjoutVehicule()
{
    if (liens.ouvrirAssistant)
        liens.ouvrirAssistant(std::make_shared<Vehicule>(), 0);
}

void CanvasVehicule::Valider()
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunSelectionne);
        return;
    }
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
    vehicule->Modifier(etat);
    if (liens.ouvrirAssistant)
        liens.ouvrirAssistant(vehicule, 0);
}

void CanvasVehicule::OnClickModifOutilRaccourcie(int page)
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunSelectionner);
        return;
    }
    vehiculeSelect->Modifier(true);
    if (liens.ouvrirAssistant)
        liens.ouvrirAssistant(vehiculeSelect, page);
}

int CanvasVehicule::PageRaccourci(int bouton)
{
    if (bouton >= 0 && bouton < static_cast<int>(PagesRaccourcis.size()))
        return PagesRaccourcis[static_cast<std::size_t>(bouton)];
    const int pages = liens.nombrePagesAssistant ? liens.nombrePagesAssistant() : NombrePagesAssistantDefaut;
    return pages - 2;
}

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

void CanvasVehicule::ClicLigne(int position)
{
    if (position < 0 || position >= static_cast<int>(lignes.size()))
        return;
    auto& ligne = lignes[static_cast<std::size_t>(position)];
    ligneSurbrillance = position;
    ligne.vehicule->indexVehicule = ligne.indexVehicule;
    AfficherInfosVehicule(ligne.vehicule);
}

int CanvasVehicule::GetVehicule(bool test)
{
    const int nombre = RechargerLignes<Vehicule>(lignes, ligneSurbrillance, test, "[Vehicules]", ChargerListe);
    Changement();
    return nombre;
}

void CanvasVehicule::ConfigurerModes(const Vehicule& v)
{
    details.modesVisibles = v.btnEngagementExterne;
    details.engagerDesengager = !v.btnEngagementExterneEngagerSeulement;
    details.engagerSeulement = v.btnEngagementExterneEngagerSeulement;
}

void CanvasVehicule::AfficherInfosVehicule(const std::shared_ptr<Vehicule>& v)
{
    if (!v)
        return;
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
    if (EstActif(*v))
        SyncGpioAvecVehiculeActif();
}

int CanvasVehicule::LigneActive() { return vehiculeActif ? vehiculeActif->indexVehicule : -1; }

void CanvasVehicule::SelectVehiculeEnSurbrillance(int index, bool surbrillance)
{
    // "ACTIF" follows the active record itself: a highlighted row is only the one shown.
    if (surbrillance)
        ligneSurbrillance = index;
    Changement();
}

// --- Active vehicle ---

void CanvasVehicule::VehiculeSelect(const std::shared_ptr<Vehicule>& vehicule)
{
    if (!vehicule)
        return;
    vehiculeActif = vehicule;
    if (liens.initSectionVehicule)
        liens.initSectionVehicule(vehicule);
    ChoixCouleur(vehicule);
    SelectVehiculeEnSurbrillance(vehicule->indexVehicule, true);
    if (liens.initialisationProtocoleVolant)
        liens.initialisationProtocoleVolant();
    // The vehicle is active either way; a failed copy only loses the restore at next start.
    try
    {
        SauvegardesBinaireGenerique::SauvegardeObjet(*vehicule, Vehicule::Dossier, Vehicule::NomParam, true);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Enregistrement du véhicule actif impossible : ") + e.what());
    }
    SyncGpioAvecVehiculeActif();
}

void CanvasVehicule::InitDernierVehicule()
{
    std::optional<Vehicule> copie;
    std::vector<Vehicule> liste;
    try
    {
        copie = SauvegardesBinaireGenerique::ChargerObjet<Vehicule>(Vehicule::Dossier, Vehicule::NomParam);
        if (!copie)
            return;
        liste = ChargerListe();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Lecture du dernier véhicule impossible : ") + e.what());
        return;
    }
    const int index = copie->indexVehicule;
    if (index < 0 || static_cast<std::size_t>(index) >= liste.size())
        return;
    VehiculeSelect(std::make_shared<Vehicule>(std::move(liste[static_cast<std::size_t>(index)])));
}

void CanvasVehicule::ChoixCouleur(const std::shared_ptr<Vehicule>& v)
{
    if (!v)
        return;
    // A picture index outside the sets (none chosen, or a newer picture list) takes the first set.
    int i = v->indexTypeVehiculeImg;
    if (i < 0 || i >= NombreJeuxCouleurs)
        i = 0;
    const Couleurs3& jeu = JeuxCouleurs[static_cast<std::size_t>(i)];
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
    const std::string commande = CommandesRecepteur::TiltFilterEnable(
        v.hauteur_Antenne, v.decalageAntenne_Avant_Arriere, v.decalageAntenne_Gauche_Droite, v.rayonDeRoue);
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

bool CanvasVehicule::SupprimerVehicule(int index) { return SupprimerEnregistrement(index, vehiculeActif, &Vehicule::indexVehicule); }

void CanvasVehicule::SuppressionVehicule()
{
    if (!vehiculeSelect)
    {
        Alerte(TexteAucunSelectionner);
        return;
    }
    Routines().Arreter(routineSuppression);
    routineSuppression = Routines().Demarrer(RoutineSuppression(vehiculeSelect));
}

Routine CanvasVehicule::RoutineSuppression(std::shared_ptr<Vehicule> v)
{
    std::function<int()> reponse;
    const std::string texte = "Voulez vous vraiment supprimer le véhicule\r\n<< " + v->marque + " " + v->modele + " >> ?";
    if (liens.question)
        reponse = liens.question(TitreAlerte, texte);
    if (!reponse)
        co_return;
    while (reponse() == 0)
        co_await AttendreFrame{};
    if (reponse() != 1)
        co_return;

    try
    {
        SupprimerVehicule(v->indexVehicule);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Vehicules] Suppression du véhicule impossible : ") + e.what());
        co_return;
    }
    // The deleted record is never left shown: validating it would bring it back.
    vehiculeSelect.reset();
    details = Details{};
    ligneSurbrillance = -1;
    GetVehicule(true);
    if (vehiculeActif)
    {
        VehiculeSelect(vehiculeActif);
        SelectVehiculeEnSurbrillance(vehiculeActif->indexVehicule, true);
        AfficherInfosVehicule(vehiculeActif);
    }
    Changement();
}

// --- External engage button ---

void CanvasVehicule::EnregistrerDrapeaux(const Vehicule& v)
{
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
    v.btnEngagementExterne = isOn;
    details.engagementExterne = isOn;
    EnregistrerDrapeaux(v);
    ConfigurerModes(v);
    Changement();
    if (EstActif(v))
        SyncGpioAvecVehiculeActif();
}

void CanvasVehicule::ToggleEngagerDesengager(bool isOn)
{
    if (!vehiculeSelect)
        return;
    if (!isOn)
    {
        // Exactly one mode is always on.
        if (!details.engagerSeulement)
            details.engagerDesengager = true;
        Changement();
        return;
    }
    vehiculeSelect->btnEngagementExterneEngagerSeulement = false;
    EnregistrerDrapeaux(*vehiculeSelect);
    ConfigurerModes(*vehiculeSelect);
    Changement();
}

void CanvasVehicule::ToggleEngagerSeulement(bool isOn)
{
    if (!vehiculeSelect)
        return;
    if (!isOn)
    {
        if (!details.engagerDesengager)
            details.engagerSeulement = true;
        Changement();
        return;
    }
    vehiculeSelect->btnEngagementExterneEngagerSeulement = true;
    EnregistrerDrapeaux(*vehiculeSelect);
    ConfigurerModes(*vehiculeSelect);
    Changement();
}

void CanvasVehicule::DesactiverEngagementExterneGpio()
{
    if (!vehiculeActif || !vehiculeActif->btnEngagementExterne)
        return;
    vehiculeActif->btnEngagementExterne = false;
    if (vehiculeSelect && EstActif(*vehiculeSelect))
    {
        details.engagementExterne = false;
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
    Routines().Arreter(routineGpio);
    routineGpio = 0;
    if (UtiliseBoutonExterne())
        routineGpio = Routines().Demarrer(RoutineGpio());
    else if (liens.gpioStop)
        liens.gpioStop();
}

bool CanvasVehicule::RoutineGpioEnCours() { return routineGpio != 0 && Routines().EnCours(routineGpio); }

Routine CanvasVehicule::RoutineGpio()
{
    auto enCours = [] { return liens.gpioEnCours && liens.gpioEnCours(); };
    // The switch takes effect at once, whatever the CAN link's state: the CAN page handles the
    // presses as soon as the watch runs.
    while (visible && UtiliseBoutonExterne())
    {
        if (!enCours())
        {
            if (!liens.gpioStart)
                co_return;
            liens.gpioStart(GpioEntree, GpioPeriodeMs, GpioAntiRebondMs, GpioActifHaut);
        }
        if (enCours())
            co_return;
        co_await AttendreSecondesReelles{AttenteGpio};
    }
}

void CanvasVehicule::Reinitialiser()
{
    Routines().ArreterTout();
    vehiculeActif.reset();
    vehiculeSelect.reset();
    lignes.clear();
    details = Details{};
    ligneSurbrillance = -1;
    visible = false;
    routineGpio = routineSuppression = 0;
    abonnementCan = 0;
    liens = Liens{};
}
