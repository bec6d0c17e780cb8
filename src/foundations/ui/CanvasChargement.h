/*
 * Declares the progress dialog's QML type: the scene assigns the slider and labels, and callers
 * show, update and hide it through the invokable methods. Registration waits for
 * componentComplete, when the object name is known.
 */
#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The update download's progress dialog. It registers in the scene under its object name
// ("CanvasChargement") so the update pages can reach it.
class CanvasChargement : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CanvasChargementBase)
    Q_PROPERTY(QObject* slider MEMBER slider)
    Q_PROPERTY(QObject* textTitre MEMBER textTitre)
    Q_PROPERTY(QObject* textMessage MEMBER textMessage)
    Q_PROPERTY(QString lastMessage READ LastMessage NOTIFY lastMessageChange)

public:
    explicit CanvasChargement(QQuickItem* parent = nullptr) : QQuickItem(parent) {}
    ~CanvasChargement() override;

    // These do not own their targets and turn null when a target is destroyed, so each is
    // optional.
    QPointer<QObject> slider, textTitre, textMessage;
    QString LastMessage() const { return lastMessage_; }

    Q_INVOKABLE void Afficher(const QString& titre, const QString& message);
    Q_INVOKABLE void SetProgress(double ratio, const QString& message);
    Q_INVOKABLE void SetProgressFromMessage(const QString& message);
    Q_INVOKABLE void SetResultFromMessage(const QString& message);
    Q_INVOKABLE void Masquer();

signals:
    void lastMessageChange();

protected:
    void componentComplete() override;

private:
    void DefinirLastMessage(const QString& m);
    QString lastMessage_;
    // The name used at registration, kept so that a later change of object name does not break the
    // removal; empty when never registered.
    std::string nomScene_;
};
