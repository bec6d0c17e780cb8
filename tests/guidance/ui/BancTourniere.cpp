// The headlands page's world for the QML tests: a fresh save tree with the field "Carre", its
// 100 m square boundary (a point a metre, as driven) with its picture, and a 6 m implement.
#include "CanvasChamps.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "Champ.h"
#include "DossierApplication.h"
#include "EncodeurPng.h"
#include "ImageLimite.h"
#include "Limite.h"
#include "LogiqueCanvasTourniere.h"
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

class BancTourniere : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void preparer()
    {
        dossier_ = std::make_unique<QTemporaryDir>();
        DossierApplication::Definir(dossier_->path().toStdString());
        SauvegardesBinaire::Reinitialiser();
        CanvasLignes::Reinitialiser();
        auto champ = std::make_shared<Champ>();
        champ->nom = "Carre";
        champ->surface = 1.0;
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
        const auto image = ImageLimite::CreeImageChamp(*limite);
        const auto octets = EncodeurPng::Encoder(*image);
        const QString dossier =
            QString::fromStdString(SauvegardesBinaire::DossierSauvegardes()) + "/Champs/Carre/Limites/Limite_du_Champ";
        QDir().mkpath(dossier);
        QFile f(dossier + "/Limite_du_Champ.png");
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
        f.close();
        CanvasChamps::champActif = champ;
        CanvasLimites::limiteActive = limite;
        outil_.largeurTravail = 6.0;
        OutilGuidage::outilActif = [this]() -> const Outil* { return &outil_; };
    }
    Q_INVOKABLE int passes() const
    {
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
        SauvegardesBinaire::Reinitialiser();
        DossierApplication::Reinitialiser();
        dossier_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    Outil outil_;
};

static void EnregistrerBancTourniere()
{
    qmlRegisterSingletonType<BancTourniere>("TarnisTest.Tourniere", 1, 0, "BancTourniere",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new BancTourniere; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerBancTourniere)

#include "BancTourniere.moc"
