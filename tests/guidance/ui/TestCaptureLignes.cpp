// The passes of an A-B line drawn around the vehicle in a real window, grabbed and read back:
// the current pass red and wider, its neighbours black.
#include "AffichageDesLignes.h"
#include "CanvasLignes.h"
#include "LignesCourbe.h"
#include "LignesDroite.h"
#include "OutilGuidage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QVector3D>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(Tarnis_GuidagePlugin)

namespace
{
const char* const kScene = R"(
import QtQuick
import QtQuick3D
import Tarnis.Guidage

Window {
    width: 800
    height: 600
    visible: true
    color: "white"
    View3D {
        objectName: "vue"
        anchors.fill: parent
        environment: SceneEnvironment { clearColor: "white"; backgroundMode: SceneEnvironment.Color }
        camera: camera
        OrthographicCamera {
            id: camera
            position: Qt.vector3d(0, 100, 0)
            eulerRotation.x: -90
            horizontalMagnification: 20
            verticalMagnification: 20
            clipFar: 1000
        }
        CalqueLignes { objectName: "calque" }
    }
}
)";

bool Rouge(QColor c) { return c.red() > 200 && c.green() < 70 && c.blue() < 70; }
bool Noir(QColor c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; }

// Runs of pixels of a kind along one row, centred on x, within +-demi pixels.
int Compter(const QImage& image, int x, int y, int demi, bool (*genre)(QColor))
{
    int n = 0;
    for (int i = x - demi; i <= x + demi; ++i)
        if (i >= 0 && i < image.width() && genre(image.pixelColor(i, y)))
            ++n;
    return n;
}
} // namespace

namespace
{
bool ContientRouge(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}
} // namespace

namespace
{
// The scene in a real window, the line display found in it, a 6 m implement active.
class CaptureLignes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        moteur.addImportPath(QStringLiteral(":/"));
        moteur.loadData(QByteArray(kScene));
        ASSERT_FALSE(moteur.rootObjects().isEmpty());
        fenetre = qobject_cast<QQuickWindow*>(moteur.rootObjects().first());
        ASSERT_NE(fenetre, nullptr);
        QObject* calque = fenetre->findChild<QObject*>(QStringLiteral("calque"));
        ASSERT_NE(calque, nullptr);
        afficheur = qvariant_cast<AffichageDesLignes*>(calque->property("afficheur"));
        ASSERT_NE(afficheur, nullptr);
        vue = fenetre->findChild<QObject*>(QStringLiteral("vue"));
        CanvasLignes::Reinitialiser();
        outil.largeurTravail = 6.0;
        OutilGuidage::outilActif = [this] { return &outil; };
    }
    void TearDown() override
    {
        CanvasLignes::Reinitialiser();
        OutilGuidage::Reinitialiser();
    }

    // A loaded machine may not have drawn yet: grab again until the condition holds, for a
    // few seconds at most.
    template <class Condition>
    QImage Saisir(Condition condition)
    {
        QImage image;
        QElapsedTimer attente;
        attente.start();
        do
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            image = fenetre->grabWindow();
        } while (!condition(image) && attente.elapsed() < 5000);
        return image;
    }

    // The pixel of the ground point xEst m east, zNord m north, in a grabbed image.
    QPoint Ecran(double xEst, double zNord, const QImage& image) const
    {
        QVector3D p;
        QMetaObject::invokeMethod(vue, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, p),
                                  Q_ARG(QVector3D, QVector3D(float(xEst), 0.2f, float(-zNord))));
        return QPoint(qRound(p.x() * image.devicePixelRatio()), qRound(p.y() * image.devicePixelRatio()));
    }

    QQmlApplicationEngine moteur;
    QQuickWindow* fenetre = nullptr;
    AffichageDesLignes* afficheur = nullptr;
    QObject* vue = nullptr;
    Outil outil;
};
} // namespace

TEST_F(CaptureLignes, PasseCouranteEnRougeEntreSesVoisines)
{
    auto lignes = std::make_shared<LignesDroite>(afficheur);
    lignes->PointA(Vector3d(0, 0, -50));
    lignes->PointB(Vector3d(0, 0, 50));
    lignes->InitialisationLignes();
    CanvasLignes::lignesDroite = lignes;
    CanvasLignes::LigneValide = true;
    // Vehicle 7 m right of A-B: passes -1 to 3 around it, pass 1 (at 6 m) current.
    CanvasLignes::TrieListe(Vector3d(7, 0, 0));
    CanvasLignes::TrieListe(Vector3d(7, 0, 0));
    ASSERT_EQ(CanvasLignes::NumeroLigne, 1);
    EXPECT_EQ(afficheur->texteNumLigne(), QStringLiteral("2 D"));

    const QImage image = Saisir(ContientRouge);
    image.save(QStringLiteral("capture_lignes.png"));
    ASSERT_FALSE(image.isNull());

    auto ecran = [&](double xEst) { return Ecran(xEst, 10.0, image); };
    const int y = ecran(0).y(); // 10 m north, clear of the A and B markers
    // 20 px per metre: the red pass is 0.5 m wide (about 10 px), the black ones 0.3 m (about 6 px).
    const QPoint courante = ecran(6);
    EXPECT_GE(Compter(image, courante.x(), y, 8, Rouge), 8) << "current pass at x = " << courante.x();
    for (double x : {-6.0, 0.0, 12.0, 18.0})
    {
        const QPoint p = ecran(x);
        EXPECT_GE(Compter(image, p.x(), y, 8, Noir), 4) << "pass at " << x << " m";
        EXPECT_EQ(Compter(image, p.x(), y, 8, Rouge), 0) << "pass at " << x << " m";
    }
    // Between passes the ground shows.
    EXPECT_EQ(Compter(image, ecran(3).x(), y, 20, Noir) + Compter(image, ecran(3).x(), y, 20, Rouge), 0);
}

