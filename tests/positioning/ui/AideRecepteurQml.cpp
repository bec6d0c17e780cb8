// Test helper for the receiver pages' QML tests: feeds the serial page and scripts the dialogs.
#include "Calibration.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "DossierApplication.h"
#include "PluginUsbSimule.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// A standalone page has no vehicle: fixes go nowhere.
class VehiculeNul : public IVehiculeDeplacable
{
public:
    void DeplacementVehicule(double, double) override {}
};

class AideRecepteur : public QObject
{
    Q_OBJECT
public:
    // A chunk as if received on serial port 1.
    Q_INVOKABLE void recevoir(const QString& morceau)
    {
        auto* serie = CanvasPortSerie::Instance();
        if (!serie)
            return;
        if (!serie->decodeNMEA)
            serie->decodeNMEA = std::make_unique<DecodeNMEA>(&vehicule_);
        serie->OnReceptionDonnees(morceau.toStdString());
    }
    Q_INVOKABLE void modeSerie(int mode) { CanvasPortSerie::ModeAntennes().mode = mode; }
    Q_INVOKABLE void usbSimule() { simule_ = PluginUsbSimule::Enregistrer(); }
    Q_INVOKABLE int reponsesAuxQuestions(int reponse)
    {
        reponse_ = reponse;
        auto poser = [this](const std::string&, const std::string&)
        {
            ++questions_;
            return std::function<int()>([this] { return reponse_; });
        };
        CanvasSatellite::poserQuestion = poser;
        Calibration::poserQuestion = poser;
        Calibration::afficherAlerte = [](const std::string&, const std::string&) {};
        CanvasSatellite::afficherAlerte = [](const std::string&, const std::string&) {};
        CanvasSatellite::fermerAlerte = [] {};
        return questions_;
    }
    Q_INVOKABLE int questions() const { return questions_; }
    Q_INVOKABLE void ouvrirCalibration() { Calibration::Ouvrir(); }
    // Where the screenshots go: the test's working folder, in the build tree.
    Q_INVOKABLE QString capture(const QString& nom) const { return QDir::current().absoluteFilePath(nom); }

private:
    VehiculeNul vehicule_;
    std::shared_ptr<PluginUsbSimule> simule_;
    int reponse_ = 0;
    int questions_ = 0;
};

static void EnregistrerAide()
{
    qmlRegisterSingletonType<AideRecepteur>("TarnisTest", 1, 0, "AideRecepteur",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new AideRecepteur; });
}
Q_COREAPP_STARTUP_FUNCTION(EnregistrerAide)

#include "AideRecepteurQml.moc"
