// The pass display's bookkeeping, with a plain line template (no window needed).
#include "AffichageDesLignes.h"
#include "GeometrieRuban.h"

#include <QColor>
#include <QVariantList>
#include <QVector3D>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// The properties declared here are the ones the tests read back from a line object. Being a bare
// QtObject, a line has no geometry or rendering, and the checks see just the values written to it.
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

// Each test gets a fresh display wired to its own engine, template and parent object. The tests
// drive the display's public calls and then inspect the created objects through the helpers below.
class TestAffichageDesLignes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modele = std::make_unique<QQmlComponent>(&moteur);
        // The URL only names the inline text for error messages and relative imports. Nothing is
        // fetched, so the component can be checked for readiness straight away.
        modele->setData(kModele, QUrl(QStringLiteral("file:///modele.qml")));
        ASSERT_TRUE(modele->isReady()) << modele->status() << " " << modele->errorString().toStdString();
        parent = std::make_unique<QObject>();
        for (const char* nom : {"A", "B"})
        {
            // The two markers are found by object name under the parent. They start hidden, so
            // seeing one visible later proves that the display showed it.
            auto* m = new QObject(parent.get());
            m->setObjectName(QLatin1String(nom));
            m->setProperty("visible", false);
        }
        // An object constructed in C++ has no QML context of its own; this ties the display to the
        // engine that instantiates the template.
        QQmlEngine::setContextForObject(&afficheur, moteur.rootContext());
        afficheur.setModeleLigne(modele.get());
        afficheur.setTransformParent(parent.get());
    }

    static LigneVector3d Passe(int n) { return LigneVector3d(Vector3d(n * 6.0, 0.2, -100), Vector3d(n * 6.0, 0.2, 100), n); }
    // A line that does not exist counts as not visible, so a false result alone does not tell
    // hidden from missing. Couleur and Largeur have no such guard and need an existing line.
    bool Visible(int n) const { return afficheur.ligne(n) && afficheur.ligne(n)->property("visible").toBool(); }
    QColor Couleur(int n) const { return afficheur.ligne(n)->property("couleur").value<QColor>(); }
    double Largeur(int n) const { return afficheur.ligne(n)->property("largeur").toDouble(); }
    bool Marqueur(const char* nom) const
    {
        return parent->findChild<QObject*>(QLatin1String(nom))->property("visible").toBool();
    }

    // Members are destroyed in reverse order, so the display goes first, then the parent, the
    // template and last the engine. Keep the engine above whatever depends on it.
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
    // The window is the current pass and two on either side: 3 shows 1 to 5, and the later move to
    // 2 shows 0 to 4, which hides 5 and brings back 0.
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
    // Kept to compare identity: adding the real pass must put a new object under number 0, not
    // rename and recolour the preview. After the replacement the pointer is compared but not
    // dereferenced.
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
    // Any QObject will do as the dash material, since only the pointer handed on to the line is
    // compared.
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
    // Hidden is not forgotten: the number stays known, so the next temporary call can still find
    // its line.
    EXPECT_TRUE(afficheur.numerosConnus().contains(99999));
    // ...and dropped once its object was destroyed from outside.
    delete ligne;
    // This goes through the known lines right after one was deleted behind the display's back, so
    // a stale pointer kept there would be used here.
    afficheur.AfficherLigneEnCour(0);
    afficheur.AfficherLigneTemporaire(temporaire);
    // Only existence is checked, because a new object may be allocated at the address of the
    // deleted one.
    EXPECT_NE(afficheur.ligne(99999), nullptr);
}

TEST_F(TestAffichageDesLignes, PassesDeTournieresEtLimite)
{
    for (int n = 0; n < 4; ++n)
        afficheur.AfficherNouvelleLignes(Passe(n));
    // The three corners are given without repeating the first; the loop flag checked below is what
    // closes the ring.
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
    // The passes hold numbers 0 to 3. The limit is found by object name and must not take the next
    // number, or it would be handled as a pass.
    EXPECT_FALSE(afficheur.numerosConnus().contains(4));
}

