#pragma once
// moc cannot parse the coroutine headers this brings in.
#ifndef Q_MOC_RUN
#include "LogiqueDefilementPages.h"
#endif

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// One dot per shown page of a carousel, rebuilt whenever the indicator is shown. The dot of the
// page nearest the scroll position is highlighted and its title shown; pressing a dot scrolls
// there page by page.
class DotsPageIndicator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(QQuickItem* pagesParent MEMBER pagesParent)
    Q_PROPERTY(QQmlComponent* dotTemplate MEMBER dotTemplate)
    Q_PROPERTY(QQuickItem* dotsParent MEMBER dotsParent)
    Q_PROPERTY(QObject* textTitre MEMBER textTitre)
    Q_PROPERTY(QString aucunParametreTitre MEMBER aucunParametreTitre)
    Q_PROPERTY(int activePageCount READ ActivePageCount NOTIFY pagesChange)
    Q_PROPERTY(int pageSurlignee READ PageSurlignee NOTIFY pageSurligneeChange)

public:
    explicit DotsPageIndicator(QQuickItem* parent = nullptr);
    ~DotsPageIndicator() override;

    QPointer<QQuickItem> scrollRect, pagesParent, dotsParent;
    QPointer<QQmlComponent> dotTemplate;
    QPointer<QObject> textTitre;
    QString aucunParametreTitre = QStringLiteral("Aucun paramètre de guidage disponible");

    int ActivePageCount() const { return activePageCount_; }
    int PageSurlignee() const { return surlignee_; }

    Q_INVOKABLE void Reconstruire();
    Q_INVOKABLE void Surligner(int page);
    Q_INVOKABLE void AllerA(int page);
    Q_INVOKABLE QQuickItem* dot(int i) const { return i >= 0 && i < dots_.size() ? dots_[i].data() : nullptr; }

signals:
    void pagesChange();
    void pageSurligneeChange();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Frame();

    QList<QPointer<QQuickItem>> dots_;
    QList<QPointer<QObject>> labels_;
    int activePageCount_ = 0;
    int surlignee_ = -1;
    int rappelFrame_ = 0;
    LogiqueDefilementPages defilement_;
};
