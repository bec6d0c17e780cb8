#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The colour picker "CanvasSelectCouleur": four sliders (0..255) colour the material live;
// "btnOui" keeps the colour, "btnNon" puts back translucent green. The colour is not saved.
class CanvasSelectCouleur : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* material MEMBER material_)

public:
    explicit CanvasSelectCouleur(QQuickItem* parent = nullptr);

    Q_INVOKABLE void AppliquerCouleur();
    Q_INVOKABLE void OnClickOui();
    Q_INVOKABLE void OnClickNon();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    double Valeur(const char* nom) const;

    QPointer<QObject> material_;
    bool lie_ = false;
};
