#pragma once
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PageVolant;

// One steering protocol page as the screen sees it ("VolantVelmor", "Pelion2" or "Aucun"): its
// labels, tuning inputs, engage button and, for the demonstration, the slider. Follows the page
// after every frame; the page itself works whether shown or not.
class PageProtocoleVolant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nom READ nom WRITE setNom NOTIFY etatChanged)
    Q_PROPERTY(bool actif READ actif NOTIFY etatChanged)
    Q_PROPERTY(bool engage READ engage NOTIFY etatChanged)
    Q_PROPERTY(QColor couleurBtnEngagement READ couleurBtnEngagement NOTIFY etatChanged)
    Q_PROPERTY(QVariantMap entrees READ entrees NOTIFY etatChanged)
    Q_PROPERTY(QVariantMap visibles READ visibles NOTIFY etatChanged)
    Q_PROPERTY(QVariantMap textes READ textes NOTIFY etatChanged)
    Q_PROPERTY(QString textPointDeVise READ textPointDeVise NOTIFY etatChanged)
    Q_PROPERTY(QString textAngleDeReprise READ textAngleDeReprise NOTIFY etatChanged)
    Q_PROPERTY(QString textDistPtVise READ textDistPtVise NOTIFY etatChanged)
    // Degrees the page's engage button is turned in its plane.
    Q_PROPERTY(double rotationBtn READ rotationBtn NOTIFY etatChanged)
    Q_PROPERTY(double sliderValeur READ sliderValeur NOTIFY etatChanged)
    Q_PROPERTY(double sliderMin READ sliderMin NOTIFY etatChanged)
    Q_PROPERTY(double sliderMax READ sliderMax NOTIFY etatChanged)
    Q_PROPERTY(bool sliderVisible READ sliderVisible NOTIFY etatChanged)

public:
    explicit PageProtocoleVolant(QObject* parent = nullptr);
    ~PageProtocoleVolant() override;

    QString nom() const { return nom_; }
    void setNom(const QString& nom);
    bool actif() const { return actif_; }
    bool engage() const { return engage_; }
    QColor couleurBtnEngagement() const { return couleur_; }
    QVariantMap entrees() const { return entrees_; }
    QVariantMap visibles() const { return visibles_; }
    QVariantMap textes() const { return textes_; }
    QString textPointDeVise() const { return pointDeVise_; }
    QString textAngleDeReprise() const { return angleDeReprise_; }
    QString textDistPtVise() const { return distPtVise_; }
    double rotationBtn() const { return rotation_; }
    double sliderValeur() const { return sliderValeur_; }
    double sliderMin() const { return sliderMin_; }
    double sliderMax() const { return sliderMax_; }
    bool sliderVisible() const { return sliderVisible_; }

    // End of an edit of a tuning input.
    Q_INVOKABLE void finEdition(const QString& entree, const QString& texte);
    Q_INVOKABLE void pointDeVise(double pas);
    Q_INVOKABLE void angleDeReprise(double pas);
    // The page's engage button: the host's engage toggle.
    Q_INVOKABLE void engager();
    Q_INVOKABLE void droite(const QString& texte);
    Q_INVOKABLE void gauche(const QString& texte);
    Q_INVOKABLE void centre();
    Q_INVOKABLE void attenteFC();
    Q_INVOKABLE void actualiserInfo();
    Q_INVOKABLE void deplacerSlider(double valeur);
    Q_INVOKABLE void sliderPresse(bool presse);
    // Whether the page's canvas is drawn.
    Q_INVOKABLE void dessine(bool dessine);
    Q_INVOKABLE void Actualiser();

signals:
    void etatChanged();

private:
    PageVolant* Page() const;

    QString nom_;
    bool actif_ = false;
    bool engage_ = false;
    QColor couleur_;
    QVariantMap entrees_, visibles_, textes_;
    QString pointDeVise_, angleDeReprise_, distPtVise_;
    double rotation_ = 0, sliderValeur_ = 0, sliderMin_ = 0, sliderMax_ = 0;
    bool sliderVisible_ = false;
    int rappel_ = 0;
};
