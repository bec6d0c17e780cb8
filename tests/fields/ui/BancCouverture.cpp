// A vehicle object with its coverage components for the QML tests: a 6 m implement of three
// sections driven north, one fix and one frame at a time.
#include "BancsCouverture.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

#include <memory>

class BancCouverture : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        composants_ = banc::ComposantsDuVehicule();
        auto outil = banc::OutilCentre(3, 2.0);
        outil->distAttelagePtApplicataion = 0;
        DemarrerCouverture(*composants_, outil);
        z_ = 0;
    }
    // n fixes 0.2 m apart heading north along x = 0.
    Q_INVOKABLE void rouler(int n) { banc::RoulerAuNord(composants_.get(), z_, n); }
    Q_INVOKABLE int sectionsAllumees() const
    {
        int n = 0;
        if (composants_ && composants_->controleDeSections.GetSections())
            for (const auto& s : *composants_->controleDeSections.GetSections())
                n += s.sectionAllume;
        return n;
    }
    Q_INVOKABLE void terminer()
    {
        ComposantsCouverture::Principal(nullptr);
        composants_.reset();
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
    }

private:
    std::unique_ptr<ComposantsCouverture> composants_;
    double z_ = 0;
};

static void EnregistrerBanc()
{
    qmlRegisterSingletonType<BancCouverture>("TarnisTest.Champs", 1, 0, "BancCouverture",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancCouverture; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancCouverture.moc"
