/*
 * Does the work common to the protocol pages. An edited text or a step is written into the active
 * vehicle, saved to the vehicle list, then shown again from the stored number, and the canvas is
 * told to redraw. The vehicle is looked up afresh by each method that needs it, so a change of
 * active vehicle needs no notice here. InitCommun must run before PeutEngager, which uses the host
 * without testing it; the other methods accept a missing host. Status lines only leave a time
 * stamp, from which Silencieux works out whether the controller still answers.
 */
#include "PageVolant.h"

#include "AutoGuidage.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"
#include "Log.h"
#include "NombreLocal.h"
#include "RappelsNommes.h"
#include "SauvegardesBinaireGenerique.h"
#include "VehiculeAutoguidage.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
struct ChampReglage
{
    const char* entree;
    double Vehicule::*champ;
};
// The constructor, ChargerEntrees and FinEdition all walk this table, so a new row is created,
// loaded, edited and saved without further code. Its name must also be in the set given to
// InitCommun, or FinEdition refuses it. The two stepped values are not here: they go through
// Regler.
constexpr ChampReglage Reglages[] = {
    {"inputKp", &Vehicule::kp},
    {"inputKd", &Vehicule::kd},
    {"inputSeuil", &Vehicule::seuilPointDeVise},
    {"inputAgressiviteCourbe", &Vehicule::agressiviteCourbe},
    {"inputAgressiviteDevers", &Vehicule::agressiviteDevers},
    {"inputGainAnticipationVirage", &Vehicule::gainAnticipationVirage},
    {"inputDistMinPtVise", &Vehicule::distanceMinDePointDeVise},
    {"inputFacteurButee", &Vehicule::facteurDeButee},
};

// Two decimals for display: 3.14159 becomes 314.159, then 314, then 3.14.
double Arrondi2(double x)
{
    return std::nearbyint(x * 100.0) / 100.0;
}
} // namespace

PageVolant::PageVolant(std::string nomObjet) : nomObjet_(std::move(nomObjet))
{
    // Indexing creates an empty text for each input, so Entrees() has all its keys before a
    // vehicle is loaded.
    for (const auto& r : Reglages)
        entrees_[r.entree];
}

PageVolant::~PageVolant()
{
    // Only a page that registered withdraws the name, and it does so before its own members are
    // destroyed.
    if (ecoute_)
        RappelsNommes::Desinscrire(nomObjet_, AppelsVolant::Rappel);
    routines_.ArreterTout();
}

void PageVolant::EcouterPilote(std::function<void(std::string_view)> recu)
{
    // The view handed to the handler points into the callback's string, so a handler that keeps
    // the text must copy it.
    RappelsNommes::Enregistrer(nomObjet_, AppelsVolant::Rappel,
                               [recu = std::move(recu)](const std::string& t) { recu(t); });
    ecoute_ = true;
}

// True means only that a vehicle was there to read the protocol from. Whether a driver of the
// right kind came out of it is tested in ConnecterPilote.
bool PageVolant::SelectionnerPilote()
{
    const Vehicule* v = VehiculeActif();
    if (!v)
        return false;
    AutoguidageProtocolesManager::Instance().SelectionnerProtocole(v->protocoleAutoguidage);
    return true;
}

bool PageVolant::ProtocoleConnu(const Vehicule* v)
{
    return v && AutoguidageProtocolesManager::EstProtocole(v->protocoleAutoguidage);
}

// The absolute value lets reversing count: with a threshold of 1, a speed of -2 passes, and so
// does exactly 1.
bool PageVolant::VitesseSuffisante(const Vehicule& v)
{
    return std::fabs(Localisation::Vitesse()) >= v.seuilVitesseMinimunAutoguidage;
}

// The order decides what the driver is told: an unknown protocol is refused without a message, and
// manual driving hides the connection alert, so one press raises at most one alert. Silence of the
// controller is not tested here.
bool PageVolant::PeutEngager(const Vehicule* v, bool piloteOuvert) const
{
    if (!ProtocoleConnu(v))
        return false;
    if (RefuserConduiteManuelle())
        return false;
    if (!piloteOuvert)
    {
        canvasVolant->Alerte(TexteNonConnecte);
        return false;
    }
    return true;
}

// The new colour is kept even without a host; only the redraw needs one.
void PageVolant::Colorer(CanvasVolant::Couleur& couleur, CanvasVolant::Couleur nouvelle)
{
    if (couleur == nouvelle)
        return;
    couleur = nouvelle;
    if (canvasVolant)
        canvasVolant->Signaler();
}

Vehicule* PageVolant::VehiculeActif()
{
    return VehiculeAutoguidage::Modifiable();
}

// A failed save is logged and goes no further, so the edit stays in the active vehicle in memory
// although the list was not updated.
void PageVolant::Sauvegarder(const Vehicule& vehicule)
{
    try
    {
        SauvegardesBinaireGenerique::ModifierObjetBinaire(vehicule.indexVehicule, vehicule, Vehicule::Dossier,
                                                          Vehicule::NomListe);
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[Volant] Enregistrement du véhicule impossible : ") + e.what());
    }
}

