/*
 * Loads the real dialog panels without a window and plays the user with pointer calls and frames.
 * A dialog object fills a panel with its texts and shows it; a button press hides the panel and,
 * for questions and logins, leaves an answer that the caller reads back from the object. Several
 * objects can share one panel, and the last one shown receives the press. The alert and question
 * classes find their panel through the global Scene, so the root must be registered there before
 * they are built.
 */
#include "BoutonsClick.h"
#include "MessageAlerte.h"
#include "MessageAlerteLogin.h"
#include "MessageAlerteQuestion.h"
#include "MessageAlerteQuestionLimite.h"
#include "ReinitialisationPlateforme.h"
#include "SceneQml.h"

#include <QtQml/qqmlextensionplugin.h>

// A static QML plugin is linked in only if something refers to it; without this the import in the
// test scene would fail. The macro declares symbols, so it stays outside the namespace.
Q_IMPORT_QML_PLUGIN(Tarnis_FondationsPlugin)

namespace
{
class Dialogues : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        scene_ = std::make_unique<SceneQml>(QStringLiteral(R"(
            import QtQuick
            import Tarnis.Fondations
            Item {
                objectName: "CanvasPrincipal"
                width: 1280; height: 800
                ObjetScene {}
                CanvasMessageAlerte {}
                CanvasMessageAlerteQuestion {}
                CanvasMessageAlerteQuestionLimite {}
                CanvasMessageAlerteLogin {}
            })"));
        ASSERT_TRUE(scene_->Racine()) << scene_->Erreurs().toStdString();
        // The dialogs look this name up themselves, so nothing below can work if the registry
        // holds another item.
        ASSERT_EQ(Scene::Trouver("CanvasPrincipal"), scene_->Racine());
    }
    void TearDown() override
    {
        // The items go before the base class tears down the platform.
        scene_.reset();
        TestPlateforme::TearDown();
    }

    QQuickItem* Canvas(const char* nom) { return scene_->Trouver<QQuickItem>(QString::fromLatin1(nom)); }
    QString Texte(const char* canvas, const char* label)
    {
        return Canvas(canvas)->findChild<QObject*>(QString::fromLatin1(label))->property("text").toString();
    }
    void Taper(const char* canvas, const char* bouton)
    {
        auto* b = Canvas(canvas)->findChild<BoutonsClick*>(QString::fromLatin1(bouton));
        // On failure this leaves only the helper; the calling test carries on.
        ASSERT_TRUE(b) << bouton;
        b->PointeurBas();
        Frames(3);
        // The action fires here, on release, not on the press.
        b->PointeurHaut();
    }

    std::unique_ptr<SceneQml> scene_;
};

TEST_F(Dialogues, DeuxAlertesDeSuiteUnSeulOkLesFerme)
{
    // The temporary is gone at the end of the statement, yet the panel stays open and its OK
    // button still works.
    MessageAlerte().MessageAlerteSimple("Attention !", "premier");
    // Replaces the first alert instead of queueing behind it, which is why one OK is enough.
    MessageAlerte().MessageAlerteSimple("Échec !", "Ligne 1\r\nLigne 2");
    EXPECT_TRUE(Canvas("CanvasMessageAlerte")->isVisible());
    EXPECT_EQ(Texte("CanvasMessageAlerte", "TextTitre"), QStringLiteral("Échec !"));
    // The CR LF pair gives one line break tag, not two.
    EXPECT_EQ(Texte("CanvasMessageAlerte", "TextAlerte"), QStringLiteral("Ligne 1<br>Ligne 2"));
    Taper("CanvasMessageAlerte", "BtnOK");
    EXPECT_FALSE(Canvas("CanvasMessageAlerte")->isVisible());

    MessageAlerte a;
    a.MessageAlerteSimple("Attention !", "x");
    a.Desactiver();
    EXPECT_FALSE(Canvas("CanvasMessageAlerte")->isVisible());
}

