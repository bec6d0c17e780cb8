#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "SonActivation.h"

// The steering host as the working screen sees it: the engage button (shown, its image, its
// colour), the tuning panel and the active protocol page. Follows the host after every frame.
class EtatVolant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int imageBtnEngagement READ imageBtnEngagement NOTIFY etatChanged)
    Q_PROPERTY(QColor couleurBtnEngagement READ couleurBtnEngagement NOTIFY etatChanged)
    Q_PROPERTY(bool btnEngagementVisible READ btnEngagementVisible NOTIFY etatChanged)
    Q_PROPERTY(bool panneauReglagesVisible READ panneauReglagesVisible NOTIFY etatChanged)
    Q_PROPERTY(bool engage READ engage NOTIFY etatChanged)
    Q_PROPERTY(QString nomPage READ nomPage NOTIFY etatChanged)
    // The engage and release sounds of the host, when it carries some.
    Q_PROPERTY(SonActivation* sonActivation READ sonActivation WRITE setSonActivation NOTIFY etatChanged)

public:
    explicit EtatVolant(QObject* parent = nullptr);
    ~EtatVolant() override;

    int imageBtnEngagement() const { return image_; }
    QColor couleurBtnEngagement() const { return couleur_; }
    bool btnEngagementVisible() const { return visible_; }
    bool panneauReglagesVisible() const { return panneau_; }
    bool engage() const { return engage_; }
    QString nomPage() const { return nomPage_; }
    SonActivation* sonActivation() const { return son_; }
    void setSonActivation(SonActivation* son);

    // The engage button's short and long press.
    Q_INVOKABLE void appuiCourt();
    Q_INVOKABLE void appuiLong();
    Q_INVOKABLE void Actualiser();

signals:
    void etatChanged();

private:
    int image_ = 0;
    QColor couleur_ = Qt::white;
    bool visible_ = true;
    bool panneau_ = false;
    bool engage_ = false;
    QString nomPage_;
    SonActivation* son_ = nullptr;
    int rappel_ = 0;
};
