#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Placed in the content of a scroll view: every page (child item) is as wide as the viewport,
// also pages added later and after the viewport or the content resizes.
class PagesAutoWidth : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* viewport READ Viewport WRITE DefinirViewport)

public:
    explicit PagesAutoWidth(QObject* parent = nullptr) : QObject(parent) {}
    ~PagesAutoWidth() override;

    QQuickItem* Viewport() const { return viewport_; }
    void DefinirViewport(QQuickItem* v);

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void Ajuster();

private:
    QPointer<QQuickItem> viewport_;
    QPointer<QQuickItem> contenu_;
    QMetaObject::Connection largeurViewport_;
    int rappelFrame_ = 0;
};
