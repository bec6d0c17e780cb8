/*
 * Runs one GPIO watch at a time and passes its presses to the subscribers. A press goes from the
 * GpioAndroid action to Relayer, which posts it to the main thread when needed, then to
 * RaiseOnPressed. The number captured by the watch is compared with generation on delivery, so
 * presses still queued when the watch ends are dropped. The subscriber map has its own lock.
 */
#include "GpioService.h"

#include "FilPrincipal.h"
#include "GpioAndroid.h"
#include "Log.h"

#include <atomic>
#include <map>
#include <mutex>

namespace
{
std::shared_ptr<GpioAndroid> courant;
// Each started watch has its own number: a press posted by a watch since stopped is dropped.
std::atomic<std::uint64_t> generation{0};
std::mutex verrouAbonnes;
std::map<int, std::function<void()>> abonnes;
int dernierAbonne = 0;
} // namespace

void GpioService::Start(int gpioNum, std::int64_t pollMs, std::int64_t debounceMs, bool isPressedWhenHigh)
{
    if (isRunning)
        return;
    courant = std::make_shared<GpioAndroid>();
    if (!courant->InitialisationPlugin())
    {
        courant.reset();
        Log::Erreur("[GpioService] Échec init plugin GPIO");
        return;
    }
    // The first watch gets 1; stopping it moves the counter to 2, so a queued press still carrying
    // 1 no longer matches.
    const std::uint64_t g = ++generation;
    courant->DefinirOnPressed([g] { Relayer(g); });
    courant->StartMonitor(gpioNum, pollMs, debounceMs, isPressedWhenHigh);
    isRunning = true;
}

void GpioService::Stop()
{
    if (courant)
    {
        auto g = std::move(courant);
        // Raised before StopMonitor, so a press arriving while the plug-in stops is already out of
        // date.
        ++generation;
        g->StopMonitor();
        g->DefinirOnPressed(nullptr);
    }
    isRunning = false;
}

void GpioService::Relayer(std::uint64_t g)
{
    if (!AbonnesOnPressed())
        return;
    if (FilPrincipal::EstFilPrincipal())
    {
        if (g == generation.load())
            RaiseOnPressed();
        return;
    }
    FilPrincipal::Poster(
        [g]
        {
            // Tested again because Stop or the last unsubscription may have run between the
            // posting and this call.
            if (g == generation.load() && isRunning && AbonnesOnPressed())
                RaiseOnPressed();
        });
}

void GpioService::RaiseOnPressed()
{
    // Callbacks run on a copy, without the lock, so one may subscribe or unsubscribe; one removed
    // during the round is still called in it.
    std::map<int, std::function<void()>> copie;
    {
        std::lock_guard l(verrouAbonnes);
        copie = abonnes;
    }
    for (auto& [id, rappel] : copie)
        if (rappel)
            rappel();
}

int GpioService::AbonnerOnPressed(std::function<void()> rappel)
{
    std::lock_guard l(verrouAbonnes);
    abonnes[++dernierAbonne] = std::move(rappel);
    return dernierAbonne;
}

void GpioService::DesabonnerOnPressed(int id)
{
    std::lock_guard l(verrouAbonnes);
    abonnes.erase(id);
}

bool GpioService::AbonnesOnPressed()
{
    std::lock_guard l(verrouAbonnes);
    return !abonnes.empty();
}

void GpioService::Reinitialiser()
{
    if (courant)
        courant->DefinirOnPressed(nullptr);
    courant.reset();
    ++generation;
    isRunning = false;
    std::lock_guard l(verrouAbonnes);
    abonnes.clear();
    dernierAbonne = 0;
}
