/*
 * Shows one settings page at a time and keeps the pages' background work in step with what is
 * visible. The buttons all lead to OnClickBouton, which searches a table of pages first and then
 * handles menu, advanced settings and back. ActiveMenuOnglet makes the switch by object name,
 * setting both visibility and, for some pages, the actif property. The update page is driven
 * through the Coque::Liens hooks instead, so its hide hook must be called whenever it is left.
 */
#include "CanvasParametres.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "CanvasParametresAvance.h"
#include "LiensCoque.h"

namespace
{
// The home page of the container, and the only name for which ActiveMenuOnglet hides the menu
// button.
const QString Quitter = QStringLiteral("CanvasQuitter");
const QString MenuParametres = QStringLiteral("Menu paramètres");

// Button, title (null: unchanged), page.
struct BoutonPage
{
    const char* bouton;
    const char* titre;
    const char* page;
};
// Only buttons that simply open a page are listed; btnMenu, btnAvance and btnRetour do more and
// are handled apart in OnClickBouton.
const BoutonPage BoutonsPages[] = {
    {"btnApparence", "Apparences", "CanvasApparence"},
    {"btnMaj", "Mise à jour", "CanvasMaj"},
    {"btnWifi", "Wi-Fi", "CanvasWifi"},
    {"btnGsm", nullptr, "CanvasGsm"},
    {"btnDateHeure", "Date & Heure", "CanvasDateHeure"},
    {"btnVolume", "Gestion du volume", "CanvasVolume"},
};
} // namespace

CanvasParametres::CanvasParametres(QQuickItem* parent) : QQuickItem(parent) {}
CanvasParametres::~CanvasParametres()
{
    routines_.ArreterTout();
}

// Names the pages that have their actif property written. CanvasMaj is not among them because its
// polling is started and stopped by hooks.
bool CanvasParametres::EstPageActivable(const QString& nom)
{
    return nom == QLatin1String("CanvasWifi") || nom == QLatin1String("CanvasGsm") ||
           nom == QLatin1String("CanvasDateHeure") || nom == QLatin1String("CanvasVolume");
}

void CanvasParametres::componentComplete()
{
    QQuickItem::componentComplete();
    routines_.Demarrer(Demarrage());
}

Routine CanvasParametres::Demarrage()
{
    // The buttons are looked up one frame after completion, not during it. A button that is not
    // found is skipped.
    co_await AttendreFrame{};
    const char* boutons[] = {"btnApparence", "btnAvance", "btnMaj",    "btnWifi", "btnGsm",
                             "btnDateHeure", "btnVolume", "btnRetour", "btnMenu"};
    for (const char* nom : boutons)
        if (auto* b = ArbreScene::Bouton(this, QString::fromLatin1(nom)))
        {
            const QString n = QString::fromLatin1(nom);
            b->FonctionAppuiCourt = [this, n] { OnClickBouton(n); };
        }
}

void CanvasParametres::setRetourMenuPrincipal(bool v)
{
    // Signals only a real change, so a binding on the property is not run again for the same
    // value.
    if (retourMenuPrincipal_ == v)
        return;
    retourMenuPrincipal_ = v;
    emit retourChange();
}

void CanvasParametres::Titre(const QString& titre)
{
    ArbreScene::EcrireTexte(titrePage_, titre);
}

// Gives null when there is no container, no child of that name, or a child that is not a visual
// item; callers must test for it.
QQuickItem* CanvasParametres::Page(const QString& nom) const
{
    if (!conteneur_)
        return nullptr;
    return qobject_cast<QQuickItem*>(ArbreScene::DernierEnfantNomme(conteneur_, nom));
}

void CanvasParametres::OnClickBouton(const QString& nomBouton)
{
    for (const BoutonPage& bp : BoutonsPages)
        if (nomBouton == QLatin1String(bp.bouton))
        {
            // Must come before afficherMaj: the hide hook called in here would otherwise stop the
            // update page that was just started.
            FermerPanneauxMaj();
            if (nomBouton == QLatin1String("btnMaj") && Coque::Liens().afficherMaj)
                Coque::Liens().afficherMaj();
            if (bp.titre)
                Titre(QString::fromUtf8(bp.titre));
            ActiveMenuOnglet(QString::fromLatin1(bp.page));
            return;
        }
    if (nomBouton == QLatin1String("btnMenu"))
    {
        Titre(MenuParametres);
        // This closes the inner panels and leaves only the first child visible; ActiveMenuOnglet
        // then selects the home page by name and clears the actif flags.
        DesactiveCanvasMenu();
        ActiveMenuOnglet(Quitter);
        setVisible(true);
    }
    else if (nomBouton == QLatin1String("btnAvance"))
    {
        // The advanced host covers the settings page: the update page stops asking.
        FermerPanneauxMaj();
        if (parametresAvance_)
        {
            parametresAvance_->setVisible(true);
            parametresAvance_->ActiveMenuOnglet(QStringLiteral("CanvasBoutons"));
        }
    }
    else if (nomBouton == QLatin1String("btnRetour"))
        OnClickRetour();
}

