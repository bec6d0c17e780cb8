/*
 * Bridges QML and the class-level state of the menu and its two tabs, in both directions. Button
 * handlers forward to static canvas methods and return nothing; the canvases answer through their
 * changement callbacks, which the constructor points at Notifier. Notifier folds a burst of these
 * into one Actualiser on a later event loop turn, and Actualiser refreshes the cached rows and
 * emits the signals that make QML read the properties again. Apart from the two row lists, the
 * getters read the canvases directly. The callbacks hold a raw this, so the destructor has to
 * clear them.
 */
#include "PageVehiculesEtOutils.h"

#include "CanvasOutils.h"
#include "CanvasVehicule.h"
#include "CanvasVehiculesEtOutils.h"
#include "Outil.h"
#include "Vehicule.h"

#include <QTimer>

namespace
{
QString Q(const std::string& s) { return QString::fromStdString(s); }
// QColor::fromRgbF takes components from 0 to 1, not 0 to 255.
QColor Couleur(const CouleurCarrosserie& c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }
} // namespace

PageVehiculesEtOutils::PageVehiculesEtOutils(QObject* parent) : QObject(parent)
{
    auto notifier = [this] { Notifier(); };
    // Each callback is a single slot shared by the whole program: assigning it replaces the
    // previous listener, so two pages alive together would not both be notified.
    CanvasVehicule::LiensSelection().changement = notifier;
    CanvasOutils::LiensSelection().changement = notifier;
    CanvasVehiculesEtOutils::changement = notifier;
    // Fills the row lists at once, so that bindings find them on their first read rather than
    // after a turn of the event loop.
    Actualiser();
    // Set only when empty, so a handler installed earlier is kept. The target is a static function
    // that holds no page, which is why the destructor can leave it in place.
    if (!CanvasVehicule::LiensSelection().desactiveCanvas)
        CanvasVehicule::LiensSelection().desactiveCanvas = &CanvasVehiculesEtOutils::DesactiveCanvas;
    if (!CanvasOutils::LiensSelection().desactiveCanvas)
        CanvasOutils::LiensSelection().desactiveCanvas = &CanvasVehiculesEtOutils::DesactiveCanvas;
}

PageVehiculesEtOutils::~PageVehiculesEtOutils()
{
    // The canvases' state is static and outlives the page; a change after this point would
    // otherwise call Notifier on a destroyed object.
    CanvasVehicule::LiensSelection().changement = nullptr;
    CanvasOutils::LiensSelection().changement = nullptr;
    CanvasVehiculesEtOutils::changement = nullptr;
}

// Many state changes come in one action: QML hears of them once, at the end of it.
void PageVehiculesEtOutils::Notifier()
{
    // A pass is already queued and will read the state as it stands when it runs, so this change
    // is covered too.
    if (notificationPrevue_)
        return;
    notificationPrevue_ = true;
    // With this as context, Qt drops the call if the page is destroyed first. The zero delay still
    // waits for the event loop, hence for the end of the current action.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the signals go out: a change made by a QML handler during Actualiser then
        // queues another pass instead of being lost.
        notificationPrevue_ = false;
        Actualiser();
    });
}

void PageVehiculesEtOutils::Actualiser()
{
    // Both lists are rebuilt in full on each pass and compared by value with the cached ones. A
    // tap that only moves the highlight gives equal lists, so changement goes out alone; a renamed
    // implement gives a different map and lignesChange as well.
    QVariantList vehicules, outils;
    for (const auto& l : CanvasVehicule::Lignes())
        vehicules.append(QVariantMap{
            {"marque", Q(l.vehicule->marque)}, {"modele", Q(l.vehicule->modele)}, {"image", Q(l.vehicule->cheminImage)}});
    for (const auto& l : CanvasOutils::Lignes())
        outils.append(QVariantMap{{"nom", Q(l.outil->nom)},
                                  {"protocole", Q(l.outil->protocoleCoupureAuto)},
                                  {"nbSection", QString::number(l.outil->nbSection)},
                                  {"image", Q(l.outil->cheminImage)}});
    // One signal serves both lists, so a change in either makes QML read both again.
    if (vehicules != vehicules_ || outils != outils_)
    {
        vehicules_ = vehicules;
        outils_ = outils;
        emit lignesChange();
    }
    // Sent on each pass without comparison, since the other properties have no cached value to
    // compare with. It follows the row update, so a handler that reads the rows here gets the new
    // ones.
    emit changement();
}

void PageVehiculesEtOutils::activeCanvasVehicules() { CanvasVehiculesEtOutils::ActiveCanvasVehicules(); }
void PageVehiculesEtOutils::activeCanvasOutils() { CanvasVehiculesEtOutils::ActiveCanvasOutils(); }
void PageVehiculesEtOutils::activeMenuOnglet(const QString& nom) { CanvasVehiculesEtOutils::ActiveMenuOnglet(nom.toStdString()); }
void PageVehiculesEtOutils::desactiveCanvas() { CanvasVehiculesEtOutils::DesactiveCanvas(); }

