/*
 * Exercises button and state sounds, image loading into QML items, and the loading panel with its
 * progress and result messages. Sound tests swap the audio output for a recorder and check the
 * names of the clips that reach it. Image and panel tests build a small QML scene from a string,
 * act on it through the C++ classes, then read the item's properties back. The sound player's
 * state is shared by the whole process, so its fixture resets it before and after a test.
 */
#include "BoutonsClick.h"
#include "CanvasChargement.h"
#include "ChargerImage.h"
#include "GestionSon.h"
#include "LecteurSons.h"
#include "ModifImages.h"
#include "ReinitialisationPlateforme.h"
#include "SceneQml.h"
#include "SonActivation.h"
#include "UseCanvas.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include <vector>

namespace
{
class Sons : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        LecteurSons::Reinitialiser();
        // The recorder captures this fixture, so TearDown resets the player while joues still
        // exists.
        LecteurSons::DefinirSortie([this](const ClipAudio& c) { joues.push_back(c); });
    }
    void TearDown() override
    {
        LecteurSons::Reinitialiser();
        TestPlateforme::TearDown();
    }
    std::vector<ClipAudio> joues;
};

TEST_F(Sons, LesSonsEmbarquesSeLisentEtSortentAmplifies)
{
    for (const char* nom : {"Sons/Boutons/ShortPressDefault", "Sons/Boutons/LongPressDefault"})
    {
        auto clip = LecteurSons::Charger(nom);
        ASSERT_TRUE(clip) << nom;
        EXPECT_GT(clip->EchantillonsParCanal(), 100u);
        // The peak is taken on absolute values, since samples swing both sides of zero.
        float crete = 0;
        for (float e : clip->echantillons)
            crete = std::max(crete, std::abs(e));
        // Quiet on purpose: twenty times louder, it still does not clip much.
        EXPECT_LT(crete * GestionSon::MultiplicateurBoutons, 1.0f) << nom;
    }
    BoutonsClick b;
    // Press and release with no frame between them count as a short press, so exactly one clip
    // comes out, its name marked as amplified.
    b.PointeurBas();
    b.PointeurHaut();
    ASSERT_EQ(joues.size(), 1u);
    EXPECT_EQ(joues[0].nom, "Sons/Boutons/ShortPressDefault_amplified");
}

TEST_F(Sons, UnSonIntrouvableEstIgnoreSansBruit)
{
    // An empty function stands for a machine with no audio output.
    LecteurSons::DefinirSortie({});
    LecteurSons::Jouer("Sons/Inexistant");
    // Asked for twice, the missing sound is reported once: the single log line checked below would
    // otherwise become two.
    LecteurSons::Jouer("Sons/Inexistant");
    EXPECT_TRUE(Log::Contient("[Son] Son introuvable : Sons/Inexistant"));
    EXPECT_EQ(Log::Lignes().size(), 1u);
    // Without an audio device the packaged clip still "plays" without a fault.
    LecteurSons::Jouer("Sons/Boutons/ShortPressDefault");
}

TEST_F(Sons, SonActivationJoueLeClipDeSonEtat)
{
    SonActivation s;
    s.Activer(); // no clips set: nothing
    EXPECT_TRUE(joues.empty());
    s.sonActivation = QStringLiteral("Sons/Boutons/LongPressDefault");
    s.sonDesactivation = QStringLiteral("Sons/Boutons/ShortPressDefault");
    s.Activer();
    s.Desactiver();
    // Plays the clip for the present value of EstActif without flipping it: here the deactivation
    // clip, and after EstActif is set to true, the activation clip. The last check confirms the
    // flag is still true.
    s.ToggleEtatAvecSon();
    s.EstActif = true;
    s.ToggleEtatAvecSon();
    ASSERT_EQ(joues.size(), 4u);
    EXPECT_EQ(joues[0].nom, "Sons/Boutons/LongPressDefault_amplified");
    EXPECT_EQ(joues[1].nom, "Sons/Boutons/ShortPressDefault_amplified");
    EXPECT_EQ(joues[2].nom, "Sons/Boutons/ShortPressDefault_amplified");
    EXPECT_EQ(joues[3].nom, "Sons/Boutons/LongPressDefault_amplified");
    EXPECT_TRUE(s.EstActif);
}

TEST_F(TestPlateforme, BoutonsClickLActionCppRemplaceLaPrecedente)
{
    BoutonsClick b;
    // No recorder is installed in this test, so the short press sound is switched off.
    b.sonBoutonCourt = false;
    int premiere = 0, seconde = 0, signaux = 0;
    QObject::connect(&b, &BoutonsClick::appuiCourt, [&] { ++signaux; });
    b.FonctionAppuiCourt = [&] { ++premiere; };
    // FonctionAppuiCourt holds one action, so this assignment drops the first. The appuiCourt
    // signal is separate and still fires once for its own listeners.
    b.FonctionAppuiCourt = [&] { ++seconde; };
    b.PointeurBas();
    b.PointeurHaut();
    EXPECT_EQ(premiere, 0);
    EXPECT_EQ(seconde, 1);
    EXPECT_EQ(signaux, 1);
}

class Images : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        ASSERT_TRUE(dossier.isValid());
    }
    QString Fichier(const char* nom, const QByteArray& contenu)
    {
        QString chemin = dossier.filePath(QString::fromLatin1(nom));
        QFile f(chemin);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can't be used in a
        // function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        // The file is closed when f goes out of scope, so the bytes are on disk before the caller
        // opens the path.
        return chemin;
    }
    QTemporaryDir dossier;
};

