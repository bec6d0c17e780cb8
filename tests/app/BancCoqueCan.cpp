// The CAN manager and the PWM output as the terminal makes them, for the pages' window test: a
// rooted tablet on its docking station, the PWM plug-in simulated and a scriptable CAN plug-in.
#include "CanvasCan.h"
#include "CanvasPwm.h"
#include "GpioService.h"
#include "Plugin.h"
#include "PwmSimule.h"
#include "RappelsNommes.h"
#include "UtilitaireAndroid.h"
#include "UtilitairesSimules.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <memory>
#include <vector>

namespace
{
// Records the name of each static call made to the CAN plug-in class, so that a test can count the
// calls and send replies by hand. BancCoqueCan registers this bridge and the simulated services
// before it builds the PWM object and the CAN object that uses it. Calls are read back through
// appelsCan(), while replies travel separately through repondre(). terminer() destroys the two
// objects before it withdraws the services.
class PontCan : public ClassePlugin
{
public:
    // Names stay in call order with repeats kept; each preparer() starts an empty list by making a
    // new bridge.
    std::vector<std::string> methodes;
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { throw ErreurPlugin("classe statique"); }
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin&) override
    {
        methodes.push_back(methode);
        // Whatever the method, the caller gets a default value; a test supplies any later answer
        // with repondre().
        return {};
    }
};
} // namespace

class BancCoqueCan : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        UtilitairesSimules::Enregistrer();
        pwmSimule_ = PwmSimule::Enregistrer();
        pont_ = std::make_shared<PontCan>();
        Plugin::Enregistrer("com.lumetra.canplugin.CanBridge", pont_);
        CanvasCan::LiensCan().utilitaires = []
        {
            // Both lambdas copy this shared pointer, which keeps the utilities object alive as
            // long as either of them exists.
            std::shared_ptr<InterfaceUtilitaires> u = UtilitaireManager::Utilitaires();
            return CanvasCan::Utilitaires{[u] { return u->ModeRoot(); },
                                          [u](const std::string& go, const std::string& cb) { u->GetInfoCharge(go, cb); }};
        };
        pwm_ = std::make_unique<CanvasPwm>();
        // The CAN object receives a raw pointer to the PWM one, hence this build order and the
        // reverse one in terminer().
        can_ = std::make_unique<CanvasCan>(pwm_.get());
    }
    Q_INVOKABLE int appelsCan(const QString& methode) const
    {
        int n = 0;
        // Each exact match adds 1: with "a", "b", "a" recorded, asking for "a" returns 2.
        // preparer() must have run, since pont_ is read without a test.
        for (const auto& m : pont_->methodes)
            n += m == methode.toStdString();
        return n;
    }
    Q_INVOKABLE void repondre(const QString& gestionnaire, const QString& texte)
    {
        RappelsNommes::Envoyer(CanvasCan::NomObjet, gestionnaire.toStdString(), texte.toStdString());
    }
    Q_INVOKABLE int appelsPwm(const QString& methode) const { return pwmSimule_->Nombre(methode.toStdString()); }
    Q_INVOKABLE bool pwmActif() const { return pwm_ && pwm_->Actif(); }
    Q_INVOKABLE void terminer()
    {
        can_.reset();
        pwm_.reset();
        GpioService::Reinitialiser();
        CanvasCan::Reinitialiser();
        PwmSimule::Retirer();
        UtilitairesSimules::Retirer();
        Plugin::Retirer("com.lumetra.canplugin.CanBridge");
    }

private:
    std::shared_ptr<PwmSimule> pwmSimule_;
    std::shared_ptr<PontCan> pont_;
    std::unique_ptr<CanvasPwm> pwm_;
    std::unique_ptr<CanvasCan> can_;
};

static void EnregistrerBanc()
{
    qmlRegisterSingletonType<BancCoqueCan>("TarnisTest.CoqueCan", 1, 0, "BancCoqueCan",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancCoqueCan; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancCoqueCan.moc"
