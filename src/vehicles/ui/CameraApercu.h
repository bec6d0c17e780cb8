#pragma once
#include <QObject>
#include <QQuaternion>
#include <QVariantList>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <memory>

class GestionnaireRoutines;

// The wizards' preview camera: its pose under the vehicle node, moved between the wizard's
// fixed viewpoints over 1.5 s by a per-frame routine, and the dimension lines drawn as thin
// ribbons in the model's side plane. Viewpoints are given in the vehicle's own frame (x right,
// y up, z forward) and converted once to the scene's axes (forward is -z).
class CameraApercu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "vehicule" or "outil": which viewpoint table.
    Q_PROPERTY(QString assistant READ assistant WRITE setAssistant NOTIFY assistantChange)
    Q_PROPERTY(QVector3D position READ position NOTIFY poseChangee)
    Q_PROPERTY(QQuaternion rotation READ rotation NOTIFY poseChangee)
    Q_PROPERTY(bool enCours READ enCours NOTIFY poseChangee)
    // Vertical field of view in degrees, moved with the pose.
    Q_PROPERTY(float champVision READ champVision NOTIFY poseChangee)
    // The ribbons of the dimension line `ligneCote`: maps centre (vector3d), longueur, angle
    // (degrees about x).
    Q_PROPERTY(QString ligneCote READ ligneCote WRITE setLigneCote NOTIFY ligneChangee)
    Q_PROPERTY(QVariantList segments READ segments NOTIFY ligneChangee)

public:
    static constexpr double Duree = 1.5;
    static constexpr float LargeurRuban = 0.03f;
    static constexpr float ChampNormal = 60.0f;
    static constexpr float ChampLarge = 100.0f;

    explicit CameraApercu(QObject* parent = nullptr);
    ~CameraApercu() override;

    // Starts a move to viewpoint `vue`; a running one stops where it is.
    Q_INVOKABLE void deplacer(int vue);
    Q_INVOKABLE void arreter();

    // A viewpoint of the vehicle's frame in the scene's axes.
    static QVector3D PositionScene(const QVector3D& p);
    static QQuaternion RotationScene(const QVector3D& euler);
    // The dimension line's points of a model, in the scene's axes; empty when unknown.
    static std::vector<QVector3D> LigneDeCote(const QString& modele, const QString& clef);

    QString assistant() const { return assistant_; }
    void setAssistant(const QString& nom);
    QVector3D position() const { return position_; }
    QQuaternion rotation() const { return rotation_; }
    float champVision() const { return champ_; }
    bool enCours() const;
    QString ligneCote() const { return ligneCote_; }
    void setLigneCote(const QString& clef);
    QVariantList segments() const;

signals:
    void assistantChange();
    void poseChangee();
    void ligneChangee();

private:
    void Poser(const QVector3D& p, const QQuaternion& q, float champ);

    QString assistant_;
    QVector3D position_;
    QQuaternion rotation_;
    float champ_ = ChampNormal;
    QString ligneCote_;
    std::unique_ptr<GestionnaireRoutines> routines_;
    std::uint64_t mouvement_ = 0;
};
