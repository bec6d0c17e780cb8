/*
 * Links three buttons to a CoroutineTest object and shows the text it sends back. The first
 * successful check in OnClickStart subscribes to its callback; each text then passes from the
 * plug-in's thread to the main thread before it reaches the label. Starting and stopping do
 * nothing until the object reports that it is initialised.
 */
#include "CoroutineTestScript.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "FilPrincipal.h"
#include "Log.h"

#include <exception>

CoroutineTestScript::CoroutineTestScript(QQuickItem* parent) : QQuickItem(parent) {}

CoroutineTestScript::~CoroutineTestScript()
{
    *vivant_ = false;
    // Comes after the flag is lowered, so texts still queued at this point are dropped when their
    // turn comes.
    test_.reset();
}

void CoroutineTestScript::componentComplete()
{
    QQuickItem::componentComplete();
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnInit")))
        b->FonctionAppuiCourt = [this] { OnClickInit(); };
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnStart")))
        b->FonctionAppuiCourt = [this] { OnClickStart(); };
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnStop")))
        b->FonctionAppuiCourt = [this] { OnClickStop(); };
    // The handlers wired above use test_ unchecked, so it has to exist before the event loop can
    // deliver a press.
    test_ = std::make_unique<CoroutineTest>();
}

void CoroutineTestScript::OnClickInit()
{
    test_->Init();
}

void CoroutineTestScript::OnClickStart()
{
    if (!test_->Initialise())
        return;
    // Once for the life of the screen; before the task starts, so its first text finds it.
    if (!abonne_)
    {
        abonne_ = true;
        // The callback holds its own share of the flag, which therefore stays readable after the
        // screen is destroyed.
        auto vivant = vivant_;
        test_->GotJavaCallback = [this, vivant](const std::string& texte)
        {
            // The plug-in's thread: the label changes on the main thread.
            FilPrincipal::Poster(
                [this, vivant, texte]
                {
                    // Tested when the posted call runs, not when it is queued, as the screen may
                    // go in between.
                    if (*vivant)
                        TexteRecu(texte);
                });
        };
    }
    try
    {
        test_->StartCoroutine();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CoroutineTest] startCoroutine : ") + e.what());
    }
}

void CoroutineTestScript::OnClickStop()
{
    if (!test_->Initialise())
        return;
    try
    {
        test_->StopCoroutine();
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[CoroutineTest] stopCoroutine : ") + e.what());
    }
}

void CoroutineTestScript::TexteRecu(const std::string& texte)
{
    ArbreScene::EcrireTexte(ArbreScene::Controle(this, QStringLiteral("text")),
                            QStringLiteral("OnJavaCallback : ") + QString::fromStdString(texte));
}
