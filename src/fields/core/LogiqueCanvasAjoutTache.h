#pragma once
#include "Abonnes.h"
#include <functional>
#include <memory>
#include <string>

class Champ;
class Tache;
class LogiqueCanvasGestionTaches;

// The add-or-rename dialog of a task.
class LogiqueCanvasAjoutTache
{
public:
    explicit LogiqueCanvasAjoutTache(LogiqueCanvasGestionTaches& page) : page_(page) {}

    // Shown in the new mode (the typed text kept from the last time) or to rename `tache`.
    void Ouvrir(bool modifier, const std::shared_ptr<Tache>& tache);
    // True when the task was made or renamed (the dialog then hides).
    bool OnValider();
    void OnCLickRetour();

    const std::string& InputFieldNom() const { return inputFieldNom_; }
    void InputFieldNom(std::string nom) { inputFieldNom_ = std::move(nom); }
    bool Modifier() const { return modifier_; }
    bool Visible() const { return visible_; }
    const std::string& AncienNom() const { return ancienNom_; }

    Abonnes changement;

private:
    void Notifier();
    LogiqueCanvasGestionTaches& page_;
    std::shared_ptr<Champ> champActif_;
    std::shared_ptr<Tache> tacheSelect_;
    bool modifier_ = false;
    bool visible_ = false;
    std::string inputFieldNom_;
    std::string ancienNom_;
};
