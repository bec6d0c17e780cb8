/*
 * Copies the raw data list into a fixed set of strings for QML. The page's version counter decides
 * whether the rows are copied again; the gyroscope texts are compared directly and have their own
 * signal.
 */
#include "PageDonnees.h"

#include "BoucleFrame.h"

PageDonnees::PageDonnees(QObject* parent) : QObject(parent)
{
    if (!CanvasDonnees::Instance())
        propre_ = std::make_unique<CanvasDonnees>();
    // The rows must exist from the start, because Rafraichir assigns them by index and does not
    // append.
    for (std::size_t i = 0; i < DonneesBrutes::maxItems; ++i)
        textes_ << QString();
    idFrame_ = BoucleFrame::AjouterParFrame([this] { Rafraichir(); });
}

PageDonnees::~PageDonnees()
{
    BoucleFrame::Retirer(idFrame_);
}

QStringList PageDonnees::textesGyro() const
{
    return {QString::fromStdString(gyro_.textEnabled),
            QString::fromStdString(gyro_.textAttitude),
            QString::fromStdString(gyro_.textGravity),
            QString::fromStdString(gyro_.textRotationRate),
            QString::fromStdString(gyro_.textRotationRateUnbiased),
            QString::fromStdString(gyro_.textUpdateInterval),
            QString::fromStdString(gyro_.textUserAcceleration)};
}

void PageDonnees::filtreNmea(bool montrer)
{
    Page().liste.OnOffNmea(montrer);
    // Without a new version number, Rafraichir could return early and leave the rows of the
    // previous filter on screen.
    ++Page().version;
    Rafraichir();
}

void PageDonnees::afficherGyro(bool visible)
{
    gyro_.Activer(visible);
}

void PageDonnees::Rafraichir()
{
    if (!propre_ && !CanvasDonnees::Instance())
        return;
    // While the read-out is inactive, its texts are not compared and gyroChanged is not emitted.
    if (gyro_.Actif())
    {
        const QStringList g = textesGyro();
        if (g != gyroTextes_)
        {
            gyroTextes_ = g;
            emit gyroChanged();
        }
    }
    auto& p = Page();
    if (p.version == version_)
        return;
    version_ = p.version;
    // Display order, oldest first; inactive rows keep their place at the top, hidden.
    for (std::size_t k = 0; k < DonneesBrutes::maxItems; ++k)
    {
        const auto& l = p.liste.Affichee(k);
        textes_[qsizetype(k)] = l.actif ? QString::fromStdString(l.texte) : QString();
    }
    emit vueChanged();
}
