/*
 * Drives a simulated implement round a field and checks how its boundary is recorded, closed,
 * stored, activated, drawn and deleted. The fixture makes a saved, active field; Demarrer then
 * starts a recording and Rouler feeds it fixes while keeping its own samples of the implement end,
 * from which the expected area is worked out. Answers go into reponses before the click that asks
 * for them, and frames are run afterwards so that they take effect. The picture and inside-test
 * checks need no fixture and work on small hand-made shapes.
 */
#include "ArborescenceChamp.h"
#include "DecodeurPng.h"
#include "EncodeurPng.h"
#include "FixturePagesChamps.h"
#include "ImageLimite.h"
#include "Limite.h"
#include "PointDansLimite.h"

#include <cmath>

namespace
{
using Chemin = Limite::Chemin;
// Drops the height y and works in the x-z plane. The result keeps its sign, which depends on the
// turning sense, so callers that want a size take the absolute value.
double Aire(const std::vector<Vector3d>& pts)
{
    Chemin c;
    for (const auto& p : pts)
        c.emplace_back(p.x, p.z);
    return Limite::DoubleAireSignee(c) / 2.0;
}
} // namespace

// A 6 m implement of three sections driven by fixes through the painting, which places its
// ends; the boundary page records its right or left end.
class LimitesTest : public FixturePagesChamps
{
protected:
    void SetUp() override
    {
        FixturePagesChamps::SetUp();
        c_.Demarrer();
        // The painting takes the section array at the end of the first frame, so this frame runs
        // before an implement is chosen.
        Frames(1, 0.1);
        outil_ = FaireOutil(3, 2.0);
        outil_->largeurTravail = 6.0;
        Choisir(c_, FaireVehicule(), outil_);
        auto champ = std::make_shared<Champ>();
        champ->nom = "Carre";
        SauvegardesBinaireGenerique::SauvegardeObjet(*champ, "Champs/Carre", "Carre", true);
        CanvasChamps::champActif = champ;
        Info::FrequenceNmeaHzDeplacementVehicule(10);
        Info::gyroscopeValide = true;
        // Read as km/h, 7.2 is 2 m/s, which at 10 fixes a second gives the 0.2 m step used by
        // Rouler.
        Localisation::Vitesse(7.2);
    }

