#pragma once
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The shell's flat icons, drawn in code: "recepteur", "vehicule", "outil", "lignes",
// "parametres", "menu", "taches", "sauver", "supprimer", "continuer", "fermer".
class IconeCoque : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString forme READ Forme WRITE setForme NOTIFY formeChange)
    Q_PROPERTY(QColor couleur READ Couleur WRITE setCouleur NOTIFY formeChange)

public:
    explicit IconeCoque(QQuickItem* parent = nullptr);
    void paint(QPainter* peintre) override;

    QString Forme() const { return forme_; }
    void setForme(const QString& forme);
    QColor Couleur() const { return couleur_; }
    void setCouleur(const QColor& couleur);

signals:
    void formeChange();

private:
    QString forme_;
    QColor couleur_ = Qt::white;
};
