/*
 * Connects the field, boundary and task pages to one another and to the hooks through which field
 * activation and painting reach them, and tracks which tab of their container is open. The
 * constructor installs the callbacks and the destructor empties those stored outside the object.
 * Choosing a tab stores its name, notifies the subscribers, then runs that page's own step.
 */
#include "PagesChamps.h"

#include "CanvasChamps.h"
#include "LiensPagesChamps.h"
#include "Voisins.h"

PagesChamps::PagesChamps()
{
    principal = this;
    auto& liens = CanvasChamps::Liens();
    // Leaving a field clears its task and coverage from the screen only: its live files bring
    // the unsaved coverage back when it is opened again.
    liens.fermerTache = [this] { taches.FermerTache(false); };
    liens.forcerSupprimerLimite = [this] { limites.ForcerSupprimerLimite(); };
    liens.chargerDernierreLimite = [this](const std::shared_ptr<Champ>& c) { limites.ChargerDernierreLimite(c); };
    liens.chargerDernierreTache = [this](const std::shared_ptr<Champ>& c) { taches.ChargerDernierreTache(c); };
    liens.afficherChampActif = [this](const std::string& texte, const std::shared_ptr<Champ>& c)
    { champs.AfficherChampActif(texte, c); };
    // The hook receives the title first while Alerte takes the text first, hence the swap.
    liens.alerte = [](const std::string& titre, const std::string& texte) { LiensPagesChamps::Alerte(texte, titre); };
    Voisins::anneauLimite = [] { return LogiqueCanvasLimites::AnneauActif(); };

    champs.ouvrirDialogueNouveau = [this] { ajChamp.OuvrirNouveau(); };
    champs.ouvrirDialogueEdition = [this](const std::shared_ptr<Champ>& c) { ajChamp.OuvrirEdition(c); };
    taches.ouvrirDialogue = [this](bool modifier, const std::shared_ptr<Tache>& t) { ajoutTache.Ouvrir(modifier, t); };
    limites.fermerConteneur = [this] { DesactiveCanvas(); };
    taches.desactiverCanvas = [this] { DesactiveCanvas(); };
}

void PagesChamps::ActiveMenuOnglet(const std::string& nomEnfant)
{
    // Stored before the notification, so a subscriber calling Onglet or ConteneurVisible already
    // gets the new state.
    onglet_ = nomEnfant;
    changementConteneur();
    if (nomEnfant == OngletLimites)
        limites.PageAffichee();
    else if (nomEnfant == OngletTaches)
        taches.PageAffichee();
}

void PagesChamps::DesactiveCanvas()
{
    onglet_.clear();
    changementConteneur();
}

PagesChamps::~PagesChamps()
{
    if (principal == this)
        principal = nullptr;
    // Several of these hooks capture this object's address; left set, they would call into a
    // destroyed object.
    auto& liens = CanvasChamps::Liens();
    liens.fermerTache = nullptr;
    liens.forcerSupprimerLimite = nullptr;
    liens.chargerDernierreLimite = nullptr;
    liens.chargerDernierreTache = nullptr;
    liens.afficherChampActif = nullptr;
    liens.alerte = nullptr;
    Voisins::anneauLimite = nullptr;
}
