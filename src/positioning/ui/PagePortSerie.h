/*
 * Presents the serial page to QML through a copy of its view. State flows from CanvasPortSerie
 * into vue_ and on to the getters; actions go the other way, through Page(), and most end with a
 * refresh. Because the getters do not touch the live page, they stay readable when it is gone. One
 * signal covers the properties, except for the constant list of rates.
 */
#pragma once
#include "CanvasPortSerie.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The serial receiver page as QML sees it: the live CanvasPortSerie's texts, buttons and
// switches, refreshed once a frame when they changed. Without a live page (a page test) it
// makes its own.
class PagePortSerie : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textPort1 READ textPort1 NOTIFY vueChanged)
    Q_PROPERTY(QString textPort2 READ textPort2 NOTIFY vueChanged)
    Q_PROPERTY(QString textInfo READ textInfo NOTIFY vueChanged)
    Q_PROPERTY(QString textInfo2 READ textInfo2 NOTIFY vueChanged)
    Q_PROPERTY(QString textInfoErreur READ textInfoErreur NOTIFY vueChanged)
    Q_PROPERTY(QString texteBoutonPort1 READ texteBoutonPort1 NOTIFY vueChanged)
    Q_PROPERTY(QString texteBoutonPort2 READ texteBoutonPort2 NOTIFY vueChanged)
    Q_PROPERTY(int indexDropdownPort1 READ indexDropdownPort1 NOTIFY vueChanged)
    Q_PROPERTY(int indexDropdownPort2 READ indexDropdownPort2 NOTIFY vueChanged)
    Q_PROPERTY(bool chargementVisible READ chargementVisible NOTIFY vueChanged)
    Q_PROPERTY(bool interrupteursVisibles READ interrupteursVisibles NOTIFY vueChanged)
    Q_PROPERTY(bool egnos READ egnos NOTIFY vueChanged)
    Q_PROPERTY(bool rtk READ rtk NOTIFY vueChanged)
    Q_PROPERTY(bool ppp READ ppp NOTIFY vueChanged)
    Q_PROPERTY(bool rtkInfoVisible READ rtkInfoVisible NOTIFY vueChanged)
    Q_PROPERTY(bool btnParamAntenneVisible READ btnParamAntenneVisible NOTIFY vueChanged)
    Q_PROPERTY(bool paramAntenneVisible READ paramAntenneVisible NOTIFY vueChanged)
    Q_PROPERTY(bool gyroscopeVisible READ gyroscopeVisible NOTIFY vueChanged)
    Q_PROPERTY(QStringList listeBauds READ listeBauds CONSTANT)

public:
    explicit PagePortSerie(QObject* parent = nullptr);
    ~PagePortSerie() override;

    // The getters that read vue_ change together, when Rafraichir replaces the copy just before
    // vueChanged.
    QString textPort1() const { return Q(vue_.textPort1); }
    QString textPort2() const { return Q(vue_.textPort2); }
    QString textInfo() const { return Q(vue_.textInfo); }
    QString textInfo2() const { return Q(vue_.textInfo2); }
    QString textInfoErreur() const { return Q(vue_.textInfoErreur); }
    QString texteBoutonPort1() const { return Q(vue_.texteBoutonPort1); }
    QString texteBoutonPort2() const { return Q(vue_.texteBoutonPort2); }
    int indexDropdownPort1() const { return vue_.indexDropdownPort1; }
    int indexDropdownPort2() const { return vue_.indexDropdownPort2; }
    bool chargementVisible() const { return vue_.chargementVisible; }
    bool interrupteursVisibles() const { return vue_.interrupteursVisibles; }
    // The position in interrupteurs is fixed here: 0 is egnos, 1 is rtk and 2 is ppp. Another
    // order in the array would show the wrong switch.
    bool egnos() const { return vue_.interrupteurs[0]; }
    bool rtk() const { return vue_.interrupteurs[1]; }
    bool ppp() const { return vue_.interrupteurs[2]; }
    bool rtkInfoVisible() const { return vue_.rtkInfoVisible; }
    bool btnParamAntenneVisible() const { return vue_.btnParamAntenneVisible; }
    bool paramAntenneVisible() const { return vue_.paramAntenneVisible; }
    bool gyroscopeVisible() const { return vue_.gyroscopeVisible; }
    QStringList listeBauds() const;

    Q_INVOKABLE void clicBoutonPort1();
    Q_INVOKABLE void clicBoutonPort2();
    // Both numbers pass unchanged to the page, so the caller must use the page's own numbering.
    Q_INVOKABLE void selectionnerBauds(int port, int index);
    Q_INVOKABLE void changerInterrupteur(int index, bool allume);
    Q_INVOKABLE void afficherParamAntenne();
    Q_INVOKABLE void masquerParamAntenne();
    Q_INVOKABLE void activeMessageAlerteGyro();
    // Receiver settings dialog buttons.
    Q_INVOKABLE void reinitialiserImu();

signals:
    void vueChanged();

private:
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
    // A pointer, so that an absent page can be tested. It is not const, which keeps the const
    // getters on vue_.
    CanvasPortSerie* Page();
    void Rafraichir();

    std::unique_ptr<CanvasPortSerie> propre_;
    // Compared as a whole with the live view, so the equality of VuePortSerie must cover each
    // field shown here; one left out could change unannounced.
    VuePortSerie vue_;
    // Number from AjouterParFrame, which the destructor gives back to Retirer.
    int idFrame_ = 0;
};
