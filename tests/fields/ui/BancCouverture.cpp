// A vehicle object with its coverage components for the QML tests: a 6 m implement of three
// sections driven north, one fix and one frame at a time.
#include "BoucleFrame.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "ComposantsCouverture.h"
#include "Info.h"
#include "Localisation.h"
#include "Outil.h"
#include "Vehicule.h"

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
        composants_ = std::make_unique<ComposantsCouverture>();
        ComposantsCouverture::Principal(composants_.get());
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Info::gyroscopeValide = true;
        Localisation::Vitesse(7.2);
        auto outil = std::make_shared<Outil>();
        outil->typeAttelage = "Porte";
        outil->nbSection = 3;
        outil->sections.assign(3, Sections{});
        for (auto& s : outil->sections)
            s.largeurSection = 2.0;
        outil->largeur = 6;
        outil->distOutilCentreVehicule = -3;
        outil->distAttelagePtApplicataion = 0;
        outil->chevauchement = 50;
        outil->anticipationCoupureOuverture = 0;
        outil->anticipationCoupureFermeture = 0;
        auto vehicule = std::make_shared<Vehicule>();
        CanvasOutils::outilActif = outil;
        CanvasVehicule::vehiculeActif = vehicule;
        composants_->Demarrer();
        BoucleFrame::Pas(0.1);
        composants_->InitSectionOutil();
        composants_->InitSectionVehicule(vehicule);
        z_ = 0;
    }
    // n fixes 0.2 m apart heading north along x = 0.
    Q_INVOKABLE void rouler(int n)
    {
        for (int k = 0; k < n && composants_; ++k)
        {
            composants_->PeintureSection(Vector3d(0, 0, z_), 0);
            composants_->CoupureAuto();
            BoucleFrame::Pas(0.1);
            z_ += 0.2;
        }
    }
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
