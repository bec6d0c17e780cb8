#pragma once
#include <string>

class QObject;

// One-button alert on the panel "CanvasMessageAlerte" of the main canvas "CanvasPrincipal".
// There is one panel: a new alert replaces the text of the one shown.
class MessageAlerte
{
public:
    // Finds "CanvasPrincipal" in the scene; without it, alerts are only logged.
    MessageAlerte();

    void MessageAlerteSimple(const std::string& titre, const std::string& texte);
    // Withdraws whatever alert is shown.
    void Desactiver();

private:
    QObject* parent_ = nullptr;
};
