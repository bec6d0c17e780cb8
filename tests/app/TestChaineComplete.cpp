// The whole per-fix chain with every real component: a simulated tractor sends GGA and VTG
// sentences through a pseudo-terminal, the real serial plug-in and the serial page's decoder
// to the mover, which drives the steering step, the pass choice, the lightbar, the section
// painting and the cut-off of the terminal's chain.
//
// The tractor is a bicycle about its rear axle integrated at 100 Hz, the antenna 1.2 m ahead,
// the wheels following the steering target through a first-order actuator (0.2 s, 30 deg/s).
// It drives a pass north on the A-B line, an omega U-turn steered by hand, and a pass south on
// the next line, 4 m over: the 6 m implement overlaps the first pass by one section there.
#include "AfficheurNul.h"
#include "AireCouverture.h"
#include "AutoGuidage.h"
#include "BancChaine.h"
#include "BarreDecalage.h"
#include "BoucleFrame.h"
#include "Calcul.h"
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CanvasVehicule.h"
#include "ChaineTerminal.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "DemarrageVehicules.h"
#include "DeuxPasses.h"
#include "EtatsChaine.h"
#include "Erreurs.h"
#include "FichiersCouverture.h"
#include "GGA.h"
#include "Horloge.h"
#include "Info.h"
#include "SauvegardesBinaireGenerique.h"
#include "LiensPagesChamps.h"
#include "Limite.h"
#include "LignesDroite.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "PhrasesNmea.h"
#include "PortsSerieSimules.h"
#include "PseudoTerminal.h"
#include "TRA.h"
#include "TestSauvegardes.h"
#include "TracteurCinematique.h"
#include "TravailChaine.h"
#include "VTG.h"
#include "VehiculeAutoguidage.h"
#include "Voisins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
constexpr double kEspacement = 4.0; // guidance spacing: one 2 m section of overlap
constexpr double kFinPeinture = DeuxPasses::kFinPeinture;
constexpr double kFinPasse2 = DeuxPasses::kFinPasse2;
using Phase = DeuxPasses::Phase;

// First and last working-line position (north, m) at which the implement painted, per pass.
struct Bande
{
    double debut = NAN, fin = NAN;
    void Ajouter(double z)
    {
        if (std::isnan(debut))
            debut = z;
        fin = z;
    }
    double Longueur() const { return std::fabs(fin - debut); }
};

class ChaineComplete : public BancChaine
{
protected:
    void SetUp() override
    {
        BancChaine::SetUp();
        Construire();
    }
    void TearDown() override
    {
        page.reset();
        chaine.reset();
        DebrancherPortsSerie();
        Remettre();
        TestSauvegardes::TearDown();
    }
    // Every class-level state the chain reads or writes.
    void Remettre() override
    {
        RemettreEtatsChaine();
        LiensPagesChamps::Reinitialiser();
    }
    // The chain objects as the terminal makes them at start, and the serial page on the mover.
    void Construire()
    {
        chaine = TravailChaine::DemarrerChaine();
        BrancherPage();
    }

    void PreparerTravail()
    {
        champ = TravailChaine::ActiverChamp("Parcelle");
        ASSERT_FALSE(HasFailure()) << "field not saved";
        Activer(VehiculeDuTracteur());
        Activer(SemoirSixMetres(kEspacement));
        lignes = TravailChaine::ActiverLigneNord(&afficheur);
    }

    // One fix of the tractor; the mover places each one once.
    void EnvoyerFixUnique()
    {
        const int avant = fixes;
        EnvoyerFix();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(fixes, avant + 1) << "fix " << envoyes;
    }

    // Ground position (north) of the implement's working line and the width lit now.
    struct EtatOutil
    {
        double z = ZOutil(), largeurAllumee = 0;
        std::vector<bool> allumees;
        std::vector<double> centresX;
    };
    EtatOutil EtatDeLOutil() const
    {
        EtatOutil e;
        const auto& sections = CanvasOutils::outilActif->sections;
        for (const auto& s : sections)
        {
            e.allumees.push_back(s.sectionAllume);
            e.centresX.push_back((s.pointGauche.x + s.pointDroit.x) / 2);
            if (s.sectionAllume)
                e.largeurAllumee += s.largeurSection;
        }
        return e;
    }

    bool ToutEstFini() const
    {
        const Vector3d p = Localisation::PositionLocale();
        return std::isfinite(AutoGuidage::Cible) && std::isfinite(BarreDecalage::Decalage) && std::isfinite(p.x) &&
               std::isfinite(p.z) && std::isfinite(Info::hectare) && std::isfinite(Localisation::Cap());
    }

};

