#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class VehiculeSimule;

// What the scene and the manual-mode controls show of the vehicle object: the body colours of
// the active vehicle, the wheel angles, and the speed slider, stop button and steering slider
// of manual mode. Refreshed every frame.
class ControleManuel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Fourni par le terminal")
    Q_PROPERTY(bool manuel READ manuel NOTIFY changement)
    Q_PROPERTY(double vitesseCible READ vitesseCible WRITE setVitesseCible NOTIFY changement)
    Q_PROPERTY(double vitesse READ vitesse NOTIFY changement)
    Q_PROPERTY(double volant READ volant WRITE setVolant NOTIFY changement)
    Q_PROPERTY(double volantMin READ volantMin NOTIFY changement)
    Q_PROPERTY(double volantMax READ volantMax NOTIFY changement)
    Q_PROPERTY(double volantCentre READ volantCentre NOTIFY changement)
    Q_PROPERTY(double rotationArriere READ rotationArriere NOTIFY roues)
    Q_PROPERTY(double rotationAvantGauche READ rotationAvantGauche NOTIFY roues)
    Q_PROPERTY(double rotationAvantDroite READ rotationAvantDroite NOTIFY roues)
    Q_PROPERTY(double braquage READ braquage NOTIFY roues)
    Q_PROPERTY(QColor couleurCarrosserie READ couleurCarrosserie NOTIFY couleurs)
    Q_PROPERTY(QColor couleurCabine READ couleurCabine NOTIFY couleurs)
    Q_PROPERTY(QColor couleurJantes READ couleurJantes NOTIFY couleurs)

public:
    explicit ControleManuel(VehiculeSimule& simule, QObject* parent = nullptr);
    ~ControleManuel() override;

    // The steering value while no steering page drives it (AutoGuidage.AngleVolant) and the
    // active vehicle's steering-wheel range (left stop, right stop, centre).
    std::function<double()> lireVolant;
    std::function<void(double)> ecrireVolant;
    std::function<void(double& gauche, double& droite, double& centre)> plageVolant;

    Q_INVOKABLE void arreter();

    bool manuel() const;
    double vitesseCible() const;
    void setVitesseCible(double v);
    double vitesse() const { return vitesse_; }
    double volant() const { return volant_; }
    void setVolant(double v);
    double volantMin() const { return volantMin_; }
    double volantMax() const { return volantMax_; }
    double volantCentre() const { return volantCentre_; }
    double rotationArriere() const;
    double rotationAvantGauche() const;
    double rotationAvantDroite() const;
    double braquage() const;
    QColor couleurCarrosserie() const { return couleurs_[0]; }
    QColor couleurCabine() const { return couleurs_[1]; }
    QColor couleurJantes() const { return couleurs_[2]; }
    // Materials 0, 1 and 2 of the body.
    void DefinirCouleurs(const QColor& m0, const QColor& m1, const QColor& m2);

    // Reads the vehicle object's state; the frame loop calls it.
    void Actualiser();

signals:
    void changement();
    void roues();
    void couleurs();

private:
    VehiculeSimule& simule_;
    int idFrame_ = 0;
    bool manuel_ = false;
    double vitesse_ = 0.0, volant_ = 0.0, volantMin_ = -750.0, volantMax_ = 750.0, volantCentre_ = 0.0;
    float roues_[4] = {};
    QColor couleurs_[3] = {QColor(198, 40, 40), QColor(198, 40, 40), QColor(200, 200, 200)};
};
