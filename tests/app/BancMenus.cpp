// The terminal's wiring of the vehicles and implements page into the shell, for the QML tests.
#include "BranchementVehicules.h"
#include "LiensCoque.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

class BancMenus : public QObject
{
    Q_OBJECT
public:
    ~BancMenus() override { DebrancherPagesVehicules(); }
    Q_INVOKABLE void brancher() { BrancherPagesVehicules(); }
};

static void EnregistrerBanc()
{
    qmlRegisterSingletonType<BancMenus>("TarnisTest.Menus", 1, 0, "BancMenus",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancMenus; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancMenus.moc"