std::size_t Triangles(const std::vector<MeshCouverture>& meshes)
{
    std::size_t n = 0;
    for (const auto& m : meshes)
        n += m.indices.size() / 3;
    return n;
}
} // namespace

TEST_F(ChaineComplete, DeuxPassesAvecDemiTour)
{
    PreparerTravail();
    if (HasFatalFailure())
        return;
    ASSERT_NE(chaine->couverture.controleDeSections.GetSections(), nullptr);

    // Starts 1 m right of the line, 5 degrees off, already rolling, steering engaged.
    DeuxPasses parcours;
    DeuxPasses::Placer(tracteur);

    banc::Erreurs passe1, passe2;
    Bande bande1, bande2;
    bool nombreIndefini = false, peintureAllumee = false;
    int lignePasse2 = 0;
    Vector3d finDemiTour;
    // Second pass, by implement position: the overlapping section over the first pass and
    // beyond its start, the other sections over new ground.
    int fixesRecouvrement = 0, recouvrementEteinte = 0, fixesNeufs = 0, neufsAllumees = 0, fixesAuDela = 0,
        auDelaAllumee = 0;
    double aireIntegree = 0, zOutilPrec = NAN;

    for (int fix = 0; fix < 6000 && !HasFatalFailure(); ++fix)
    {
        const Vector3d a = tracteur.Antenne();
        // The operator's paint button at the ends of the painted stretch of each pass.
        const bool dansLaZone = parcours.Peinture(a);
        if (dansLaZone != peintureAllumee)
        {
            chaine->couverture.peinture.ModeAutoManuel();
            peintureAllumee = chaine->couverture.peinture.PeintureActive();
            ASSERT_EQ(peintureAllumee, dansLaZone);
        }

        EnvoyerFixUnique();
        if (HasFatalFailure())
            return;
        nombreIndefini = nombreIndefini || !ToutEstFini();

        const EtatOutil o = EtatDeLOutil();
        nombreIndefini = nombreIndefini || !std::isfinite(o.z);
        if (!std::isnan(zOutilPrec))
            aireIntegree += o.largeurAllumee * std::fabs(o.z - zOutilPrec);
        zOutilPrec = o.z;
        const Phase phase = parcours.phase;
        if (o.largeurAllumee > 0)
            (phase == Phase::Passe1 ? bande1 : bande2).Ajouter(o.z);

        if (phase == Phase::Passe1 && a.z > 30 && a.z < DeuxPasses::kDebutDemiTour)
            passe1.Ajouter(a.x);
        if (phase == Phase::Passe2)
        {
            lignePasse2 = CanvasLignes::NumeroLigne;
            if (a.z < kFinPeinture - 10 && a.z > kFinPasse2 + 5)
                passe2.Ajouter(a.x - kEspacement);
            if (peintureAllumee && o.z < kFinPeinture - 15)
            {
                for (std::size_t i = 0; i < o.allumees.size(); ++i)
                {
                    const bool recouvre = o.centresX[i] < 3.0; // over the first band, x in [-3, 3]
                    const bool surPasse1 = o.z > bande1.debut + 8;
                    const bool auDela = o.z < bande1.debut - 8;
                    if (recouvre && surPasse1)
                    {
                        ++fixesRecouvrement;
                        recouvrementEteinte += !o.allumees[i];
                    }
                    else if (recouvre && auDela)
                    {
                        ++fixesAuDela;
                        auDelaAllumee += o.allumees[i];
                    }
                    else if (!recouvre && (surPasse1 || auDela))
                    {
                        ++fixesNeufs;
                        neufsAllumees += o.allumees[i];
                    }
                }
            }
        }
        parcours.Suivre(tracteur);
        if (phase != Phase::Passe2 && parcours.phase == Phase::Passe2)
            finDemiTour = a;
        if (parcours.Fini(a))
            break;
        RoulerUnFix(parcours.Cible());
    }
    Frames(120, 0.01); // the area counter's last second

    const auto& peinture = chaine->couverture.peinture;
    const double aireMaillages = Aire(peinture.ListeMeshs());
    const double aireCompteur = chaine->couverture.compteurHectares.Calcul()->Hectares() * 10000.0;
    // The ground the implement covered: both bands less the section-wide strip they share.
    const double recouvrement = std::max(0.0, std::min(bande1.fin, bande2.debut) - std::max(bande1.debut, bande2.fin));
    const double aireRectangle = 6.0 * bande1.Longueur() + 6.0 * bande2.Longueur() - 2.0 * recouvrement;
    std::printf("[chaine] %d fixes par le pseudo-terminal (%.3f ms d'attente chacun) ; passe 1 : RMS %.5f m, max "
                "%.5f m ; demi-tour fini a x %.2f m ; passe 2 (ligne %d) : RMS %.5f m, max %.5f m\n",
                envoyes, 1000.0 * attenteES / std::max(envoyes, 1), passe1.Rms(), passe1.max, finDemiTour.x,
                lignePasse2, passe2.Rms(), passe2.max);
    std::printf("[chaine] bandes %.2f-%.2f m et %.2f-%.2f m ; surface rectangle %.1f m2, maillages %.1f m2, "
                "compteur %.1f m2 (Info %.2f ha), integree %.1f m2 ; section recouvrante eteinte %d/%d, rallumee "
                "au-dela %d/%d\n",
                bande1.debut, bande1.fin, bande2.debut, bande2.fin, aireRectangle, aireMaillages, aireCompteur,
                Info::hectare, aireIntegree, recouvrementEteinte, fixesRecouvrement, auDelaAllumee, fixesAuDela);

    EXPECT_FALSE(nombreIndefini);
    ASSERT_EQ(parcours.phase, Phase::Passe2) << "the second pass was never reached";
    EXPECT_EQ(std::abs(lignePasse2), 1);
    // Noise-free fixes: first measured at 0.07 mm RMS and 0.2 mm at most on both passes.
    EXPECT_LE(passe1.Rms(), 0.001);
    EXPECT_LE(passe1.max, 0.003);
    EXPECT_LE(passe2.Rms(), 0.001);
    EXPECT_LE(passe2.max, 0.003);

    // Both bands painted most of their stretch.
    EXPECT_GT(bande1.Longueur(), 140.0);
    EXPECT_GT(bande2.Longueur(), 170.0);
    EXPECT_NEAR(aireMaillages, aireRectangle, 0.01 * aireRectangle);
    EXPECT_NEAR(aireCompteur, aireRectangle, 0.01 * aireRectangle);
    EXPECT_NEAR(Info::hectare, aireCompteur / 10000.0, 0.005);

    // Over the first pass the overlapping section stays off, the others on; past the first
    // pass's start it comes back on over new ground.
    ASSERT_GT(fixesRecouvrement, 300);
    EXPECT_EQ(recouvrementEteinte, fixesRecouvrement);
    EXPECT_EQ(neufsAllumees, fixesNeufs);
    ASSERT_GT(fixesAuDela, 20);
    EXPECT_GE(auDelaAllumee, fixesAuDela - 15); // its switch-on delay

    // The live journal is in the field's tasks folder; a restart reopens the same coverage.
    const std::filesystem::path taches = Voisins::DossierTachesActif();
    ASSERT_FALSE(taches.empty());
    chaine->couverture.peinture.ViderJournal(); // the journal's writer thread has caught up
    EXPECT_TRUE(std::filesystem::is_regular_file(taches / "PeinturesTemp_Mesh.bin"));
    const std::size_t triangles = Triangles(peinture.ListeMeshs());
    ASSERT_GT(triangles, 0u);

    // Restart: new chain objects; vehicle and implement come back from their saved copies at
    // the first frame, the field when the saved one is loaded again.
    page.reset();
    chaine.reset();
    CanvasChamps::champActif.reset();
    CanvasVehicule::vehiculeActif.reset();
    CanvasOutils::outilActif.reset();
    DemarrageVehicules::Reinitialiser();
    Construire();
    ASSERT_NE(CanvasOutils::OutilActif(), nullptr);
    ASSERT_NE(CanvasVehicule::VehiculeActif(), nullptr);
    EXPECT_EQ(CanvasOutils::OutilActif()->nom, "Semoir 6 m");
    EXPECT_EQ(Triangles(chaine->couverture.peinture.ListeMeshs()), 0u);
    CanvasChamps::ChargerDernierChamp("Parcelle");
    ASSERT_NE(CanvasChamps::ChampActif(), nullptr);
    ASSERT_NE(CanvasChamps::ChampActif(), champ);
    const auto& rouverte = chaine->couverture.peinture.ListeMeshs();
    EXPECT_EQ(Triangles(rouverte), triangles);
    EXPECT_NEAR(Aire(rouverte), aireMaillages, 1e-6);
    EXPECT_EQ(chaine->couverture.peinture.Couverture().Nombre(), triangles);
    // The counter restarts from the reopened area, in hundredths of a hectare.
    EXPECT_EQ(chaine->couverture.compteurHectares.Calcul()->Hectares(), FichiersCouverture::SurfaceEnHectares(rouverte));
    EXPECT_NEAR(chaine->couverture.compteurHectares.Calcul()->Hectares(), aireMaillages / 10000.0, 0.005);

    // Driving the first pass again with painting on: the cut-off sees the reopened coverage
    // and keeps every section off.
    tracteur = Tracteur{};
    tracteur.z = 20.0;
    AutoGuidage::Autoguidage = true;
    chaine->couverture.peinture.ModeAutoManuel();
    ASSERT_TRUE(chaine->couverture.peinture.PeintureActive());
    int allumees = 0;
    for (int fix = 0; fix < 150 && !HasFatalFailure(); ++fix)
    {
        EnvoyerFixUnique();
        for (bool b : EtatDeLOutil().allumees)
            allumees += b;
        RoulerUnFix(AutoGuidage::Cible);
    }
    EXPECT_EQ(allumees, 0);
    EXPECT_EQ(Triangles(chaine->couverture.peinture.ListeMeshs()), triangles);
}

