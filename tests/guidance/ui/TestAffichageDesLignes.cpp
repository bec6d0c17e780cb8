// The pass display's bookkeeping, with a plain line template (no window needed).
#include "AffichageDesLignes.h"

#include <QColor>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const char* const kModele = R"(
import QtQml
QtObject {
    property var couleur
    property real largeur
    property bool boucle
    property bool visible
    property QtObject materiau
    property var points
}
)";

class TestAffichageDesLignes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modele = std::make_unique<QQmlComponent>(&moteur);
        modele->setData(kModele, QUrl(QStringLiteral("file:///modele.qml")));
        ASSERT_TRUE(modele->isReady()) << modele->status() << " " << modele->errorString().toStdString();
        parent = std::make_unique<QObject>();
        for (const char* nom : {"A", "B"})
        {
            auto* m = new QObject(parent.get());
            m->setObjectName(QLatin1String(nom));
            m->setProperty("visible", false);
        }
        QQmlEngine::setContextForObject(&afficheur, moteur.rootContext());
        afficheur.setModeleLigne(modele.get());
        afficheur.setTransformParent(parent.get());
    }

    static LigneVector3d Passe(int n) { return LigneVector3d(Vector3d(n * 6.0, 0.2, -100), Vector3d(n * 6.0, 0.2, 100), n); }
    bool Visible(int n) const { return afficheur.ligne(n) && afficheur.ligne(n)->property("visible").toBool(); }
    QColor Couleur(int n) const { return afficheur.ligne(n)->property("couleur").value<QColor>(); }
    double Largeur(int n) const { return afficheur.ligne(n)->property("largeur").toDouble(); }
    bool Marqueur(const char* nom) const
    {
        return parent->findChild<QObject*>(QLatin1String(nom))->property("visible").toBool();
    }

    QQmlEngine moteur;
    std::unique_ptr<QQmlComponent> modele;
    std::unique_ptr<QObject> parent;
    AffichageDesLignes afficheur;
};
} // namespace

