#pragma once
#include "Apparence.h"
#include "Routine.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "CanvasParametres.h"
class InterfaceUtilitaires;
class ToggleSwitch;

// The appearance page "CanvasApparence": the ground's texture (or a custom colour through the
// colour picker), kept in the record "ApparenceParam" and restored at start-up; on a rooted
// tablet the screen brightness and its automatic mode; the about button.
class CanvasApparence : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> btnApparence MEMBER btnApparence_)
    // The material whose main texture the choice sets, and the textures (by index).
    Q_PROPERTY(QObject* material MEMBER material_)
    Q_PROPERTY(QList<QObject*> texture2D MEMBER texture2D_)
    Q_PROPERTY(QQuickItem* selecteurCouleur MEMBER selecteurCouleur_)
    Q_PROPERTY(CanvasParametres* canvasParametres MEMBER canvasParametres_)
    Q_PROPERTY(int apparence READ IndexApparence NOTIFY apparenceChange)

public:
    static constexpr int TextureParDefaut = 1;
    static constexpr int IndexCouleur = 2;

    explicit CanvasApparence(QQuickItem* parent = nullptr);
    ~CanvasApparence() override;

    Q_INVOKABLE void OnClickApparence(int index);
    Q_INVOKABLE void OnClickLuminositeMode(int mode);
    Q_INVOKABLE void OnClickAPropos();
    int IndexApparence() const { return apparence_.apparence; }

signals:
    void apparenceChange();

private slots:
    void OnSliderLuminosite();

protected:
    void componentComplete() override;

private:
    Routine Demarrage();
    void Texture(int index);
    void RemplirLuminosite();
    void CacherLuminosite();

    QList<QObject*> btnApparence_, texture2D_;
    QPointer<QObject> material_;
    QPointer<QQuickItem> selecteurCouleur_;
    QPointer<CanvasParametres> canvasParametres_;
    QPointer<QObject> sliderLuminosite_;
    QPointer<ToggleSwitch> switchMode_;
    Apparence apparence_;
    std::unique_ptr<InterfaceUtilitaires> utilitaires_;
    GestionnaireRoutines routines_;
};
