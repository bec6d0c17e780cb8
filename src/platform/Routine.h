#pragma once
// moc cannot parse coroutine code; QObject headers that include this still work.
#ifndef Q_MOC_RUN
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Routines are C++20 coroutines stepped by the frame loop. A routine belongs to the
// GestionnaireRoutines of the object that starts it and dies with it.
//
//   Routine Clignoter() { while (true) { co_await AttendreSecondes{0.5}; ... } }
//   routines_.Demarrer(Clignoter());
class Routine
{
public:
    struct promise_type
    {
        std::function<bool()> pret; // resume condition of the current wait; empty = run now
        bool finDeFrame = false;    // wait resumes in the after-drawing phase
        bool terminee = false;
        std::uint64_t frameAttente = 0; // frame in which the wait started

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept
        {
            terminee = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& autre) noexcept : handle_(autre.handle_) { autre.handle_ = {}; }
    Routine& operator=(Routine&& autre) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    std::coroutine_handle<promise_type> Liberer()
    {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

namespace detail
{
// Shared awaiter: suspends and stores the resume condition in the promise.
struct AttenteRoutine
{
    std::function<bool()> pret;
    bool finDeFrame = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h)
    {
        h.promise().pret = std::move(pret);
        h.promise().finDeFrame = finDeFrame;
        h.promise().frameAttente = FrameCourante();
    }
    static std::uint64_t FrameCourante();
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes at the next frame.
struct AttendreFrame
{
    detail::AttenteRoutine operator co_await() const;
};
// Resumes in the after-drawing phase of this frame (or of the next one when already past it).
struct AttendreFinFrame
{
    detail::AttenteRoutine operator co_await() const;
};
// Resumes on the first frame whose game time is at or after now + secondes.
struct AttendreSecondes
{
    double secondes;
    detail::AttenteRoutine operator co_await() const;
};
// Same on real time.
struct AttendreSecondesReelles
{
    double secondes;
    detail::AttenteRoutine operator co_await() const;
};
// Resumes on the first frame where the condition holds (tested each frame).
struct AttendreQue
{
    std::function<bool()> condition;
    detail::AttenteRoutine operator co_await() const;
};

class GestionnaireRoutines
{
public:
    using Id = std::uint64_t;

    GestionnaireRoutines();
    ~GestionnaireRoutines();
    GestionnaireRoutines(const GestionnaireRoutines&) = delete;
    GestionnaireRoutines& operator=(const GestionnaireRoutines&) = delete;

    // Runs the routine up to its first wait, then the frame loop steps it; returns its id.
    Id Demarrer(Routine routine);
    void Arreter(Id id);
    void ArreterTout();
    bool EnCours(Id id) const;
    std::size_t Nombre() const;

    // Frame loop: resumes every ready routine of every owner.
    static void PasTous(bool finDeFrame);

private:
    void Pas(bool finDeFrame);
    void Reprendre(Id id);
    std::map<Id, std::coroutine_handle<Routine::promise_type>> routines_;
    Id prochain_ = 1;
    Id enExecution_ = 0;
    bool arretDemande_ = false;
};
#endif // Q_MOC_RUN