// Every child is visited, so the page being left is switched off in the same pass that shows the
// new one. A name that matches no child hides them all.
void CanvasParametres::ActiveMenuOnglet(const QString& nomEnfant)
{
    const bool menu = nomEnfant != Quitter;
    ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("btnMenu")), menu);
    if (QObject* t = ArbreScene::Controle(this, QStringLiteral("textBtnMenu")))
        ArbreScene::Activer(t, menu);
    if (!conteneur_)
        return;
    for (QQuickItem* enfant : conteneur_->childItems())
    {
        const bool montre = enfant->objectName() == nomEnfant;
        // Leaving the update page by any path stops its poll, not only through a page button.
        if (!montre && enfant->objectName() == QLatin1String("CanvasMaj"))
            FermerPanneauxMaj();
        ArbreScene::Activer(enfant, montre);
        // Written for hidden pages too: false is what stops their polling, since hiding the item
        // does not set actif.
        if (EstPageActivable(enfant->objectName()))
            enfant->setProperty("actif", montre);
    }
}

void CanvasParametres::ActiveCanvasMenuParametres()
{
    Titre(MenuParametres);
    ActiveMenuOnglet(Quitter);
    setVisible(true);
}

// Everything is closed first; the start menu is then shown only if this page was opened from it.
void CanvasParametres::OnClickRetour()
{
    DesactiveCanvas();
    if (retourMenuPrincipal_ && transformMenuPrincipal_)
        transformMenuPrincipal_->setVisible(true);
}

// Calls the hide hook if one is set, then hides each panel under the page's Canvas item, so the
// page has none open when it is next shown.
void CanvasParametres::FermerPanneauxMaj()
{
    if (Coque::Liens().cacherMaj)
        Coque::Liens().cacherMaj();
    if (QQuickItem* maj = Page(QStringLiteral("CanvasMaj")))
        if (auto* canvas = qobject_cast<QQuickItem*>(ArbreScene::DernierEnfantNomme(maj, QStringLiteral("Canvas"))))
            for (QQuickItem* e : canvas->childItems())
                e->setVisible(false);
}

// Here the panels lie one level deeper than on the update page, in the Canvas under PartieDroit;
// if any item on that path is missing, only the hook has run.
void CanvasParametres::FermerPanneauxGsm()
{
    if (Coque::Liens().fermerPanneauxGsm)
        Coque::Liens().fermerPanneauxGsm();
    if (QQuickItem* gsm = Page(QStringLiteral("CanvasGsm")))
        if (auto* droite = ArbreScene::DernierEnfantNomme(gsm, QStringLiteral("PartieDroit")))
            if (auto* canvas =
                    qobject_cast<QQuickItem*>(ArbreScene::DernierEnfantNomme(droite, QStringLiteral("Canvas"))))
                for (QQuickItem* e : canvas->childItems())
                    e->setVisible(false);
}

// Leaves the host fully at rest: pages hidden, inner panels closed, and actif false on the pages
// that have it, so that none keeps polling behind a closed screen.
void CanvasParametres::DesactiveCanvas()
{
    Titre(MenuParametres);
    if (conteneur_)
        for (QQuickItem* enfant : conteneur_->childItems())
            enfant->setVisible(false);
    FermerPanneauxMaj();
    FermerPanneauxGsm();
    if (conteneur_)
        for (QQuickItem* enfant : conteneur_->childItems())
            if (EstPageActivable(enfant->objectName()))
                enfant->setProperty("actif", false);
    setVisible(false);
}

void CanvasParametres::DesactiveCanvasMenu()
{
    if (conteneur_)
    {
        const auto enfants = conteneur_->childItems();
        // Relies on the home page being the first child of the container; a page placed before it
        // would be shown instead.
        for (int i = 0; i < enfants.size(); ++i)
            enfants[i]->setVisible(i == 0);
    }
    FermerPanneauxGsm();
    FermerPanneauxMaj();
}
