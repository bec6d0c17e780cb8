/*
 * Works out which sections stand over covered ground and asks ControleDeSections to switch them.
 * CoupureAuto draws the top view through SnapShot, then TestCoupure reads one run of pixels per
 * section, so the drawing has to come first. Both take their rows from AnticipationDesCoupures, so
 * a change to that formula reaches the drawing and the reading together. The section array is
 * borrowed through ControleDeSections: Demarrer fetches it and follows its replacements, and until
 * then no section is tested.
 */
#include "CoupureAutomatique.h"

#include "ControleDeSections.h"
#include "Localisation.h"
#include "Outil.h"
#include "Peinture.h"
#include "PositionDesSections.h"
#include "Vehicule.h"
#include "Voisins.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CoupureAutomatique::CoupureAutomatique(Peinture* peinture, ControleDeSections* controleDeSections)
    : peinture_(peinture), controleDeSections_(controleDeSections)
{
}

CoupureAutomatique::~CoupureAutomatique()
{
    // The subscriber captures this, so it must go before the object does; controleDeSections_ has
    // to be alive still. Ids start at 1, which leaves 0 to mean not subscribed.
    if (abonnement_ != 0 && controleDeSections_ != nullptr)
        controleDeSections_->DesabonnerSectionsChanged(abonnement_);
}

void CoupureAutomatique::Demarrer()
{
    if (controleDeSections_ == nullptr || abonnement_ != 0)
        return;
    abonnement_ = controleDeSections_->AbonnerSectionsChanged([this](std::vector<Sections>* s) { Redimensionner(s); });
    Redimensionner(controleDeSections_->GetSections());
}

void CoupureAutomatique::Redimensionner(std::vector<Sections>* sections)
{
    sections_ = sections;
    const std::size_t n = sections_ != nullptr ? sections_->size() : 0;
    anticipationSecOuverture_.assign(n, 0.0);
    anticipationSecFermeture_.assign(n, 0.0);
}

void CoupureAutomatique::CoupureAuto()
{
    if (peinture_ == nullptr || controleDeSections_ == nullptr || !peinture_->PeintureActive())
        return;
    const bool peutAgir = !Voisins::BoutonGeneralAffiche() ||
                          (Voisins::lienSections.etatGeneral && Voisins::lienSections.etatGeneral() == 1);
    if (peutAgir && Localisation::Vitesse() >= 0.1)
    {
        SnapShot();
        TestCoupure();
    }
    else if (controleDeSections_->SectionActive())
    {
        controleDeSections_->DesactiverToutesLesSections();
    }
}

double CoupureAutomatique::DistanceEssieuAttelageBras() const
{
    const Vehicule* vehicule = Voisins::VehiculeActif();
    const Outil* outil = Voisins::OutilActif();
    if (vehicule == nullptr || outil == nullptr)
        return 0.0;
    return PositionDesSections::DistanceEssieuAttelageBras(*vehicule, *outil);
}

// Example: 1 s at 20 pixels/s with DistanceEssieuAttelageBras at 2, a = 0.5 and l = 1.5 gives 20 +
// (3 * 10 + 250) = row 300. At -20 pixels/s it is -20 + 280 - 1 = row 259. A missing vehicle or
// implement makes its distances zero.
double CoupureAutomatique::AnticipationDesCoupures(double anticipationSec, double vitessePixel) const
{
    const Vehicule* vehicule = Voisins::VehiculeActif();
    const Outil* outil = Voisins::OutilActif();
    const double a = vehicule != nullptr ? vehicule->decalageAntenne_Avant_Arriere : 0.0;
    const double l = outil != nullptr ? outil->distAttelagePtApplicataion : 0.0;
    return anticipationSec * vitessePixel + ((DistanceEssieuAttelageBras() - a + l) * 10.0 + 250.0) -
           (vitessePixel < 0 ? 1.0 : 0.0);
}

namespace
{
int LigneArrondie(double ligne)
{
    // Halves to even, then held inside the picture.
    const double r = std::nearbyint(ligne);
    // Written as a negation so that NaN, which fails the comparison, also lands on row 0 instead
    // of reaching the cast.
    if (!(r >= 0))
        return 0;
    return r > VueDessus::Hauteur - 1 ? VueDessus::Hauteur - 1 : static_cast<int>(r);
}

long DebutSerie(int ligne, const Sections& s)
{
    const long total = static_cast<long>(VueDessus::Largeur) * VueDessus::Hauteur;
    const long debut = static_cast<long>(ligne) * VueDessus::Largeur + s.rpSectionPosition;
    // The picture is taken as one long line of pixels; the clamp keeps the start of the run inside
    // it, even for a negative column on row 0.
    return std::clamp(debut, 0L, total - 1);
}

int LongueurSerie(const Sections& s) { return std::clamp(s.rpSectionWidth, 0, VueDessus::Largeur); }
} // namespace

void CoupureAutomatique::AjouterLignesLues(int ligne, const Sections& s)
{
    const long debut = DebutSerie(ligne, s);
    const long total = static_cast<long>(VueDessus::Largeur) * VueDessus::Hauteur;
    // Example with rows of 500 pixels: a run of 20 from index 1490 stops before 1510 and needs
    // rows 2 and 3. An empty run still asks for the row of its start.
    const long fin = std::min(total, debut + LongueurSerie(s));
    // A run may spill over the end of its row into the next one: those pixels are read too.
    for (long r = debut / VueDessus::Largeur; r <= (std::max(fin, debut + 1) - 1) / VueDessus::Largeur; ++r)
        lignes_.push_back(static_cast<int>(r));
}

