#pragma once
#include <memory>

class Tache;

// The active task of the active field, or none. Class-level, main thread only.
class CanvasGestionTaches
{
public:
    CanvasGestionTaches() = delete;

    static const std::shared_ptr<Tache>& TacheActif() { return tacheActif; }
    static void TacheActif(std::shared_ptr<Tache> tache) { tacheActif = std::move(tache); }
    static void Reinitialiser() { tacheActif.reset(); }

    static inline std::shared_ptr<Tache> tacheActif;
};
