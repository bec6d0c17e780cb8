#pragma once
#include "AppelsVolant.h"
#include "AutoguidageProtocolesManager.h"
#include "CanvasVolant.h"
#include "ICanvasVolant.h"
#include "Routine.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

class Vehicule;

// What the three steering protocol pages share: the host, the page's engage button colour, the
// tuning panel (inputs, the two stepped look-ahead values, the diagnostic text) whose edits go
// into the active vehicle and straight into the vehicle list, and the watch of the controller's
// status lines.
class PageVolant : public ICanvasVolant
{
public:
    static constexpr const char* TexteNonConnecte =
        "Boîtier de direction non connecté : l'autoguidage ne peut pas être activé.";
    static constexpr const char* TexteSilence =
        "Le boîtier de direction ne répond plus : l'autoguidage ne peut pas être activé.";
    static constexpr const char* TexteConduiteManuelle =
        "Conduite manuelle : l'autoguidage ne peut pas être activé avec un boîtier de direction.";
    // Longer status lines are refused whole.
    static constexpr std::size_t LongueurMaxLigne = 512;
    // Without a status line for this long (s) the controller counts as gone.
    static constexpr double DelaiSilence = 1.0;
    static constexpr double PasReglage = 0.5;
    static constexpr double MinReglage = 0.5;

    explicit PageVolant(std::string nomObjet);
    ~PageVolant() override;

    const std::string& NomObjet() const { return nomObjet_; }

    // Tuning panel. Inputs by control name ("inputKp", ...): the text shown, whether shown.
    const std::map<std::string, std::string>& Entrees() const { return entrees_; }
    bool EntreeVisible(const std::string& nom) const { return visibles_.count(nom) > 0; }
    // End of an edit of that input; false when the text changed nothing.
    bool FinEdition(const std::string& nomEntree, const std::string& texte);
    bool OnKpChanged(const std::string& t) { return FinEdition("inputKp", t); }
    bool OnKdChanged(const std::string& t) { return FinEdition("inputKd", t); }
    bool OnSeuilChanged(const std::string& t) { return FinEdition("inputSeuil", t); }
    bool OnAgressiviteCourbeChanged(const std::string& t) { return FinEdition("inputAgressiviteCourbe", t); }
    bool OnAgressiviteDerversChanged(const std::string& t) { return FinEdition("inputAgressiviteDevers", t); }
    bool OnGainAnticipationVirageChanged(const std::string& t) { return FinEdition("inputGainAnticipationVirage", t); }
    bool OnDistMinPtVise(const std::string& t) { return FinEdition("inputDistMinPtVise", t); }
    bool OnFacteurButee(const std::string& t) { return FinEdition("inputFacteurButee", t); }
    // The repeat buttons: ±0.5, never below 0.5.
    void PointDeVise(double pas);
    void AngleDeReprise(double pas);
    // The manual test buttons, reading the typed degrees; a page without them ignores them.
    virtual void Droite(const std::string&) {}
    virtual void Gauche(const std::string&) {}
    virtual void Centre() {}
    const std::string& TextPointDeVise() const { return textPointDeVise_; }
    const std::string& TextAngleDeReprise() const { return textAngleDeReprise_; }
    const std::string& TextDistPtVise() const { return textDistPtVise_; }

    CanvasVolant::Couleur CouleurBtnEngagement() const { return lastColor; }
    bool Actif() const { return actif_; }
    CanvasVolant* Hote() const { return canvasVolant; }

    // Writes the active vehicle into the vehicle list at its index (the active copy is left).
    static void Sauvegarder(const Vehicule& vehicule);
    static Vehicule* VehiculeActif();

    void Desactiver() override;

    // Whether the page's canvas is drawn (the screen says so); the labels follow only then.
    bool canvasDessine = false;

protected:
    // The driver's named callback answers on this page's own scene object.
    void EcouterPilote(std::function<void(std::string_view)> recu);
    // The selected driver, when it is of this kind.
    template <class Pilote> static Pilote* PiloteDe()
    {
        return dynamic_cast<Pilote*>(AutoguidageProtocolesManager::Instance().GetProtocole().get());
    }
    // Selects the active vehicle's driver and opens it; false without a vehicle or driver.
    template <class Pilote> bool ConnecterPilote(CanvasVolant& hote)
    {
        if (!SelectionnerPilote())
            return false;
        Pilote* pilote = PiloteDe<Pilote>();
        const bool ouvert = pilote && pilote->Initialisation(NomObjet(), AppelsVolant::Rappel);
        hote.Signaler();
        return ouvert;
    }
    static bool ProtocoleConnu(const Vehicule* v);
    // A speed that is not a number counts as standing.
    static bool VitesseSuffisante(const Vehicule& v);
    // What a controller page checks before engaging: a known protocol, no touch driving, a live driver.
    bool PeutEngager(const Vehicule* v, bool piloteOuvert) const;
    // Sets a button colour, redrawing only on a change.
    void Colorer(CanvasVolant::Couleur& couleur, CanvasVolant::Couleur nouvelle);
    void InitCommun(CanvasVolant& hote, std::set<std::string> entreesVisibles);
    void ChargerEntrees();
    void CouleurEngagement();
    void Diagnostic(const std::string& protocole);
    // A status line arrived now.
    void StatutRecu();
    bool Silencieux() const;
    bool RefuserConduiteManuelle() const;
    // Called after an edit saved a change of these fields.
    virtual void ApresReglage(const std::string&) {}

    CanvasVolant* canvasVolant = nullptr;
    CanvasVolant::Couleur lastColor{0, 0, 0, 0};
    GestionnaireRoutines routines_;
    bool actif_ = false;

private:
    // Selects the active vehicle's driver; false without a vehicle.
    static bool SelectionnerPilote();
    void Regler(double Vehicule::*champ, std::string& texte, double pas);

    std::string nomObjet_;
    bool ecoute_ = false;
    std::map<std::string, std::string> entrees_;
    std::set<std::string> visibles_;
    std::string textPointDeVise_, textAngleDeReprise_, textDistPtVise_;
    double dernierStatut_ = -1.0;
    bool statutRecu_ = false;
};