void CoupureAutomatique::SnapShot()
{
    // The picture is centred on the layout's origin: the antenna brought onto the centre line.
    const Vehicule* vehicule = Voisins::VehiculeActif();
    const double g = vehicule != nullptr ? vehicule->decalageAntenne_Gauche_Droite : 0.0;
    const double theta = controleDeSections_->Rotation() * std::numbers::pi / 180.0;
    const Vector3d& p = controleDeSections_->Position();
    vue_.DefinirLimite(Voisins::LimiteActive());
    vue_.DefinirCouverture(&peinture_->Couverture());
    vue_.Placer(p.x - g * std::cos(theta), p.z + g * std::sin(theta), theta);
    if (imageComplete_)
    {
        vue_.DessinerTout();
        pixelsPrets_ = true;
        return;
    }
    lignes_.clear();
    const Outil* outil = Voisins::OutilActif();
    if (sections_ != nullptr && outil != nullptr)
        for (const Sections& s : *sections_)
        {
            // Both rows are drawn whatever the section's state, so TestCoupure finds fresh pixels
            // whichever line it picks.
            AjouterLignesLues(LigneArrondie(AnticipationDesCoupures(outil->anticipationCoupureOuverture, s.vitessePixels)), s);
            AjouterLignesLues(LigneArrondie(AnticipationDesCoupures(outil->anticipationCoupureFermeture, s.vitessePixels)), s);
        }
    std::sort(lignes_.begin(), lignes_.end());
    lignes_.erase(std::unique(lignes_.begin(), lignes_.end()), lignes_.end());
    vue_.DessinerLignes(lignes_);
    pixelsPrets_ = true;
}

// The masks drop low bits, which puts the limits at 100 for green and blue with a boundary, and at
// 50 without one. With a boundary (255, 0, 0) is free and (255, 120, 0) is covered; without one a
// channel at 49 becomes 48 and is free.
bool CoupureAutomatique::PixelCouvert(const std::uint8_t* p, bool limiteActive)
{
    if (limiteActive)
        return p[0] <= 200 || (p[1] & 0xFC) > 0x63 || (p[2] & 0xFC) > 0x63;
    return (p[0] & 0xFE) > 49 || (p[1] & 0xFE) > 49 || (p[2] & 0xFE) > 49;
}

bool CoupureAutomatique::LigneCouverte(double ligne, const Sections& s, double chevauchement, bool limiteActive) const
{
    if (!pixelsPrets_)
        return false;
    const int r = LigneArrondie(ligne);
    const int k = LongueurSerie(s);
    // A section without width is never covered, and the division by k below stays defined.
    if (k == 0)
        return false;
    const long total = static_cast<long>(VueDessus::Largeur) * VueDessus::Hauteur;
    const long debut = DebutSerie(r, s);
    const std::uint8_t* pixels = vue_.Pixels().data();
    // With k = 40 and 10 covered pixels the share is 25 %: covered for a chevauchement of 25, not
    // for 30.
    int couverts = 0;
    for (long i = debut; i < debut + k && i < total; ++i)
        if (PixelCouvert(pixels + i * 4, limiteActive))
            ++couverts;
    // Bare ground is never covered, even at 0 % overlap: 0 % turns off at the first covered pixel.
    return couverts > 0 && static_cast<double>(couverts) / k * 100.0 >= chevauchement;
}

void CoupureAutomatique::TestCoupure()
{
    const Outil* outil = Voisins::OutilActif();
    if (sections_ == nullptr || outil == nullptr)
        return;
    const bool limiteActive = Voisins::LimiteActive() != nullptr;
    const bool manuel = controleDeSections_->EtatManuel().has_value();
    for (std::size_t n = 0; n < sections_->size(); ++n)
    {
        if (n < anticipationSecFermeture_.size())
        {
            anticipationSecFermeture_[n] = outil->anticipationCoupureFermeture;
            anticipationSecOuverture_[n] = outil->anticipationCoupureOuverture;
        }
        Sections& s = (*sections_)[n];
        const bool allume = s.sectionAllume;
        // An off section is judged on the opening row and an on section on the closing row, each
        // with its own delay. sectionAllume is only read here, so a request is repeated at each
        // fix until the flag has changed.
        anticipations_[0] = AnticipationDesCoupures(outil->anticipationCoupureOuverture, s.vitessePixels);
        anticipations_[1] = AnticipationDesCoupures(outil->anticipationCoupureFermeture, s.vitessePixels);
        if (!allume && !LigneCouverte(anticipations_[0], s, outil->chevauchement, limiteActive))
        {
            // While a manual state is set only this flag follows the ground; no switch is
            // requested.
            s.sectionAllumeSansAnticipation = true;
            if (!manuel)
                controleDeSections_->AllumerSection(static_cast<int>(n), outil->anticipationCoupureOuverture);
        }
        else if (allume && LigneCouverte(anticipations_[1], s, outil->chevauchement, limiteActive))
        {
            s.sectionAllumeSansAnticipation = false;
            if (!manuel)
                controleDeSections_->EteindreSection(static_cast<int>(n), outil->anticipationCoupureFermeture);
        }
    }
}
