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
#define TEXTE(nom) Q_PROPERTY(QString nom READ nom NOTIFY vueChanged)
    TEXTE(textLat) TEXTE(textLon) TEXTE(textAlt) TEXTE(textCap) TEXTE(textAgeCorrection) TEXTE(textRefId)
    TEXTE(textFrequenceGGA) TEXTE(textFrequenceVTG) TEXTE(textFrequenceDepVe) TEXTE(textFrequenceTRA)
    TEXTE(textRoll) TEXTE(textPitch) TEXTE(txtVitesse) TEXTE(textHectares) TEXTE(textIndicateurQualiteRtk)
    TEXTE(textFixQualite) TEXTE(textNbSat) TEXTE(textNbSatCanvasPrincipal) TEXTE(textBatterie)
    TEXTE(textPitchImg) TEXTE(textRollImg) TEXTE(textPosVe)
#undef TEXTE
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

#define TEXTE(nom) \
    QString nom() const { return QString::fromStdString(Vue().nom); }
    TEXTE(textLat) TEXTE(textLon) TEXTE(textAlt) TEXTE(textCap) TEXTE(textAgeCorrection) TEXTE(textRefId)
    TEXTE(textFrequenceGGA) TEXTE(textFrequenceVTG) TEXTE(textFrequenceDepVe) TEXTE(textFrequenceTRA)
    TEXTE(textRoll) TEXTE(textPitch) TEXTE(txtVitesse) TEXTE(textHectares) TEXTE(textIndicateurQualiteRtk)
    TEXTE(textFixQualite) TEXTE(textNbSat) TEXTE(textNbSatCanvasPrincipal) TEXTE(textBatterie)
    TEXTE(textPitchImg) TEXTE(textRollImg) TEXTE(textPosVe)
#undef TEXTE
    int spriteSat() const { return Vue().spriteSat; }
    int spriteBatterie() const { return Vue().spriteBatterie; }
    int couleurWifi() const { return Vue().couleurWifi; }
    double rotationPitch() const { return Vue().rotationPitch; }
    double rotationRoll() const { return Vue().rotationRoll; }
    bool slidersVisibles() const { return CanvasSatellite::SlidersVisibles(); }
    int boutonSelectionne() const { return CanvasSatellite::BoutonSelectionne(); }
    bool canvasActif() const;
    QString nomEnfant() const;

    Q_INVOKABLE void afficher();
    Q_INVOKABLE void retour();
    Q_INVOKABLE void questionModeManuel();
    Q_INVOKABLE void modePortSerie();
    Q_INVOKABLE void modeAntenneUsb();
    Q_INVOKABLE void modeAntenneTel();
    Q_INVOKABLE void affCanvasNtrip();
    Q_INVOKABLE void affCanvasDonnees();
    Q_INVOKABLE void modeVolant(bool etat);
    Q_INVOKABLE void infosTest();

signals:
    void vueChanged();

private:
    CanvasSatellite& Page() const;
    const VueSatellite& Vue() const { return Page().Vue(); }
    void Rafraichir();

    std::unique_ptr<CanvasSatellite> propre_;
    std::uint64_t ecritures_ = ~0ull;
    std::string attitude_, posVe_, nomEnfant_;
    bool sliders_ = false, canvas_ = false;
    int bouton_ = -2;
    int idFrame_ = 0;
};
