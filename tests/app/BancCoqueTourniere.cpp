// The headlands page in the shell for the QML tests: a fresh save tree, the field "Carre" with
// its 100 m square boundary and picture, a 6 m implement, and the shell, the field change and
// the lines page wired to it as the terminal does.
#include "BranchementLignes.h"
#include "BranchementTourniere.h"
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "DossierApplication.h"
#include "EncodeurPng.h"
#include "ImageLimite.h"
#include "LiensCoque.h"
#include "Limite.h"
#include "Localisation.h"
#include "Outil.h"
#include "OutilGuidage.h"
#include "SauvegardesBinaire.h"
#include "Tournieres.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

class BancCoqueTourniere : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        dossier_ = std::make_unique<QTemporaryDir>();
        DossierApplication::Definir(dossier_->path().toStdString());
        SauvegardesBinaire::Reinitialiser();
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
        auto champ = std::make_shared<Champ>();
        champ->nom = "Carre";
        champ->surface = 1.0;
        CanvasChamps::champActif = champ;
    }
    // The field's boundary becomes active, with its picture on disk.
    Q_INVOKABLE void activerLimite()
    {
        auto limite = std::make_shared<Limite>();
        for (int i = 0; i < 100; ++i)
            limite->points.emplace_back(20.0 + i, 0.3, 30.0);
        for (int i = 0; i < 100; ++i)
            limite->points.emplace_back(120.0, 0.3, 30.0 + i);
        for (int i = 0; i < 100; ++i)
            limite->points.emplace_back(120.0 - i, 0.3, 130.0);
        for (int i = 0; i < 100; ++i)
            limite->points.emplace_back(20.0, 0.3, 130.0 - i);
        limite->points.push_back(limite->points.front());
        limite->surface = 1.0;
        limite->ReconstruireChemin();
        const auto octets = EncodeurPng::Encoder(*ImageLimite::CreeImageChamp(*limite));
        const QString dossier =
            QString::fromStdString(SauvegardesBinaire::DossierSauvegardes()) + "/Champs/Carre/Limites/Limite_du_Champ";
        QDir().mkpath(dossier);
        QFile f(dossier + "/Limite_du_Champ.png");
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
        CanvasLimites::limiteActive = limite;
    }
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
        SauvegardesBinaire::Reinitialiser();
        DossierApplication::Reinitialiser();
        dossier_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dossier_;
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
