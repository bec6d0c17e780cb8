#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AffichageDesLignes;
class LogiqueCanvasTourniere;

// The headlands page as the screen sees it: the count input, the mode switch, the area texts
// and the boundary picture with the passes drawn over it. The work is LogiqueCanvasTourniere's.
class CanvasTourniere : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The pass display the passes and the inner limit are drawn through (the lines page's).
    Q_PROPERTY(AffichageDesLignes* afficheur READ afficheur WRITE setAfficheur NOTIFY afficheurChanged)
    Q_PROPERTY(QString textNbTourniere READ textNbTourniere NOTIFY changed)
    Q_PROPERTY(QString textTourniere READ textTourniere NOTIFY changed)
    Q_PROPERTY(QString textSurfaceTourniere READ textSurfaceTourniere NOTIFY changed)
    Q_PROPERTY(QString textSurfaceInterrieur READ textSurfaceInterrieur NOTIFY changed)
    Q_PROPERTY(QString textSurfaceTotale READ textSurfaceTotale NOTIFY changed)
    // Its own signal: the field bound to it must not be overwritten while the driver types.
    Q_PROPERTY(QString inputNbTourniere READ inputNbTourniere NOTIFY inputNbTourniereChanged)
    // On: inner-limit mode.
    Q_PROPERTY(bool limiteTourniere READ limiteTourniere NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(int nbTourniere READ nbTourniere NOTIFY changed)
    // The last whole number typed (0 after a text that is none).
    Q_PROPERTY(int nbTourniereInput READ nbTourniereInput NOTIFY changed)
    // Polled: true while the passes are being made.
    Q_PROPERTY(bool enCours READ enCours NOTIFY changed)

public:
    explicit CanvasTourniere(QObject* parent = nullptr);
    ~CanvasTourniere() override;

    AffichageDesLignes* afficheur() const;
    void setAfficheur(AffichageDesLignes* afficheur);
    QString textNbTourniere() const;
    QString textTourniere() const;
    QString textSurfaceTourniere() const;
    QString textSurfaceInterrieur() const;
    QString textSurfaceTotale() const;
    QString inputNbTourniere() const;
    bool limiteTourniere() const;
    QString image() const { return image_; }
    int nbTourniere() const;
    int nbTourniereInput() const;
    bool enCours() const;

    Q_INVOKABLE void Init();
    Q_INVOKABLE void OnEndEditValue(const QString& text);
    Q_INVOKABLE void OnClickToggleSwitchNbTourniere();
    Q_INVOKABLE void OnClickToggleSwitchAppliquerNbLimite();
    Q_INVOKABLE void SupprimerTourniere(bool initOrigine, bool supprimerLignes);
    Q_INVOKABLE void OnClickValider();

    LogiqueCanvasTourniere& Logique() { return *logique_; }

signals:
    void afficheurChanged();
    void changed();
    void inputNbTourniereChanged();
    // Validate pressed: the lines/headlands container closes.
    void valider();

private:
    class Relais;
    void DetruireLimite();
    void Actualiser();
    std::unique_ptr<Relais> relais_;
    std::unique_ptr<LogiqueCanvasTourniere> logique_;
    QString image_;
    QString inputNbTourniere_;
    unsigned versionImage_ = ~0u;
};
