/*
 * Queues work from any thread under a mutex and runs it on the main thread. Poster wakes the Qt
 * event loop once per batch, and ExecuterEnAttente, called by that wake-up or by a frame, drains
 * the queue.
 */
#include "FilPrincipal.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <deque>
#include <mutex>
#include <thread>

namespace
{
std::mutex verrou;
std::deque<std::function<void()>> file;
std::thread::id filPrincipal = std::this_thread::get_id();
bool reveilDemande = false;
} // namespace

void FilPrincipal::Initialiser() { filPrincipal = std::this_thread::get_id(); }

bool FilPrincipal::EstFilPrincipal() { return std::this_thread::get_id() == filPrincipal; }

void FilPrincipal::Poster(std::function<void()> travail)
{
    bool reveiller = false;
    {
        std::lock_guard<std::mutex> g(verrou);
        file.push_back(std::move(travail));
        if (!reveilDemande)
        {
            reveilDemande = true;
            reveiller = true;
        }
    }
    // One wake-up per batch: the queue itself keeps the posting order across threads.
    if (reveiller)
    {
        // Without an application object nothing is woken, and the work waits for the next direct
        // call.
        if (auto* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { FilPrincipal::ExecuterEnAttente(); }, Qt::QueuedConnection);
    }
}

int FilPrincipal::ExecuterEnAttente()
{
    int n = 0;
    while (true)
    {
        std::function<void()> travail;
        {
            std::lock_guard<std::mutex> g(verrou);
            if (file.empty())
            {
                // Cleared under the same lock as the empty test, so work posted just after asks
                // for a new wake-up.
                reveilDemande = false;
                return n;
            }
            travail = std::move(file.front());
            file.pop_front();
        }
        // Runs with the lock released, so the work may call Poster; what it adds runs in this same
        // loop.
        travail();
        ++n;
    }
}

void FilPrincipal::Reinitialiser()
{
    std::lock_guard<std::mutex> g(verrou);
    file.clear();
    reveilDemande = false;
}
