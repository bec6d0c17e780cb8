/*
 * Bridges one steering page, looked up by name at every call, to QML properties. Actualiser copies
 * the page's texts, inputs, colour, rotation and slider into cached members, which the getters
 * return, and signals only when something differs. It runs after each drawn frame and again after
 * most user actions, so a change shows without waiting for the next frame. The actions forward to
 * the page or to its host and do nothing when their target is absent.
 */
#include "PageProtocoleVolant.h"

#include "AutoGuidage.h"
#include "BoucleFrame.h"
#include "EnsembleVolant.h"

namespace
{
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

PageProtocoleVolant::PageProtocoleVolant(QObject* parent) : QObject(parent)
{
    // The returned id is kept because the callback captures this and must be withdrawn with it.
    rappel_ = BoucleFrame::AjouterApresDessin([this] { Actualiser(); });
}

PageProtocoleVolant::~PageProtocoleVolant()
{
    // Without this the frame loop would go on calling a destroyed object.
    BoucleFrame::Retirer(rappel_);
}

void PageProtocoleVolant::setNom(const QString& nom)
{
    // The name must be stored before the refresh, since Page() searches with it.
    nom_ = nom;
    Actualiser();
    // Emitted unconditionally: the name is not among the values Actualiser compares, and
    // Actualiser returns early when no page matches.
    emit etatChanged();
}

// Returns null while the steering objects do not exist. The pointer is fetched again for each use
// and not kept, so a page that appears later is picked up.
PageVolant* PageProtocoleVolant::Page() const
{
    EnsembleVolant* e = EnsembleVolant::Principal();
    return e ? e->Page(nom_.toStdString()) : nullptr;
}

void PageProtocoleVolant::Actualiser()
{
    PageVolant* p = Page();
    // With no page the cached values stay as they were and nothing is signalled.
    if (!p)
        return;
    const EnsembleVolant* e = EnsembleVolant::Principal();
    QVariantMap entrees, visibles, textes;
    // Both maps get the same keys, so QML can look up an input's text and its visibility by one
    // name.
    for (const auto& [n, t] : p->Entrees())
    {
        entrees.insert(Q(n), Q(t));
        visibles.insert(Q(n), p->EntreeVisible(n));
    }
    // These defaults stand for page types that have no rotation or slider, so moving from the
    // demonstration to another page resets them.
    double rotation = 0;
    double valeur = 0, min = 0, max = 0;
    bool slider = false;
    // The set of text keys depends on the concrete page type; a type matched by none of the casts
    // leaves the map empty.
    if (auto* m = dynamic_cast<CanvasVolantVelmor*>(p))
    {
        textes = {{"textDegres", Q(m->textDegres)},
                  {"textCourantMoteur", Q(m->textCourantMoteur)},
                  {"textTemperatureMoteur", Q(m->textTemperatureMoteur)},
                  {"textVersionVolant", Q(m->textVersionVolant)},
                  {"textDetectionVolant", Q(m->textDetectionVolant).trimmed()},
                  {"textModeVolant", Q(m->textModeVolant)},
                  {"textVitesseVolant", Q(m->textVitesseVolant)}};
        // The sign is inverted for the screen: a wheel at 30 degrees gives a rotation of -30. The
        // demonstration below uses its angle unchanged.
        rotation = -m->DegresVolant();
    }
    else if (auto* c = dynamic_cast<CanvasVolantPelion2*>(p))
        textes = {{"angle", Q(c->angle)},
                  {"etatAutoguidage", Q(c->etatAutoguidage)},
                  {"engagementPoignee", Q(c->engagementPoignee)},
                  {"textDebugAngle", Q(c->textDebugAngle)},
                  {"textEnvoi", Q(c->textEnvoi)}};
    else if (auto* d = dynamic_cast<CanvasVolantDemonstration*>(p))
    {
        textes = {{"textDegres", Q(d->textDegres)}};
        rotation = AutoGuidage::AngleVolant;
        valeur = d->SliderValeur();
        min = d->SliderMin();
        max = d->SliderMax();
        slider = d->sliderVisible;
    }
    const auto c = p->CouleurBtnEngagement();
    const QColor couleur = QColor::fromRgbF(c.r, c.g, c.b, c.a);
    // Active means that the host currently drives this very page object, not merely that the page
    // exists.
    const bool actif = e && e->hote.CanvasVolantActif() == p;
    // Everything is compared before anything is stored, so many changes in one frame give a single
    // signal and an unchanged frame gives none. A new cached property must be added both to this
    // test and to the assignments below.
    if (actif != actif_ || AutoGuidage::Autoguidage != engage_ || couleur != couleur_ || entrees != entrees_ ||
        visibles != visibles_ || textes != textes_ || Q(p->TextPointDeVise()) != pointDeVise_ ||
        Q(p->TextAngleDeReprise()) != angleDeReprise_ || Q(p->TextDistPtVise()) != distPtVise_ ||
        rotation != rotation_ || valeur != sliderValeur_ || min != sliderMin_ || max != sliderMax_ ||
        slider != sliderVisible_)
    {
        actif_ = actif;
        engage_ = AutoGuidage::Autoguidage;
        couleur_ = couleur;
        entrees_ = entrees;
        visibles_ = visibles;
        textes_ = textes;
        pointDeVise_ = Q(p->TextPointDeVise());
        angleDeReprise_ = Q(p->TextAngleDeReprise());
        distPtVise_ = Q(p->TextDistPtVise());
        rotation_ = rotation;
        sliderValeur_ = valeur;
        sliderMin_ = min;
        sliderMax_ = max;
        sliderVisible_ = slider;
        emit etatChanged();
    }
}

void PageProtocoleVolant::finEdition(const QString& entree, const QString& texte)
{
    if (PageVolant* p = Page())
        p->FinEdition(entree.toStdString(), texte.toStdString());
    Actualiser();
    // A refused text goes back to the stored value.
    emit etatChanged();
}

void PageProtocoleVolant::pointDeVise(double pas)
{
    if (PageVolant* p = Page())
        p->PointDeVise(pas);
    Actualiser();
}

void PageProtocoleVolant::angleDeReprise(double pas)
{
    if (PageVolant* p = Page())
        p->AngleDeReprise(pas);
    Actualiser();
}

void PageProtocoleVolant::engager()
{
    // The toggle belongs to the host, so it acts even when nom_ matches no page.
    if (EnsembleVolant* e = EnsembleVolant::Principal())
        e->hote.ActivationDesactivationAutoguidage();
    Actualiser();
}

void PageProtocoleVolant::droite(const QString& texte)
{
    if (PageVolant* p = Page())
        p->Droite(texte.toStdString());
    Actualiser();
}

void PageProtocoleVolant::gauche(const QString& texte)
{
    if (PageVolant* p = Page())
        p->Gauche(texte.toStdString());
    Actualiser();
}

void PageProtocoleVolant::centre()
{
    if (PageVolant* p = Page())
        p->Centre();
    Actualiser();
}

void PageProtocoleVolant::attenteFC()
{
    // The cast yields null both for a missing page and for another page type, so either case does
    // nothing. The frame callback picks up any resulting change.
    if (auto* c = dynamic_cast<CanvasVolantPelion2*>(Page()))
        c->AttenteFC();
}

void PageProtocoleVolant::actualiserInfo()
{
    if (auto* m = dynamic_cast<CanvasVolantVelmor*>(Page()))
        m->ActualiserInfo();
}

void PageProtocoleVolant::deplacerSlider(double valeur)
{
    if (auto* d = dynamic_cast<CanvasVolantDemonstration*>(Page()))
        d->DeplacerSlider(valeur);
    Actualiser();
}

void PageProtocoleVolant::sliderPresse(bool presse)
{
    // Written straight to the page and not mirrored in a cached property, so no refresh is needed.
    if (auto* d = dynamic_cast<CanvasVolantDemonstration*>(Page()))
        d->sliderCliquer = presse;
}

void PageProtocoleVolant::dessine(bool dessine)
{
    if (PageVolant* p = Page())
        p->canvasDessine = dessine;
}
