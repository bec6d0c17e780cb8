#include "ImageVueDessus.h"
#include "IndexTriangles.h"
#include "VueDessus.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

namespace
{
void Rectangle(IndexTriangles& index, double x0, double z0, double x1, double z1)
{
    index.Ajouter({x0, z0, x1, z0, x0, z1});
    index.Ajouter({x1, z0, x1, z1, x0, z1});
}

bool Vert(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.green() == 255 && c.red() == 0;
}

// An L painted on the ground: a bar 20 m long going north and a foot 15 m long going east at
// its south end. Written as PNG and read back, the picture must show it the right way round:
// heading north, the bar rises on the left and the foot runs right along the bottom; heading
// east (south to the right), the bar lies along the bottom and the foot rises on the right.
TEST(ImageVueDessus, FormeEnLDansLeBonSens)
{
    IndexTriangles index;
    Rectangle(index, -10, -10, -6, 10); // bar: x -10 … -6, z -10 … 10
    Rectangle(index, -6, -10, 5, -6);   // foot: x -6 … 5, z -10 … -6
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct Cas
    {
        double cap;
        QPoint dedans[3], dehors[2]; // picture pixels (x right, y down)
    };
    // Picture centre (250, 250) is the ground point (0, 0); 10 pixels per metre.
    const Cas cas[] = {
        {0, {{170, 200}, {170, 330}, {280, 330}}, {{280, 200}, {170, 400}}},
        {90, {{330, 250}, {200, 330}, {330, 330}}, {{200, 250}, {400, 330}}},
    };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.cap);
        VueDessus vue;
        vue.DefinirCouverture(&index);
        vue.Placer(0, 0, c.cap * std::numbers::pi / 180.0);
        vue.DessinerTout();
        const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("vue_%1.png").arg(c.cap));
        ASSERT_TRUE(ImageVueDessus::Enregistrer(vue, chemin));
        QImage image(chemin);
        ASSERT_EQ(image.size(), QSize(500, 500));
        for (const QPoint& p : c.dedans)
            EXPECT_TRUE(Vert(image, p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint& p : c.dehors)
            EXPECT_FALSE(Vert(image, p.x(), p.y())) << p.x() << "," << p.y();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));
    }
}
} // namespace
