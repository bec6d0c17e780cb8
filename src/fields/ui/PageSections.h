#pragma once
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The section-controller link page as the screen sees it: the master button (shown, on/off,
// its image and label), the link state and the last states exchanged. Follows the terminal's
// link at every frame; the link keeps working whether the page is shown or not.
class PageSections : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool init READ init NOTIFY etatChanged)
    Q_PROPERTY(bool boutonVisible READ boutonVisible NOTIFY etatChanged)
    Q_PROPERTY(bool general READ general NOTIFY etatChanged)
    Q_PROPERTY(QString texteGeneral READ texteGeneral NOTIFY etatChanged)
    // 0: off, 1: on (the button's two images).
    Q_PROPERTY(int imageGeneral READ imageGeneral NOTIFY etatChanged)
    Q_PROPERTY(int etatGeneral READ etatGeneral NOTIFY etatChanged)
    Q_PROPERTY(QString protocole READ protocole NOTIFY etatChanged)
    Q_PROPERTY(QString texteEtat READ texteEtat NOTIFY etatChanged)
    Q_PROPERTY(QVariantList etatsSignales READ etatsSignales NOTIFY etatChanged)
    Q_PROPERTY(QVariantList etatsDemandes READ etatsDemandes NOTIFY etatChanged)

public:
    explicit PageSections(QObject* parent = nullptr);
    ~PageSections() override;

    bool init() const { return init_; }
    bool boutonVisible() const { return boutonVisible_; }
    bool general() const { return general_; }
    QString texteGeneral() const { return texteGeneral_; }
    int imageGeneral() const { return general_ ? 1 : 0; }
    int etatGeneral() const { return etatGeneral_; }
    QString protocole() const { return protocole_; }
    QString texteEtat() const { return texteEtat_; }
    QVariantList etatsSignales() const { return etatsSignales_; }
    QVariantList etatsDemandes() const { return etatsDemandes_; }

    // The master button's click.
    Q_INVOKABLE void onClickGeneral();
    Q_INVOKABLE void Actualiser();

signals:
    void etatChanged();

private:
    bool init_ = false;
    bool boutonVisible_ = false;
    bool general_ = false;
    QString texteGeneral_;
    int etatGeneral_ = 3;
    QString protocole_;
    QString texteEtat_;
    QVariantList etatsSignales_;
    QVariantList etatsDemandes_;
    int rappel_ = 0;
};
