// The plug-in background-task test screen over the simulated test plug-in.
#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "CoroutineSimulee.h"
#include "CoroutineTestScript.h"
#include "ReinitialisationPlateforme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace
{
// Runs the coroutine test screen alone in a bare QML engine, facing a plug-in that is either
// registered as a simulation or left out. A test that needs the plug-in registers it before
// Construire, then presses buttons by object name through Appuyer and reads the plug-in's
// counters, the label or the log. Text emitted by the plug-in reaches the label only once a frame
// has run.
class EcranCoroutine : public TestPlateforme
{
protected:
    void Construire()
    {
        moteur_ = std::make_unique<QQmlEngine>();
        moteur_->addImportPath(QStringLiteral(":/"));
        QQmlComponent c(moteur_.get());
        c.setData("import QtQuick\nimport Tarnis.Coque\nItem { width: 800; height: 600; EcranTestCoroutine {} }",
                  QUrl(QStringLiteral("qrc:/test/EcranCoroutine.qml")));
        racine_.reset(qobject_cast<QQuickItem*>(c.create()));
        ASSERT_NE(racine_, nullptr) << c.errorString().toStdString();
        ecran_ = qobject_cast<CoroutineTestScript*>(
            ArbreScene::Controle(racine_.get(), QStringLiteral("CoroutineTestScript")));
        ASSERT_NE(ecran_, nullptr);
    }
    // The item tree goes before the engine that created it, and both go before the base class
    // tears down. ecran_ points into that tree, so it must not be used after this.
    void TearDown() override
    {
        racine_.reset();
        moteur_.reset();
        TestPlateforme::TearDown();
    }
    QString Label() const { return ArbreScene::Controle(ecran_, QStringLiteral("text"))->property("text").toString(); }
    void Appuyer(const char* nom)
    {
        auto* b = ArbreScene::Bouton(ecran_, QString::fromLatin1(nom));
        b->PointeurBas();
        b->PointeurHaut();
    }

    std::unique_ptr<QQmlEngine> moteur_;
    std::unique_ptr<QQuickItem> racine_;
    CoroutineTestScript* ecran_ = nullptr;
};
} // namespace

TEST_F(EcranCoroutine, AvantInitRienNeBouge)
{
    auto plugin = CoroutineSimulee::Enregistrer();
    Construire();
    // btnInit was not pressed, so neither press may reach the plug-in: both counters stay at 0.
    Appuyer("btnStart");
    Appuyer("btnStop");
    EXPECT_EQ(plugin->Demarrages(), 0);
    EXPECT_EQ(plugin->Arrets(), 0);
    EXPECT_FALSE(plugin->Emettre("x"));
    EXPECT_EQ(Label(), QString());
}

TEST_F(EcranCoroutine, TroisDemarragesUnTexteUnChangement)
{
    auto plugin = CoroutineSimulee::Enregistrer();
    Construire();
    Appuyer("btnInit");
    for (int i = 0; i < 3; ++i)
        Appuyer("btnStart");
    EXPECT_EQ(plugin->Demarrages(), 3);
    // Attached after the three starts, so it counts only what the emitted text causes. A count of
    // 1 shows that starting three times does not deliver the text three times.
    QSignalSpy changements(ArbreScene::Controle(ecran_, QStringLiteral("text")), SIGNAL(textChanged(QString)));

    ASSERT_TRUE(plugin->Emettre("bonjour"));
    // Posted from the plug-in's thread: the label changes on the main thread's next turn.
    EXPECT_EQ(Label(), QString());
    Frames(1);
    EXPECT_EQ(Label(), QStringLiteral("OnJavaCallback : bonjour"));
    EXPECT_EQ(changements.count(), 1);
    Appuyer("btnStop");
    EXPECT_EQ(plugin->Arrets(), 1);
    EXPECT_FALSE(plugin->Emettre("encore"));
}

TEST_F(EcranCoroutine, UnInitQuiEchoueNeLaissePasDObjet)
{
    // No plug-in is registered here, so btnInit logs its failure and btnStart must stop before its
    // own call.
    Construire();
    Appuyer("btnInit");
    EXPECT_TRUE(Log::Contient("Init COROUTINE TEST + "));
    Appuyer("btnStart");
    EXPECT_FALSE(Log::Contient("startCoroutine"));
}