TEST_F(Dialogues, SansCanvasPrincipalOnJournaliseSeulement)
{
    // Empties the registry but keeps the QML items, so the test can still check that the panel
    // stayed hidden.
    Scene::Reinitialiser();
    MessageAlerte a;
    // Logged by the constructor, before any message is asked for.
    EXPECT_TRUE(Log::Contient("CanvasPrincipal"));
    a.MessageAlerteSimple("Attention !", "rien");
    EXPECT_FALSE(Canvas("CanvasMessageAlerte")->isVisible());
    MessageAlerteQuestion q;
    q.ActiveMessageAlerteQuestion("t", "x");
    EXPECT_EQ(q.OuiNon(), 0);
}

TEST_F(Dialogues, QuestionOuiPuisActiveRedevientEnAttente)
{
    MessageAlerteQuestion q;
    q.ActiveMessageAlerteQuestion("Supprimer ?", "Le champ sera supprimé.");
    // 0 means waiting, 1 yes and -1 no.
    EXPECT_EQ(q.OuiNon(), 0);
    EXPECT_EQ(Texte("CanvasMessageAlerteQuestion", "TextTitre"), QStringLiteral("Supprimer ?"));
    Taper("CanvasMessageAlerteQuestion", "ButtonOui");
    EXPECT_EQ(q.OuiNon(), 1);
    EXPECT_FALSE(Canvas("CanvasMessageAlerteQuestion")->isVisible());
    // Shows the same question again and clears the answer; otherwise the old 1 would pass for the
    // new reply.
    q.Active();
    EXPECT_EQ(q.OuiNon(), 0);
    EXPECT_TRUE(Canvas("CanvasMessageAlerteQuestion")->isVisible());
    Taper("CanvasMessageAlerteQuestion", "ButtonNon");
    EXPECT_EQ(q.OuiNon(), -1);
}

TEST_F(Dialogues, UnAppuiNeRepondQuALaQuestionAffichee)
{
    MessageAlerteQuestion premiere, seconde;
    premiere.ActiveMessageAlerteQuestion("Première", "a");
    seconde.ActiveMessageAlerteQuestion("Seconde", "b");
    // Both objects use the same panel. Only the one shown last may take the answer, so premiere
    // stays at 0.
    Taper("CanvasMessageAlerteQuestion", "ButtonNon");
    EXPECT_EQ(seconde.OuiNon(), -1);
    EXPECT_EQ(premiere.OuiNon(), 0);

    // Shown again, the first question takes the panel back with its own texts.
    premiere.Active();
    EXPECT_EQ(Texte("CanvasMessageAlerteQuestion", "TextTitre"), QStringLiteral("Première"));
    Taper("CanvasMessageAlerteQuestion", "ButtonOui");
    EXPECT_EQ(premiere.OuiNon(), 1);
    // An answer already given survives another question's use of the panel.
    EXPECT_EQ(seconde.OuiNon(), -1);
}

TEST_F(Dialogues, UneQuestionDetruiteAvantLaReponseNeGenePas)
{
    {
        MessageAlerteQuestion q;
        q.ActiveMessageAlerteQuestion("t", "x");
    }
    // The buttons were bound to a question that no longer exists: the press must still close the
    // panel without reaching the dead object.
    Taper("CanvasMessageAlerteQuestion", "ButtonOui");
    EXPECT_FALSE(Canvas("CanvasMessageAlerteQuestion")->isVisible());
}

