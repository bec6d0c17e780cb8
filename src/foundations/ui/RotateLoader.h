#pragma once
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Spinner: turns the item it sits in about the axis facing the viewer, on the game clock.
class RotateLoader : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double rotationSpeed MEMBER rotationSpeed)

public:
    explicit RotateLoader(QObject* parent = nullptr) : QObject(parent) {}
    ~RotateLoader() override;

    double rotationSpeed = 180.0; // degrees per second; positive turns counter-clockwise

    void classBegin() override {}
    void componentComplete() override;

private:
    int rappelFrame_ = 0;
};
