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

#include <map>
#include <vector>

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
    // A long temporary line is drawn as frozen pieces of this many segments plus its growing
    // end, so a trail redrawn whole every frame only rebuilds its end. A piece is kept while the
    // new point list has the same points at its two ends (a trail only grows at its end).
    static constexpr int pointsParMorceau = 256;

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
    void AfficherAnneauTourniere(const LigneVector3d& anneau) override;
    void AfficherLigneLimite(const std::vector<Vector3d>& points) override;

    Q_INVOKABLE void ClearAllLines();
    Q_INVOKABLE void AffichageNumLigne(int numeroLigne);

    // For tests and the lines page: the live line object of a number, or null.
    Q_INVOKABLE QObject* ligne(int numero) const;
    QList<int> numerosAffiches() const;
    QList<int> numerosConnus() const;

    static QList<QVector3D> VersPoints(const std::vector<Vector3d>& points);
    static QList<QVector3D> VersPoints(const Vector3d* debut, std::size_t nombre);
    // For tests: the frozen pieces of a line drawn in pieces, in order.
    QList<QObject*> morceaux(int numero) const;

signals:
    void modeleLigneChanged();
    void transformParentChanged();
    void materialDashligneChanged();
    void texteNumLigneChanged();

private:
    QObject* Creer(const QString& nom, const std::vector<Vector3d>& points, const QColor& couleur, double largeur,
                   QObject* materiau, bool boucle);
    static void AffecterPoints(QObject* objet, const std::vector<Vector3d>& points);
    static void AffecterPoints(QObject* objet, const Vector3d* debut, std::size_t nombre);
    void AffecterParMorceaux(int numero, QObject* objet, const std::vector<Vector3d>& points, const QString& nom,
                             const QColor& couleur, double largeur, QObject* materiau);
    void OublierMorceaux(int numero);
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

    // Frozen pieces of a line: piece i holds points [i T, (i + 1) T]; its two ends are kept to
    // check that a new point list still starts the same way.
    struct Morceaux
    {
        std::vector<QPointer<QObject>> objets;
        std::vector<Vector3d> bornes;
        std::vector<double> longueurs;
    };
    std::map<int, Morceaux> morceaux_;
};
