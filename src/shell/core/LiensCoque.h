#pragma once
#include <functional>
#include <memory>
#include <string>

class Champ;
class Tache;

// The steps the shell runs on pages of other subsystems, and the start menu's field and task
// calls. Each is filled once in src/app (Terminal.cpp, or LiensCoqueTerminal.cpp for the ones the
// terminal's own objects serve) by the issue that owns the page; an
// empty slot behaves as the system does when the page's component is missing (the shell then
// only shows the page's canvas, or logs the missing component). Main thread only.
struct LiensCoque
{
    // Right side menu, after the entry's canvas is shown.
    // Entry 1: CanvasVehiculesEtOutils.ActiveCanvasVehicules, then CanvasVehicule.AfficherInfosVehicule.
    std::function<void()> menuDroit1;
    // Entry 2: CanvasVehiculesEtOutils.ActiveCanvasOutils, then CanvasOutils.AfficherInfosOutils.
    std::function<void()> menuDroit2;
    // Entry 3: ActiveCanvasLignes(true), the lines page's refresh, then btnTourniere and CanvasTourniere.Init.
    std::function<void()> menuDroit3;

    // Left side menu, after the entry's canvas is shown.
    // Entry 1: CanvasLimitesEtTaches.ActiveCanvasTaches.
    std::function<void()> menuGauche1;
    // Entry 2: CanvasSauvegardesSuppression.OnClickSauvegardes.
    std::function<void()> menuGauche2;
    // Entry 3: CanvasSauvegardesSuppression.OnClickSupprimer.
    std::function<void()> menuGauche3;

    // Start menu "new field": CanvasAjChamp gets this empty record as Champ, Modifier false, shown.
    // Empty: "CanvasAjChamp manquant sur CanvasGestionChamps" is logged.
    std::function<void(const std::shared_ptr<Champ>&)> nouveauChamp;
    // Start menu "load field": CanvasChamps.Initialisation (the field list).
    // Empty: "CanvasChamps manquant sur CanvasGestionChamps" is logged.
    std::function<void()> initialisationChamps;

    // Start menu "close": the active task's name, for the overwrite question ("" when empty).
    std::function<std::string(const std::shared_ptr<Tache>&)> nomTache;
    // Start menu "close" with a task, yes: CanvasGestionTaches.SauvTachePeinture(task).
    std::function<void(const std::shared_ptr<Tache>&)> sauvTachePeinture;
    // Start menu "close" without a task, yes: CanvasGestionTaches.FermerTache (coverage erased, task cleared).
    std::function<void()> fermerTache;
    // Same answer, after it: Peinture.SuppressionPeinture(true), the live coverage files emptied.
    std::function<void()> suppressionPeintureDefinitive;

    // Settings host: the update page's show and hide operations (CanvasMaj).
    std::function<void()> afficherMaj;
    std::function<void()> cacherMaj;
    // Settings host: the mobile-network and update pages' inner panels closed (DesactiveCanvasMenu).
    std::function<void()> fermerPanneauxGsm;

    // Appearance page "about" button: the about page object shown (CanvasAPropos).
    std::function<void()> ouvrirAPropos;
};

// Calls that lower layers make into the shell (they declare their own slot and src/app points
// it here). The shell's live objects fill these while they exist; empty when no shell runs.
struct AppelsCoque
{
    // MenuDemarrage.OnActiveMenu: shows the start menu (field pages left without a choice).
    std::function<void()> OnActiveMenu;
    // AnimationMenuLatScript.SetBtnImage(chemin, text, numBtn): picture and label of a right-menu button.
    std::function<void(const std::string& chemin, const std::string& text, int numBtn)> SetBtnImage;
    // AnimationMenuLatScript.ActiveCanvas(index): opens that right-menu entry.
    std::function<void(int index)> ActiveCanvas;
};

class Coque
{
public:
    Coque() = delete;
    static LiensCoque& Liens() { return liens; }
    static AppelsCoque& Appels() { return appels; }
    static void Reinitialiser()
    {
        liens = {};
        appels = {};
    }

private:
    static inline LiensCoque liens;
    static inline AppelsCoque appels;
};
