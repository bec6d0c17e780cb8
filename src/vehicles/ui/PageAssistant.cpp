/*
 * Passes QML calls and property reads on to one of two shared wizards, picked by name in
 * setAssistant. Apart from that name and a pointer, nothing is stored here: getters ask the wizard
 * at each read and return a neutral value when none is attached. The wizard's changement callback
 * is turned into the Qt signal that makes QML read everything again. Detacher must break that link
 * before the page changes wizard or dies.
 */
#include "PageAssistant.h"

#include "AssistantsVehiculesEtOutils.h"

#include <QVariantMap>

namespace
{
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Serves both the choices and the side buttons. QML looks the entries up by these key strings, so
// renaming one here also means changing the pages that read it.
QVariantList Choix(const std::vector<ChoixAssistant>& liste)
{
    QVariantList l;
    for (const auto& c : liste)
        l.append(QVariantMap{{"libelle", Q(c.libelle)}, {"image", Q(c.image)}, {"marque", c.marque},
                             {"actif", c.actif}, {"grise", c.grise}});
    return l;
}
} // namespace

PageAssistant::PageAssistant(QObject* parent) : QObject(parent) {}

// The wizard is not owned and can outlive this page; a callback left in place would then use a
// destroyed object.
PageAssistant::~PageAssistant() { Detacher(); }

void PageAssistant::Detacher()
{
    if (a_)
        a_->changement = nullptr;
    a_ = nullptr;
}

void PageAssistant::setAssistant(const QString& nom)
{
    if (nom == nom_)
        return;
    // Must come before a_ is reassigned, since Detacher reaches the old wizard through it.
    Detacher();
    nom_ = nom;
    // A name other than these two leaves a_ null, and the page then reads as closed and empty.
    if (nom == QLatin1String("vehicule"))
        a_ = &CanvasAjoutVehicule::Assistant();
    else if (nom == QLatin1String("outil"))
        a_ = &CanvasAjoutOutils::Assistant();
    if (a_)
        a_->changement = [this] { emit changement(); };
    // Sent by hand because switching wizard changes what the getters return without the wizard
    // itself reporting anything.
    emit changement();
}

void PageAssistant::suivant() { if (a_) a_->Suivant(); }
void PageAssistant::precedent() { if (a_) a_->Precedent(); }
void PageAssistant::valider() { if (a_) a_->Valider(); }
void PageAssistant::annuler() { if (a_) a_->Annuler(); }
void PageAssistant::choisir(int index) { if (a_) a_->Choisir(index); }
void PageAssistant::champModifie(int champ, const QString& texte)
{
    if (a_)
        a_->ChampModifie(champ, texte.toStdString());
}
void PageAssistant::champTermine(int champ, const QString& texte)
{
    if (a_)
        a_->ChampTermine(champ, texte.toStdString());
}
void PageAssistant::boutonCote(int bouton) { if (a_) a_->BoutonCote(bouton); }
void PageAssistant::changerCurseur(double valeur) { if (a_) a_->Curseur(valeur); }
void PageAssistant::raccourci(int page) { if (a_) a_->Raccourci(page); }

