#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class EnsembleVolant;

// The calibration hub's pages as the screen sees them: the manual steering calibration (inputs,
// live readings, which group and button show), the guidance parameters and the hand-force
// threshold slider.
class PageCalibrationVolant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap entrees READ entrees NOTIFY etatChanged)
    Q_PROPERTY(QString textAngleRoue READ textAngleRoue NOTIFY etatChanged)
    Q_PROPERTY(QString textAngleVolant READ textAngleVolant NOTIFY etatChanged)
    Q_PROPERTY(QString textInfoCalibrationMan READ textInfoCalibrationMan NOTIFY etatChanged)
    Q_PROPERTY(bool groupeCentreVisible READ groupeCentreVisible NOTIFY etatChanged)
    Q_PROPERTY(bool btnInitVolantVisible READ btnInitVolantVisible NOTIFY etatChanged)
    Q_PROPERTY(double rotationImageVolant READ rotationImageVolant NOTIFY etatChanged)
    Q_PROPERTY(bool groupeForceVisible READ groupeForceVisible NOTIFY etatChanged)
    Q_PROPERTY(double sliderForceDesengagement READ sliderForceDesengagement NOTIFY etatChanged)
    Q_PROPERTY(QString textForceDesengagement READ textForceDesengagement NOTIFY etatChanged)
    // While the calibration page is shown its live readings follow every frame.
    Q_PROPERTY(bool calibrationAffichee MEMBER calibrationAffichee_ NOTIFY etatChanged)

public:
    explicit PageCalibrationVolant(QObject* parent = nullptr);
    ~PageCalibrationVolant() override;

    QVariantMap entrees() const;
    QString textAngleRoue() const;
    QString textAngleVolant() const;
    QString textInfoCalibrationMan() const;
    bool groupeCentreVisible() const;
    bool btnInitVolantVisible() const;
    double rotationImageVolant() const;
    bool groupeForceVisible() const;
    double sliderForceDesengagement() const;
    QString textForceDesengagement() const;

    Q_INVOKABLE void afficherCalibration();
    Q_INVOKABLE void finEdition(const QString& entree, const QString& texte);
    Q_INVOKABLE void initVolant();
    // The antenna calibration page, over the hub.
    Q_INVOKABLE void calibrationAntenne();
    Q_INVOKABLE void afficherParametres();
    Q_INVOKABLE void sliderForce(double valeur);

signals:
    void etatChanged();

private:
    // Takes the calibration's alerts and change notices once the steering objects exist.
    void Brancher();

    EnsembleVolant* branche_ = nullptr;
    bool calibrationAffichee_ = false;
    int rappel_ = 0;
};
