#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Eases a carousel onto its nearest page whenever the finger is off it. The scene binds
// OnBeginDrag/OnEndDrag to the scroll view's drag.
class ScrollRectSnap : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(QQuickItem* pagesParent MEMBER pagesParent)
    Q_PROPERTY(double snapSpeed MEMBER snapSpeed)
    Q_PROPERTY(bool isDragging READ IsDragging)

public:
    explicit ScrollRectSnap(QQuickItem* parent = nullptr);
    ~ScrollRectSnap() override;

    QPointer<QQuickItem> scrollRect, pagesParent;
    double snapSpeed = 10.0;

    bool IsDragging() const { return isDragging_; }
    Q_INVOKABLE void OnBeginDrag() { isDragging_ = true; }
    Q_INVOKABLE void OnEndDrag() { isDragging_ = false; }
    Q_INVOKABLE void CompterPages();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool isDragging_ = false;
    int activePageCount_ = 0;
    int rappelFrame_ = 0;
};
