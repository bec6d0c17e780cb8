#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The safety message the driver accepts before the start menu's first action of a run. Showing
// it resets the answer; its two press buttons, children "btnValider" and "btnRefuser", answer.
// It never hides itself: the start menu does.
class MessageSecurite : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool Reponse READ Reponse NOTIFY reponseChange)
    Q_PROPERTY(bool ARepondu READ ARepondu NOTIFY reponseChange)

public:
    explicit MessageSecurite(QQuickItem* parent = nullptr);

    bool Reponse() const { return reponse_; }
    bool ARepondu() const { return aRepondu_; }
    Q_INVOKABLE void Valider();
    Q_INVOKABLE void Refuser();

signals:
    void reponseChange();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool reponse_ = false;
    bool aRepondu_ = false;
};
