#pragma once
#include "Sections.h"
#include "VueDessus.h"

#include <array>
#include <vector>

class ControleDeSections;
class Peinture;

// Switches sections off over ground already covered (or outside the active boundary) and on
// again over free ground. At every fix it draws the top view of the coverage around the
// implement and, for each section, measures how much of a line of pixels ahead of it — as far
// as the section travels during its switching delay — is covered.
class CoupureAutomatique
{
public:
    CoupureAutomatique(Peinture* peinture, ControleDeSections* controleDeSections);
    ~CoupureAutomatique();

    // Start on the vehicle object: subscribes to the section changes.
    void Demarrer();

    // The per-fix step.
    void CoupureAuto();
    // Draws the picture (only the rows the sections read, unless the whole picture is asked).
    void SnapShot();
    void TestCoupure();
    // Picture row of a test line for a delay (s) and a speed (pixels/s).
    double AnticipationDesCoupures(double anticipationSec, double vitessePixel) const;
    double DistanceEssieuAttelageBras() const;

    // A pixel counts as covered (RGBA bytes): with a boundary everything but strong red,
    // without one anything that reaches 50 in a channel.
    static bool PixelCouvert(const std::uint8_t* rgba, bool limiteActive);

    // Draw the whole picture at every fix instead of the rows only (tests, comparisons).
    void ImageComplete(bool complete) { imageComplete_ = complete; }
    const VueDessus& Vue() const { return vue_; }
    VueDessus& Vue() { return vue_; }
    const std::vector<double>& AnticipationSecOuverture() const { return anticipationSecOuverture_; }
    const std::vector<double>& AnticipationSecFermeture() const { return anticipationSecFermeture_; }

private:
    void Redimensionner(std::vector<Sections>* sections);
    bool LigneCouverte(double ligne, const Sections& s, double chevauchement, bool limiteActive) const;
    // Rows read when testing a row r for a run starting at column c of k pixels.
    void AjouterLignesLues(int ligne, const Sections& s);

    Peinture* peinture_;
    ControleDeSections* controleDeSections_;
    std::vector<Sections>* sections_ = nullptr;
    std::vector<double> anticipationSecOuverture_;
    std::vector<double> anticipationSecFermeture_;
    std::array<double, 2> anticipations_{};
    VueDessus vue_;
    bool imageComplete_ = false;
    bool pixelsPrets_ = false;
    std::vector<int> lignes_;
    int abonnement_ = 0;
};
