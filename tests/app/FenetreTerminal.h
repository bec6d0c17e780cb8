#pragma once
#include "Application.h"
#include "ArbreScene.h"
#include "BoucleFrame.h"
#include "BoutonsClick.h"
#include "Horloge.h"
#include "Localisation.h"
#include "Terminal.h"
#include "TestSauvegardes.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

// The terminal's real window, built as main() builds it, driven as a finger drives it: controls
// found by name, pressed at their centre, sliders dragged, and waits on what the window shows
// (never on wall time: the machine may be busy).
class FenetreTerminal : public TestSauvegardes
{
protected:
    static constexpr int Attente = 20000; // ms

    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Horloge::PiloterALaMain(false);
        Application::Identite();
        Application::FormatSurface();
    }
    void TearDown() override
    {
        BoucleFrame::Arreter();
        moteur_.reset();
        terminal_.reset();
        RemettreEtats();
        unsetenv("TARNIS_PLUGINS_SIMULES");
        TestSauvegardes::TearDown();
    }
    // The class-level state the test's pages leave behind, once the window is gone.
    virtual void RemettreEtats() {}

    void Ouvrir()
    {
        terminal_ = std::make_unique<Terminal>();
        moteur_ = std::make_unique<QQmlApplicationEngine>();
        fenetre_ = Application::ConstruireFenetre(*moteur_, *terminal_);
        ASSERT_NE(fenetre_, nullptr);
        BoucleFrame::Demarrer();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_));
    }

    QQuickItem* Item(const char* nom, QQuickItem* sous = nullptr)
    {
        auto* item = qobject_cast<QQuickItem*>(
            ArbreScene::Controle(sous ? sous : fenetre_->contentItem(), QString::fromLatin1(nom)));
        EXPECT_NE(item, nullptr) << nom;
        return item;
    }

    // A press and release at the item's centre, as a finger would.
    void Cliquer(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->isVisible() && item->isEnabled(); }, Attente))
            << item->objectName().toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(fenetre_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // A house button once its page has given it its action (pages bind theirs in a first frame).
    QQuickItem* Branche(QQuickItem* item)
    {
        auto* bouton = qobject_cast<BoutonsClick*>(item);
        EXPECT_NE(bouton, nullptr);
        EXPECT_TRUE(bouton && QTest::qWaitFor([&] { return bool(bouton->FonctionAppuiCourt); }, Attente));
        return item;
    }

    // The point of a slider at that value, and a press dragged along it.
    QPoint PointCurseur(QQuickItem* curseur, double valeur) const
    {
        const double de = curseur->property("from").toDouble(), a = curseur->property("to").toDouble();
        const double x = curseur->property("leftPadding").toDouble() +
                         (valeur - de) / (a - de) * curseur->property("availableWidth").toDouble();
        return curseur->mapToScene(QPointF(x, curseur->height() / 2)).toPoint();
    }
    void Glisser(QQuickItem* curseur, double de, double a, int pas = 4)
    {
        QTest::mousePress(fenetre_, Qt::LeftButton, {}, PointCurseur(curseur, de));
        for (int i = 1; i <= pas; ++i)
            QTest::mouseMove(fenetre_, PointCurseur(curseur, de + (a - de) * i / pas));
        QTest::mouseRelease(fenetre_, Qt::LeftButton, {}, PointCurseur(curseur, a));
    }

    bool AttendreVisible(QQuickItem* item, bool visible = true)
    {
        return item && QTest::qWaitFor([&] { return item->isVisible() == visible; }, Attente);
    }
    bool AttendreTexte(QQuickItem* item, const QString& texte)
    {
        return item && QTest::qWaitFor([&] { return item->property("text").toString() == texte; }, Attente);
    }
    // Frames the loop has run, not wall time: a loaded machine draws fewer of them per second.
    static bool AttendreFrames(std::uint64_t n)
    {
        const std::uint64_t fin = Horloge::NombreFrames() + n;
        return QTest::qWaitFor([&] { return Horloge::NombreFrames() >= fin; }, Attente);
    }
    // Metres the tractor has driven from where it stands now.
    static bool AttendreMetres(double metres)
    {
        const Vector3d depart = Localisation::PositionLocale();
        return QTest::qWaitFor(
            [&]
            {
                const Vector3d p = Localisation::PositionLocale();
                return std::hypot(p.x - depart.x, p.z - depart.z) >= metres;
            },
            Attente);
    }

    std::unique_ptr<Terminal> terminal_;
    std::unique_ptr<QQmlApplicationEngine> moteur_;
    QQuickWindow* fenetre_ = nullptr;
};
