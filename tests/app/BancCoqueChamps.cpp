// The field pages in the shell for the QML tests: a fresh save tree, a fixed date, an implement
// and vehicle, and the shell's slots pointed at the field pages as the terminal does.
#include "BancsCouverture.h"
#include "BranchementChamps.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "Champ.h"
#include "ComposantsCouverture.h"
#include "LiensPagesChamps.h"
#include "Outil.h"
#include "PagesChamps.h"
#include "PagesChampsEcran.h"
#include "SauvegardesBanc.h"
#include "Vehicule.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

#include <memory>
#include <optional>

class BancCoqueChamps : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        sauvegardes_.emplace();
        LiensPagesChamps::maintenant = banc::DateDesPages;
        composants_ = std::make_unique<ComposantsCouverture>();
        ComposantsCouverture::Principal(composants_.get());
        auto outil = std::make_shared<Outil>();
        outil->nbSection = 1;
        outil->sections.assign(1, Sections{});
        outil->largeur = 6;
        outil->largeurTravail = 6;
        CanvasOutils::outilActif = outil;
        CanvasVehicule::vehiculeActif = std::make_shared<Vehicule>();
        BranchementChamps::Brancher(PagesChampsEcran());
    }
    Q_INVOKABLE QString champActif() const
    {
        return CanvasChamps::ChampActif() ? QString::fromStdString(CanvasChamps::ChampActif()->nom) : QString();
    }
    Q_INVOKABLE void terminer()
    {
        BranchementChamps::Debrancher();
        ComposantsCouverture::Principal(nullptr);
        composants_.reset();
        CanvasOutils::outilActif.reset();
        CanvasVehicule::vehiculeActif.reset();
        // The singleton outlives the last test: its folder goes now, not at exit.
        sauvegardes_.reset();
    }

private:
    std::optional<SauvegardesBanc> sauvegardes_;
    std::unique_ptr<ComposantsCouverture> composants_;
};

static void EnregistrerBancCoque()
{
    qmlRegisterSingletonType<BancCoqueChamps>("TarnisTest.CoqueChamps", 1, 0, "BancCoqueChamps",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancCoqueChamps; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBancCoque)

#include "BancCoqueChamps.moc"