namespace
{
// Where pass `points` crosses the row z (north), by interpolation; NaN when it does not.
double XALaLigne(const std::vector<Vector3d>& points, double z)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const Vector3d& a = points[i];
        const Vector3d& b = points[i + 1];
        if ((a.z - z) * (b.z - z) <= 0.0 && a.z != b.z)
            return a.x + (b.x - a.x) * (z - a.z) / (b.z - a.z);
    }
    return std::nan("");
}
} // namespace

TEST_F(CaptureLignes, CourbeEtSesCinqPassesLaCouranteEnRouge)
{
    // A curve bending left as it goes north, recorded a metre apart.
    std::vector<Vector3d> points;
    for (int i = -40; i <= 40; ++i)
        points.emplace_back(-0.01 * i * i, 0.2, i);
    auto lignes = std::make_shared<LignesCourbe>(afficheur);
    lignes->ListePoints(points);
    lignes->InitLigneEnCourbe();
    lignes->InitialisationLignes();
    CanvasLignes::lignesCourbe = lignes;
    CanvasLignes::LigneValide = true;
    // The vehicle a little more than one width right of the curve: passes -1 to 3, pass 1 current.
    // Side passes come from the worker: fixes go on until they are in.
    QElapsedTimer passes;
    passes.start();
    do
    {
        CanvasLignes::TrieListe(Vector3d(6.5, 0, 0));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while ((CanvasLignes::NumeroLigne != 1 || lignes->ListeLigne().size() < 5) && passes.elapsed() < 10000);
    ASSERT_EQ(CanvasLignes::NumeroLigne, 1);
    ASSERT_EQ(lignes->ListeLigne().size(), 5u);

    const QImage image = Saisir(ContientRouge);
    image.save(QStringLiteral("capture_courbe.png"));
    ASSERT_FALSE(image.isNull());

    // Two rows where the passes slant differently; each pass is found where its own points are.
    for (double z : {-10.0, 8.0})
    {
        for (const LigneVector3d& passe : lignes->ListeLigne())
        {
            const double x = XALaLigne(passe.Points, z);
            ASSERT_TRUE(std::isfinite(x)) << passe.NumeroLigne;
            const QPoint p = Ecran(x, z, image);
            if (passe.NumeroLigne == 1)
                EXPECT_GE(Compter(image, p.x(), p.y(), 8, Rouge), 7) << "current pass at z = " << z;
            else
            {
                EXPECT_GE(Compter(image, p.x(), p.y(), 8, Noir), 3) << "pass " << passe.NumeroLigne << " at z = " << z;
                EXPECT_EQ(Compter(image, p.x(), p.y(), 8, Rouge), 0) << "pass " << passe.NumeroLigne << " at z = " << z;
            }
        }
    }
}

namespace
{
bool Bleu(QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }

// Blue pixels within +-demi of the column x, over the rows y0..y1.
int BleusDansBande(const QImage& image, int x, int y0, int y1, int demi)
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        n += Compter(image, x, y, demi, Bleu);
    return n;
}
} // namespace

TEST_F(CaptureLignes, LongueTraceDessineeEnMorceauxQuiSeCachentAvecElle)
{
    // A trail 2.5 cm a point from 14 m south to 14 m north, 10 m west: three frozen pieces
    // cover its southern part, the growing end its northern part.
    LigneVector3d trace({}, LigneVector3d::numeroTemporaire);
    for (int i = 0; i <= 1120; ++i)
        trace.Points.emplace_back(-10.0, 0.2, -14.0 + 0.025 * i);
    afficheur->AfficherLigneTemporaire(trace);
    ASSERT_EQ(afficheur->morceaux(LigneVector3d::numeroTemporaire).size(), 3);

    // Blue dashes over 4 m (80 rows) in a piece (around 10 m south) and in the growing end.
    auto bleus = [&](const QImage& image, double z) {
        const QPoint p = Ecran(-10.0, z, image);
        return BleusDansBande(image, p.x(), p.y() - 40, p.y() + 40, 8);
    };
    QImage image = Saisir([&](const QImage& i) { return bleus(i, -10.0) > 50 && bleus(i, 10.0) > 50; });
    image.save(QStringLiteral("capture_trace.png"));
    EXPECT_GT(bleus(image, -10.0), 50) << "frozen piece not drawn";
    EXPECT_GT(bleus(image, 10.0), 50) << "growing end not drawn";

    // Out of the window of the current pass the trail is hidden, pieces included.
    afficheur->AfficherNouvelleLignes(LigneVector3d(Vector3d(6, 0.2, -50), Vector3d(6, 0.2, 50), 0));
    afficheur->AfficherLigneEnCour(0);
    image = Saisir([&](const QImage& i) { return bleus(i, -10.0) == 0 && bleus(i, 10.0) == 0; });
    EXPECT_EQ(bleus(image, -10.0), 0) << "a piece stayed on screen";
    EXPECT_EQ(bleus(image, 10.0), 0);
    afficheur->ClearAllLines();
}