    // Starts a recording on the chosen side (answer 2 right, 1 left).
    void Demarrer(PagesChamps& p, int cote)
    {
        p.limites.PageAffichee();
        // The answer is queued before the click, and the fix places the implement ends where the
        // recording is to start.
        reponses = {cote};
        Fix(c_, x_, z_, cap_);
        p.limites.OnClickAjoutLimite();
        Frames(1, 0.1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(p.limites.Enregistrement());
    }
    // Drives in straight legs 0.2 m per fix, sampling the recorded end after each fix while
    // the recording runs.
    void Rouler(PagesChamps& p, const std::vector<std::pair<double, double>>& etapes, bool droite = true)
    {
        // Each leg starts where the last one ended, since x_, z_ and cap_ outlive the call; a test
        // that reuses the fixture for a second route has to reset them.
        for (const auto& [x, z] : etapes)
        {
            // The arguments are (dx, dz), so heading 0 points along +z and 90 along +x: from (0,
            // 100) to (100, 100) gives atan2(100, 0), or 90 degrees.
            cap_ = std::atan2(x - x_, z - z_) * 180.0 / std::numbers::pi;
            const double d = std::hypot(x - x_, z - z_);
            // A 100 m leg gives 500 fixes. A 0.5 m leg gives 2.5, rounded to 3 steps of about 0.17
            // m. A leg under 0.1 m gives none, and the loop with its division by n is not entered.
            const int n = static_cast<int>(std::round(d / 0.2));
            const double x0 = x_, z0 = z_;
            for (int i = 1; i <= n; ++i)
            {
                // Computed from the start of the leg rather than added step by step, so rounding
                // errors do not build up over hundreds of fixes.
                x_ = x0 + (x - x0) * i / n;
                z_ = z0 + (z - z0) * i / n;
                // Read before the fix, because that fix may close the boundary; the end it places
                // still belongs in the samples.
                const bool enCours = p.limites.Enregistrement();
                Fix(c_, x_, z_, cap_);
                if (enCours)
                    echantillons_.push_back(droite ? outil_->PointDroit() : outil_->PointGauche());
            }
        }
    }

    ComposantsCouverture c_;
    std::shared_ptr<Outil> outil_;
    double x_ = 0, z_ = 0, cap_ = 0;
    // Ends sampled independently of the page, in driving order, as the reference for the recorded
    // area.
    std::vector<Vector3d> echantillons_;
};

TEST_F(LimitesTest, CarreDe100MSeFermeSeulDansLesDeuxSens)
{
    struct Cas
    {
        const char* nom;
        std::vector<std::pair<double, double>> route;
    };
    // The last leg runs 20 m over the first one again, so the recorded end meets its own start.
    // Driven clockwise, the right end stays 3 m inside the square, about 94 x 94 m or 0.88 ha; the
    // other way it stays 3 m outside, about 106 x 106 m or 1.12 ha.
    const Cas cas[] = {
        {"horaire", {{0, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 20}}},
        {"antihoraire", {{0, 100}, {-100, 100}, {-100, 0}, {0, 0}, {0, 20}}},
    };
    for (const auto& [nom, route] : cas)
    {
        SCOPED_TRACE(nom);
        // The first case leaves a stored boundary, and a field that has one refuses another.
        std::filesystem::remove_all(Racine() / "Champs/Carre/Limites");
        echantillons_.clear();
        x_ = z_ = cap_ = 0;
        PagesChamps p;
        Demarrer(p, 2);
        Rouler(p, route);
        ASSERT_FALSE(p.limites.Enregistrement()) << "closed by itself";
        auto limite = SauvegardesBinaireGenerique::ChargerObjet<Limite>(ArborescenceChamp::DossierLimite("Carre"),
                                                                        "Limite_du_Champ");
        ASSERT_TRUE(limite);
        EXPECT_EQ(limite->cote, "Droite");
        // The ring is stored closed, with its first point repeated at the end.
        EXPECT_EQ(limite->points.front(), limite->points.back());
        EXPECT_EQ(limite->points.front().y, 0.3);
        // The two routes give areas of opposite sign, so only sizes are compared. The samples hold
        // a point for each fix, which the record need not do, hence the 1 % tolerance.
        const double attendu = std::abs(Aire(echantillons_));
        EXPECT_NEAR(std::abs(Aire(limite->points)), attendu, attendu * 0.01);
        EXPECT_GT(limite->surface, 0.85);
        EXPECT_NEAR(limite->surface, attendu / 10000.0, 0.01);
        EXPECT_TRUE(Existe("Champs/Carre/Limites/Limite_du_Champ/Limite_du_Champ.png"));

        // Active, counter-clockwise, and the inside test sees the square's middle.
        const auto& active = CanvasLimites::LimitesActive();
        ASSERT_TRUE(active);
        // Positive for both routes, although they were driven in opposite senses.
        EXPECT_GT(Limite::DoubleAireSignee(active->Pathd()), 0.0);
        const auto* anneau = Voisins::LimiteActive();
        ASSERT_NE(anneau, nullptr);
        // The square lies on either side of x = 0 depending on the route: 100 / 2 = 50 or -100 / 2
        // = -50.
        const double milieuX = route[1].first / 2.0;
        EXPECT_TRUE(PointDansLimite::Dedans(*anneau, milieuX, 50.0));
        EXPECT_FALSE(PointDansLimite::Dedans(*anneau, milieuX, 150.0));
        // The fill covers the ring (the corners' small loops are filled even-odd).
        EXPECT_NEAR(TessellationPairImpair::Aire(p.limites.Remplissage()),
                    Limite::DoubleAireSignee(active->Pathd()) / 2.0, attendu * 0.005);

        // One boundary per field.
        alertes.clear();
        p.limites.PageAffichee();
        // No frame runs before the checks, so the refusal has to come from the click itself.
        p.limites.OnClickAjoutLimite();
        ASSERT_EQ(alertes.size(), 1u);
        EXPECT_EQ(alertes[0], LogiqueCanvasLimites::TexteLimiteExistante);
    }
}

TEST_F(LimitesTest, AllerRetourNeFermePasEtArretNeGardeRien)
{
    PagesChamps p;
    Demarrer(p, 1);
    for (int i = 0; i < 50; ++i)
        Fix(c_, x_, z_, cap_);
    EXPECT_EQ(p.limites.PointsLimites().size(), 1u); // standing still: only the first point
    EXPECT_GT(p.limites.Trace().size(), 40u);        // the trace grows every frame all the same
    // Asked to save a single point: refused, recording goes on.
    reponses = {1};
    p.limites.OnClickStop();
    Frames(2, 0.1);
    ASSERT_FALSE(alertes.empty());
    EXPECT_EQ(alertes.back(), "La limite doit entourer une surface.");
    EXPECT_TRUE(p.limites.Enregistrement());

    // Going north the left end is 3 m west of the track, and coming back south it is 3 m east of
    // it. With the 0.5 m shift it passes about 6.5 m from its start, which must not count as
    // closing.
    Rouler(p, {{0, 30}, {0.5, 30}, {0.5, 0}, {0, -5}}, false);
    EXPECT_TRUE(p.limites.Enregistrement());
    EXPECT_FALSE(Existe("Champs/Carre/Limites"));

    // Cancelling ends the recording and drops its points without asking anything, so no answer is
    // queued.
    p.limites.OnClickAnnukler();
    EXPECT_FALSE(p.limites.Enregistrement());
    EXPECT_TRUE(p.limites.PointsLimites().empty());
}

TEST_F(LimitesTest, SeuilEtFermetureDUnEcart)
{
    // NaN compares unequal even to itself, so it needs isnan rather than an equality check.
    EXPECT_TRUE(std::isnan(LogiqueCanvasLimites::DistanceEntrePoints(0, 0, 6)));
    EXPECT_DOUBLE_EQ(LogiqueCanvasLimites::DistanceEntrePoints(2, 2, 6), 5.0);
    // With equal first arguments a third argument of 3 gives 3, while 6 gives only 5. Unequal
    // ones, 1 and 3, bring that 5 down to 0.04 x 5 = 0.2.
    EXPECT_DOUBLE_EQ(LogiqueCanvasLimites::DistanceEntrePoints(2, 2, 3), 3.0);
    EXPECT_NEAR(LogiqueCanvasLimites::DistanceEntrePoints(1, 3, 6), 0.04 * 5, 1e-12); // tight turn

    // The gap from (25, 0) back to (0, 0) is 25 long, too much for one step of 10. Three steps of
    // 8.33 add points at x = 16.67 and 8.33, then the first point is repeated: 3 + 2 + 1 = 6
    // points.
    const Chemin ferme = LogiqueCanvasLimites::FermerLimite({{0, 0}, {25, 10}, {25, 0}}, 10);
    ASSERT_EQ(ferme.size(), 6u);
    EXPECT_NEAR(ferme[3].first, 25 - 25.0 / 3, 1e-9);
    EXPECT_NEAR(ferme[4].first, 25.0 / 3, 1e-9);
    EXPECT_EQ(ferme[5], ferme[0]);
    // A single point has no gap to close and comes back alone, without a repeated first point.
    EXPECT_EQ(LogiqueCanvasLimites::FermerLimite({{1, 1}}, 10).size(), 1u);
}

TEST_F(LimitesTest, ChargementActivationSuppression)
{
    // An L-shaped record, recorded clockwise: the inside test sees it counter-clockwise.
    auto l = std::make_shared<Limite>();
    for (auto [x, z] :
         std::vector<std::pair<double, double>>{{0, 0}, {0, 100}, {50, 100}, {50, 50}, {100, 50}, {100, 0}, {0, 0}})
        l->points.emplace_back(x, 0.0, z);
    SauvegardesBinaireGenerique::SauvegardeObjet(*l, ArborescenceChamp::DossierLimite("Carre"), "Limite_du_Champ",
                                                 true);
    PagesChamps p;
    // Validating the field is what makes the stored record active, so the record has to be on disk
    // before this call.
    CanvasChamps::ValiderChamp(CanvasChamps::champActif);
    const auto& active = CanvasLimites::LimitesActive();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->points[0].y, 0.3); // raised when stored below the trace height
    EXPECT_GT(Limite::DoubleAireSignee(active->Pathd()), 0.0);
    // (25, 75) lies in the upright of the L and (75, 75) in its notch, which a test on the
    // bounding box alone would accept.
    EXPECT_TRUE(PointDansLimite::Dedans(*Voisins::LimiteActive(), 25, 75));
    EXPECT_FALSE(PointDansLimite::Dedans(*Voisins::LimiteActive(), 75, 75));
    // 100 x 100 less the 50 x 50 notch leaves 7500 square metres.
    EXPECT_NEAR(TessellationPairImpair::Aire(p.limites.Remplissage()), 7500.0, 1e-6);

