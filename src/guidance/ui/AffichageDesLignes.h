#pragma once
#include "IAfficheurDeLignes.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QSet>
#include <QString>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

class QQuick3DObject;

// The one pass display: one line object per pass number under `transformParent`, the
// current pass red and wider, only the passes within two numbers of it shown, the temporary
// and preview lines, the A and B markers and the current pass number.
//
// Line objects come from `modeleLigne`; its root must offer the properties `couleur`,
// `largeur` (metres), `boucle`, `visible` and `materiau` (a material replacing the plain
// colour, or null), and take its points (local frame) through a GeometrieRuban `geometry`
// or else a `points` property.
class AffichageDesLignes : public QObject, public IAfficheurDeLignes
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* modeleLigne READ modeleLigne WRITE setModeleLigne NOTIFY modeleLigneChanged)
    Q_PROPERTY(QObject* transformParent READ transformParent WRITE setTransformParent NOTIFY transformParentChanged)
    Q_PROPERTY(QObject* materialDashligne READ materialDashligne WRITE setMaterialDashligne NOTIFY materialDashligneChanged)
    Q_PROPERTY(QString texteNumLigne READ texteNumLigne NOTIFY texteNumLigneChanged)

public:
    static constexpr int nbLigneAAfficher = 2;
    static inline const QColor couleurNoire{0, 0, 0, 255};
    static inline const QColor couleurRouge{255, 0, 0, 255};
    static inline const QColor couleurBleue{0, 0, 255, 255};
    static inline const QColor couleurLimite = QColor::fromRgbF(0.18431373f, 0.42745098f, 0.7019608f, 1.0f);
    static constexpr double largeurNormale = 0.3;
    static constexpr double largeurCourante = 0.5;
    static constexpr double largeurLimite = 0.2;

    explicit AffichageDesLignes(QObject* parent = nullptr);
    ~AffichageDesLignes() override;

    QQmlComponent* modeleLigne() const { return modeleLigne_; }
    void setModeleLigne(QQmlComponent* modele);
    QObject* transformParent() const { return transformParent_; }
    void setTransformParent(QObject* parent);
    QObject* materialDashligne() const { return materialDashligne_; }
    void setMaterialDashligne(QObject* materiau);
    QString texteNumLigne() const { return texteNumLigne_; }

    void AfficherNouvelleLignes(const LigneVector3d& ligneEnCourbe3D) override;
    void AfficherLigneEnCour(int numeroLigne) override;
    void AfficherLigneTemporaire(const LigneVector3d& ligneEnCourbe3D) override;
    void AfficherLigneSimulation(const LigneVector3d& ligneEnCourbe3D) override;
    void SupprimerLigneEloigner(int numLigne) override;
    void AfficherLigneTourniere(int numLigne) override;
    void AfficherLigneLimite(const std::vector<Vector3d>& points) override;

    Q_INVOKABLE void ClearAllLines();
    Q_INVOKABLE void AffichageNumLigne(int numeroLigne);

    // For tests and the lines page: the live line object of a number, or null.
    Q_INVOKABLE QObject* ligne(int numero) const;
    QList<int> numerosAffiches() const;
    QList<int> numerosConnus() const;

    static QList<QVector3D> VersPoints(const std::vector<Vector3d>& points);

signals:
    void modeleLigneChanged();
    void transformParentChanged();
    void materialDashligneChanged();
    void texteNumLigneChanged();

private:
    QObject* Creer(const QString& nom, const std::vector<Vector3d>& points, const QColor& couleur, double largeur,
                   QObject* materiau, bool boucle);
    static void AffecterPoints(QObject* objet, const std::vector<Vector3d>& points);
    void Detruire(QObject* objet);
    QObject* Vivant(int numero) const;
    void Style(QObject* objet, bool courant);
    void Marqueurs(bool actifs);
    void AfficherOuMettreAJour(const LigneVector3d& ligne, const QString& nom, const QColor& couleur, double largeur,
                               QObject* materiau);

    QPointer<QQmlComponent> modeleLigne_;
    QPointer<QObject> transformParent_;
    QPointer<QObject> materialDashligne_;
    QString texteNumLigne_ = QStringLiteral("0");
    QMap<int, QPointer<QObject>> renderers_;
    QSet<int> _lignesActives;
};
