/*
 * Mirrors the section controller's link for QML: after each frame's drawing, Actualiser() reads
 * the principal CanvasSections and the active tool, compares the result with the stored copy and
 * emits one signal if anything differs. A click on the master button refreshes the copy at once.
 */
#include "PageSections.h"

#include "BoucleFrame.h"
#include "CanvasSections.h"
#include "Outil.h"
#include "Voisins.h"

namespace
{
// Wraps each int in a QVariant, the form QML can read; order and length are kept.
QVariantList Liste(const std::vector<int>& etats)
{
    QVariantList l;
    for (int e : etats)
        l.append(e);
    return l;
}
} // namespace

PageSections::PageSections(QObject* parent) : QObject(parent)
{
    // After the frame's work, so that what the link did in this frame shows at once.
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Actualiser(); });
    Actualiser();
}

PageSections::~PageSections()
{
    BoucleFrame::Retirer(rappel_);
}

void PageSections::Actualiser()
{
    const CanvasSections* p = CanvasSections::Principal();
    const Outil* outil = Voisins::OutilActif();
    const bool init = p != nullptr && p->Init();
    const bool visible = p != nullptr && p->BoutonGeneralVisible();
    const bool general = p != nullptr && p->General();
    const QString texte = QString::fromStdString(p != nullptr ? p->TexteGeneral() : CanvasSections::TexteGeneralOff);
    // Without a canvas the state falls back to 3, the same value the member starts with.
    const int etat = p != nullptr ? p->EtatGeneral() : 3;
    const QString protocole = QString::fromStdString(outil != nullptr ? outil->protocoleCoupureAuto : std::string());
    QString texteEtat;
    // init is true only when p is not null, so the branches below can use p directly.
    if (!init)
        texteEtat = QStringLiteral("Aucun contrôleur de sections connecté");
    else if (!p->EtatManuel())
        texteEtat = QStringLiteral("Contrôleur connecté, en attente de sa réponse");
    else
        texteEtat = QStringLiteral("Contrôleur connecté");
    // Until the controller has answered, EtatManuel() tests false and the list stays empty.
    const QVariantList signales = p != nullptr && p->EtatManuel() ? Liste(*p->EtatManuel()) : QVariantList();
    const QVariantList demandes = p != nullptr ? Liste(p->EtatAuto()) : QVariantList();
    if (init != init_ || visible != boutonVisible_ || general != general_ || texte != texteGeneral_ ||
        etat != etatGeneral_ || protocole != protocole_ || texteEtat != texteEtat_ || signales != etatsSignales_ ||
        demandes != etatsDemandes_)
    {
        // The whole copy is updated before the signal, since bindings call the getters during the
        // emit.
        init_ = init;
        boutonVisible_ = visible;
        general_ = general;
        texteGeneral_ = texte;
        etatGeneral_ = etat;
        protocole_ = protocole;
        texteEtat_ = texteEtat;
        etatsSignales_ = signales;
        etatsDemandes_ = demandes;
        emit etatChanged();
    }
}

void PageSections::onClickGeneral()
{
    if (CanvasSections* p = CanvasSections::Principal())
        p->OnClickGeneral();
    Actualiser();
}