TEST_F(TestAffichageDesLignes, EtiquetteEtEffacement)
{
    // The label is the distance from pass 0 plus one, with G for negative numbers, D for positive
    // ones and no letter for 0: -3 gives "4 G" and 4 gives "5 D".
    const std::pair<int, const char*> cas[] = {{-1, "2 G"}, {-3, "4 G"}, {0, "1"}, {1, "2 D"}, {4, "5 D"}};
    for (const auto& [n, texte] : cas)
    {
        afficheur.AffichageNumLigne(n);
        EXPECT_EQ(afficheur.texteNumLigne(), QString::fromUtf8(texte)) << n;
    }
    afficheur.AfficherNouvelleLignes(Passe(1));
    afficheur.SupprimerLigneEloigner(1);
    // Removal takes the line out altogether, unlike leaving the window, which only hides it.
    EXPECT_EQ(afficheur.ligne(1), nullptr);
    afficheur.AfficherNouvelleLignes(Passe(2));
    afficheur.ClearAllLines();
    EXPECT_TRUE(afficheur.numerosConnus().isEmpty());
    EXPECT_TRUE(afficheur.numerosAffiches().isEmpty());
    // "0" is a label no pass can have, since pass 0 itself reads "1".
    EXPECT_EQ(afficheur.texteNumLigne(), QStringLiteral("0"));
}

namespace
{
// The points a line object was given (a list of vectors becomes a script array in a QML var).
QList<QVector3D> PointsDe(QObject* o)
{
    QList<QVector3D> p;
    const QVariant v = o->property("points");
    // A script array may claim to be convertible and still yield an empty list, so an empty result
    // falls through to the element by element reading. A line without points ends up empty either
    // way.
    if (v.canConvert<QList<QVector3D>>() && !v.value<QList<QVector3D>>().isEmpty())
        return v.value<QList<QVector3D>>();
    for (const QVariant& e : v.value<QVariantList>())
        p.append(e.value<QVector3D>());
    return p;
}

// The points of a line drawn in pieces, in order: each piece, then the growing end, the shared
// ends counted once.
QList<QVector3D> PointsDessines(const AffichageDesLignes& afficheur, int numero)
{
    QList<QVector3D> tout;
    auto ajouter = [&](QObject* o) {
        const QList<QVector3D> p = PointsDe(o);
        // Only the first non-empty part contributes its first point: parts a b c and c d give a b
        // c d. The skip is not checked against the previous end, so pieces that failed to share a
        // point would show up as a missing point in the comparisons.
        for (qsizetype i = tout.isEmpty() ? 0 : 1; i < p.size(); ++i)
            tout.append(p[i]);
    };
    for (QObject* m : afficheur.morceaux(numero))
        ajouter(m);
    // The growing end comes last and must exist, as PointsDe dereferences it; a short line has no
    // pieces and consists of this object alone.
    ajouter(afficheur.ligne(numero));
    return tout;
}
} // namespace

