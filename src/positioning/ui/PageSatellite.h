/*
 * Exposes the receiver page to QML as read-only properties and a set of actions. The getters read
 * the live CanvasSatellite, so they can already be ahead of the last signal; the private fields
 * are only the memory that Rafraichir compares with. Part of the state comes from static functions
 * of CanvasSatellite and does not depend on which page object is in use. The frame callback runs
 * from construction to destruction.
 */
#pragma once
#include "CanvasSatellite.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The receiver page as QML sees it: the live CanvasSatellite's texts and icons, refreshed once
// a frame when they changed. Without a live page (a page test) it makes its own.
class PageSatellite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString textLat READ textLat NOTIFY vueChanged)
    Q_PROPERTY(QString textLon READ textLon NOTIFY vueChanged)
    Q_PROPERTY(QString textAlt READ textAlt NOTIFY vueChanged)
    Q_PROPERTY(QString textCap READ textCap NOTIFY vueChanged)
    Q_PROPERTY(QString textAgeCorrection READ textAgeCorrection NOTIFY vueChanged)
    Q_PROPERTY(QString textRefId READ textRefId NOTIFY vueChanged)
    Q_PROPERTY(QString textFrequenceGGA READ textFrequenceGGA NOTIFY vueChanged)
    Q_PROPERTY(QString textFrequenceVTG READ textFrequenceVTG NOTIFY vueChanged)
    Q_PROPERTY(QString textFrequenceDepVe READ textFrequenceDepVe NOTIFY vueChanged)
    Q_PROPERTY(QString textFrequenceTRA READ textFrequenceTRA NOTIFY vueChanged)
    Q_PROPERTY(QString textRoll READ textRoll NOTIFY vueChanged)
    Q_PROPERTY(QString textPitch READ textPitch NOTIFY vueChanged)
    Q_PROPERTY(QString txtVitesse READ txtVitesse NOTIFY vueChanged)
    Q_PROPERTY(QString textHectares READ textHectares NOTIFY vueChanged)
    Q_PROPERTY(QString textIndicateurQualiteRtk READ textIndicateurQualiteRtk NOTIFY vueChanged)
    Q_PROPERTY(QString textFixQualite READ textFixQualite NOTIFY vueChanged)
    Q_PROPERTY(QString textNbSat READ textNbSat NOTIFY vueChanged)
    Q_PROPERTY(QString textNbSatCanvasPrincipal READ textNbSatCanvasPrincipal NOTIFY vueChanged)
    Q_PROPERTY(QString textBatterie READ textBatterie NOTIFY vueChanged)
    Q_PROPERTY(QString textPitchImg READ textPitchImg NOTIFY vueChanged)
    Q_PROPERTY(QString textRollImg READ textRollImg NOTIFY vueChanged)
    Q_PROPERTY(QString textPosVe READ textPosVe NOTIFY vueChanged)
    Q_PROPERTY(int spriteSat READ spriteSat NOTIFY vueChanged)
    Q_PROPERTY(int spriteBatterie READ spriteBatterie NOTIFY vueChanged)
    Q_PROPERTY(int couleurWifi READ couleurWifi NOTIFY vueChanged)
    Q_PROPERTY(double rotationPitch READ rotationPitch NOTIFY vueChanged)
    Q_PROPERTY(double rotationRoll READ rotationRoll NOTIFY vueChanged)
    Q_PROPERTY(bool slidersVisibles READ slidersVisibles NOTIFY vueChanged)
    Q_PROPERTY(int boutonSelectionne READ boutonSelectionne NOTIFY vueChanged)
    Q_PROPERTY(bool canvasActif READ canvasActif NOTIFY vueChanged)
    Q_PROPERTY(QString nomEnfant READ nomEnfant NOTIFY vueChanged)

