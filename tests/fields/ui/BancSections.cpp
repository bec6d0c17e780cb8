// The section-controller link for the page's QML tests: the vehicle object's coverage
// components, the link itself and the simulated controller under every controller class; a
// 6 m implement of three sections driven north, one fix and one frame at a time.
#include "BancsCouverture.h"
#include "CanvasSections.h"
#include "ControleurSectionsSimule.h"
#include "SectionsProtocolesManager.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <memory>

class BancSections : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        composants_ = banc::ComposantsDuVehicule();
        lien_ = std::make_unique<CanvasSections>();
        controleur_ = std::make_unique<ControleurSectionsSimule>();
        controleur_->EnregistrerTous();
        CanvasOutils::LiensSelection().initSectionOutil = [this](const std::shared_ptr<Outil>&)
        { composants_->InitSectionOutil(); };
        lien_->Brancher();
        composants_->Demarrer();
        lien_->Demarrer(composants_->peinture, composants_->controleDeSections);
        BoucleFrame::Pas(0.1);
        auto vehicule = std::make_shared<Vehicule>();
        CanvasVehicule::vehiculeActif = vehicule;
        composants_->InitSectionVehicule(vehicule);
        z_ = 0;
    }
    // Chooses a new implement naming that protocol, as the implement list does.
    Q_INVOKABLE void choisir(const QString& protocole, bool retourInfo, bool initEchoue)
    {
        auto outil = banc::OutilCentre(3, 2.0);
        outil->protocoleCoupureAuto = protocole.toStdString();
        outil->retourInfoCoupure = retourInfo;
        controleur_->erreurs.clear();
        if (initEchoue)
            controleur_->erreurs["init"] = "module absent";
        CanvasOutils::OutilSelect(outil);
    }
    // The controller's own master switch and section switches.
    Q_INVOKABLE void interrupteurs(int general, const QVariantList& etats)
    {
        std::vector<int> e;
        for (const QVariant& v : etats)
            e.push_back(v.toInt());
        controleur_->Interrupteurs(general, e);
    }
    Q_INVOKABLE void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            BoucleFrame::Pas(0.1);
    }
    Q_INVOKABLE void peinture() { composants_->peinture.ModeAutoManuel(); }
    Q_INVOKABLE void rouler(int n) { banc::RoulerAuNord(composants_.get(), z_, n); }
    Q_INVOKABLE int nombreAppels(const QString& methode) const
    {
        return controleur_ ? controleur_->Nombre(methode.toStdString()) : 0;
    }
    Q_INVOKABLE void terminer()
    {
        controleur_.reset();
        lien_.reset();
        ComposantsCouverture::Principal(nullptr);
        composants_.reset();
        CanvasOutils::Reinitialiser();
        CanvasVehicule::vehiculeActif.reset();
        SectionsProtocolesManager::Reinitialiser();
    }

private:
    std::unique_ptr<ComposantsCouverture> composants_;
    std::unique_ptr<CanvasSections> lien_;
    std::unique_ptr<ControleurSectionsSimule> controleur_;
    double z_ = 0;
};

static void EnregistrerBanc()
{
    qmlRegisterSingletonType<BancSections>("TarnisTest.Sections", 1, 0, "BancSections",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancSections; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancSections.moc"
