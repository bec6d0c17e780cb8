/*
 * Turns position fixes into section positions, paint points and display quads, and switches
 * sections on and off with a delay. An implement must first be set through InitSectionOutil, which
 * points sections_ at the implement's array, tells the subscribers and makes one slot in creneaux_
 * per section. Switch requests go through Demarrer into a Basculer coroutine that waits frame by
 * frame, then changes the section and starts a new paint list. The slot holds the running
 * coroutine's id, which keeps a section to one pending switch at a time.
 */
#include "ControleDeSections.h"

#include "Info.h"
#include "Horloge.h"
#include "Peinture.h"
#include "Voisins.h"

#include <algorithm>
#include <cmath>

namespace
{
double EcartCouleurs(const Sections::Couleur& a, const Sections::Couleur& b)
{
    const double r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}
} // namespace

ControleDeSections::ControleDeSections(Peinture* peinture) : peinture_(peinture) {}

ControleDeSections::~ControleDeSections() = default;

Outil* ControleDeSections::OutilLie() const
{
    return positionDesSections_ ? positionDesSections_->GetOutil() : nullptr;
}

// Distance to travel between two paint points, shorter in a tighter turn. Width 12 with side
// speeds 5 and 10 gives r = 0.5, a = 0.25 and 10 * 0.0625 = 0.625; equal speeds give the full 10.
// Two zero speeds make r NaN, and std::max then returns its first argument, so 0.2 must stay
// first.
double ControleDeSections::EspacementPeinture(double largeur, double vitesseGauche, double vitesseDroite)
{
    const double r = vitesseGauche < vitesseDroite ? vitesseGauche / vitesseDroite : vitesseDroite / vitesseGauche;
    const double a = std::max(0.2, r * r);
    return std::min(largeur, 10.0) * a * a;
}

void ControleDeSections::CalculDeclanchement()
{
    Outil* outil = Voisins::OutilActif();
    if (outil == nullptr)
        return;
    declanchementRecupPointPeinture_ = EspacementPeinture(outil->largeur, outil->VitesseGauche(), outil->VitesseDroite());
}

void ControleDeSections::PeintureSection(double pos_x, double pos_y, double pos_z, double cap)
{
    if (!positionDesSections_ || positionDesSections_->GetOutil() == nullptr ||
        positionDesSections_->GetVehicule() == nullptr)
        return;
    position_ = Vector3d(pos_x, pos_y, pos_z);
    rotation_ = cap;
    positionDesSections_->CalculPositionAttelageEtOutil(pos_x, pos_z, cap, Info::FrequenceNmeaHzDeplacementVehicule());
    DeplacerQuads();
    CalculDeclanchement();
    const double dx = position_.x - positionPrecedente_.x, dz = position_.z - positionPrecedente_.z;
    distanceSectionEntreDeuxPoints_ = std::sqrt(dx * dx + dz * dz);
    // positionPrecedente_ moves only when a point is taken, so short steps add up: with a spacing
    // of 0.625 and fixes 0.25 apart in a straight line, the third one, at 0.75, adds the point.
    if (distanceSectionEntreDeuxPoints_ > declanchementRecupPointPeinture_)
    {
        if (peinture_ != nullptr)
            peinture_->AjoutPointsListes();
        positionPrecedente_ = position_;
    }
}

void ControleDeSections::SetSections(TableauSections* sections)
{
    sections_ = sections;
    // Copy: a subscriber may subscribe or leave while being told.
    const auto abonnes = abonnes_;
    for (const auto& [id, abonne] : abonnes)
        if (abonne)
            abonne(sections_);
}

int ControleDeSections::AbonnerSectionsChanged(Abonne abonne)
{
    const int id = prochainAbonne_++;
    abonnes_.emplace_back(id, std::move(abonne));
    return id;
}

void ControleDeSections::DesabonnerSectionsChanged(int id)
{
    std::erase_if(abonnes_, [id](const auto& a) { return a.first == id; });
}

