#pragma once
#include "Abonnes.h"
#include <functional>
#include <memory>
#include <string>

class Champ;
class LogiqueCanvasChamps;

// The add-or-edit dialog of a field: the name (with a default made of the date and time),
// the origin of a new field, the save and the activation.
class LogiqueCanvasAjChamp
{
public:
    static constexpr const char* TexteNomInvalide = "Le nom du nouveau champ n'est pas valide.";

    explicit LogiqueCanvasAjChamp(LogiqueCanvasChamps& page) : page_(page) {}

    // New mode: an empty record and the default name. Edit mode: the record's name.
    // The start menu hands its own empty record; none makes one.
    void OuvrirNouveau(std::shared_ptr<Champ> champ = nullptr);
    void OuvrirEdition(const std::shared_ptr<Champ>& champ);

    void OnClickDate();
    void OnClickHeure();
    // True when the field was saved and activated.
    bool Valider();
    void Retour(bool valide);

    const std::string& InputNom() const { return inputNom_; }
    void InputNom(std::string nom);
    bool Modifier() const { return modifier_; }
    const std::shared_ptr<Champ>& ChampEdite() const { return champs_; }
    bool Visible() const { return visible_; }

    // The name of the edited field before the edit; kept between uses.
    static inline std::string ancienNom;

    Abonnes changement;

private:
    void Notifier();
    LogiqueCanvasChamps& page_;
    std::shared_ptr<Champ> champs_;
    bool modifier_ = false;
    bool visible_ = false;
    std::string inputNom_;
};
