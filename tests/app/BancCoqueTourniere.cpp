// The headlands page in the shell for the QML tests: a fresh save tree, the field "Carre" with
// its 100 m square boundary and picture, a 6 m implement, and the shell, the field change and
// the lines page wired to it as the terminal does.
#include "BranchementLignes.h"
#include "BranchementTourniere.h"
#include "CanvasLignes.h"
#include "ChampCarre.h"
#include "LiensCoque.h"
#include "Localisation.h"
#include "Outil.h"
#include "OutilGuidage.h"
#include "SauvegardesBanc.h"
#include "Tournieres.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

#include <optional>

class BancCoqueTourniere : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        sauvegardes_.emplace();
        CanvasLignes::Reinitialiser();
        outil_.largeurTravail = 6.0;
        outil_.VitesseGauche(2.0);
        outil_.VitesseDroite(2.0);
        Localisation::Forward({0, 0, 1});
        Localisation::PositionLocale({40, 0, 50});
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil_; };
        // As the terminal does: the lines page's wiring first, the headlands page's after it.
        BrancherLignes();
        BranchementTourniere::Brancher();
        CanvasChamps::champActif = banc::ChampCarre();
    }
    // The field's boundary becomes active, with its picture on disk.
    Q_INVOKABLE void activerLimite() { CanvasLimites::limiteActive = banc::LimiteCarre(); }
    // Another field made active, as the field list does.
    Q_INVOKABLE void changerDeChamp()
    {
        auto autre = std::make_shared<Champ>();
        autre->nom = "Autre";
        CanvasChamps::ValiderChamp(autre, false);
    }
    Q_INVOKABLE void aller(double x, double z) { Localisation::PositionLocale({x, 0, z}); }
    Q_INVOKABLE bool droiteActive() const { return CanvasLignes::ligneDroiteActive != nullptr; }
    Q_INVOKABLE int passes() const
    {
        auto* t = dynamic_cast<Tournieres*>(CanvasLignes::tournieres.get());
        return t ? static_cast<int>(t->ListeLigne().size()) : 0;
    }
    Q_INVOKABLE bool ligneValide() const { return CanvasLignes::LigneValide; }
    Q_INVOKABLE QString dossierCaptures() const { return QStringLiteral(TARNIS_CAPTURES); }
    Q_INVOKABLE void terminer()
    {
        BranchementTourniere::Debrancher();
        DebrancherLignes();
        CanvasLignes::Reinitialiser();
        CanvasChamps::champActif.reset();
        CanvasLimites::Reinitialiser();
        OutilGuidage::Reinitialiser();
        Localisation::Reinitialiser();
        sauvegardes_.reset();
    }

private:
    std::optional<SauvegardesBanc> sauvegardes_;
    Outil outil_;
};

static void EnregistrerBancCoqueTourniere()
{
    qmlRegisterSingletonType<BancCoqueTourniere>("TarnisTest.CoqueTourniere", 1, 0, "BancCoqueTourniere",
                                                 [](QQmlEngine*, QJSEngine*) -> QObject*
                                                 { return new BancCoqueTourniere; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBancCoqueTourniere)

#include "BancCoqueTourniere.moc"