TEST_F(Dialogues, ChoixGaucheDroite)
{
    MessageAlerteQuestionLimite q;
    q.ActiveMessageAlerteQuestion("Côté de la limite", "?");
    EXPECT_EQ(q.GaucheDroite(), MessageAlerteQuestionLimite::ReponseAlerte::Aucune);
    // With the press button's defaults, even a long hold counts as a short press on release.
    auto* droite = Canvas("CanvasMessageAlerteQuestionLimite")->findChild<BoutonsClick*>(QStringLiteral("LimiteDroite"));
    droite->PointeurBas();
    // Two seconds of holding give no answer as long as the finger is down.
    Frames(240);
    EXPECT_EQ(q.GaucheDroite(), MessageAlerteQuestionLimite::ReponseAlerte::Aucune);
    droite->PointeurHaut();
    EXPECT_EQ(q.GaucheDroite(), MessageAlerteQuestionLimite::ReponseAlerte::Droite);
    EXPECT_FALSE(Canvas("CanvasMessageAlerteQuestionLimite")->isVisible());

    q.ActiveMessageAlerteQuestion("Côté de la limite", "?");
    Taper("CanvasMessageAlerteQuestionLimite", "LimiteGauche");
    EXPECT_EQ(q.GaucheDroite(), MessageAlerteQuestionLimite::ReponseAlerte::Gauche);
}

TEST_F(Dialogues, MotDePasseMasqueJamaisJournaliseEtVideApresUsage)
{
    auto* saisie = Canvas("CanvasMessageAlerteLogin")->findChild<QObject*>(QStringLiteral("InputFieldMDP"));
    saisie->setProperty("echoMode", 0); // a scene that forgot to mask the entry
    MessageAlerteLogin login(scene_->Racine(), "WiFi", "Mot de passe du réseau");
    login.Active(true);
    // 2 is the Password echo mode of Qt Quick's TextInput and 0 is Normal, so Active masks the
    // entry whatever the scene had set.
    EXPECT_EQ(saisie->property("echoMode").toInt(), 2);
    // Spaces count as a password: they are neither trimmed nor taken for an empty entry.
    saisie->setProperty("text", QStringLiteral("  "));
    Taper("CanvasMessageAlerteLogin", "ButtonOui");
    EXPECT_TRUE(login.Valide());
    EXPECT_FALSE(login.AnnulerC());
    EXPECT_EQ(login.MdpSaisie(), "  ");
    // The field is emptied on validation, so the next dialog on this panel doesn't start with the
    // old password. The dialog object keeps its copy until EffacerMdp.
    EXPECT_EQ(saisie->property("text").toString(), QString());
    EXPECT_FALSE(Canvas("CanvasMessageAlerteLogin")->isVisible());
    login.EffacerMdp();
    EXPECT_EQ(login.MdpSaisie(), "");

    MessageAlerteLogin annule(scene_->Racine(), "WiFi", "x");
    annule.Active(true);
    // Distinctive enough that the log search below can't match by chance.
    saisie->setProperty("text", QStringLiteral("secret-wifi-42"));
    Taper("CanvasMessageAlerteLogin", "ButtonNon");
    EXPECT_TRUE(annule.AnnulerC());
    EXPECT_FALSE(annule.Valide());
    // Cancelling empties the field without handing the typed text to the object.
    EXPECT_EQ(annule.MdpSaisie(), "");
    EXPECT_EQ(saisie->property("text").toString(), QString());
    EXPECT_FALSE(Log::Contient("secret-wifi-42"));
    // The first dialog is no longer bound to the panel's buttons.
    EXPECT_FALSE(login.AnnulerC());
}

TEST_F(Dialogues, ControleManquantJournaliseEtPasseOutre)
{
    // Deleting a QObject also removes it from its parent, so later lookups fail as they would in
    // an incomplete scene. The controls that remain must still be filled in.
    delete Canvas("CanvasMessageAlerte")->findChild<QObject*>(QStringLiteral("TextTitre"));
    delete Canvas("CanvasMessageAlerte")->findChild<QObject*>(QStringLiteral("BtnOK"));
    MessageAlerte().MessageAlerteSimple("Attention !", "texte");
    EXPECT_TRUE(Log::Contient("TextTitre introuvable ou ne contient pas de composant Text."));
    EXPECT_TRUE(Log::Contient("BtnOK introuvable ou ne contient pas de composant Button."));
    EXPECT_EQ(Texte("CanvasMessageAlerte", "TextAlerte"), QStringLiteral("texte"));
}
} // namespace
