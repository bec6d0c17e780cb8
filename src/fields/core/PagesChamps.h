#pragma once
#include "LogiqueCanvasAjChamp.h"
#include "LogiqueCanvasAjoutTache.h"
#include "LogiqueCanvasChamps.h"
#include "LogiqueCanvasGestionTaches.h"
#include "LogiqueCanvasLimites.h"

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

    static PagesChamps* Principal() { return principal; }

private:
    static inline PagesChamps* principal = nullptr;
};
