#pragma once
#include "LogiqueCanvasAjChamp.h"
#include "LogiqueCanvasAjoutTache.h"
#include "LogiqueCanvasChamps.h"
#include "LogiqueCanvasGestionTaches.h"
#include "LogiqueCanvasLimites.h"

#include <functional>
#include <string>

// The field, boundary and task pages of the scene, wired to the field activation and to the
// painting's inside test. The terminal makes one; the screen reaches it through Principal().
class PagesChamps
{
public:
    PagesChamps();
    ~PagesChamps();
    PagesChamps(const PagesChamps&) = delete;
    PagesChamps& operator=(const PagesChamps&) = delete;

    LogiqueCanvasChamps champs;
    LogiqueCanvasAjChamp ajChamp{champs};
    LogiqueCanvasLimites limites;
    LogiqueCanvasGestionTaches taches;
    LogiqueCanvasAjoutTache ajoutTache{taches};

    // The boundaries-and-tasks container: which tab is shown ("CanvasLimites" or
    // "CanvasGestionTaches"), none while closed. The side menu's entry and the tasks shortcut
    // open it on a tab; each tab's page-shown step runs when it is chosen.
    void ActiveMenuOnglet(const std::string& nomEnfant);
    void ActiveCanvasLimites() { ActiveMenuOnglet(OngletLimites); }
    void ActiveCanvasTaches() { ActiveMenuOnglet(OngletTaches); }
    void DesactiveCanvas();
    const std::string& Onglet() const { return onglet_; }
    bool ConteneurVisible() const { return !onglet_.empty(); }
    Abonnes changementConteneur;

    static constexpr const char* OngletLimites = "CanvasLimites";
    static constexpr const char* OngletTaches = "CanvasGestionTaches";

    static PagesChamps* Principal() { return principal; }

private:
    std::string onglet_;
    static inline PagesChamps* principal = nullptr;
};
