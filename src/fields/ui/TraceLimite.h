#pragma once
#include <QList>
#include <QObject>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

// The boundary trace as the 3D view draws it: the active boundary, or the growing trace while
// recording. The trace gains a vertex every recording frame, so it is drawn in pieces of
// TailleMorceau segments (MorceauTrace) and only the last piece is rebuilt as it grows; the
// closing segment of a recording is drawn on its own. Follows the boundaries page each frame.
class TraceLimite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nombreMorceaux READ nombreMorceaux NOTIFY changed)
    // The most pieces the trace has had: the drawing keeps one object per piece ever made.
    Q_PROPERTY(int nombreMorceauxCrees READ nombreMorceauxCrees NOTIFY changed)
    Q_PROPERTY(int nombreSommets READ nombreSommets NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(bool boucle READ boucle NOTIFY changed)
    // Last and first vertex while the recording's trace is drawn as a closed loop.
    Q_PROPERTY(QList<QVector3D> fermeture READ fermeture NOTIFY changed)

public:
    static constexpr int TailleMorceau = 512;

    explicit TraceLimite(QObject* parent = nullptr);
    ~TraceLimite() override;

    int nombreMorceaux() const { return morceaux_; }
    int nombreMorceauxCrees() const { return morceauxCrees_; }
    int nombreSommets() const { return sommets_; }
    bool visible() const { return visible_; }
    bool boucle() const { return boucle_; }
    QList<QVector3D> fermeture() const { return fermeture_; }
    Q_INVOKABLE void Actualiser();

    static int Morceaux(int sommets) { return sommets < 2 ? 0 : (sommets - 2) / TailleMorceau + 1; }

signals:
    void changed();

private:
    int morceaux_ = 0;
    int morceauxCrees_ = 0;
    int sommets_ = 0;
    bool visible_ = false;
    bool boucle_ = false;
    QList<QVector3D> fermeture_;
    unsigned version_ = ~0u;
    int rappel_ = 0;
};
