// A real save tree, an active field and implement, and the vehicle moved by hand, for the
// lines page reached through the shell's menus.
#include "BranchementLignes.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "Champ.h"
#include "LigneDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "SauvegardesBanc.h"
#include "SauvegardesBinaireGenerique.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <memory>
#include <optional>

// Sets up a field, an implement and a vehicle position, then wires the lines page to them. Tests
// move the vehicle with aller(), write straight lines to disk with sauverDroite() and read back
// either the saved files or the active line. The wiring comes last in preparer() and is the first
// thing terminer() undoes.
class BancLignes : public QObject
{
    Q_OBJECT
public:
    ~BancLignes() override { terminer(); }

    Q_INVOKABLE void preparer()
    {
        sauvegardes_.emplace();
        CanvasLignes::Reinitialiser();
        auto champ = std::make_shared<Champ>();
        // The field is named "F", and the paths in sauverDroite() and droitesSauvees() spell that
        // name out: change all three together.
        champ->nom.assign(1, 'F');
        CanvasChamps::ChampActif(champ);
        outil_.largeurTravail = 4.0;
        outil_.VitesseGauche(2.0);
        outil_.VitesseDroite(2.0);
        // The hook hands out the address of outil_, so it must not be used after this bench is
        // destroyed.
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil_; };
        Localisation::Forward({0, 0, 1});
        Localisation::PositionLocale({0, 0, 0});
        BrancherLignes();
    }
    Q_INVOKABLE void terminer()
    {
        DebrancherLignes();
        OutilGuidage::Reinitialiser();
        CanvasLignes::Reinitialiser();
        CanvasChamps::Reinitialiser();
        // The save tree goes last, after the resets of the classes that worked on it.
        sauvegardes_.reset();
    }
    Q_INVOKABLE void aller(double x, double z) { Localisation::PositionLocale({x, 0, z}); }
    Q_INVOKABLE void sauverDroite(const QString& nom, double x)
    {
        // The line runs 50 m along z at constant x, parallel to the starting heading: x = 10 gives
        // (10, 0, 0) to (10, 0, 50).
        LigneDroite l(nom.toStdString(), {x, 0, 0}, {x, 0, 50}, 4.0, "droite", 0);
        l.save = true;
        SauvegardesBinaireGenerique::SauvegardeObjet(l, "Champs/F/Lignes/LignesDroite", "LignesDroite");
    }
    Q_INVOKABLE QStringList droitesSauvees() const
    {
        QStringList noms;
        // The list is loaded again on each call, so it shows what is on disk and not what the page
        // holds; a line whose save flag is false gets the suffix.
        for (const auto& l : SauvegardesBinaireGenerique::ChargerListe<LigneDroite>("Champs/F/Lignes/LignesDroite", "LignesDroite"))
            noms << QString::fromStdString(l.nom) + (l.save ? "" : " (non sauvée)");
        return noms;
    }
    Q_INVOKABLE QString ligneActive() const
    {
        return CanvasLignes::ligneDroiteActive ? QString::fromStdString(CanvasLignes::ligneDroiteActive->nom) : QString();
    }
    Q_INVOKABLE bool ligneValide() const { return CanvasLignes::LigneValide; }
    Q_INVOKABLE QString dossierCaptures() const { return QStringLiteral(TARNIS_CAPTURES); }

private:
    std::optional<SauvegardesBanc> sauvegardes_;
    Outil outil_;
};

static void EnregistrerBanc()
{
    qmlRegisterSingletonType<BancLignes>("TarnisTest.Lignes", 1, 0, "BancLignes",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancLignes; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBanc)

#include "BancLignes.moc"
