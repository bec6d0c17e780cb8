/*
 * Shows the static lightbar state to QML by polling it. A frame callback compares the state's
 * revision with the last one seen and emits affichageChanged when they differ, while the getters
 * read the shared state directly. Only the dialog's visibility and alert text belong to this
 * object; the filter, arrows and spacing are shared by all instances.
 */
#include "EtatBarreDecalage.h"

#include "BarreDecalage.h"
#include "BoucleFrame.h"

EtatBarreDecalage::EtatBarreDecalage(QObject* parent) : QObject(parent)
{
    // On start the filter is on and every arrow hidden.
    BarreDecalage::filtreActif = true;
    BarreDecalage::affichage.flechesDroite.fill(false);
    BarreDecalage::affichage.flechesGauche.fill(false);
    // Taken after the resets as the starting point, so the first frame signals only a later
    // revision.
    revision_ = BarreDecalage::affichage.revision;
    rappel_ = BoucleFrame::AjouterParFrame([this] { Actualiser(); });
}

EtatBarreDecalage::~EtatBarreDecalage()
{
    // The callback captures this, so it must be gone before the object is. A negative handle means
    // nothing was registered.
    if (rappel_ >= 0)
        BoucleFrame::Retirer(rappel_);
}

void EtatBarreDecalage::Actualiser()
{
    if (BarreDecalage::affichage.revision == revision_)
        return;
    revision_ = BarreDecalage::affichage.revision;
    emit affichageChanged();
}

QString EtatBarreDecalage::texte() const { return QString::fromStdString(BarreDecalage::affichage.texte); }

QList<bool> EtatBarreDecalage::flechesDroite() const
{
    const auto& f = BarreDecalage::affichage.flechesDroite;
    return {f[0], f[1], f[2]};
}

QList<bool> EtatBarreDecalage::flechesGauche() const
{
    const auto& f = BarreDecalage::affichage.flechesGauche;
    return {f[0], f[1], f[2]};
}

bool EtatBarreDecalage::couleurDefinie() const { return BarreDecalage::affichage.couleurDefinie; }

QColor EtatBarreDecalage::couleurFleche() const
{
    const auto& c = BarreDecalage::affichage.couleur;
    // The components are red, green, blue and alpha as fractions: {1, 0.5, 0, 1} gives an opaque
    // orange.
    return QColor::fromRgbF(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                            static_cast<float>(c[3]));
}

bool EtatBarreDecalage::filtre() const { return BarreDecalage::filtreActif; }

void EtatBarreDecalage::setFiltre(bool actif)
{
    if (actif == BarreDecalage::filtreActif)
        return;
    // Writing filtreActif directly raises no signal, so a change that QML must see has to pass
    // through this setter.
    BarreDecalage::filtreActif = actif;
    emit filtreChanged();
}

int EtatBarreDecalage::espacement() const { return BarreDecalage::EspacementImages; }

void EtatBarreDecalage::ChangementEspacement()
{
    dialogueVisible_ = true;
    // Fetched at each opening, which also replaces a refusal left by an earlier attempt.
    texteAlerte_ = QString::fromStdString(BarreDecalage::TexteAlerteEspacement());
    emit dialogueChanged();
}

void EtatBarreDecalage::OnValueChanged(const QString& valeur) { BarreDecalage::OnValueChanged(valeur.toStdString()); }

void EtatBarreDecalage::Valider()
{
    if (!BarreDecalage::Valider())
    {
        // The dialog stays open with the reason; the spacing is kept.
        texteAlerte_ = texteRefus;
        emit dialogueChanged();
        return;
    }
    dialogueVisible_ = false;
    // Emitted after BarreDecalage has accepted the value, so bindings read the new spacing.
    emit espacementChanged();
    emit dialogueChanged();
}

void EtatBarreDecalage::Annuler()
{
    dialogueVisible_ = false;
    emit dialogueChanged();
}