    // A record of 2 points is not a boundary.
    auto deux = std::make_shared<Limite>();
    deux->points = {{0, 0, 0}, {1, 0, 1}};
    p.limites.OnClickChargerLimite(false, deux);
    EXPECT_EQ(alertes.back(), "Aucune limite sélectionner.");
    EXPECT_EQ(CanvasLimites::LimitesActive(), active);

    p.limites.PageAffichee();
    ASSERT_EQ(p.limites.Lignes().size(), 1u);
    EXPECT_TRUE(p.limites.Lignes()[0].actif);
    // -1 declines and 1 confirms. The answer takes effect during the frames that follow, so the
    // folder is checked only after them.
    reponses = {-1};
    p.limites.OnClickSupprimerLimite();
    Frames(2);
    EXPECT_EQ(questions.back(), "Voulez vous vraiment supprimer la limite du << Carre >> ?");
    EXPECT_TRUE(Existe("Champs/Carre/Limites/Limite_du_Champ"));
    reponses = {1};
    p.limites.OnClickSupprimerLimite();
    Frames(2);
    EXPECT_FALSE(Existe("Champs/Carre/Limites/Limite_du_Champ"));
    // Deleting the files must also clear what is held in memory: the active boundary, its picture
    // and the ring the other components read.
    EXPECT_FALSE(CanvasLimites::LimitesActive());
    EXPECT_TRUE(p.limites.Image().empty());
    EXPECT_FALSE(Voisins::LimiteActive());