void ControleDeSections::InitSectionOutil()
{
    const std::shared_ptr<Outil> outil = Voisins::OutilActifPartage();
    if (!outil)
        return;
    if (!positionDesSections_)
        positionDesSections_ = std::make_unique<PositionDesSections>();
    positionDesSections_->SetOutil(outil);
    SetSections(&outil->sections);
    // Emptying the slots does not stop the routines in progress; they end against the new array,
    // which is why Basculer checks the index and its id again.
    creneaux_.assign(outil->sections.size(), std::nullopt);
    positionDesSections_->CalculPositionDesSections();
    if (positionDesSections_->GetVehicule() != nullptr)
        positionDesSections_->CalculPositionAttelageEtOutil(position_.x, position_.z, rotation_, 10.0);
    for (Sections& s : outil->sections)
        s.color = Sections::Rouge;
    ConstruireQuads();
}

// Unlike the overload without argument, builds a fresh PositionDesSections, so the vehicle has to
// be given again, and leaves the section colours alone while painting is active.
void ControleDeSections::InitSectionOutil(const std::shared_ptr<Outil>& outil)
{
    if (!outil)
        return;
    SetSections(&outil->sections);
    creneaux_.assign(outil->sections.size(), std::nullopt);
    positionDesSections_ = std::make_unique<PositionDesSections>();
    positionDesSections_->SetOutil(outil);
    positionDesSections_->SetVehicule(vehicule_);
    positionDesSections_->CalculPositionDesSections();
    if (peinture_ == nullptr || !peinture_->PeintureActive())
        for (Sections& s : outil->sections)
            s.color = Sections::Rouge;
    ConstruireQuads();
}

// Vehicle and implement may be chosen in either order: whichever comes second finds the other in
// place and computes the position.
void ControleDeSections::InitSectionVehicule()
{
    if (!positionDesSections_)
        positionDesSections_ = std::make_unique<PositionDesSections>();
    positionDesSections_->SetVehicule(vehicule_);
    if (Voisins::OutilActif() != nullptr && positionDesSections_->GetOutil() != nullptr)
        positionDesSections_->CalculPositionAttelageEtOutil(position_.x, position_.z, rotation_,
                                                            Info::FrequenceNmeaHzDeplacementVehicule());
}

void ControleDeSections::Demarrer()
{
    if (Voisins::OutilActif() != nullptr)
        DesactiverToutesLesSections();
}

bool ControleDeSections::RoutineEnCours(int i) const
{
    return i >= 0 && i < static_cast<int>(creneaux_.size()) && creneaux_[i].has_value();
}

void ControleDeSections::AllumerSection(int numSection, double duree) { Demarrer(numSection, duree, true); }

void ControleDeSections::EteindreSection(int numSection, double duree) { Demarrer(numSection, duree, false); }

void ControleDeSections::Demarrer(int numSection, double duree, bool allumer)
{
    // A request for a section with a pending switch is dropped, not queued; the caller has to ask
    // again.
    if (numSection < 0 || numSection >= static_cast<int>(creneaux_.size()) || creneaux_[numSection].has_value())
        return;
    // Shared because the coroutine needs its own id, which is known only once routines_.Demarrer
    // returns.
    auto id = std::make_shared<GestionnaireRoutines::Id>(0);
    *id = routines_.Demarrer(Basculer(numSection, duree, allumer, id));
    // A switch with no delay has already ended inside Demarrer and left its slot empty.
    if (routines_.EnCours(*id))
        creneaux_[numSection] = *id;
}

Routine ControleDeSections::Basculer(int numSection, double duree, bool allumer,
                                     std::shared_ptr<GestionnaireRoutines::Id> id)
{
    if (sections_ != nullptr && numSection < static_cast<int>(sections_->size()))
        (*sections_)[numSection].color = allumer ? Sections::Blanc : Sections::Rouge;
    double minuterie = 0.0;
    // The colour has already changed; the state follows after the delay. With duree 0.5 and frames
    // of 0.2 s the sum goes 0.2, 0.4, 0.6, so the switch happens after three waits.
    while (minuterie < duree)
    {
        minuterie += Horloge::DeltaTemps();
        co_await AttendreFrame{};
    }
    // The array may have been replaced meanwhile: act on the section of that index now.
    if (sections_ != nullptr && numSection < static_cast<int>(sections_->size()))
        (*sections_)[numSection].sectionAllume = allumer;
    // Done after sectionAllume has changed, and without waiting for the distance test of
    // PeintureSection.
    if (peinture_ != nullptr)
    {
        peinture_->NouvelleListe();
        peinture_->AjoutPointsListes();
    }
    // Free the slot only if it is still this switch's: a new implement may have given it to another.
    if (numSection < static_cast<int>(creneaux_.size()) && creneaux_[numSection] == *id)
        creneaux_[numSection].reset();
}