TEST_F(Images, ImageLocaleLueManquanteOuIllisible)
{
    // The starting source acts as a witness: a failed load must leave it as it was.
    SceneQml scene(QStringLiteral("import QtQuick\nImage { source: \"qrc:/avant.png\" }"));
    ASSERT_TRUE(scene.Racine()) << scene.Erreurs().toStdString();
    ChargerImage charger(scene.Racine());

    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QString png = dossier.filePath(QStringLiteral("vignette.png"));
    ASSERT_TRUE(image.save(png));

    EXPECT_FALSE(charger.LoadAndDisplayImageLocal(dossier.filePath(QStringLiteral("absente.png"))));
    EXPECT_EQ(scene.Racine()->property("source").toString(), QStringLiteral("qrc:/avant.png"));
    // The name and the first bytes look like a PNG but the rest can't be decoded, which separates
    // an unreadable file from an absent one.
    EXPECT_FALSE(charger.LoadAndDisplayImageLocal(Fichier("abime.png", "\x89PNG pas une image")));
    EXPECT_EQ(scene.Racine()->property("source").toString(), QStringLiteral("qrc:/avant.png"));
    EXPECT_TRUE(charger.Sprite().isNull());

    EXPECT_TRUE(charger.LoadAndDisplayImageLocal(png));
    EXPECT_EQ(charger.Sprite().size(), QSize(4, 2));
    // A picture read from disk reaches the item through an image provider, so its source is a
    // provider address and not the file path.
    EXPECT_TRUE(scene.Racine()->property("source").toString().startsWith(QStringLiteral("image://tarnisimages/")));
}

TEST_F(Images, ImageEmbarqueeEtChangementDIcone)
{
    SceneQml scene(QStringLiteral("import QtQuick\nImage {}"));
    ASSERT_TRUE(scene.Racine());
    ChargerImage charger(scene.Racine());
    // An embedded picture that doesn't exist leaves the source empty.
    charger.LoadAndDisplayImage(QStringLiteral("Vehicules/Tracteurs/Absent"));
    EXPECT_EQ(scene.Racine()->property("source").toString(), QString());

    ModifImages modif;
    modif.image = scene.Racine();
    modif.newSprite = "Icones/Batterie";
    modif.ChangeImage();
    // The sprite name is turned into a resource address by putting qrc:/ in front of it.
    EXPECT_EQ(scene.Racine()->property("source").toString(), QStringLiteral("qrc:/Icones/Batterie"));

    UseCanvas(scene.Racine()).DesavtiveCanvas();
    EXPECT_FALSE(scene.Racine()->isVisible());
}

TEST_F(TestPlateforme, CanvasChargementProgressionEtResultat)
{
    // The texts checked below use a decimal point; the C locale keeps them the same on a machine
    // set to French.
    QLocale::setDefault(QLocale::c());
    SceneQml scene(QStringLiteral("import QtQuick\nimport Tarnis.Fondations\nItem { CanvasChargement {} }"));
    ASSERT_TRUE(scene.Racine()) << scene.Erreurs().toStdString();
    // The panel is looked up by name in the scene, and the cast gives null if the object found has
    // another type.
    auto* c = qobject_cast<CanvasChargement*>(Scene::Trouver("CanvasChargement"));
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->isVisible());
    c->Afficher(QStringLiteral("Mise à jour"), QStringLiteral("Téléchargement…"));
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->LastMessage(), QStringLiteral("Téléchargement…"));

    // The fields are megabytes received, total megabytes, megabytes per second and seconds left.
    // 12.5 / 50 gives 25%, and 90 s is shown as 1:30.
    c->SetProgressFromMessage(QStringLiteral("12.5|50|2.5|90"));
    EXPECT_DOUBLE_EQ(c->slider->property("value").toDouble(), 0.25);
    EXPECT_EQ(c->LastMessage(), QStringLiteral("25% [12.5 / 50.0 Mo] - 2.5 Mo/s\nreste 1:30"));
    // The label gets the line break as <br>, while LastMessage keeps the plain newline.
    EXPECT_EQ(c->textMessage->property("text").toString(),
              QStringLiteral("25% [12.5 / 50.0 Mo] - 2.5 Mo/s<br>reste 1:30"));
    // Three fields instead of four: the message is ignored and the slider stays at 0.25.
    c->SetProgressFromMessage(QStringLiteral("1|2|3"));
    EXPECT_DOUBLE_EQ(c->slider->property("value").toDouble(), 0.25);
    // A ratio above 1 is held at 1, the end of the slider.
    c->SetProgress(7.0, QString());
    EXPECT_DOUBLE_EQ(c->slider->property("value").toDouble(), 1.0);

    // Code 0 means success and also hides the panel.
    c->SetResultFromMessage(QStringLiteral("0"));
    EXPECT_EQ(c->LastMessage(), QStringLiteral("Mise à jour téléchargée. L'installateur va se lancer."));
    EXPECT_FALSE(c->isVisible());
    // Text that isn't a number is reported as code -999 instead of being taken for 0, which would
    // announce a success.
    c->SetResultFromMessage(QStringLiteral("ok"));
    EXPECT_EQ(c->LastMessage(), QStringLiteral("Erreur inattendue (code -999)."));
}
} // namespace
