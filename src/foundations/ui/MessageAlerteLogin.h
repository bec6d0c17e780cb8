#pragma once
#include <memory>
#include <string>

class QObject;

// Password entry on the panel "CanvasMessageAlerteLogin" of the given parent. The entry is
// masked, its text is never logged and the input is emptied whenever the panel closes. The owner
// polls Valide() and AnnulerC(); a new dialog object serves each entry.
class MessageAlerteLogin
{
public:
    MessageAlerteLogin(QObject* parent, const std::string& titre, const std::string& texte);
    ~MessageAlerteLogin();
    MessageAlerteLogin(const MessageAlerteLogin&) = delete;
    MessageAlerteLogin& operator=(const MessageAlerteLogin&) = delete;

    // capture: OK keeps the typed text in MdpSaisie (the WiFi page's use).
    void Active(bool capture);

    bool Valide() const { return etat_->valide; }
    // No credentials are expected: these stay false.
    bool ValideId() const { return false; }
    bool ValideMdp() const { return false; }
    bool AnnulerC() const { return etat_->annuler; }
    const std::string& MdpSaisie() const { return etat_->mdp; }
    // The owner wipes the password once it has used it.
    void EffacerMdp();

    struct Etat
    {
        bool valide = false;
        bool annuler = false;
        std::string mdp;
        ~Etat();
    };

private:
    QObject* parent_ = nullptr;
    std::string titre_, texte_;
    std::shared_ptr<Etat> etat_ = std::make_shared<Etat>();
};
