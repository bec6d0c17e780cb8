/*
 * Builds a row of dots from the visible children of pagesParent and keeps it in step with the
 * scroll position. Reconstruire fills dots_ and labels_ in parallel, so one index names a dot, its
 * label and its page. Each frame, Frame turns the scroll position into a page number and passes it
 * to Surligner. A pressed dot goes through AllerA to defilement_, which moves the same scroll
 * position and calls Surligner back.
 */
#include "DotsPageIndicator.h"

#include "BoucleFrame.h"
#include "BoutonsClick.h"
#include "Carrousel.h"
#include "PositionDefilement.h"

#include <QColor>
#include <QQmlContext>

namespace
{
// Recognises a text element by having both "text" and "textFormat", so an item with only a "text"
// property, such as a button, is passed over. The root itself is not examined.
QObject* Label(QObject* racine)
{
    for (QObject* e : racine->findChildren<QObject*>())
        if (e->metaObject()->indexOfProperty("text") >= 0 && e->metaObject()->indexOfProperty("textFormat") >= 0)
            return e;
    return nullptr;
}

// An object with a "color" becomes white with the given alpha, whatever its colour was. Others
// fade through "opacity", which also fades their children.
void Teinter(QObject* o, double opacite)
{
    if (!o)
        return;
    QColor blanc = QColor::fromRgbF(1, 1, 1, float(opacite));
    if (o->metaObject()->indexOfProperty("color") >= 0)
        o->setProperty("color", blanc);
    else
        o->setProperty("opacity", opacite);
}
} // namespace

DotsPageIndicator::DotsPageIndicator(QQuickItem* parent) : QQuickItem(parent)
{
    // The lambdas read scrollRect when called, not now, because QML assigns that property after
    // construction.
    defilement_.lirePosition = [this] { return PositionDefilement::Lire(scrollRect); };
    defilement_.ecrirePosition = [this](double p) { PositionDefilement::Ecrire(scrollRect, p); };
    defilement_.surligner = [this](int page) { Surligner(page); };
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Frame(); });
}

// The frame callback captures this, so it must be removed before the object goes away.
DotsPageIndicator::~DotsPageIndicator() { BoucleFrame::Retirer(rappelFrame_); }

void DotsPageIndicator::componentComplete()
{
    QQuickItem::componentComplete();
    if (isVisible())
        Reconstruire();
}

void DotsPageIndicator::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Visibility can change while QML is still assigning properties. Before completion the rebuild
    // is left to componentComplete, when the template and parents are set.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete())
        Reconstruire();
}

void DotsPageIndicator::Reconstruire()
{
    if (dotsParent)
        for (QQuickItem* ancien : dotsParent->childItems())
        {
            // deleteLater only acts back in the event loop, so the old dots are detached and
            // hidden first; otherwise they would sit beside the new ones until then.
            ancien->setParentItem(nullptr);
            ancien->setVisible(false);
            ancien->deleteLater();
        }
    dots_.clear();
    labels_.clear();
    // With -1 here, the Surligner(0) at the end counts as a change and emits pageSurligneeChange
    // even if page 0 was highlighted before the rebuild.
    surlignee_ = -1;
    activePageCount_ = PositionDefilement::PagesActives(pagesParent);
    emit pagesChange();
    if (activePageCount_ == 0)
    {
        if (textTitre)
            textTitre->setProperty("text", aucunParametreTitre);
        return;
    }
    if (!dotTemplate || !dotsParent)
        return;
    // Counts visible pages only: with pages shown, hidden, shown, the dots get indexes 0 and 1,
    // matching the numbering used for scrolling.
    int i = 0;
    for (QQuickItem* page : pagesParent->childItems())
    {
        if (!page->isVisible())
            continue;
        QObject* o = dotTemplate->beginCreate(qmlContext(this));
        auto* dot = qobject_cast<QQuickItem*>(o);
        if (!dot)
        {
            delete o;
            return;
        }
        // setParent settles ownership and setParentItem the visual place. Both come before
        // completeCreate so that the dot's completion code already sees its parent.
        dot->setParent(dotsParent);
        dot->setParentItem(dotsParent);
        dotTemplate->completeCreate();
        // The click area is the dot itself, else one nested in it, else a new one laid over the
        // dot that follows its size.
        auto* bouton = qobject_cast<BoutonsClick*>(dot);
        if (!bouton)
            bouton = dot->findChild<BoutonsClick*>();
        if (!bouton)
        {
            bouton = new BoutonsClick(dot);
            bouton->setSize(dot->size());
            connect(dot, &QQuickItem::widthChanged, bouton, [bouton, dot] { bouton->setWidth(dot->width()); });
            connect(dot, &QQuickItem::heightChanged, bouton, [bouton, dot] { bouton->setHeight(dot->height()); });
        }
        // i is captured by value, so each dot keeps its own page index after the loop moves on.
        bouton->FonctionAppuiCourt = [this, i] { AllerA(i); };
        QObject* label = Label(dot);
        if (label)
            label->setProperty("text", QString::fromStdString(Carrousel::TitrePage(page->objectName().toStdString())));
        // A null label is appended too, which keeps labels_ aligned with dots_.
        dots_.append(dot);
        labels_.append(label);
        ++i;
    }
    Surligner(0);
}

// An index outside the dots dims them all to 0.3 and leaves the title as it was. The signal is
// emitted only on a change, although Frame calls this every frame.
void DotsPageIndicator::Surligner(int page)
{
    for (int k = 0; k < dots_.size(); ++k)
    {
        double opacite = k == page ? 1.0 : 0.3;
        Teinter(dots_[k], opacite);
        Teinter(labels_[k], opacite);
    }
    if (page >= 0 && page < dots_.size() && textTitre)
        textTitre->setProperty("text", labels_[page] ? labels_[page]->property("text").toString() : QString());
    if (surlignee_ != page)
    {
        surlignee_ = page;
        emit pageSurligneeChange();
    }
}

void DotsPageIndicator::AllerA(int page) { defilement_.AllerA(page, int(dots_.size())); }

void DotsPageIndicator::Frame()
{
    if (!isVisible() || dots_.isEmpty())
        return;
    Surligner(Carrousel::PagePlusProche(PositionDefilement::Lire(scrollRect), int(dots_.size())));
}