TEST_F(TestAffichageDesLignes, TraceQuiGranditNeReconstruitQueSonBout)
{
    constexpr int t = AffichageDesLignes::pointsParMorceau;
    LigneVector3d trace({}, 99999);
    QList<QObject*> avant;
    // The length is chosen to cross several piece boundaries and stop partway: of the 5t + 17
    // points, four pieces take about 4t and the growing end keeps the remaining t and a few.
    for (int i = 0; i < 5 * t + 17; ++i)
    {
        // Every other frame repeats the last point, as a frame without a new fix does.
        trace.Points.emplace_back(0.5 * (i / 2), 0.2, 0.1 * i * (i % 7));
        afficheur.AfficherLigneTemporaire(trace);
        // value(k) gives null when the list is too short, so a lost piece fails the assertion
        // instead of reading out of range.
        const QList<QObject*> m = afficheur.morceaux(99999);
        // Pieces once frozen stay the same objects.
        for (qsizetype k = 0; k < avant.size(); ++k)
            ASSERT_EQ(m.value(k), avant[k]) << i;
        avant = m;
    }
    EXPECT_EQ(avant.size(), 4);
    const QList<QVector3D> dessine = PointsDessines(afficheur, 99999);
    // Exact equality is possible because both sides went through the same conversion to float; a
    // gap, a doubled joint or a reordered piece would break it.
    ASSERT_EQ(dessine, AffichageDesLignes::VersPoints(trace.Points));
    // This bounds the work of a frame: the part that is rebuilt stays within two pieces' worth of
    // points, however long the trail has become.
    EXPECT_LE(PointsDe(afficheur.ligne(99999)).size(), 2 * t);

    // Paused: a copy of the trail plus a moving end keeps the pieces.
    LigneVector3d pause = trace;
    pause.Points.emplace_back(1e4, 0.2, 0);
    afficheur.AfficherLigneTemporaire(pause);
    // The points already frozen are unchanged in the copy, so only the end may differ, even with a
    // last point far away.
    EXPECT_EQ(afficheur.morceaux(99999), avant);
    EXPECT_EQ(PointsDessines(afficheur, 99999), AffichageDesLignes::VersPoints(pause.Points));

    // Another line under the same number (a new recording) is drawn afresh.
    LigneVector3d autre = trace;
    // The changed point lies in the first frozen piece while number and length stay the same, so a
    // new recording can only be told by comparing coordinates.
    autre.Points[0].x += 1.0;
    afficheur.AfficherLigneTemporaire(autre);
    EXPECT_NE(afficheur.morceaux(99999).value(0), avant.value(0));
    EXPECT_EQ(PointsDessines(afficheur, 99999), AffichageDesLignes::VersPoints(autre.Points));
    LigneVector3d courte({Vector3d(0, 0.2, 0), Vector3d(1, 0.2, 1)}, 99999);
    afficheur.AfficherLigneTemporaire(courte);
    // Two points are fewer than one piece holds, so pieces left from the longer line would draw a
    // trail that is no longer there.
    EXPECT_TRUE(afficheur.morceaux(99999).isEmpty());
    EXPECT_EQ(PointsDessines(afficheur, 99999), AffichageDesLignes::VersPoints(courte.Points));

    // Clearing drops the pieces with their line.
    afficheur.AfficherLigneTemporaire(trace);
    // The long trail was drawn again just before this because the short line had left no pieces,
    // and the check below would then pass without proving anything.
    afficheur.ClearAllLines();
    EXPECT_TRUE(afficheur.morceaux(99999).isEmpty());
}

TEST(GeometrieRuban, PointsRepetesSansNaNEtMotifContinu)
{
    QList<float> sommets;
    QList<quint32> indices;
    // A vehicle standing still: only repeated points, nothing to draw and nothing undefined.
    GeometrieRuban::Construire({QVector3D(1, 0.2f, 1), QVector3D(1, 0.2f, 1), QVector3D(1, 0.2f, 1)}, 0.3f, false, 2.0f,
                               sommets, indices);
    // Repeated points form segments of zero length, which have no direction to offset the ribbon's
    // edges from.
    EXPECT_TRUE(sommets.isEmpty());
    GeometrieRuban::Construire({QVector3D(0, 0.2f, 0), QVector3D(0, 0.2f, 0), QVector3D(0, 0.2f, 4), QVector3D(0, 0.2f, 4),
                                QVector3D(3, 0.2f, 8)},
                               0.3f, false, 2.0f, sommets, indices, 10.0f);
    // Of the five points two are repeats, leaving three; each gives two vertices of five floats,
    // 30 in all.
    ASSERT_EQ(sommets.size(), 3 * 2 * 5);
    for (float v : sommets)
        EXPECT_TRUE(std::isfinite(v));
    // The dash phase goes on from the metres drawn before: 10 m then 4 m at 2 m a dash.
    EXPECT_FLOAT_EQ(sommets[3], 5.0f);
    // Float 3 of a vertex carries the dash phase. The second point's pair starts after two
    // vertices, at float 10, and reads (10 + 4) / 2 = 7.
    EXPECT_FLOAT_EQ(sommets[10 + 3], 7.0f);
}