    p.limites.OnClickDesactiverLimite();
    EXPECT_EQ(alertes.back(), "Aucune limite à désactiver.");
}

TEST(ImageLimite, ImageNordEnHautEtPointsHorsImageLaisses)
{
    Limite l;
    for (auto [x, z] :
         std::vector<std::pair<double, double>>{{0, 0}, {0, 100}, {50, 100}, {50, 50}, {100, 50}, {100, 0}, {0, 0}})
        l.points.emplace_back(x, 0.3, z);
    auto image = ImageLimite::CreeImageChamp(l);
    ASSERT_TRUE(image);
    // Encoded and read back as a file would be: rows from the top, north up.
    char modele[] = "/tmp/tarnis-image-XXXXXX";
    // mkdtemp writes the unique name over the X's, so the template has to be a writable array.
    const std::string dossier = mkdtemp(modele);
    {
        const auto octets = EncodeurPng::Encoder(*image);
        std::FILE* f = std::fopen((dossier + "/l.png").c_str(), "wb");
        std::fwrite(octets.data(), 1, octets.size(), f);
        // Closing flushes the buffered bytes, which the decoder needs since it opens the file by
        // name.
        std::fclose(f);
    }
    const auto relue = DecodeurPng::Decoder(dossier + "/l.png");
    // Removed before the assertion, so a failed decode leaves no folder behind.
    std::filesystem::remove_all(dossier);
    ASSERT_TRUE(relue);
    const auto pixel = [&](int colonne, int ligneDuHaut)
    {
        // Four bytes per pixel, rows one after the other; offset 3 is the alpha, 0 where nothing
        // was drawn.
        const std::size_t i = (static_cast<std::size_t>(ligneDuHaut) * relue->largeur + colonne) * 4;
        return relue->pixels[i + 3];
    };
    // Scale 7.2 px/m, centred: the field spans columns 280..1000.
    EXPECT_EQ(pixel(800, 180), 0) << "north-east quadrant empty";
    // Column 800 is (800 - 280) / 7.2 = 72 m east. Row 540 is (720 - 540) / 7.2 = 25 m north, in
    // the foot of the L, while row 180 is 75 m north, in its notch.
    EXPECT_EQ(pixel(800, 540), 255) << "south-east filled";
    EXPECT_EQ(pixel(100, 360), 0) << "outside the field";

    // A point mapped to column 1280 is left out.
    Limite large;
    // The 10 m width sets the scale at 128 px/m, so x = 10 falls on column 1280, one past the
    // last, and x = 0 on column 0.
    large.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 1}, {0, 0, 1}};
    const auto cadrage = ImageLimite::CadrageDe(large.points);
    ASSERT_TRUE(cadrage);
    EXPECT_FALSE(ImageLimite::VersPixel(*cadrage, {10, 0, 0}));
    ASSERT_TRUE(ImageLimite::VersPixel(*cadrage, {0, 0, 0}));

    // No extent: no picture rather than a division by zero.
    Limite plate;
    plate.points = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    EXPECT_FALSE(ImageLimite::CreeImageChamp(plate));
}

