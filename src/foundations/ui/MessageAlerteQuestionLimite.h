#pragma once
#include <memory>
#include <string>

class QObject;

// Left/right choice for the side of a boundary, on the panel "CanvasMessageAlerteQuestionLimite";
// the owner polls GaucheDroite() once per frame.
class MessageAlerteQuestionLimite
{
public:
    enum class ReponseAlerte { Aucune = 0, Gauche = 1, Droite = 2 };

    MessageAlerteQuestionLimite();
    MessageAlerteQuestionLimite(const MessageAlerteQuestionLimite&) = delete;
    MessageAlerteQuestionLimite& operator=(const MessageAlerteQuestionLimite&) = delete;

    void ActiveMessageAlerteQuestion(const std::string& titre, const std::string& texte);
    ReponseAlerte GaucheDroite() const { return *gaucheDroite_; }

private:
    QObject* parent_ = nullptr;
    std::shared_ptr<ReponseAlerte> gaucheDroite_ = std::make_shared<ReponseAlerte>(ReponseAlerte::Aucune);
};
