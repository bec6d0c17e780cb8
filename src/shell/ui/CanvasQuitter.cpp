/*
 * Runs the settings home page. After a one-frame wait, a start-up routine wires the quit button
 * and fills or hides the storage texts, while a per-frame callback measures and writes the frame
 * rate. A press on the button starts a second routine that asks for confirmation and then quits.
 * The callback and the routines use this object, so the destructor stops both before the members
 * go.
 */
#include "CanvasQuitter.h"

#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "BoutonsClick.h"
#include "Horloge.h"
#include "Info.h"
#include "MessageAlerteQuestion.h"
#include "Scene.h"
#include "UtilitaireAndroid.h"

#include <QCoreApplication>

CanvasQuitter::CanvasQuitter(QQuickItem* parent) : QQuickItem(parent) {}

CanvasQuitter::~CanvasQuitter()
{
    routines_.ArreterTout();
    if (parFrame_)
        BoucleFrame::Retirer(parFrame_);
}

void CanvasQuitter::componentComplete()
{
    QQuickItem::componentComplete();
    parFrame_ = BoucleFrame::AjouterParFrame([this] { ParFrame(); });
    routines_.Demarrer(Demarrage());
}

Routine CanvasQuitter::Demarrage()
{
    co_await AttendreFrame{};
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnQuitter")))
        b->FonctionAppuiCourt = [this] { OnClickQuitter(); };

    utilitaires_ = UtilitaireManager::Utilitaires();
    if (!utilitaires_->ModeRoot())
    {
        ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("textStockage")), false);
        ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("transformStockage")), false);
        for (QObject* b : boutonsServices_)
            ArbreScene::Activer(b, false);
    }
    else
        ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("textStockage")),
                                QString::fromStdString(utilitaires_->GetSockage()));

    ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("txtVersion")),
                            QCoreApplication::applicationVersion() + QLatin1Char(' ') + QLatin1String(Plateforme));
}

void CanvasQuitter::ParFrame()
{
    compteur_.Frame(Horloge::DeltaTemps());
    const double fps = compteur_.Affiche();
    Info::Fps(fps);
    // The cast drops the fraction, so a value of 59.9 is shown as "59".
    const QString texte = QString::number(static_cast<long long>(fps));
    // Looked up once: this runs every frame.
    if (!txtFps_)
        txtFps_ = ArbreScene::Controle(this, QStringLiteral("txtFps"));
    ArbreScene::EcrireTexte(txtFps_, texte);
    ArbreScene::EcrireTexte(textFpsPrincipal_, QStringLiteral("FPS : ") + texte);
}

void CanvasQuitter::OnClickQuitter()
{
    // A second press while the question is open must not start another routine: it would replace
    // question_ under the one still waiting on it.
    if (questionEnCours_)
        return;
    routines_.Demarrer(Question());
}

Routine CanvasQuitter::Question()
{
    questionEnCours_ = true;
    QObject* parent = parentDialogue_ ? parentDialogue_.data() : Scene::Trouver("CanvasPrincipal");
    question_ = std::make_unique<MessageAlerteQuestion>(parent, "Quitter ?", "Voulez-vous vraiment quitter ?");
    // OuiNon stays at 0 until there is an answer. Then 1 means quit, and another value ends the
    // routine with the page still running.
    co_await AttendreQue{[this] { return question_->OuiNon() != 0; }};
    questionEnCours_ = false;
    if (question_->OuiNon() != 1)
        co_return;
    // The page's own timed work stops (this routine ends here), then the application quits.
    if (parFrame_)
        BoucleFrame::Retirer(parFrame_);
    // Zero tells the destructor that the callback is already removed, since the object outlives
    // this call.
    parFrame_ = 0;
    if (quitter)
        quitter();
    else
        QCoreApplication::exit(0);
}
