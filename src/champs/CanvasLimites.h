#pragma once
#include <memory>

class Limite;

// The active boundary of the active field, or none. Class-level, main thread only.
class CanvasLimites
{
public:
    CanvasLimites() = delete;

    static const std::shared_ptr<Limite>& LimitesActive() { return limiteActive; }
    static void LimitesActive(std::shared_ptr<Limite> limite) { limiteActive = std::move(limite); }
    static void Reinitialiser() { limiteActive.reset(); }

    static inline std::shared_ptr<Limite> limiteActive;
};
