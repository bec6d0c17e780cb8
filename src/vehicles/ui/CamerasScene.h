#pragma once
#include "MultipleCameras.h"
#include "TerrainInfini.h"

#include <QJSValue>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <utility>


// The main view's cameras and ground tiles as QML sees them. It watches the window's touches
// without taking them (every element still gets its own), and once a frame hands them with
// the hit tests to MultipleCameras; the tiles follow the vehicle.
class CamerasScene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double cameraX READ cameraX NOTIFY cameraChange)
    Q_PROPERTY(double cameraY READ cameraY NOTIFY cameraChange)
    Q_PROPERTY(double cameraZ READ cameraZ NOTIFY cameraChange)
    Q_PROPERTY(double tangage READ tangage NOTIFY cameraChange)
    Q_PROPERTY(bool is3D READ is3D NOTIFY changement)
    Q_PROPERTY(QString texteBouton READ texteBouton NOTIFY changement)
    Q_PROPERTY(int sprite READ sprite NOTIFY changement)
    Q_PROPERTY(bool menuBasAffiche READ menuBasAffiche NOTIFY changement)
    Q_PROPERTY(bool recentrageVisible READ recentrageVisible NOTIFY changement)
    Q_PROPERTY(bool menuLatVisible READ menuLatVisible NOTIFY changement)
    // One map per tile: x, z (metres, local frame) and visible.
    Q_PROPERTY(QVariantList tuiles READ tuiles NOTIFY tuilesChange)
    // function(x, y) → name of the first scene object under that window point ("" for none).
    Q_PROPERTY(QJSValue objetTouche READ objetTouche WRITE setObjetTouche)
    // Set by the on-screen joystick while it is held.
    Q_PROPERTY(bool joystickTenu MEMBER joystickTenu_)

public:
    explicit CamerasScene(QObject* parent = nullptr);
    ~CamerasScene() override;

    // The vehicles' parent object: where the tiles are laid (x east, z north).
    std::function<std::pair<double, double>()> positionSpectateur;

    // Watches the window's touches (and a mouse, as one finger).
    Q_INVOKABLE void surveiller(QQuickWindow* fenetre);
    Q_INVOKABLE void switchCam();
    Q_INVOKABLE void recentrer();
    Q_INVOKABLE void afficherMenuBas(bool afficher);

    // One frame; the frame loop calls it.
    void Frame();

    MultipleCameras& Cameras() { return cameras_; }
    TerrainInfini& Terrain() { return terrain_; }
    const TerrainInfini& Terrain() const { return terrain_; }

    double cameraX() const { return cameras_.Camera().x; }
    double cameraY() const { return cameras_.Camera().y; }
    double cameraZ() const { return cameras_.Camera().z; }
    double tangage() const { return cameras_.Camera().tangage; }
    bool is3D() const { return cameras_.Is3D(); }
    QString texteBouton() const { return QString::fromLatin1(cameras_.TexteBouton()); }
    int sprite() const { return cameras_.Sprite(); }
    bool menuBasAffiche() const { return cameras_.MenuBasAffiche(); }
    bool recentrageVisible() const { return cameras_.RecentrageVisible(); }
    bool menuLatVisible() const { return cameras_.MenuLatVisible(); }
    QVariantList tuiles() const { return tuiles_; }
    QJSValue objetTouche() const { return objetTouche_; }
    void setObjetTouche(const QJSValue& f) { objetTouche_ = f; }

signals:
    void cameraChange();
    void changement();
    void tuilesChange();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Doigt
    {
        QPointF position;
        QPointF deplacement; // since the previous frame
        bool debut = true;
        bool relache = false; // lifted since the last frame: the frame still sees it once
    };
    void Toucher(int id, const QPointF& position, bool presse, bool relache);
    std::vector<std::string> ElementsSous(double x, double y) const;

    MultipleCameras cameras_;
    TerrainInfini terrain_;
    QPointer<QQuickWindow> fenetre_;
    std::map<int, Doigt> doigts_;
    QJSValue objetTouche_;
    bool joystickTenu_ = false;
    QVariantList tuiles_;
    int idFrame_ = 0;
    PoseCamera derniereCamera_{};
    std::string dernierEtat_;
};