bool PageAssistant::ouvert() const { return a_ && a_->Ouvert(); }
int PageAssistant::page() const { return a_ ? a_->CanvasActuel() : 0; }
// Ouvert is tested too, so a closed wizard whose current page is still the summary does not count
// as showing it.
bool PageAssistant::resume() const { return a_ && a_->Ouvert() && a_->CanvasActuel() == a_->IndexResume(); }
QString PageAssistant::titre() const { return a_ ? Q(a_->TitreAffiche()) : QString(); }
bool PageAssistant::boutonSuivant() const { return a_ && a_->BoutonSuivant(); }
bool PageAssistant::boutonValider() const { return a_ && a_->BoutonValider(); }
bool PageAssistant::banniere() const { return a_ && a_->Banniere(); }
QString PageAssistant::texteBanniere() const { return a_ ? Q(a_->TexteBanniere()) : QString(); }
bool PageAssistant::lignePointilles() const { return a_ && a_->LignePointilles(); }
bool PageAssistant::apercu() const { return a_ && a_->Apercu(); }
int PageAssistant::vue() const { return a_ ? a_->Vue() : -1; }
int PageAssistant::deplacements() const { return a_ ? a_->NombreDeplacements() : 0; }
int PageAssistant::generationApercu() const { return a_ ? a_->GenerationApercu() : 0; }
QString PageAssistant::ligneCote() const { return a_ ? Q(a_->LigneCote()) : QString(); }
double PageAssistant::antenneX() const
{
    // The antenna position is asked of the vehicle wizard itself, recognised by its address; with
    // the implement wizard, or none, the result is 0.
    return a_ == &CanvasAjoutVehicule::Assistant() ? CanvasAjoutVehicule::Assistant().AntenneX() : 0.0;
}
double PageAssistant::antenneZ() const
{
    return a_ == &CanvasAjoutVehicule::Assistant() ? CanvasAjoutVehicule::Assistant().AntenneZ() : 0.0;
}
QVariantList PageAssistant::choix() const { return a_ ? Choix(a_->Contenu().choix) : QVariantList(); }
// Four per row is only the fallback while no wizard is attached.
int PageAssistant::choixParLigne() const { return a_ ? a_->Contenu().choixParLigne : 4; }
QVariantList PageAssistant::champs() const
{
    QVariantList l;
    if (a_)
        for (const auto& c : a_->Contenu().champs)
            l.append(QVariantMap{{"libelle", Q(c.libelle)}, {"texte", Q(c.texte)}});
    return l;
}
QVariantList PageAssistant::boutonsCote() const { return a_ ? Choix(a_->Contenu().boutonsCote) : QVariantList(); }
bool PageAssistant::curseur() const { return a_ && a_->Contenu().curseur; }
double PageAssistant::curseurMin() const { return a_ ? a_->Contenu().curseurMin : 0.0; }
double PageAssistant::curseurMax() const { return a_ ? a_->Contenu().curseurMax : 100.0; }
double PageAssistant::curseurValeur() const { return a_ ? a_->Contenu().curseurValeur : 0.0; }
QString PageAssistant::texteCurseur() const { return a_ ? Q(a_->Contenu().texteCurseur) : QString(); }
QVariantList PageAssistant::lignesResume() const
{
    QVariantList l;
    if (a_)
        for (const auto& c : a_->Contenu().lignesResume)
            l.append(QVariantMap{{"texte", Q(c.texte)}, {"page", c.page}});
    return l;
}
QString PageAssistant::imageResume() const { return a_ ? Q(a_->Contenu().imageResume) : QString(); }
int PageAssistant::pageImageResume() const { return a_ ? a_->Contenu().pageImageResume : -1; }
QString PageAssistant::titrePage() const { return a_ ? Q(a_->Contenu().titrePage) : QString(); }

QVariantList PageAssistant::quadsSections() const
{
    QVariantList l;
    // The sections exist only for the implement wizard, and only while it has a record to edit;
    // otherwise the list is empty.
    if (a_ != &CanvasAjoutOutils::Assistant() || !CanvasAjoutOutils::Assistant().Record())
        return l;
    const Outil& o = *CanvasAjoutOutils::Assistant().Record();
    // Left edge of the first section; each further one starts where the previous ended. With an
    // offset of -3 and three sections of 2 m, the edges are -3, -1 and 1. All share one z: a rear
    // hitch with a distance of -2 gives -1.5 - 2 = -3.5, while a distance of exactly -1.0 counts
    // as 0 and gives -1.5.
    double x = o.distOutilCentreVehicule;
    // The hitch sits 1.5 m behind the rear axle on the preview's tractor.
    const double z = (o.typeAttelageAvAr == "Avant" ? 2.5 : -1.5) + (o.distAttelagePtApplicataion == -1.0 ? 0.0 : o.distAttelagePtApplicataion);
    // Bounded by the list as well as by nbSection, so a count of 6 with 4 stored sections draws 4
    // and does not read past the end.
    for (int i = 0; i < o.nbSection && i < static_cast<int>(o.sections.size()); ++i)
    {
        const double w = o.sections[static_cast<std::size_t>(i)].largeurSection;
        // Appended before x advances, because the map needs the left edge and not the right one.
        l.append(QVariantMap{{"x", x}, {"largeur", w}, {"z", z}});
        x += w;
    }
    return l;
}
