/*
 * Drives two side menus: a button press or a call from elsewhere shows the page at the same index
 * in a parallel list, then runs the step tied to that index. The constructor publishes the object
 * as the current instance and in the shell's shared call table, while button handlers are attached
 * a frame after the component completes. Steps that belong elsewhere go through optional links,
 * tested before use.
 */
#include "AnimationMenuLatScript.h"

#include "ArbreScene.h"
#include "AutoGuidage.h"
#include "BoutonsClick.h"
#include "CanvasParametres.h"
#include "CanvasSatellite.h"
#include "ChargerImage.h"
#include "LiensCoque.h"
#include "MenuDemarrage.h"

AnimationMenuLatScript::AnimationMenuLatScript(QQuickItem* parent) : QQuickItem(parent)
{
    // The latest menu built takes over both the instance pointer and the shared calls, whose
    // lambdas hold a bare this and must be cleared before it dies.
    instance_ = this;
    Coque::Appels().SetBtnImage = [this](const std::string& chemin, const std::string& text, int numBtn)
    { SetBtnImage(QString::fromStdString(chemin), QString::fromStdString(text), numBtn); };
    Coque::Appels().ActiveCanvas = [this](int index) { ActiveCanvas(index); };
}

AnimationMenuLatScript::~AnimationMenuLatScript()
{
    // The start-up routine may still be waiting for its frame and would otherwise resume on a
    // destroyed object.
    routines_.ArreterTout();
    // If a newer menu has registered since, clearing the table would cut off its calls.
    if (instance_ == this)
    {
        instance_ = nullptr;
        Coque::Appels().SetBtnImage = nullptr;
        Coque::Appels().ActiveCanvas = nullptr;
    }
}

void AnimationMenuLatScript::componentComplete()
{
    QQuickItem::componentComplete();
    routines_.Demarrer(Demarrage());
}

Routine AnimationMenuLatScript::Demarrage()
{
    co_await AttendreFrame{};
    // The index is captured by value, so each button keeps its own. An entry that is not a
    // BoutonsClick gets no handler but still occupies its index.
    for (int i = 0; i < btnAffCanvas_.size(); ++i)
        if (auto* b = qobject_cast<BoutonsClick*>(btnAffCanvas_[i]))
            b->FonctionAppuiCourt = [this, i] { ActiveCanvas(i); };
    for (int i = 0; i < btnAffCanvasGauche_.size(); ++i)
        if (auto* b = qobject_cast<BoutonsClick*>(btnAffCanvasGauche_[i]))
            b->FonctionAppuiCourt = [this, i] { ActiveCanvasGauche(i); };
    // The shortcuts reuse menu entries by fixed position, so reordering the scene's lists changes
    // what they open.
    if (auto* b = qobject_cast<BoutonsClick*>(btnRaccourcieLigne_.data()))
        b->FonctionAppuiCourt = [this] { ActiveCanvas(3); };
    if (auto* b = qobject_cast<BoutonsClick*>(btnRaccourcieTache_.data()))
        b->FonctionAppuiCourt = [this] { ActiveCanvasGauche(1); };
}

void AnimationMenuLatScript::ActiveCanvas(int index)
{
    // Buttons and pages come from separate lists that may differ in length: with 5 buttons and 4
    // pages, index 4 does nothing.
    if (index < 0 || index >= btnAffCanvas_.size() || index >= canvas_.size())
        return;
    QObject* page = canvas_[index];
    ArbreScene::Activer(page, true);
    const LiensCoque& liens = Coque::Liens();
    switch (index)
    {
    case 0:
        // Without a recorded tab name the page is shown as it stands.
        if (const auto& onglet = CanvasSatellite::NomEnfant())
            CanvasSatellite::ActiveMenuOnglet(*onglet);
        break;
    case 1:
        if (liens.menuDroit1)
            liens.menuDroit1();
        break;
    case 2:
        if (liens.menuDroit2)
            liens.menuDroit2();
        break;
    case 3:
        if (liens.menuDroit3)
            liens.menuDroit3();
        break;
    case 4:
        // A page of another type is still shown, only without the tab choice and the return
        // setting.
        if (auto* parametres = qobject_cast<CanvasParametres*>(page))
        {
            parametres->ActiveMenuOnglet(QStringLiteral("CanvasQuitter"));
            parametres->setRetourMenuPrincipal(false);
        }
        break;
    default:
        break;
    }
}

void AnimationMenuLatScript::ActiveCanvasGauche(int index)
{
    if (index < 0 || index >= btnAffCanvasGauche_.size() || index >= canvasLatGauche_.size())
        return;
    QObject* page = canvasLatGauche_[index];
    ArbreScene::Activer(page, true);
    const LiensCoque& liens = Coque::Liens();
    switch (index)
    {
    case 0:
        // The cast guards this call alone: the steering flag below is cleared even when the page
        // is not a MenuDemarrage.
        if (auto* menu = qobject_cast<MenuDemarrage*>(page))
            menu->OnClickActiveCanvas();
        // Opening the start menu disengages automatic steering.
        AutoGuidage::Autoguidage = false;
        break;
    case 1:
        if (liens.menuGauche1)
            liens.menuGauche1();
        break;
    case 2:
        if (liens.menuGauche2)
            liens.menuGauche2();
        break;
    case 3:
        if (liens.menuGauche3)
            liens.menuGauche3();
        break;
    default:
        break;
    }
}

void AnimationMenuLatScript::SetBtnImage(const QString& chemin, const QString& text, int numBtn)
{
    // Only the button list is checked, since no page is touched here.
    if (numBtn < 0 || numBtn >= btnAffCanvas_.size())
        return;
    QObject* bouton = btnAffCanvas_[numBtn];
    if (QObject* image = ArbreScene::Controle(bouton, QStringLiteral("Image")))
        ChargerImage(image).LoadAndDisplayImage(chemin);
    ArbreScene::EcrireTexte(ArbreScene::Controle(bouton, QStringLiteral("Text")), text);
}
