/*
 * Carries the screen's reads and clicks to the two halves of the shared PagesChamps: champs, the
 * field list, and ajChamp, the dialog. Getters ask those objects afresh at each call, so the
 * picture revision is the one piece of display state kept here. Changes come back through two
 * subscriptions that emit changed(), the notify signal of the properties, and the screen then
 * reads them again.
 */
#include "PageChamps.h"

#include "Champ.h"
#include "LiensPagesChamps.h"
#include "PagesChamps.h"
#include "PagesChampsEcran.h"

#include <QVariantMap>

PageChamps::PageChamps(QObject* parent) : QObject(parent)
{
    // The pages are not owned here. The pointer is taken once and must stay valid until the
    // destructor, which still uses it to unsubscribe.
    pages_ = &PagesChampsEcran();
    abonnements_[0] = pages_->champs.changement.Ajouter(
        [this]
        {
            // Raised before the signal because bindings reread image and lignes during the emit.
            // Going from r=4 to r=5 is what makes a rewritten picture load again.
            ++revision_;
            emit changed();
        });
    // A dialog change leaves the revision alone, so picture addresses stay equal.
    abonnements_[1] = pages_->ajChamp.changement.Ajouter([this] { emit changed(); });
}

PageChamps::~PageChamps()
{
    // Both callbacks capture this, so they must be removed before the object is gone.
    pages_->champs.changement.Retirer(abonnements_[0]);
    pages_->ajChamp.changement.Retirer(abonnements_[1]);
}

PagesChamps& PageChamps::Pages() const
{
    return *pages_;
}

bool PageChamps::visible() const
{
    return Pages().champs.Visible();
}
void PageChamps::setVisible(bool v)
{
    Pages().champs.Visible(v);
}

QVariantList PageChamps::lignes() const
{
    QVariantList liste;
    for (const auto& l : Pages().champs.Lignes())
    {
        QVariantMap m;
        m[QStringLiteral("nom")] = QString::fromStdString(l.champ->nom);
        m[QStringLiteral("surface")] = QString::fromStdString(LiensPagesChamps::Nombre(l.champ->surface));
        m[QStringLiteral("image")] = SourceImageRevision(l.image, revision_);
        m[QStringLiteral("surbrillance")] = l.surbrillance;
        m[QStringLiteral("actif")] = l.actif;
        liste.append(m);
    }
    return liste;
}

QString PageChamps::textNom() const
{
    return QString::fromStdString(Pages().champs.TextNom());
}
QString PageChamps::textSurface() const
{
    return QString::fromStdString(Pages().champs.TextSurface());
}
QString PageChamps::image() const
{
    return SourceImageRevision(Pages().champs.Image(), revision_);
}
QString PageChamps::textNomChamp() const
{
    return QString::fromStdString(Pages().champs.TextNomChamp());
}
bool PageChamps::dialogueVisible() const
{
    return Pages().ajChamp.Visible();
}
bool PageChamps::modifier() const
{
    return Pages().ajChamp.Modifier();
}
QString PageChamps::inputNom() const
{
    return QString::fromStdString(Pages().ajChamp.InputNom());
}
void PageChamps::setInputNom(const QString& nom)
{
    // Writing back the same text stops here, which keeps a text field bound in both directions
    // from echoing its own value.
    if (nom != inputNom())
        Pages().ajChamp.InputNom(nom.toStdString());
}

void PageChamps::Initialisation()
{
    Pages().champs.Visible(true);
    Pages().champs.Initialisation();
}
void PageChamps::NouveauChamp()
{
    Pages().ajChamp.OuvrirNouveau();
}
void PageChamps::appuyer(int index)
{
    Pages().champs.Appuyer(index);
}
void PageChamps::OnValiderCklick()
{
    Pages().champs.OnValiderCklick();
}
void PageChamps::OnModifierChamp()
{
    Pages().champs.OnModifierChamp();
}
void PageChamps::AffCanvasAjouterChamp()
{
    Pages().champs.AffCanvasAjouterChamp();
}
void PageChamps::supprimer()
{
    Pages().champs.OnClickSupprimer();
}
void PageChamps::OnClickRetour(bool valide)
{
    Pages().champs.OnClickRetour(valide);
}
void PageChamps::Valider()
{
    Pages().ajChamp.Valider();
}
void PageChamps::Retour(bool valide)
{
    Pages().ajChamp.Retour(valide);
}
void PageChamps::OnClickDate()
{
    Pages().ajChamp.OnClickDate();
}
void PageChamps::OnClickHeure()
{
    Pages().ajChamp.OnClickHeure();
}
