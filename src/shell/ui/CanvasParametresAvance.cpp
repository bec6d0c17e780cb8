/*
 * Switches between the advanced settings pages, with a steering page whose content depends on the
 * active vehicle. OnClickBouton picks the page and title, ActiveMenuOnglet walks through the
 * container's children, and ActiverPage shows or hides each one. The shared nomEnfantActif_
 * remembers the open page so that OnClickRetour can switch it off before handing over to the
 * CanvasParametres host above.
 */
#include "CanvasParametresAvance.h"

#include "ArbreScene.h"
#include "BoutonsClick.h"
#include "CanvasParametres.h"
#include "CanvasVehicule.h"
#include "MessageAlerte.h"
#include "Vehicule.h"

namespace
{
const QString Boutons = QStringLiteral("CanvasBoutons");
const QString VolantParent = QStringLiteral("CanvasVolantParent");

struct BoutonPage
{
    const char* bouton;
    const char* titre;
    const char* page;
};
// btnVolant is left out because its title is built from the vehicle's protocol and it needs an
// active vehicle.
const BoutonPage BoutonsPages[] = {
    {"btnCan", "Gestion du CAN", "CanvasCan"},
    {"btnSections", "Gestion des sections", "CanvasSections"},
    {"btnPwm", "PWM", "CanvasPwm"},
    {"btnGpio", "GPIO", "CanvasGpio"},
};
} // namespace

CanvasParametresAvance::CanvasParametresAvance(QQuickItem* parent) : QQuickItem(parent) {}
CanvasParametresAvance::~CanvasParametresAvance()
{
    routines_.ArreterTout();
}

void CanvasParametresAvance::componentComplete()
{
    QQuickItem::componentComplete();
    routines_.Demarrer(Demarrage());
}

Routine CanvasParametresAvance::Demarrage()
{
    // Waits a frame after completion before looking up the buttons; those not found are skipped.
    co_await AttendreFrame{};
    const char* boutons[] = {"btnCan", "btnVolant", "btnSections", "btnPwm", "btnGpio", "btnMenu", "btnRetour"};
    for (const char* nom : boutons)
        if (auto* b = ArbreScene::Bouton(this, QString::fromLatin1(nom)))
        {
            const QString n = QString::fromLatin1(nom);
            b->FonctionAppuiCourt = [this, n] { OnClickBouton(n); };
        }
}

void CanvasParametresAvance::Titre(const QString& titre)
{
    ArbreScene::EcrireTexte(titrePage_, titre);
}

void CanvasParametresAvance::OnClickBouton(const QString& nomBouton)
{
    for (const BoutonPage& bp : BoutonsPages)
        if (nomBouton == QLatin1String(bp.bouton))
        {
            Titre(QString::fromUtf8(bp.titre));
            ActiveMenuOnglet(QString::fromLatin1(bp.page));
            return;
        }
    if (nomBouton == QLatin1String("btnVolant"))
    {
        const auto& vehicule = CanvasVehicule::VehiculeActif();
        // Without a vehicle there is no protocol to show, so the page already open stays as it is.
        if (!vehicule)
        {
            MessageAlerte().MessageAlerteSimple("Attention !", "Aucun véhicule actif");
            return;
        }
        // Showing the page refreshes the protocol first, so the title names this vehicle's.
        ActiveMenuOnglet(VolantParent);
        Titre(QStringLiteral("Protocole volant : ") + protocoleName_);
    }
    else if (nomBouton == QLatin1String("btnMenu"))
    {
        Titre(QStringLiteral("Paramètres avancé"));
        ActiveMenuOnglet(Boutons);
        setVisible(true);
    }
    else if (nomBouton == QLatin1String("btnRetour"))
        OnClickRetour();
}

// Page must not be null, as its name is read. For the steering page the child named after the
// vehicle's protocol is switched together with its parent.
void CanvasParametresAvance::ActiverPage(QQuickItem* page, bool actif)
{
    ArbreScene::Activer(page, actif);
    if (page->objectName() != VolantParent)
        return;
    if (const auto& vehicule = CanvasVehicule::VehiculeActif())
    {
        protocoleName_ = QString::fromStdString(vehicule->protocoleAutoguidage);
        // A protocol with no child of that name still gives the title its name, but only the
        // parent page is switched.
        if (auto* protocole = ArbreScene::DernierEnfantNomme(page, protocoleName_))
            ArbreScene::Activer(protocole, actif);
    }
    else
        protocoleName_ = QStringLiteral("Aucun véhicule");
}

// Each child passes through ActiverPage, hidden ones included, so protocoleName_ is refreshed even
// when another page is opened.
void CanvasParametresAvance::ActiveMenuOnglet(const QString& nomEnfant)
{
    const bool menu = nomEnfant != Boutons;
    ArbreScene::Activer(ArbreScene::Controle(this, QStringLiteral("btnMenu")), menu);
    if (QObject* t = ArbreScene::Controle(this, QStringLiteral("textBtnMenu")))
        ArbreScene::Activer(t, menu);
    // Stored even without a container, because OnClickRetour looks up the page to close by this
    // name.
    nomEnfantActif_ = nomEnfant;
    if (conteneur_)
        for (QQuickItem* enfant : conteneur_->childItems())
            ActiverPage(enfant, enfant->objectName() == nomEnfant);
    emit etatChange();
}

void CanvasParametresAvance::ActiveCanvasMenuParametresAvance()
{
    Titre(QStringLiteral("Paramètres avancé"));
    ActiveMenuOnglet(Boutons);
    setVisible(true);
}

// Changes visibility only: nomEnfantActif_ and the protocol child keep their state, and etatChange
// is not emitted. The first child is taken to be the home page.
void CanvasParametresAvance::DesactiveCanvasMenu()
{
    if (!conteneur_)
        return;
    const auto enfants = conteneur_->childItems();
    for (int i = 0; i < enfants.size(); ++i)
        enfants[i]->setVisible(i == 0);
}

void CanvasParametresAvance::OnClickRetour()
{
    // Goes through ActiverPage and not setVisible, so that leaving the steering page also switches
    // off its protocol child.
    if (conteneur_)
        if (auto* page = qobject_cast<QQuickItem*>(ArbreScene::DernierEnfantNomme(conteneur_, nomEnfantActif_)))
            ActiverPage(page, false);
    // The host is found by climbing the parent items, which works at any depth of nesting. With no
    // such ancestor this page just hides itself.
    for (QQuickItem* p = parentItem(); p; p = p->parentItem())
        if (auto* hote = qobject_cast<CanvasParametres*>(p))
        {
            // The home page with its own title, whatever page was open under this host.
            hote->ActiveCanvasMenuParametres();
            break;
        }
    setVisible(false);
    emit etatChange();
}