// The driver records the boundary by driving a 100 m square clockwise through the whole chain,
// following the right end of the 6 m implement; the ring closes by itself on the way back.
TEST_F(ChaineComplete, LimiteEnregistreeEnFaisantLeTourDUnCarre)
{
    PreparerTravail();
    if (HasFatalFailure())
        return;
    CanvasLignes::LigneValide = false;
    LiensPagesChamps::questionLimite = [](const std::string&, const std::string&) -> LiensPagesChamps::Reponse {
        return [] { return 2; }; // Droite
    };
    auto& limites = chaine->pagesChamps.limites;
    tracteur.z = 10.0;
    limites.PageAffichee();
    EnvoyerFixUnique();
    limites.OnClickAjoutLimite();
    Frames(1, kPasPhysique);
    ASSERT_TRUE(limites.Enregistrement());

    // Straight legs, and a right turn of 6 m radius begun 6 m before each corner of the
    // square (0, 0)-(100, 100), so the last leg comes back onto the first.
    const auto coinAtteint = [this](int coin) {
        const Vector3d a = tracteur.Antenne();
        switch (coin % 4)
        {
        case 0: return a.z >= 94.0;
        case 1: return a.x >= 94.0;
        case 2: return a.z <= 6.0;
        default: return a.x <= 6.0;
        }
    };
    std::vector<Vector3d> bout; // the right end, every frame of the recording
    int coin = 0;
    bool virage = false;
    for (int fix = 0; fix < 4000 && limites.Enregistrement() && !HasFatalFailure(); ++fix)
    {
        if (!virage && coinAtteint(coin))
            virage = true;
        if (virage && tracteur.cap >= 90.0 * (coin + 1))
        {
            virage = false;
            ++coin;
        }
        EnvoyerFixUnique();
        for (int k = 0; k < kPasParFix; ++k)
        {
            tracteur.Avancer(virage ? 25.0 : -(tracteur.cap - 90.0 * coin), kPasPhysique);
            if (limites.Enregistrement())
                bout.push_back(CanvasOutils::outilActif->PointDroit());
            BoucleFrame::Pas(kPasPhysique);
        }
    }
    ASSERT_FALSE(limites.Enregistrement()) << "the ring never closed: corner " << coin << ", at "
                                           << tracteur.Antenne().ToString() << ", " << limites.PointsLimites().size()
                                           << " points, " << limites.Surface() << " ha";
    EXPECT_GE(coin, 3);

    const auto limite = SauvegardesBinaireGenerique::ChargerObjet<Limite>("Champs/Parcelle/Limites/Limite_du_Champ",
                                                                          "Limite_du_Champ");
    ASSERT_TRUE(limite);
    EXPECT_EQ(limite->points.front(), limite->points.back());
    Limite::Chemin echantillons, enregistre;
    for (const auto& p : bout)
        echantillons.emplace_back(p.x, p.z);
    for (const auto& p : limite->points)
        enregistre.emplace_back(p.x, p.z);
    const double attendu = std::fabs(Limite::DoubleAireSignee(echantillons)) / 2.0;
    std::printf("[limite] %zu points enregistres, %.1f m2 (bout de l'outil echantillonne : %.1f m2), %.2f ha\n",
                limite->points.size(), std::fabs(Limite::DoubleAireSignee(enregistre)) / 2.0, attendu, limite->surface);
    EXPECT_GT(attendu, 8000.0);
    EXPECT_NEAR(std::fabs(Limite::DoubleAireSignee(enregistre)) / 2.0, attendu, 0.01 * attendu);
    ASSERT_TRUE(CanvasLimites::LimitesActive());
    EXPECT_GT(Limite::DoubleAireSignee(CanvasLimites::LimitesActive()->Pathd()), 0.0);
    ASSERT_NE(Voisins::LimiteActive(), nullptr);
}
