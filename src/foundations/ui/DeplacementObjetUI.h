/*
 * Declares the drag handle for a parent panel, with isDragging for QML. The mouse handlers filter
 * the events, and the logic object they feed holds the drag state.
 */
#pragma once
#include "LogiqueDeplacementObjetUI.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

// Makes the panel it fills draggable; the panel keeps its place across restarts. Controls
// drawn above it keep their own presses.
class DeplacementObjetUI : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isDragging READ IsDragging NOTIFY etatChange)

public:
    explicit DeplacementObjetUI(QQuickItem* parent = nullptr);

    bool IsDragging() const { return logique_ && logique_->IsDragging(); }
    QQuickItem* Panneau() const { return parentItem(); }
    // Null until the component completes, and afterwards too if there was no parent item then.
    const LogiqueDeplacementObjetUI* Logique() const { return logique_.get(); }

signals:
    void etatChange();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;

private:
    LogiqueDeplacementObjetUI::Point DansCanvas(QMouseEvent* e) const;
    std::unique_ptr<LogiqueDeplacementObjetUI> logique_;
    bool appuye_ = false;
    // Set once the press has passed the drag distance, after which even small moves count; the
    // next press resets it.
    bool glisse_ = false;
    QPointF pointAppui_;
};
