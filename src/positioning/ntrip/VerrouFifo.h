#pragma once
#include <cstddef>
#include <deque>
#include <functional>

// A one-slot lock for main-thread asynchronous steps: who asks while it is held waits
// its turn, first come first served, without blocking the thread. The holder calls
// Liberer() as its last action; the next waiter then runs at once.
class VerrouFifo
{
public:
    void Demander(std::function<void()> suite);
    void Liberer();
    bool Libre() const { return libre_; }
    std::size_t EnAttente() const { return attente_.size(); }
    void Reinitialiser();

private:
    bool libre_ = true;
    std::deque<std::function<void()>> attente_;
};