public:
    explicit PageSatellite(QObject* parent = nullptr);
    ~PageSatellite() override;

    // The text getters convert at each read and keep nothing, so QML receives its own string,
    // independent of later writes to the view.
    QString textLat() const { return T(Vue().textLat); }
    QString textLon() const { return T(Vue().textLon); }
    QString textAlt() const { return T(Vue().textAlt); }
    QString textCap() const { return T(Vue().textCap); }
    QString textAgeCorrection() const { return T(Vue().textAgeCorrection); }
    QString textRefId() const { return T(Vue().textRefId); }
    QString textFrequenceGGA() const { return T(Vue().textFrequenceGGA); }
    QString textFrequenceVTG() const { return T(Vue().textFrequenceVTG); }
    QString textFrequenceDepVe() const { return T(Vue().textFrequenceDepVe); }
    QString textFrequenceTRA() const { return T(Vue().textFrequenceTRA); }
    QString textRoll() const { return T(Vue().textRoll); }
    QString textPitch() const { return T(Vue().textPitch); }
    QString txtVitesse() const { return T(Vue().txtVitesse); }
    QString textHectares() const { return T(Vue().textHectares); }
    QString textIndicateurQualiteRtk() const { return T(Vue().textIndicateurQualiteRtk); }
    QString textFixQualite() const { return T(Vue().textFixQualite); }
    QString textNbSat() const { return T(Vue().textNbSat); }
    QString textNbSatCanvasPrincipal() const { return T(Vue().textNbSatCanvasPrincipal); }
    QString textBatterie() const { return T(Vue().textBatterie); }
    QString textPitchImg() const { return T(Vue().textPitchImg); }
    QString textRollImg() const { return T(Vue().textRollImg); }
    QString textPosVe() const { return T(Vue().textPosVe); }
    // Sprites, colour and rotations are not compared by value in Rafraichir. A change in them is
    // announced when ecritures moves or another compared value changes with it.
    int spriteSat() const { return Vue().spriteSat; }
    int spriteBatterie() const { return Vue().spriteBatterie; }
    int couleurWifi() const { return Vue().couleurWifi; }
    double rotationPitch() const { return Vue().rotationPitch; }
    double rotationRoll() const { return Vue().rotationRoll; }
    // Static state, compared by value in Rafraichir because it is not part of the view.
    bool slidersVisibles() const { return CanvasSatellite::SlidersVisibles(); }
    int boutonSelectionne() const { return CanvasSatellite::BoutonSelectionne(); }
    bool canvasActif() const;
    QString nomEnfant() const;

    Q_INVOKABLE void afficher();
    Q_INVOKABLE void retour();
    // Only passes the question on; whatever changes afterwards is picked up by the check made each
    // frame.
    Q_INVOKABLE void questionModeManuel();
    Q_INVOKABLE void modePortSerie();
    Q_INVOKABLE void modeAntenneUsb();
    Q_INVOKABLE void modeAntenneTel();
    Q_INVOKABLE void affCanvasNtrip();
    Q_INVOKABLE void affCanvasDonnees();
    // Passes the wanted state instead of toggling, so repeating a call asks for the same state
    // again.
    Q_INVOKABLE void modeVolant(bool etat);
    Q_INVOKABLE void infosTest();

signals:
    // Shared by all the properties, so one emission makes QML read each bound one again. That cost
    // is why Rafraichir filters out frames without change.
    void vueChanged();

private:
    // fromStdString reads the bytes as UTF-8, so the view's texts must be in that encoding for
    // accents to show correctly.
    static QString T(const std::string& s) { return QString::fromStdString(s); }
    // Needs an owned or a live shared canvas; the getters rely on it, and Rafraichir tests it
    // first.
    CanvasSatellite& Page() const;
    // The view must be held by the page itself: a reference to a temporary would end before the
    // getter reads it.
    const VueSatellite& Vue() const { return Page().Vue(); }
    void Rafraichir();

    // Set only when no canvas existed at construction, then preferred to the shared instance for
    // as long as this page lives.
    std::unique_ptr<CanvasSatellite> propre_;
    // All bits set, so the first refresh finds a difference and emits even if the page has written
    // nothing and its counter is 0.
    std::uint64_t ecritures_ = ~0ull;
    // Values at the last signal; attitude_ holds the pitch text followed by the roll text.
    std::string attitude_, posVe_, nomEnfant_;
    bool sliders_ = false, canvas_ = false;
    // Replaced by the real selection at the first refresh, which the start value of ecritures_
    // already brings about.
    int bouton_ = -2;
    // Kept for the destructor, which must stop the frame callback before the members it uses are
    // destroyed.
    int idFrame_ = 0;
};
