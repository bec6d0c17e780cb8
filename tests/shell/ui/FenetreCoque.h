/*
 * Gives the shell's tests a real QML window whose controls are found by objectName and pressed
 * from C++. SetUp clears the static state of the shell and its pages but builds nothing, so a test
 * can prepare saves or settings before it calls Construire. Item, Objet, Texte and Appuyer need
 * that window to exist. TearDown destroys the window, then clears the static state again for the
 * next test.
 */
#pragma once
// A window holding the shell as the terminal places it (side menus, start menu, menu pages'
// container with the settings host, the page slots and the dialogs), with a stand-in ground
// material and three stand-in textures; frames are stepped by hand.
#include "ArbreScene.h"
#include "AutoGuidage.h"
#include "BoutonsClick.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasOutils.h"
#include "CanvasQuitter.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "DemarrageVehicules.h"
#include "Info.h"
#include "LiensCoque.h"
#include "TestSauvegardes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

class FenetreCoque : public TestSauvegardes
{
protected:
    // The objectName values are the keys used by the lookups below, so renaming one breaks the
    // tests that ask for it. In the menus' lists s1 and g2 appear twice: two positions lead to the
    // same page, and the lists must keep their length and order.
    static constexpr const char* Qml = R"(
import QtQuick
import QtQuick.Window
import Tarnis.Fondations
import Tarnis.Coque

Window {
    width: 1280; height: 800; visible: true
    property QtObject materiel: QtObject { objectName: "materiel"; property var baseColorMap: null; property color baseColor: "gray" }
    property QtObject t0: QtObject { objectName: "texture0" }
    property QtObject t1: QtObject { objectName: "texture1" }
    property QtObject t2: QtObject { objectName: "texture2" }
    Item {
        objectName: "CanvasPrincipal"
        anchors.fill: parent
        ObjetScene {}
        Text { id: fpsPrincipal; objectName: "textFpsPrincipal" }
        MenusLateraux {
            canvas: [s0, s1, s1, s3, canvasParam]
            canvasLatGauche: [menu, g1, g2, g2]
        }
        Item { id: s0; objectName: "CanvasSatellite"; anchors.fill: parent; visible: false }
        Item { id: s1; objectName: "CanvasVehiculesEtOutils"; anchors.fill: parent; visible: false }
        Item { id: s3; objectName: "CanvasLignesABetChamps"; anchors.fill: parent; visible: false }
        Item { id: g1; objectName: "CanvasLimitesEtTaches"; anchors.fill: parent; visible: false }
        Item { id: g2; objectName: "CanvasSauvegardesSuppression"; anchors.fill: parent; visible: false }
        EcranDemarrage { id: menu; transformCanvasMenus: menus }
        Item {
            id: menus
            objectName: "CanvasMenus"
            anchors.fill: parent
            Item { objectName: "CanvasGestionChamps"; anchors.fill: parent; visible: false }
            PageParametres {
                id: canvasParam
                transformMenuPrincipal: menu
                textFpsPrincipal: fpsPrincipal
                materielSol: materiel
                texturesSol: [t0, t1, t2]
            }
        }
        SelecteurCouleur { material: materiel }
        CanvasMessageAlerte {}
        CanvasMessageAlerteQuestion {}
    }
}
)";

    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Reinitialiser();
    }
    // The window goes before the static state is cleared, so no live item sees that state change
    // under it.
    void TearDown() override
    {
        Detruire();
        Reinitialiser();
        TestSauvegardes::TearDown();
    }

    // These values are static and outlive a window, so a test would otherwise start with the
    // pages, guidance or frame rate left by the one before.
    static void Reinitialiser()
    {
        Coque::Reinitialiser();
        CanvasChamps::Reinitialiser();
        CanvasGestionTaches::Reinitialiser();
        CanvasVehicule::Reinitialiser();
        CanvasOutils::Reinitialiser();
        CanvasSatellite::Reinitialiser();
        DemarrageVehicules::Reinitialiser();
        AutoGuidage::Autoguidage = false;
        CanvasQuitter::quitter = nullptr;
        Info::Fps(0);
    }

    // Builds the window; the first frame is left to the test.
    void Construire()
    {
        moteur_ = std::make_unique<QQmlEngine>();
        // Lets the engine find the Tarnis modules among the resources built into the program.
        moteur_->addImportPath(QStringLiteral(":/"));
        QQmlComponent composant(moteur_.get());
        // The QML is compiled from memory; the address only serves to resolve relative paths and
        // to name the source in error messages.
        composant.setData(Qml, QUrl(QStringLiteral("qrc:/test/FenetreCoque.qml")));
        fenetre_.reset(qobject_cast<QQuickWindow*>(composant.create()));
        // Null when the QML fails or its root is no window, and the engine's errors are then
        // printed. The assertion leaves only this method, so a test that must stop as well has to
        // check for a fatal failure itself.
        ASSERT_NE(fenetre_, nullptr) << composant.errorString().toStdString();
    }
    void Detruire()
    {
        // The items belong to the engine's context, so the window must go first. Calling this with
        // no window built does nothing.
        fenetre_.reset();
        moteur_.reset();
    }

    // Giving sous limits the search to that subtree, for names found in several places. The result
    // is null when nothing matches or the match is not a visual item.
    QQuickItem* Item(const char* nom, QQuickItem* sous = nullptr) const
    {
        return qobject_cast<QQuickItem*>(
            ArbreScene::Controle(sous ? sous : fenetre_->contentItem(), QString::fromUtf8(nom)));
    }
    // Finds objects that are not visual items, such as materiel or texture0, which Item cannot
    // return.
    QObject* Objet(const char* nom) const { return fenetre_->findChild<QObject*>(QString::fromUtf8(nom)); }
    QString Texte(const char* nom, QQuickItem* sous = nullptr) const
    {
        auto* i = Item(nom, sous);
        // The marker keeps a missing control apart from one whose text is empty.
        return i ? i->property("text").toString() : QStringLiteral("<absent>");
    }
    // A short press as the pointer gives it.
    void Appuyer(const char* nom, QQuickItem* sous = nullptr)
    {
        auto* b = qobject_cast<BoutonsClick*>(Item(nom, sous));
        ASSERT_NE(b, nullptr) << nom;
        // No frame runs between the two calls, so no stepped time passes while the button is down.
        b->PointeurBas();
        b->PointeurHaut();
    }

    // Members are destroyed in reverse order, so this order also removes the window before its
    // engine.
    std::unique_ptr<QQmlEngine> moteur_;
    std::unique_ptr<QQuickWindow> fenetre_;
};