void PageVehiculesEtOutils::clicLigneVehicule(int position) { CanvasVehicule::ClicLigne(position); }
void PageVehiculesEtOutils::ajoutVehicule() { CanvasVehicule::AjoutVehicule(); }
void PageVehiculesEtOutils::validerVehicule() { CanvasVehicule::Valider(); }
void PageVehiculesEtOutils::supprimerVehicule() { CanvasVehicule::SuppressionVehicule(); }
void PageVehiculesEtOutils::calibration() { CanvasVehicule::OnCalibrationClick(); }
void PageVehiculesEtOutils::modifierVehicule() { CanvasVehicule::ClicModifier(); }
void PageVehiculesEtOutils::raccourciVehicule(int bouton) { CanvasVehicule::OnClickRaccourci(bouton); }
void PageVehiculesEtOutils::toggleEngagementExterne(bool on) { CanvasVehicule::ToggleEngagementExterne(on); }
void PageVehiculesEtOutils::toggleEngagerDesengager(bool on) { CanvasVehicule::ToggleEngagerDesengager(on); }
void PageVehiculesEtOutils::toggleEngagerSeulement(bool on) { CanvasVehicule::ToggleEngagerSeulement(on); }

void PageVehiculesEtOutils::clicLigneOutil(int position) { CanvasOutils::ClicLigne(position); }
void PageVehiculesEtOutils::nouvelOutil() { CanvasOutils::NouveauMenuOutil(); }
void PageVehiculesEtOutils::validerOutil() { CanvasOutils::Valider(); }
void PageVehiculesEtOutils::supprimerOutil() { CanvasOutils::SuppressionOutil(); }
void PageVehiculesEtOutils::modifierOutil() { CanvasOutils::ClicModifier(); }
void PageVehiculesEtOutils::raccourciOutil(int bouton) { CanvasOutils::OnClickRaccourci(bouton); }
void PageVehiculesEtOutils::togglePeintureAvecAutoguidage(bool on) { CanvasOutils::TogglePeintureAutoAvecAutoguidage(on); }

// These getters hold no copy: a read between an action and its notification already returns the
// new state, while vehicules and outils still return the previous rows until Actualiser runs.
bool PageVehiculesEtOutils::visible() const { return CanvasVehiculesEtOutils::Visible(); }
QString PageVehiculesEtOutils::onglet() const { return Q(CanvasVehiculesEtOutils::Onglet()); }
QColor PageVehiculesEtOutils::couleurOngletVehicules() const { return Couleur(CanvasVehiculesEtOutils::CouleurBoutonVehicules()); }
QColor PageVehiculesEtOutils::couleurOngletOutils() const { return Couleur(CanvasVehiculesEtOutils::CouleurBoutonOutils()); }
bool PageVehiculesEtOutils::boutonOngletVehicules() const { return CanvasVehiculesEtOutils::BoutonVehiculesVisible(); }
bool PageVehiculesEtOutils::boutonOngletOutils() const { return CanvasVehiculesEtOutils::BoutonOutilsVisible(); }

int PageVehiculesEtOutils::surbrillanceVehicule() const { return CanvasVehicule::LigneSurbrillance(); }
int PageVehiculesEtOutils::ligneActiveVehicule() const { return CanvasVehicule::LigneActive(); }
QString PageVehiculesEtOutils::textMarque() const { return Q(CanvasVehicule::DetailsAffiches().marque); }
QString PageVehiculesEtOutils::textModele() const { return Q(CanvasVehicule::DetailsAffiches().modele); }
QString PageVehiculesEtOutils::textProtocole() const { return Q(CanvasVehicule::DetailsAffiches().protocole); }
QString PageVehiculesEtOutils::imageVehicule() const { return Q(CanvasVehicule::DetailsAffiches().cheminImage); }
bool PageVehiculesEtOutils::calibrationVisible() const { return CanvasVehicule::DetailsAffiches().calibrationVisible; }
bool PageVehiculesEtOutils::modificationVehicule() const { return CanvasVehicule::DetailsAffiches().modificationLiee; }
bool PageVehiculesEtOutils::engagementExterne() const { return CanvasVehicule::DetailsAffiches().engagementExterne; }
bool PageVehiculesEtOutils::modesVisibles() const { return CanvasVehicule::DetailsAffiches().modesVisibles; }
bool PageVehiculesEtOutils::engagerDesengager() const { return CanvasVehicule::DetailsAffiches().engagerDesengager; }
bool PageVehiculesEtOutils::engagerSeulement() const { return CanvasVehicule::DetailsAffiches().engagerSeulement; }

int PageVehiculesEtOutils::surbrillanceOutil() const { return CanvasOutils::LigneSurbrillance(); }
int PageVehiculesEtOutils::ligneActiveOutil() const { return CanvasOutils::LigneActive(); }

QStringList PageVehiculesEtOutils::detailsOutil() const
{
    const auto& d = CanvasOutils::DetailsAffiches();
    // QML receives a plain list, so position is the only key: nom is 0, protocole 8, and the
    // opening and closing anticipations 9 and 10. Inserting an entry shifts those after it.
    return {Q(d.nom),          Q(d.type),           Q(d.marque),    Q(d.modele),
            Q(d.largeur),      Q(d.largeurTravail), Q(d.troncon),   Q(d.chevauchement),
            Q(d.protocole),    Q(d.anticipationOuverture), Q(d.anticipationFermeture)};
}
QString PageVehiculesEtOutils::imageOutil() const { return Q(CanvasOutils::DetailsAffiches().cheminImage); }
bool PageVehiculesEtOutils::modificationOutil() const { return CanvasOutils::DetailsAffiches().modificationLiee; }
bool PageVehiculesEtOutils::peintureAvecAutoguidage() const { return CanvasOutils::DetailsAffiches().peintureAvecAutoguidage; }
