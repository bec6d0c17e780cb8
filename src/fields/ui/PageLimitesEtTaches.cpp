/*
 * Serves both tabs and the task dialog from one shared PagesChamps: limites for the boundaries,
 * taches for the tasks, ajoutTache for the dialog, and the container's own visibility and tab.
 * Getters read those objects at each call and convert the result for QML, while clicks are passed
 * on without being interpreted. Four subscriptions lead back to Changement(), which renews the
 * picture addresses and emits changed(). The name setter is the exception, since it emits the
 * signal itself.
 */
#include "PageLimitesEtTaches.h"

#include "LiensPagesChamps.h"
#include "Limite.h"
#include "PagesChamps.h"
#include "PagesChampsEcran.h"
#include "Tache.h"

#include <QVariantMap>

namespace
{
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

// pages_ is set in the initialiser list, before the body subscribes through it. Each slot of
// abonnements_ belongs to one source, and the destructor has to use the same pairing.
PageLimitesEtTaches::PageLimitesEtTaches(QObject* parent) : QObject(parent), pages_(&PagesChampsEcran())
{
    abonnements_[0] = pages_->limites.changement.Ajouter([this] { Changement(); });
    abonnements_[1] = pages_->taches.changement.Ajouter([this] { Changement(); });
    abonnements_[2] = pages_->ajoutTache.changement.Ajouter([this] { Changement(); });
    abonnements_[3] = pages_->changementConteneur.Ajouter([this] { Changement(); });
}

// Each identifier goes back to the object that issued it. The callbacks capture this, so one left
// behind would run on a destroyed page.
PageLimitesEtTaches::~PageLimitesEtTaches()
{
    pages_->limites.changement.Retirer(abonnements_[0]);
    pages_->taches.changement.Retirer(abonnements_[1]);
    pages_->ajoutTache.changement.Retirer(abonnements_[2]);
    pages_->changementConteneur.Retirer(abonnements_[3]);
}

// The revision goes up before the signal, because the bindings reread their picture addresses
// while it is being emitted. All four sources share the counter, so a change in the container also
// gives every non-empty picture path a new address.
void PageLimitesEtTaches::Changement()
{
    ++revision_;
    emit changed();
}

// Builds a new list at each read, in the order of Lignes(). The maps hold copies, so the screen
// keeps no pointer to a boundary once the call returns.
QVariantList PageLimitesEtTaches::lignesLimites() const
{
    QVariantList liste;
    for (const auto& l : pages_->limites.Lignes())
    {
        QVariantMap m;
        // The unit is joined here, so the row carries display text and not a number that QML could
        // calculate with.
        m[QStringLiteral("surface")] = Q(LiensPagesChamps::Nombre(l.limite->surface) + " Hectare(s)");
        m[QStringLiteral("cote")] = Q(l.limite->cote);
        // An empty path gives an empty address, so a boundary without a picture shows none.
        m[QStringLiteral("image")] = SourceImageRevision(l.image, revision_);
        m[QStringLiteral("surbrillance")] = l.surbrillance;
        m[QStringLiteral("actif")] = l.actif;
        liste.append(m);
    }
    return liste;
}

QString PageLimitesEtTaches::imageLimite() const
{
    return SourceImageRevision(pages_->limites.Image(), revision_);
}
bool PageLimitesEtTaches::enregistrement() const
{
    return pages_->limites.Enregistrement();
}
bool PageLimitesEtTaches::playPause() const
{
    return pages_->limites.PlayPause();
}
// CoteLimite() is read as true for the right side and false for the left.
bool PageLimitesEtTaches::coteDroite() const
{
    return pages_->limites.CoteLimite();
}
QString PageLimitesEtTaches::textSurface() const
{
    return Q(pages_->limites.TextSurface());
}
bool PageLimitesEtTaches::panneauSurface() const
{
    return pages_->limites.PanneauSurfaceVisible();
}

// Same scheme as lignesLimites(). The date is the task's stored start text, passed on without
// reformatting.
QVariantList PageLimitesEtTaches::lignesTaches() const
{
    QVariantList liste;
    for (const auto& l : pages_->taches.Lignes())
    {
        QVariantMap m;
        m[QStringLiteral("nom")] = Q(l.tache->nom);
        m[QStringLiteral("date")] = Q(l.tache->dateDebutTravail);
        m[QStringLiteral("image")] = SourceImageRevision(l.image, revision_);
        m[QStringLiteral("surbrillance")] = l.surbrillance;
        m[QStringLiteral("actif")] = l.actif;
        liste.append(m);
    }
    return liste;
}

QString PageLimitesEtTaches::textNomTache() const
{
    return Q(pages_->taches.TextNomTache());
}
QString PageLimitesEtTaches::textDebutTache() const
{
    return Q(pages_->taches.TextDebutTache());
}
QString PageLimitesEtTaches::textTempsTotalTache() const
{
    return Q(pages_->taches.TextTempsTotalTache());
}
QString PageLimitesEtTaches::textSurfaceTotalTache() const
{
    return Q(pages_->taches.TextSurfaceTotalTache());
}
QString PageLimitesEtTaches::textSurfaceTravaille() const
{
    return Q(pages_->taches.TextSurfaceTravaille());
}
QString PageLimitesEtTaches::textPourcentageTravail() const
{
    return Q(pages_->taches.TextPourcentageTravail());
}
QString PageLimitesEtTaches::imageChamp() const
{
    return SourceImageRevision(pages_->taches.ImageChamp(), revision_);
}
bool PageLimitesEtTaches::dialogueVisible() const
{
    return pages_->ajoutTache.Visible();
}
bool PageLimitesEtTaches::dialogueModifier() const
{
    return pages_->ajoutTache.Modifier();
}
QString PageLimitesEtTaches::inputFieldNom() const
{
    return Q(pages_->ajoutTache.InputFieldNom());
}
// Equal text returns early, so a field bound both ways settles after one round.
void PageLimitesEtTaches::setInputFieldNom(const QString& nom)
{
    if (nom == inputFieldNom())
        return;
    pages_->ajoutTache.InputFieldNom(nom.toStdString());
    // Emitted directly and not through Changement(), so this step does not itself raise the
    // revision and renew the picture addresses.
    emit changed();
}

// Visibility and tab belong to the container, whose changes arrive through changementConteneur and
// not through one of the three page objects.
bool PageLimitesEtTaches::visible() const
{
    return pages_->ConteneurVisible();
}
QString PageLimitesEtTaches::onglet() const
{
    return Q(pages_->Onglet());
}
void PageLimitesEtTaches::ActiveMenuOnglet(const QString& nomEnfant)
{
    pages_->ActiveMenuOnglet(nomEnfant.toStdString());
}
void PageLimitesEtTaches::ActiveCanvasLimites()
{
    pages_->ActiveCanvasLimites();
}
void PageLimitesEtTaches::ActiveCanvasTaches()
{
    pages_->ActiveCanvasTaches();
}
void PageLimitesEtTaches::DesactiveCanvas()
{
    pages_->DesactiveCanvas();
}

void PageLimitesEtTaches::OnClickAjoutLimite()
{
    pages_->limites.OnClickAjoutLimite();
}
void PageLimitesEtTaches::OnClickPlayPause()
{
    pages_->limites.OnClickPlayPause();
}
void PageLimitesEtTaches::OnClickLimiteDroite()
{
    pages_->limites.OnClickLimiteDroite();
}
void PageLimitesEtTaches::OnClickLimiteGauche()
{
    pages_->limites.OnClickLimiteGauche();
}
void PageLimitesEtTaches::OnClickAnnukler()
{
    pages_->limites.OnClickAnnukler();
}
void PageLimitesEtTaches::OnClickStop()
{
    pages_->limites.OnClickStop();
}
// Forwards to OnClickChargerSelection(): the name differs from the one QML calls, so a rename on
// either side has to be matched here.
void PageLimitesEtTaches::OnClickChargerLimite()
{
    pages_->limites.OnClickChargerSelection();
}
void PageLimitesEtTaches::OnClickSupprimerLimite()
{
    pages_->limites.OnClickSupprimerLimite();
}
void PageLimitesEtTaches::OnClickDesactiverLimite()
{
    pages_->limites.OnClickDesactiverLimite();
}
// Goes to the boundaries page. OnCLickRetour(), spelled with a capital L, goes to the task dialog
// instead.
void PageLimitesEtTaches::OnClickRetour()
{
    pages_->limites.OnClickRetour();
}
// The position can be passed on as it is because lignesLimites() keeps the order of Lignes().
void PageLimitesEtTaches::appuyerLimite(int index)
{
    pages_->limites.Appuyer(index);
}

// Acts on the task list, whereas OnValider() below acts on the dialog.
void PageLimitesEtTaches::OnValiderClick()
{
    pages_->taches.OnValiderClick();
}
void PageLimitesEtTaches::OnSupprimerTravail()
{
    pages_->taches.OnClickSupprimer();
}
void PageLimitesEtTaches::OnClickModifierTache()
{
    pages_->taches.OnClickModifierTache();
}
void PageLimitesEtTaches::OnNouveauTravailClick()
{
    pages_->taches.OnNouveauTravailClick();
}
// The flag is handed over as received; its effect is decided in taches.
void PageLimitesEtTaches::OnEcraserTravail(bool fermeture)
{
    pages_->taches.OnEcraserTravail(fermeture);
}
void PageLimitesEtTaches::NouvelleTache()
{
    pages_->taches.NouvelleTache();
}
void PageLimitesEtTaches::appuyerTache(int index)
{
    pages_->taches.Appuyer(index);
}
void PageLimitesEtTaches::OnValider()
{
    pages_->ajoutTache.OnValider();
}
// Differs from the boundaries' OnClickRetour() by letter case alone. QML names are case-sensitive,
// so the spelling chooses the target.
void PageLimitesEtTaches::OnCLickRetour()
{
    pages_->ajoutTache.OnCLickRetour();
}