TEST(ImageLimite, TriangleEtBord)
{
    // One entry per row crossed, here y = 0, 1 and 2. A horizontal edge crosses no rows and gives
    // an empty list.
    const auto bord = ImageLimite::InterpolateEdge({0, 0}, {3, 2});
    ASSERT_EQ(bord.size(), 3u);
    EXPECT_EQ(bord[1].x, 2); // 1.5 rounds to even
    EXPECT_TRUE(ImageLimite::InterpolateEdge({0, 2}, {3, 2}).empty());
    ImageRgba image = ImageLimite::NouvelleImage(ImageLimite::Transparent);
    ImageLimite::DrawTriangle(image, {10, 10}, {20, 10}, {10, 20}, ImageLimite::CouleurCouverture);
    // The slanted side is x + y = 30: (12, 12) sums to 24 and is filled, while (19, 19) sums to 38
    // and stays clear although it is within the bounding box.
    EXPECT_EQ(ImageLimite::GetPixel(image, 12, 12)[3], 194);
    EXPECT_EQ(ImageLimite::GetPixel(image, 19, 19)[3], 0);
}

TEST_F(LimitesTest, PauseGardeeDUnEnregistrementALAutreEtConteneurFerme)
{
    PagesChamps p;
    p.ActiveCanvasLimites();
    EXPECT_EQ(p.Onglet(), "CanvasLimites");
    Demarrer(p, 1);
    EXPECT_FALSE(p.ConteneurVisible()); // recording happens on the work screen
    EXPECT_FALSE(p.limites.CoteLimite());
    p.limites.OnClickPlayPause();
    // Taken after the pause, so any growth during the 30 m drive would show.
    const auto traceAvant = p.limites.Trace().size();
    Rouler(p, {{0, 30}}, false);
    EXPECT_EQ(p.limites.PointsLimites().size(), 1u); // paused steps do nothing
    EXPECT_EQ(p.limites.Trace().size(), traceAvant);
    // The side can be changed in the middle of a recording, even a paused one: CoteLimite is false
    // for left and true for right.
    p.limites.OnClickLimiteDroite();
    EXPECT_TRUE(p.limites.CoteLimite());
    p.limites.OnClickAnnukler();
    EXPECT_FALSE(p.limites.Enregistrement());

    p.limites.PageAffichee();
    reponses = {2};
    p.limites.OnClickAjoutLimite();
    Frames(1, 0.1);
    ASSERT_TRUE(p.limites.Enregistrement());
    EXPECT_FALSE(p.limites.PlayPause()); // starts paused, as the last one was left
}

// The boundary line itself is inside: vertices and edges, straight or slanted, in both turning
// senses; a millimetre beyond is out.
TEST(PointDansLimiteTest, LaLigneDeLimiteCompteDedans)
{
    // The slanted edge is x + y = 100, so (50, 50) is on it and (50.001, 50.001) is just past it.
    // The reversed copy checks that the answer does not depend on the turning sense.
    const std::vector<std::pair<double, double>> triangle = {{0, 0}, {100, 0}, {0, 100}};
    const std::vector<std::pair<double, double>> inverse(triangle.rbegin(), triangle.rend());
    struct Cas
    {
        const char* nom;
        double x, y;
        bool dedans;
    };
    const Cas cas[] = {{"sommet", 0, 0, true},           {"sommet aigu", 100, 0, true},
                       {"bord horizontal", 40, 0, true}, {"bord vertical", 0, 62.5, true},
                       {"bord en biais", 50, 50, true},  {"dedans", 10, 10, true},
                       {"sous le bord", 40, -0.001, false}, {"au-dela du biais", 50.001, 50.001, false},
                       {"au-dela du sommet", 100.001, 0, false}};
    for (const auto& anneau : {triangle, inverse})
        for (const Cas& c : cas)
            EXPECT_EQ(PointDansLimite::Dedans(anneau, c.x, c.y), c.dedans) << c.nom;
}