TEST_F(TestAffichageDesLignes, FenetreAutourDeLaPasseCourante)
{
    for (int n = -1; n <= 5; ++n)
        afficheur.AfficherNouvelleLignes(Passe(n));
    EXPECT_EQ(afficheur.ligne(3)->objectName(), QStringLiteral("3"));
    EXPECT_EQ(Couleur(3), QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(Largeur(3), 0.3);

    afficheur.AfficherLigneEnCour(3);
    EXPECT_EQ(afficheur.numerosAffiches(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Couleur(3), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(Largeur(3), 0.5);
    EXPECT_EQ(Couleur(4), QColor(0, 0, 0));
    EXPECT_FALSE(Visible(0));
    EXPECT_FALSE(Visible(-1));
    EXPECT_FALSE(Marqueur("A"));
    EXPECT_EQ(afficheur.texteNumLigne(), QStringLiteral("4 D"));

    // Back to pass 2: pass 0 and the markers come back; 3 turns black.
    afficheur.AfficherLigneEnCour(2);
    EXPECT_TRUE(Visible(0));
    EXPECT_TRUE(Marqueur("A"));
    EXPECT_TRUE(Marqueur("B"));
    EXPECT_FALSE(Visible(5));
    EXPECT_EQ(Couleur(3), QColor(0, 0, 0));
    EXPECT_DOUBLE_EQ(Largeur(3), 0.3);
}

TEST_F(TestAffichageDesLignes, PasseAjouteeRemplaceLApercuDeMemeNumero)
{
    afficheur.AfficherLigneSimulation(Passe(0));
    QObject* apercu = afficheur.ligne(0);
    ASSERT_NE(apercu, nullptr);
    EXPECT_EQ(apercu->objectName(), QStringLiteral("Ligne_Simulation"));
    EXPECT_EQ(Couleur(0), QColor(255, 0, 0));

    afficheur.AfficherNouvelleLignes(Passe(0));
    EXPECT_NE(afficheur.ligne(0), apercu);
    EXPECT_EQ(afficheur.ligne(0)->objectName(), QStringLiteral("0"));
    EXPECT_EQ(Couleur(0), QColor(0, 0, 0));
}

TEST_F(TestAffichageDesLignes, LigneTemporaireSuivieEtOublieeUneFoisDetruite)
{
    QObject tirets;
    afficheur.setMaterialDashligne(&tirets);
    LigneVector3d temporaire(Vector3d(0, 0.2, 0), Vector3d(0, 0.2, 10), 99999);
    afficheur.AfficherLigneTemporaire(temporaire);
    QObject* ligne = afficheur.ligne(99999);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->objectName(), QStringLiteral("Ligne_Temporaire"));
    EXPECT_EQ(ligne->property("materiau").value<QObject*>(), &tirets);
    EXPECT_EQ(Couleur(99999), QColor(0, 0, 255));
    // A second call moves the same line.
    afficheur.AfficherLigneTemporaire(temporaire);
    EXPECT_EQ(afficheur.ligne(99999), ligne);

    // Outside every window: hidden at the next current pass while it still exists...
    afficheur.AfficherNouvelleLignes(Passe(0));
    afficheur.AfficherLigneEnCour(0);
    EXPECT_FALSE(Visible(99999));
    EXPECT_TRUE(afficheur.numerosConnus().contains(99999));
    // ...and dropped once its object was destroyed from outside.
    delete ligne;
    afficheur.AfficherLigneEnCour(0);
    afficheur.AfficherLigneTemporaire(temporaire);
    EXPECT_NE(afficheur.ligne(99999), nullptr);
}

TEST_F(TestAffichageDesLignes, PassesDeTournieresEtLimite)
{
    for (int n = 0; n < 4; ++n)
        afficheur.AfficherNouvelleLignes(Passe(n));
    afficheur.AfficherLigneLimite({Vector3d(0, 0, 0), Vector3d(10, 0, 0), Vector3d(10, 0, 10)});
    afficheur.AfficherLigneTourniere(2);
    EXPECT_EQ(Couleur(2), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(Largeur(2), 0.5);
    for (int n : {0, 1, 3})
    {
        EXPECT_EQ(Couleur(n), QColor(0, 0, 0)) << n;
        EXPECT_TRUE(Visible(n)) << n;
    }
    EXPECT_EQ(afficheur.texteNumLigne(), QStringLiteral("3 D"));
    QObject* limite = parent->findChild<QObject*>(QStringLiteral("Limite_interrieure"));
    ASSERT_NE(limite, nullptr);
    EXPECT_TRUE(limite->property("boucle").toBool());
    EXPECT_EQ(limite->property("couleur").value<QColor>(), AffichageDesLignes::couleurLimite);
    EXPECT_FALSE(afficheur.numerosConnus().contains(4));
}

TEST_F(TestAffichageDesLignes, EtiquetteEtEffacement)
{
    const std::pair<int, const char*> cas[] = {{-1, "2 G"}, {-3, "4 G"}, {0, "1"}, {1, "2 D"}, {4, "5 D"}};
    for (const auto& [n, texte] : cas)
    {
        afficheur.AffichageNumLigne(n);
        EXPECT_EQ(afficheur.texteNumLigne(), QString::fromUtf8(texte)) << n;
    }
    afficheur.AfficherNouvelleLignes(Passe(1));
    afficheur.SupprimerLigneEloigner(1);
    EXPECT_EQ(afficheur.ligne(1), nullptr);
    afficheur.AfficherNouvelleLignes(Passe(2));
    afficheur.ClearAllLines();
    EXPECT_TRUE(afficheur.numerosConnus().isEmpty());
    EXPECT_TRUE(afficheur.numerosAffiches().isEmpty());
    EXPECT_EQ(afficheur.texteNumLigne(), QStringLiteral("0"));
}
