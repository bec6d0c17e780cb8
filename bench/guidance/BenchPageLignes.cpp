#include "AfficheurNul.h"
#include "AutoGuidage.h"
#include "CanvasLignes.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "PageLignes.h"

#include <benchmark/benchmark.h>

namespace
{
// Line objects that only count, as the scene's container would hold them.
class ObjetsNuls : public IObjetsLignes
{
public:
    int n = 0;
    double cap = 0.0;
    void PlacerMarqueur(const std::string&, const Vector3d&) override { ++n; }
    void Detruire(const std::string&) override {}
    void ViderSaufLimite() override { n = 0; }
    int NombreEnfants() const override { return n; }
    void OrienterMarqueurs(double c) override { cap = c; }
};

// The lines page's per-frame step with a straight line driving guidance: markers turned to the
// course, steering left alone while the line is valid.
void BM_PageLignes_Frame(benchmark::State& state)
{
    Outil outil;
    outil.largeurTravail = 6.0;
    OutilGuidage::outilActif = [&outil] { return &outil; };
    AfficheurNul afficheur;
    ObjetsNuls objets;
    PageLignes::Liens liens;
    liens.objets = &objets;
    liens.couperAutoguidage = [] { AutoGuidage::Autoguidage = false; };
    PageLignes page(&afficheur, liens);
    page.lignesDroite = std::make_shared<LignesDroite>(&afficheur);
    page.lignesDroite->PointA({0, 0, 0});
    page.lignesDroite->PointB({0, 0, 100});
    page.lignesDroite->InitialisationLignes();
    CanvasLignes::lignesDroite = page.lignesDroite;
    objets.PlacerMarqueur("A", {0, 0, 0});
    objets.PlacerMarqueur("B", {0, 0, 100});
    CanvasLignes::LigneValide = true;
    double cap = 0.0;
    for (auto _ : state)
    {
        Localisation::Cap(cap);
        cap += 0.01;
        page.Frame();
        benchmark::DoNotOptimize(objets.cap);
    }
    CanvasLignes::Reinitialiser();
    OutilGuidage::Reinitialiser();
}
BENCHMARK(BM_PageLignes_Frame);
} // namespace
