#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>

// Kept out of this header: moc cannot parse the coroutine headers behind it.
class CanvasInfoAntenne;

// The receiver information dialog as QML sees it, over the live serial page.
class DialogueInfoAntenne : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textInfos READ textInfos NOTIFY textInfosChanged)
    Q_PROPERTY(bool actualiserActif READ actualiserActif CONSTANT)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    explicit DialogueInfoAntenne(QObject* parent = nullptr);
    ~DialogueInfoAntenne() override;

    QString textInfos() const { return QString::fromStdString(texte_); }
    bool actualiserActif() const;
    bool visible() const { return visible_; }

    Q_INVOKABLE void afficher();
    Q_INVOKABLE void masquer();
    Q_INVOKABLE void actualiser();

signals:
    void textInfosChanged();
    void visibleChanged();

private:
    void Rafraichir();

    std::unique_ptr<CanvasInfoAntenne> dialogue_;
    std::string texte_;
    bool visible_ = false;
    int idFrame_ = 0;
};