void PageVolant::InitCommun(CanvasVolant& hote, std::set<std::string> entreesVisibles)
{
    canvasVolant = &hote;
    actif_ = true;
    visibles_ = std::move(entreesVisibles);
    // Fully transparent, which is unlike the engagement colours, so the first colouring after this
    // is seen as a change and redraws.
    lastColor = {0, 0, 0, 0};
}

// The host pointer and the named callback stay in place; the callback is withdrawn only by the
// destructor.
void PageVolant::Desactiver()
{
    actif_ = false;
    routines_.ArreterTout();
}

// Without a vehicle the previous texts stay as they are.
void PageVolant::ChargerEntrees()
{
    const Vehicule* v = VehiculeActif();
    if (!v)
        return;
    for (const auto& r : Reglages)
        entrees_[r.entree] = NombreLocal::Texte(v->*r.champ);
    textPointDeVise_ = NombreLocal::Texte(v->pointDeVise);
    textAngleDeReprise_ = NombreLocal::Texte(v->facteruErreurPointDeVise);
}

bool PageVolant::FinEdition(const std::string& nomEntree, const std::string& texte)
{
    // Inputs whose edit handler this page removed do nothing.
    if (!EntreeVisible(nomEntree))
        return false;
    Vehicule* v = VehiculeActif();
    const auto valeur = NombreLocal::Saisie(texte);
    if (!v || !valeur)
        return false;
    // A stop factor of zero or less would release the wheel near the centre only, or never.
    if (nomEntree == "inputFacteurButee" && !(*valeur > 0.0))
        return false;
    for (const auto& r : Reglages)
        if (nomEntree == r.entree)
        {
            // The vehicle is changed first because the save takes its values from it, and
            // ApresReglage comes after both. The text is rebuilt from the number, so a typed
            // "1,50" is stored as 1.5 and shown in its shortest form. Retyping the same number
            // still saves and returns true.
            v->*r.champ = *valeur;
            entrees_[nomEntree] = NombreLocal::Texte(*valeur);
            Sauvegarder(*v);
            ApresReglage(nomEntree);
            if (canvasVolant)
                canvasVolant->Signaler();
            return true;
        }
    return false;
}

void PageVolant::Regler(double Vehicule::*champ, std::string& texte, double pas)
{
    Vehicule* v = VehiculeActif();
    if (!v)
        return;
    // Only a floor applies: 0.5 with a step of -0.5 gives 0 and is raised to 0.5, while 1.5 with
    // +0.5 gives 2.
    v->*champ = std::max(v->*champ + pas, MinReglage);
    Sauvegarder(*v);
    texte = NombreLocal::Texte(v->*champ);
    if (canvasVolant)
        canvasVolant->Signaler();
}

void PageVolant::PointDeVise(double pas)
{
    Regler(&Vehicule::pointDeVise, textPointDeVise_, pas);
}

void PageVolant::AngleDeReprise(double pas)
{
    Regler(&Vehicule::facteruErreurPointDeVise, textAngleDeReprise_, pas);
}

void PageVolant::CouleurEngagement()
{
    Colorer(lastColor, AutoGuidage::Autoguidage ? CanvasVolant::Vert : CanvasVolant::Gris);
}

void PageVolant::Diagnostic(const std::string& protocole)
{
    if (!AutoGuidage::RotationAngleRoue)
        return;
    const auto N = [](double x) { return NombreLocal::Texte(x); };
    std::string t = "Protocole: " + protocole + "\r\n";
    t += "Distance du point de visé: " + N(Arrondi2(AutoGuidage::DistPtVise)) + " mètres\r\n";
    t += "Angle du prochain virage: " + N(Arrondi2(AutoGuidage::AngleProchainVirage)) + "° à " +
         AutoGuidage::DirectionProchainVirage + "\r\n";
    t += "Age de correction: " + Localisation::AgeCorrection() + "\r\n";
    t += "CAP: " + N(Localisation::Cap()) + "\r\n";
    t += "Angle roue: " + N(AutoGuidage::AngleDesRoues) + "\r\n";
    t += "cmd volant: " + N(AutoGuidage::Cible) + "\r\n";
    t += std::string("En reprise de ligne ") + (AutoGuidage::EnRepriseDeLigne ? "True" : "False") + "\r\n";
    t += "FPS: " + N(Info::Fps()) + "\r\n";
    // The whole text is compared, so a call that yields the same lines costs no redraw.
    if (t != textDistPtVise_)
    {
        textDistPtVise_ = std::move(t);
        if (canvasVolant)
            canvasVolant->Signaler();
    }
}

void PageVolant::StatutRecu()
{
    statutRecu_ = true;
    dernierStatut_ = Horloge::Temps();
}

// Before the first status line the controller counts as silent whatever the clock says. With the
// last line at 10.0 s, it still counts as present at 11.0 s and as silent at 11.2 s.
bool PageVolant::Silencieux() const
{
    return !statutRecu_ || Horloge::Temps() - dernierStatut_ > DelaiSilence;
}

// Without a host nothing is refused. Each refusal raises the alert again, so a caller running this
// at every frame would repeat it.
bool PageVolant::RefuserConduiteManuelle() const
{
    if (!canvasVolant || !canvasVolant->ConduiteManuelle())
        return false;
    canvasVolant->Alerte(TexteConduiteManuelle);
    return true;
}
