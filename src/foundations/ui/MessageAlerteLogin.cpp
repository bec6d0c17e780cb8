/*
 * Opens the password panel and lets its two buttons report the outcome into a state block owned by
 * the dialog object. The buttons hold only a weak pointer to that block, so a press after the
 * dialog is gone still hides the panel and empties the input but records nothing. The owner learns
 * the result by polling, as no callback is made to it.
 */
#include "MessageAlerteLogin.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "Log.h"

#include <QPointer>
#include <QQuickItem>

#include <algorithm>

namespace
{
// TextInput.Password
constexpr int EchoMasque = 2;

void Effacer(std::string& s)
{
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

void ViderSaisie(QObject* saisie)
{
    if (saisie)
        saisie->setProperty("text", QString());
}
} // namespace

MessageAlerteLogin::Etat::~Etat() { Effacer(mdp); }

MessageAlerteLogin::MessageAlerteLogin(QObject* parent, const std::string& titre, const std::string& texte)
    : parent_(parent), titre_(titre), texte_(texte)
{
}

MessageAlerteLogin::~MessageAlerteLogin() = default;

void MessageAlerteLogin::EffacerMdp() { Effacer(etat_->mdp); }

// valide and annuler are not reset here, so an object that has already been answered would report
// its old outcome at once.
void MessageAlerteLogin::Active(bool capture)
{
    QObject* canvas = nullptr;
    for (QObject* c : ArbreScene::EnfantsNommes(parent_, QStringLiteral("CanvasMessageAlerteLogin")))
    {
        ArbreScene::Activer(c, true);
        // The last canvas returned is kept, and its first child is the panel. With no canvas at
        // all the pointer stays null.
        canvas = c;
    }
    QObject* panneau = ArbreScene::PremierEnfant(canvas);
    if (!panneau)
    {
        Log::Erreur("[MessageAlerteLogin] CanvasMessageAlerteLogin introuvable");
        return;
    }
    auto controle = [panneau](const char* nom) {
        QObject* o = ArbreScene::Controle(panneau, QString::fromLatin1(nom));
        if (!o)
            Log::Erreur(std::string("Child ") + nom + " not found.");
        return o;
    };
    QObject* titre = controle("TextTitre");
    QObject* texte = controle("TextAlerte");
    QPointer<QObject> saisie = controle("InputFieldMDP");
    // qobject_cast gives null for a null object or one of another type, and such a button is
    // simply left unwired.
    auto* oui = qobject_cast<BoutonsClick*>(controle("ButtonOui"));
    auto* non = qobject_cast<BoutonsClick*>(controle("ButtonNon"));

    ArbreScene::EcrireTexteRiche(titre, QString::fromStdString(titre_));
    ArbreScene::EcrireTexteRiche(texte, QString::fromStdString(texte_));
    if (saisie)
    {
        // Masked whatever the scene says.
        saisie->setProperty("echoMode", EchoMasque);
        // Text left from an earlier showing must not appear in this one.
        ViderSaisie(saisie);
    }

    // The actions set below replace those of an earlier dialog, so a press reports to the dialog
    // activated last.
    std::weak_ptr<Etat> etat = etat_;
    QPointer<QObject> c(canvas);
    if (oui)
        oui->FonctionAppuiCourt = [etat, c, saisie, capture] {
            if (auto e = etat.lock())
            {
                // The text has to be read before ViderSaisie empties the field. Without capture,
                // OK sets valide but leaves mdp as it was.
                if (capture && saisie)
                    e->mdp = saisie->property("text").toString().toStdString();
                e->valide = true;
            }
            ArbreScene::Activer(c, false);
            ViderSaisie(saisie);
        };
    if (non)
        non->FonctionAppuiCourt = [etat, c, saisie] {
            if (auto e = etat.lock())
                e->annuler = true;
            ArbreScene::Activer(c, false);
            // What was typed before cancelling does not stay in the panel.
            ViderSaisie(saisie);
        };
}
