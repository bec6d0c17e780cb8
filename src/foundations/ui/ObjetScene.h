#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Registers a scene object by name (the object it sits in, or cible) so that code finds it
// with Scene::Trouver; the name goes away with the object.
class ObjetScene : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString nom MEMBER nom_)
    Q_PROPERTY(QObject* cible MEMBER cible_)

public:
    explicit ObjetScene(QObject* parent = nullptr) : QObject(parent) {}
    ~ObjetScene() override;

    void classBegin() override {}
    void componentComplete() override;

private:
    QString nom_;
    QPointer<QObject> cible_;
    QPointer<QObject> enregistre_;
};
