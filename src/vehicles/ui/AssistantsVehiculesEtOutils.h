#pragma once
#include "AssistantOutil.h"
#include "AssistantVehicule.h"

#include <functional>
#include <memory>

// The two wizards over the vehicles and implements page. Each edits a copy of the record it is
// opened on: leaving without saving changes neither the list file nor the records in memory.
// A save writes the list and, for the active record, the active object too. Main thread only.
class CanvasAjoutVehicule
{
public:
    CanvasAjoutVehicule() = delete;
    static AssistantVehicule& Assistant();
    // The list page's opener: a copy of `vehicule` on page `page`.
    static void Ouvrir(const std::shared_ptr<Vehicule>& vehicule, int page);
    static int NombreEnfants() { return Assistant().NombreEnfants(); }
};

class CanvasAjoutOutils
{
public:
    CanvasAjoutOutils() = delete;
    static AssistantOutil& Assistant();
    static void Ouvrir(const std::shared_ptr<Outil>& outil, int page);
    static int NombreEnfants() { return Assistant().NombreEnfants(); }

    // The section display of the preview (filled by the terminal): binds an implement being
    // edited, gives the display a default vehicle when it has none, and binds the active
    // implement again (or none) when the wizard closes.
    struct LiensApercu
    {
        std::function<void(const std::shared_ptr<Outil>&)> initSectionOutil;
        std::function<void()> vehiculeParDefaut;
        std::function<void()> rebrancherActif;
    };
    static LiensApercu& Apercu();
};
