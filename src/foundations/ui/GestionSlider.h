#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Tells whether a slider is being held: SliderCliquer is true from a press on it until release.
// Placed inside the slider, it follows the slider's "pressed" property.
class GestionSlider : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* slider READ Slider WRITE DefinirSlider NOTIFY sliderChange)
    Q_PROPERTY(bool sliderCliquer READ SliderCliquer NOTIFY sliderCliquerChange)

public:
    explicit GestionSlider(QObject* parent = nullptr);

    bool SliderCliquer() const { return sliderCliquer_; }
    QQuickItem* Slider() const { return slider_; }
    void DefinirSlider(QQuickItem* slider);

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void PointeurBas() { Definir(true); }
    Q_INVOKABLE void PointeurHaut() { Definir(false); }

signals:
    void sliderChange();
    void sliderCliquerChange();

private slots:
    void Suivre();

private:
    void Definir(bool v);
    QPointer<QQuickItem> slider_;
    QMetaObject::Connection connexion_;
    bool sliderCliquer_ = false;
};
