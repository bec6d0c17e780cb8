#pragma once
#include "Routine.h"

#include <functional>
#include <memory>
#include <string>

// Press logic of the house button, on the game clock: a short press on release, a long press
// once the hold reaches tempsAppuieLong, a continuous press repeating every
// tempsActionAppuieContinue from tempsAppuieContinue on, while the pointer stays down.
class LogiqueBoutonsClick
{
public:
    enum class PrioriteAppui { Aucun = 0, Long = 1, Continue = 2 };

    // Clips of one kind of press: default, when the button turns on, when it turns off.
    struct ClipsAppui
    {
        std::string defaut, actif, desactive;
    };

    static constexpr const char* SonCourtDefaut = "Sons/Boutons/ShortPressDefault";
    static constexpr const char* SonLongDefaut = "Sons/Boutons/LongPressDefault";

    LogiqueBoutonsClick();
    ~LogiqueBoutonsClick();
    LogiqueBoutonsClick(const LogiqueBoutonsClick&) = delete;
    LogiqueBoutonsClick& operator=(const LogiqueBoutonsClick&) = delete;

    bool boutonCourt = true;
    bool boutonLong = false;
    bool boutonContinue = false;
    PrioriteAppui prioriteAppui = PrioriteAppui::Aucun;
    double tempsAppuieLong = 0.8;           // s
    double tempsAppuieContinue = 0.8;       // s
    double tempsActionAppuieContinue = 0.3; // s
    bool sonBoutonCourt = true;
    bool sonBoutonLong = true;
    bool sonBoutonContinue = true;
    ClipsAppui sonsCourt{SonCourtDefaut, {}, {}};
    ClipsAppui sonsLong{SonLongDefaut, {}, {}};
    ClipsAppui sonsContinue{SonCourtDefaut, {}, {}};

    // Actions of each kind of press; an action may destroy the button.
    std::function<void()> surAppuiCourt, surAppuiLong, surAppuiContinue;
    // The audio source: plays one clip by name. Empty means no audio source.
    std::function<void(const std::string& clip)> jouerSon;

    void PointeurBas();
    void PointeurHaut();
    void PointeurSorti();

    bool EstAppuye() const { return pointeurBas_; }
    bool EstActif() const { return isActive_; }
    bool AppuiLongDeclenche() const { return longPressTriggered_; }
    bool AppuiContinueDeclenche() const { return continuePressTriggered_; }

private:
    void Frame();
    void Reinitialiser();
    // Short or long press; false when the action destroyed this button.
    bool AppuiSimple(const ClipsAppui& clips, bool son, const std::function<void()>& action);
    void Jouer(const ClipsAppui& clips, bool son);
    Routine Repetition();

    bool pointeurBas_ = false;
    bool appuiCommence_ = false;   // a press began on the button and is not yet released
    bool maintienDeclenche_ = false; // this press already fired its long or continuous action
    double debutLong_ = 0.0;
    double debutContinue_ = 0.0;
    bool longPressTriggered_ = false;
    bool continuePressTriggered_ = false;
    bool isActive_ = false;
    int rappelFrame_ = 0;
    GestionnaireRoutines::Id repetition_ = 0;
    GestionnaireRoutines routines_;
    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
};
