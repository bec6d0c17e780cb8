#pragma once
#include "FilPrincipal.h"
#include "Log.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

// A real pseudo-terminal pair: the serial plug-in opens the slave path, the test plays the
// device on the master (link with util).
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        char nom[256] = {};
        if (openpty(&maitre_, &esclave_, nom, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        chemin_ = nom;
        termios t{};
        tcgetattr(esclave_, &t);
        cfmakeraw(&t);
        tcsetattr(esclave_, TCSANOW, &t);
        fcntl(maitre_, F_SETFL, fcntl(maitre_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        close(maitre_);
        close(esclave_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& Chemin() const { return chemin_; }
    void Ecrire(const std::string& octets) const
    {
        if (write(maitre_, octets.data(), octets.size()) != static_cast<ssize_t>(octets.size()))
            throw std::runtime_error("écriture sur le maître");
    }
    // Whatever the plug-in wrote so far.
    std::string Lire() const
    {
        std::string tout;
        char tampon[4096];
        ssize_t n;
        while ((n = read(maitre_, tampon, sizeof tampon)) > 0)
            tout.append(tampon, static_cast<std::size_t>(n));
        return tout;
    }

private:
    int maitre_ = -1, esclave_ = -1;
    std::string chemin_;
};

// Runs Qt events and posted callbacks until the condition holds or ms of wall time pass (a
// bound generous enough for a loaded machine; it returns as soon as the condition holds):
// this waits for I/O only, never for logic, which runs on the hand-driven clock.
inline bool AttendreES(const std::function<bool()>& condition, int ms = 20000)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < limite)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        FilPrincipal::ExecuterEnAttente();
        if (condition())
            return true;
    }
    if (condition())
        return true;
    // The log tells why nothing came.
    for (auto& l : Log::Lignes())
        std::fprintf(stderr, "journal : %s\n", l.texte.c_str());
    return false;
}
