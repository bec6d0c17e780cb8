/*
 * Turns pointer events into short, long or repeating presses. PointeurBas starts the timers and a
 * per-frame check; Frame fires the long action or starts the Repetition routine once the hold is
 * long enough; PointeurHaut fires the short action if no hold did. Reinitialiser ends the frame
 * check and the repetition. Actions may destroy the object, so after running one the code checks
 * vivant_ before touching a member.
 */
#include "LogiqueBoutonsClick.h"

#include "BoucleFrame.h"
#include "Horloge.h"

LogiqueBoutonsClick::LogiqueBoutonsClick() = default;

// The frame callback captures this and must not outlive it.
LogiqueBoutonsClick::~LogiqueBoutonsClick()
{
    if (rappelFrame_)
        BoucleFrame::Retirer(rappelFrame_);
}

void LogiqueBoutonsClick::PointeurBas()
{
    // Both holds are timed from the same instant. A second press without a release restarts them
    // but keeps the existing frame callback.
    debutLong_ = debutContinue_ = Horloge::Temps();
    pointeurBas_ = true;
    appuiCommence_ = true;
    maintienDeclenche_ = false;
    longPressTriggered_ = continuePressTriggered_ = false;
    // Hold tests only run while a finger is down: idle buttons cost nothing per frame.
    if (!rappelFrame_)
        rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Frame(); });
}

void LogiqueBoutonsClick::PointeurHaut()
{
    // maintienDeclenche_ is needed because leaving the button clears the two triggered flags:
    // after a long press that slides off and is then released, it still blocks the short action.
    bool court = appuiCommence_ && boutonCourt && !longPressTriggered_ && !continuePressTriggered_ &&
                 !maintienDeclenche_;
    appuiCommence_ = false;
    // False means that the action destroyed this button, so even the reset must be skipped.
    if (court && !AppuiSimple(sonsCourt, sonBoutonCourt, surAppuiCourt))
        return;
    Reinitialiser();
}

void LogiqueBoutonsClick::PointeurSorti() { Reinitialiser(); }

void LogiqueBoutonsClick::Reinitialiser()
{
    pointeurBas_ = false;
    longPressTriggered_ = continuePressTriggered_ = false;
    if (repetition_)
    {
        routines_.Arreter(repetition_);
        repetition_ = 0;
    }
    if (rappelFrame_)
    {
        BoucleFrame::Retirer(rappelFrame_);
        rappelFrame_ = 0;
    }
}

void LogiqueBoutonsClick::Frame()
{
    if (!pointeurBas_)
        return;
    bool testLong = false, testContinue = false;
    // With both holds enabled only the priority's one is tested, and Aucun tests neither. With a
    // single one enabled the priority is ignored.
    if (boutonLong && boutonContinue)
    {
        testLong = prioriteAppui == PrioriteAppui::Long;
        testContinue = prioriteAppui == PrioriteAppui::Continue;
    }
    else
    {
        testLong = boutonLong;
        testContinue = boutonContinue;
    }
    double maintenant = Horloge::Temps();
    // With the default 0.8 s, a press at 10.0 fires on the first frame at or after 10.8, and then
    // not again during that hold.
    if (testLong && !longPressTriggered_ && !continuePressTriggered_ && maintenant - debutLong_ >= tempsAppuieLong)
    {
        longPressTriggered_ = maintienDeclenche_ = true;
        if (!AppuiSimple(sonsLong, sonBoutonLong, surAppuiLong))
            return;
    }
    if (testContinue && !longPressTriggered_ && !continuePressTriggered_ &&
        maintenant - debutContinue_ >= tempsAppuieContinue)
    {
        // Set before the routine starts, because Repetition loops only while this flag is true.
        continuePressTriggered_ = maintienDeclenche_ = true;
        if (!repetition_)
        {
            // The first repeat runs at once and its action may destroy this button.
            std::weak_ptr<bool> vivant = vivant_;
            // The id stays in a local until the object is known to be alive; writing it straight
            // to repetition_ could touch a destroyed button.
            const auto id = routines_.Demarrer(Repetition());
            if (!vivant.expired())
                repetition_ = id;
        }
    }
}

bool LogiqueBoutonsClick::AppuiSimple(const ClipsAppui& clips, bool son, const std::function<void()>& action)
{
    // The state flips before the sound and the action, so the first press picks the "actif" clip
    // and the action already sees the new EstActif.
    isActive_ = !isActive_;
    Jouer(clips, son);
    if (!action)
        return true;
    // vivant_ is the only strong reference, so the weak pointer expires exactly when this object
    // is destroyed.
    std::weak_ptr<bool> vivant = vivant_;
    auto copie = action; // the action may replace itself or destroy the button
    copie();
    return !vivant.expired();
}

void LogiqueBoutonsClick::Jouer(const ClipsAppui& clips, bool son)
{
    if (!jouerSon || !son)
        return;
    const std::string& choisi = isActive_ ? clips.actif : clips.desactive;
    // An empty on or off clip falls back to the default one, and an empty default means silence.
    const std::string& clip = choisi.empty() ? clips.defaut : choisi;
    if (!clip.empty())
        jouerSon(clip);
}

Routine LogiqueBoutonsClick::Repetition()
{
    // Flips once per hold, not at each repeat, so all the repeats choose the same clip.
    isActive_ = !isActive_;
    while (continuePressTriggered_)
    {
        if (surAppuiContinue)
        {
            std::weak_ptr<bool> vivant = vivant_;
            auto copie = surAppuiContinue;
            copie();
            // Ends the routine without reading any member, since they went away with the button.
            if (vivant.expired())
                co_return;
        }
        Jouer(sonsContinue, sonBoutonContinue);
        // With the default times the action runs about 0.8, 1.1 and 1.4 s after the press. The
        // flag is tested again after each wait.
        co_await AttendreSecondes{tempsActionAppuieContinue};
    }
    repetition_ = 0;
}
