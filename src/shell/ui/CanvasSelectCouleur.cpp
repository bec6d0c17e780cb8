/*
 * Mixes four slider values into one colour and writes it to the material's baseColor each time a
 * slider moves. The flag lie_ holds back these writes until the picker has been visible once, so a
 * picker that is never opened leaves the material as it was.
 */
#include "CanvasSelectCouleur.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"

#include <QColor>

namespace
{
const char* const Sliders[] = {"sliderRouge", "sliderVert", "sliderBleu", "sliderTransparence"};
}

CanvasSelectCouleur::CanvasSelectCouleur(QQuickItem* parent) : QQuickItem(parent) {}

void CanvasSelectCouleur::componentComplete()
{
    QQuickItem::componentComplete();
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnNon")))
        b->FonctionAppuiCourt = [this] { OnClickNon(); };
    if (auto* b = ArbreScene::Bouton(this, QStringLiteral("btnOui")))
        b->FonctionAppuiCourt = [this] { OnClickOui(); };
    // The sliders are known only as QObject, hence the connection by signal name at run time. One
    // that is not found is skipped here and counts as 0 in Valeur.
    for (const char* nom : Sliders)
        if (QObject* s = ArbreScene::Controle(this, QString::fromLatin1(nom)))
            connect(s, SIGNAL(valueChanged()), this, SLOT(AppliquerCouleur()));
    // An item that starts out visible may see no later visibility change, so its first colour is
    // applied here; itemChange covers one that starts hidden.
    if (isVisible())
    {
        lie_ = true;
        AppliquerCouleur();
    }
}

void CanvasSelectCouleur::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Its first run is its first showing: the colour is applied once then.
    if (change == ItemVisibleHasChanged && value.boolValue && !lie_)
    {
        lie_ = true;
        AppliquerCouleur();
    }
}

double CanvasSelectCouleur::Valeur(const char* nom) const
{
    QObject* s = ArbreScene::Controle(const_cast<CanvasSelectCouleur*>(this), QString::fromLatin1(nom));
    return s ? s->property("value").toDouble() : 0.0;
}

void CanvasSelectCouleur::AppliquerCouleur()
{
    if (!material_ || !lie_)
        return;
    // Scales 0..255 to the 0..1 that fromRgbF expects: a slider at 51 gives 0.2. The fourth value
    // is the alpha.
    const QColor c = QColor::fromRgbF(
        static_cast<float>(Valeur("sliderRouge") / 255.0), static_cast<float>(Valeur("sliderVert") / 255.0),
        static_cast<float>(Valeur("sliderBleu") / 255.0), static_cast<float>(Valeur("sliderTransparence") / 255.0));
    material_->setProperty("baseColor", c);
}

void CanvasSelectCouleur::OnClickOui()
{
    setVisible(false);
}

void CanvasSelectCouleur::OnClickNon()
{
    if (material_)
        material_->setProperty("baseColor", QColor::fromRgbF(0.0f, 1.0f, 0.0f, 0.3f));
    setVisible(false);
}
