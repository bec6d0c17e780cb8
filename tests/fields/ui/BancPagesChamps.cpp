// The field pages over a fresh save tree for the QML tests: a fixed date, a 6 m implement of
// three sections on the vehicle object, driven one fix and one frame at a time.
#include "BancsCouverture.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ComposantsCouverture.h"
#include "ContrastePixels.h"
#include "DossierApplication.h"
#include "Info.h"
#include "LiensPagesChamps.h"
#include "Localisation.h"
#include "SauvegardesBanc.h"
#include "SauvegardesBinaire.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

class BancPagesChamps : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        // A French tablet: numbers are written with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        sauvegardes_.emplace();
        LiensPagesChamps::maintenant = banc::DateDesPages;
        composants_ = banc::ComposantsDuVehicule();
        auto outil = banc::OutilCentre(3, 2.0);
        outil->largeurTravail = 6;
        outil->distAttelagePtApplicataion = 0;
        DemarrerCouverture(*composants_, outil);
        x_ = z_ = 0;
    }
    Q_INVOKABLE void peindre() { composants_->peinture.ModeAutoManuel(); }
    // Drives straight to (x, z) 0.2 m per fix.
    Q_INVOKABLE void allerA(double x, double z)
    {
        const double cap = std::atan2(x - x_, z - z_) * 180.0 / std::numbers::pi;
        const int n = static_cast<int>(std::round(std::hypot(x - x_, z - z_) / 0.2));
        const double x0 = x_, z0 = z_;
        for (int i = 1; i <= n && composants_; ++i)
        {
            x_ = x0 + (x - x0) * i / n;
            z_ = z0 + (z - z0) * i / n;
            composants_->PeintureSection(Vector3d(x_, 0, z_), cap);
            composants_->CoupureAuto();
            BoucleFrame::Pas(0.1);
        }
    }
    Q_INVOKABLE bool limiteActive() const { return CanvasLimites::LimitesActive() != nullptr; }
    Q_INVOKABLE QString champActif() const
    {
        return CanvasChamps::ChampActif() ? QString::fromStdString(CanvasChamps::ChampActif()->nom) : QString();
    }
    // WCAG contrast of what the window draws now inside an item's box.
    Q_INVOKABLE double contraste(QQuickItem* item) const { return ContrastePixels::RapportItem(item); }
    Q_INVOKABLE bool existe(const QString& relatif) const
    {
        return QFileInfo::exists(QString::fromStdString(SauvegardesBinaire::DossierSauvegardes()) + "/" + relatif);
    }
    Q_INVOKABLE void terminer()
    {
        ComposantsCouverture::Principal(nullptr);
        composants_.reset();
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
        QLocale::setDefault(QLocale::c());
    }

private:
    std::optional<SauvegardesBanc> sauvegardes_;
    std::unique_ptr<ComposantsCouverture> composants_;
    double x_ = 0, z_ = 0;
};

static void EnregistrerBancPages()
{
    qmlRegisterSingletonType<BancPagesChamps>("TarnisTest.PagesChamps", 1, 0, "BancPagesChamps",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancPagesChamps; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBancPages)

#include "BancPagesChamps.moc"
