// Exits 0 when the picture shows a drawn 3D view: sky, ground and the vehicle's colours,
// not one flat colour.
#include <QCoreApplication>
#include <QImage>
#include <QSet>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull())
    {
        std::fprintf(stderr, "no picture\n");
        return 1;
    }
    QSet<QRgb> couleurs;
    int rougeTracteur = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
        {
            QColor c = image.pixelColor(x, y);
            couleurs.insert(qRgb(c.red() & 0xF0, c.green() & 0xF0, c.blue() & 0xF0));
            if (c.red() > 120 && c.green() < 80 && c.blue() < 80)
                ++rougeTracteur;
        }
    std::printf("%dx%d, %lld colour classes, %d vehicle pixels\n", image.width(), image.height(),
                static_cast<long long>(couleurs.size()), rougeTracteur);
    return couleurs.size() >= 8 && rougeTracteur > 20 ? 0 : 1;
}
