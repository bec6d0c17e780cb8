// The headlands page's world for the QML tests: a fresh save tree with the field "Carre", its
// 100 m square boundary (a point a metre, as driven) with its picture, and a 6 m implement.
#include "CanvasLignes.h"
#include "ChampCarre.h"
#include "LogiqueCanvasTourniere.h"
#include "Outil.h"
#include "OutilGuidage.h"
#include "SauvegardesBanc.h"
#include "Tournieres.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

#include <optional>

// The calls work on static state shared by the whole process, so preparer and terminer must
// bracket each use and two benches cannot run side by side. In between, passes and ligneValide
// read back what the page did.
class BancTourniere : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        // emplace destroys a save tree left by an earlier preparer before it builds the next, so a
        // repeated call starts afresh.
        sauvegardes_.emplace();
        CanvasLignes::Reinitialiser();
        CanvasChamps::champActif = banc::ChampCarre();
        CanvasLimites::limiteActive = banc::LimiteCarre();
        outil_.largeurTravail = 6.0;
        // The lambda captures this and returns the address of outil_, so it must not be called
        // once the bench is destroyed.
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil_; };
    }
    Q_INVOKABLE int passes() const
    {
        // The cast gives null both when no set is loaded and when it is of another type; either
        // counts as 0.
        auto* t = dynamic_cast<Tournieres*>(CanvasLignes::tournieres.get());
        return t ? static_cast<int>(t->ListeLigne().size()) : 0;
    }
    Q_INVOKABLE bool ligneValide() const { return CanvasLignes::LigneValide; }
    Q_INVOKABLE QString dossierCaptures() const { return QStringLiteral(TARNIS_DOSSIER_CAPTURES); }
    Q_INVOKABLE void terminer()
    {
        CanvasLignes::Reinitialiser();
        CanvasChamps::champActif.reset();
        CanvasLimites::Reinitialiser();
        OutilGuidage::Reinitialiser();
        sauvegardes_.reset();
    }

private:
    std::optional<SauvegardesBanc> sauvegardes_;
    Outil outil_;
};

static void EnregistrerBancTourniere()
{
    qmlRegisterSingletonType<BancTourniere>("TarnisTest.Tourniere", 1, 0, "BancTourniere",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancTourniere; });
}
// Runs when the application object is constructed, so the type is registered before QML imports
// it.
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBancTourniere)

#include "BancTourniere.moc"