void ControleDeSections::DesactiverToutesLesSections()
{
    if (sections_ == nullptr)
        return;
    for (int i = 0; i < static_cast<int>(sections_->size()); ++i)
    {
        if (!(*sections_)[i].sectionAllume)
            continue;
        (*sections_)[i].sectionAllumeSansAnticipation = false;
        // Demarrer refuses a section whose slot is taken, so a pending switch is stopped and its
        // slot freed before the off request.
        if (i < static_cast<int>(creneaux_.size()) && creneaux_[i].has_value())
        {
            routines_.Arreter(*creneaux_[i]);
            creneaux_[i].reset();
        }
        EteindreSection(i, 0.0);
    }
}

// With no sections, this and ToutesSectionsEteinte both answer true.
bool ControleDeSections::ToutesSectionAllume() const
{
    if (sections_ == nullptr)
        return true;
    return std::all_of(sections_->begin(), sections_->end(), [](const Sections& s) { return s.sectionAllume; });
}

bool ControleDeSections::ToutesSectionsEteinte() const
{
    if (sections_ == nullptr)
        return true;
    return std::none_of(sections_->begin(), sections_->end(), [](const Sections& s) { return s.sectionAllume; });
}

// An array whose size disagrees with nbSection counts as no active section.
bool ControleDeSections::SectionActive() const
{
    const Outil* outil = Voisins::OutilActif();
    if (outil == nullptr || sections_ == nullptr || outil->nbSection <= 0 ||
        static_cast<int>(sections_->size()) != outil->nbSection)
        return false;
    return !ToutesSectionsEteinte();
}

void ControleDeSections::ConstruireQuads()
{
    meshSections_.clear();
    lastColors_.clear();
    if (sections_ != nullptr)
        for (const Sections& s : *sections_)
        {
            QuadSection q;
            q.sommets = {Vector3d(s.positionGauche, hauteur, 0), Vector3d(s.positionDroit, hauteur, 0),
                         Vector3d(s.positionGauche, hauteur, 1), Vector3d(s.positionDroit, hauteur, 1)};
            q.couleur = s.color;
            meshSections_.push_back(q);
            lastColors_.push_back(Sections::Rouge);
        }
    ++version_;
}

void ControleDeSections::DeplacerQuads()
{
    if (sections_ == nullptr)
        return;
    const std::size_t n = std::min(meshSections_.size(), sections_->size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const Sections& s = (*sections_)[i];
        Vector3d g = s.pointGauche, d = s.pointDroit;
        // Only the outer edges of the whole width are shifted; a single section is both first and
        // last and gets both shifts, each computed from its unshifted points.
        if (peinture_ != nullptr && i == 0)
            g = g + peinture_->DecalagePointSection(s.pointGauche, s.pointDroit);
        if (peinture_ != nullptr && i + 1 == sections_->size())
            d = d - peinture_->DecalagePointSection(s.pointGauche, s.pointDroit);
        // Unit vector at right angles to the section in the ground plane: for g (0, 0) and d (2,
        // 0) in x and z it is (0, 1), so the quad is one unit deep.
        const Vector3d normale = Vector3d(-(d.z - g.z), 0.0, d.x - g.x).Normalized();
        g.y = hauteur;
        d.y = hauteur;
        meshSections_[i].sommets = {g, d, g + normale, d + normale};
        // The gap is a squared distance, so 1e-10 ignores colour differences below 0.00001.
        if (EcartCouleurs(s.color, lastColors_[i]) >= 1e-10)
        {
            meshSections_[i].couleur = s.color;
            lastColors_[i] = s.color;
        }
    }
}
