#include "ArborescenceChamp.h"
#include "Calcul.h"
#include "CanvasAjChamp.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "DeplacementVehicules.h"
#include "Horloge.h"
#include "Info.h"
#include "Localisation.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestAvecSauvegardes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
// The record format's field-table helper shares the record's name.

namespace
{
constexpr double LatOrigine = 48.5;
constexpr double LonOrigine = 2.25;

std::string Texte(const Vector3d& p)
{
    std::ostringstream s;
    s.precision(10);
    s << p.x << "," << p.y << "," << p.z;
    return s.str();
}

// Smallest latitude north of the origin whose distance is at least `metres`, found on the
// doubles themselves, so that the boundary case is exact.
double LatitudeADistance(double metres)
{
    double bas = LatOrigine, haut = LatOrigine + 0.2;
    while (std::nextafter(bas, haut) < haut)
    {
        const double milieu = bas + (haut - bas) / 2.0;
        if (milieu == bas || milieu == haut)
            break;
        if (Calcul::DistanceVincenty(LatOrigine, LonOrigine, milieu, LonOrigine) >= metres)
            haut = milieu;
        else
            bas = milieu;
    }
    return haut;
}
} // namespace

class DeplacementVehiculesTest : public TestAvecSauvegardes
{
protected:
    void SetUp() override
    {
        TestAvecSauvegardes::SetUp();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        deplacement = std::make_unique<DeplacementVehicules>();
        deplacement->BrancherSurChamps();
        auto& c = deplacement->chaine;
        c.guidageAutonome = [this](const Vector3d& p) { journal.push_back("GuidageAutonome " + Texte(p)); };
        c.trieListe = [this](const Vector3d& p) { journal.push_back("TrieListe " + Texte(p)); };
        c.calculDecalage = [this](const Vector3d& p) { journal.push_back("CalculDecalage " + Texte(p)); };
        c.peintureSection = [this](const Vector3d& p, double cap) {
            journal.push_back("PeintureSection " + Texte(p) + " " + std::to_string(cap));
        };
        c.coupureAuto = [this] { journal.push_back("CoupureAuto"); };
        deplacement->alerte = [this](const std::string& titre, const std::string& texte) {
            alertes.push_back({Horloge::Temps(), titre + "|" + texte});
        };
    }
    void TearDown() override
    {
        deplacement.reset();
        Localisation::Reinitialiser();
        Info::Reinitialiser();
        TestAvecSauvegardes::TearDown();
    }

    // A saved field made active, as the field pages do.
    std::shared_ptr<Champ> Activer(const std::string& nom, double lat = 0.0, double lon = 0.0)
    {
        auto c = std::make_shared<Champ>();
        c->nom = nom;
        c->refLatitude = lat;
        c->refLongitude = lon;
        EXPECT_TRUE(CanvasAjChamp::SauvegardeModifChamp(c, "", false));
        CanvasChamps::ValiderChamp(c, true);
        return c;
    }
    std::optional<Champ> Relire(const std::string& nom)
    {
        return SauvegardesBinaireGenerique::ChargerObjet<Champ>(ArborescenceChamp::DossierChamp(nom), nom);
    }
    std::vector<std::string> Chaine(const Vector3d& p, double cap) const
    {
        return {"GuidageAutonome " + Texte(p), "TrieListe " + Texte(p), "CalculDecalage " + Texte(p),
                "PeintureSection " + Texte(p) + " " + std::to_string(cap), "CoupureAuto"};
    }

    std::unique_ptr<DeplacementVehicules> deplacement;
    std::vector<std::string> journal;
    std::vector<std::pair<double, std::string>> alertes;
};

TEST_F(DeplacementVehiculesTest, SansChampActifRienNeBouge)
{
    Localisation::PositionLocale(Vector3d(7, 7, 7));
    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(7, 7, 7));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(deplacement->ConvertisseurPosition(), nullptr);
    EXPECT_EQ(Localisation::RefLatitude(), 0.0);
    EXPECT_TRUE(alertes.empty());
}

// A field whose origin is not set (both, or only one value, at 0) takes the first fix as its
// origin and saves it; the vehicle sits at the origin for that fix and the chain runs.
TEST_F(DeplacementVehiculesTest, LePremierFixDevientLOrigineDuChampSansReference)
{
    struct Cas
    {
        double lat, lon;
    };
    for (const Cas& cas : {Cas{0.0, 0.0}, Cas{45.0, 0.0}, Cas{0.0, 3.0}})
    {
        SCOPED_TRACE(std::to_string(cas.lat) + " " + std::to_string(cas.lon));
        journal.clear();
        const std::string nom = "Champ " + std::to_string(cas.lat) + std::to_string(cas.lon);
        auto champ = Activer(nom, cas.lat, cas.lon);
        Localisation::Cap(30.0);
        deplacement->DeplacementVehicule(LatOrigine, LonOrigine);

        EXPECT_EQ(champ->refLatitude, LatOrigine);
        EXPECT_EQ(champ->refLongitude, LonOrigine);
        auto relu = Relire(nom);
        ASSERT_TRUE(relu);
        EXPECT_EQ(relu->refLatitude, LatOrigine);
        EXPECT_EQ(relu->refLongitude, LonOrigine);
        EXPECT_EQ(Localisation::RefLatitude(), LatOrigine);
        EXPECT_EQ(Localisation::RefLongitude(), LonOrigine);
        EXPECT_EQ(Localisation::PositionLocale(), Vector3d(0, 0, 0));
        EXPECT_EQ(journal, Chaine(Vector3d(0, 0, 0), 30.0));
    }
}

TEST_F(DeplacementVehiculesTest, UnChampAvecSaReferenceLaGardeEtPlaceLeVehiculeEnMetresLocaux)
{
    auto champ = Activer("Nord", LatOrigine, LonOrigine);
    const double lat = 48.509, lon = 2.251;
    Localisation::Cap(12.5);
    deplacement->DeplacementVehicule(lat, lon);

    EXPECT_EQ(Relire("Nord")->refLatitude, LatOrigine);
    const Vector3d p = ConvertisseurPosition(LatOrigine, LonOrigine, 0.0).ConvertToLocalPos(lat, lon, 0.0);
    const Vector3d attendu(p.x, 0.0, p.z);
    EXPECT_EQ(Localisation::PositionLocale(), attendu);
    EXPECT_NEAR(attendu.z, 1000.8, 0.05);
    EXPECT_EQ(deplacement->gamePosition, attendu);
    EXPECT_EQ(journal, Chaine(attendu, 12.5));
    const PoseVehicule pose = deplacement->Pose();
    EXPECT_EQ(pose.x, static_cast<float>(attendu.x));
    EXPECT_EQ(pose.y, 0.0f);
    EXPECT_EQ(pose.z, static_cast<float>(attendu.z));
    EXPECT_EQ(pose.cap, 12.5f);
    EXPECT_GT(Info::FrequenceNmeaHzDeplacementVehicule(), 0.0);
}

TEST_F(DeplacementVehiculesTest, LaLimiteDe10KmEstExclue)
{
    Activer("Zone", LatOrigine, LonOrigine);
    const double presque = LatitudeADistance(9999.99);
    const double limite = LatitudeADistance(10000.0);
    ASSERT_GE(Calcul::DistanceVincenty(LatOrigine, LonOrigine, limite, LonOrigine), 10000.0);
    ASSERT_LT(Calcul::DistanceVincenty(LatOrigine, LonOrigine, std::nextafter(limite, 0.0), LonOrigine), 10000.0);

    deplacement->DeplacementVehicule(presque, LonOrigine);
    EXPECT_EQ(journal.size(), 5u);
    EXPECT_TRUE(alertes.empty());

    journal.clear();
    const Vector3d avant = Localisation::PositionLocale();
    deplacement->DeplacementVehicule(limite, LonOrigine);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Localisation::PositionLocale(), avant);
    ASSERT_EQ(alertes.size(), 1u);
    EXPECT_EQ(alertes[0].second, "Attention !|Vous entrez dans la limite de déplacement\r\nVous devez créer un "
                                 "nouveau champ.");
    // The origin stays: only a new field gives a new one.
    EXPECT_EQ(Localisation::RefLatitude(), LatOrigine);

    // At the antipode the geodesic distance does not converge: a distance that is not a
    // number counts as inside the zone.
    ASSERT_TRUE(std::isnan(Calcul::DistanceVincenty(LatOrigine, LonOrigine, -LatOrigine, LonOrigine - 180.0)));
    journal.clear();
    deplacement->DeplacementVehicule(-LatOrigine, LonOrigine - 180.0);
    EXPECT_EQ(journal.size(), 5u);
    EXPECT_EQ(alertes.size(), 1u);
}

TEST_F(DeplacementVehiculesTest, LAlerteDeZoneAuPlusToutesLes300Secondes)
{
    Activer("Zone", LatOrigine, LonOrigine);
    for (double t : {0.0, 120.0, 310.0, 400.0, 609.0, 610.0})
    {
        Horloge::Avancer(t - Horloge::Temps());
        deplacement->DeplacementVehicule(LatOrigine + 0.2, LonOrigine);
    }
    std::vector<double> instants;
    for (auto& a : alertes)
        instants.push_back(a.first);
    EXPECT_EQ(instants, (std::vector<double>{0.0, 310.0, 610.0}));
    EXPECT_TRUE(journal.empty());
}

// With the inertial unit not ready the origin is still set and saved and the zone alert still
// shows, but nothing moves.
TEST_F(DeplacementVehiculesTest, CentraleInertiellePasPrete)
{
    Info::GyroscopeValide(false);
    Localisation::PositionLocale(Vector3d(5, 0, 5));
    Activer("Gyro");
    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    EXPECT_EQ(Relire("Gyro")->refLatitude, LatOrigine);
    EXPECT_EQ(Localisation::RefLatitude(), LatOrigine);
    deplacement->DeplacementVehicule(LatOrigine + 0.001, LonOrigine);
    deplacement->DeplacementVehicule(LatOrigine + 0.2, LonOrigine);
    EXPECT_EQ(alertes.size(), 1u);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(5, 0, 5));

    Info::GyroscopeValide(true);
    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    EXPECT_EQ(journal.size(), 5u);
}

// Heading 90°: forward is east within single precision; moving west is reverse, standing
// still counts as forward.
TEST_F(DeplacementVehiculesTest, AvantEtMarcheAvantSelonLeCap)
{
    Localisation::Cap(90.0);
    struct Cas
    {
        Vector3d position;
        bool marcheAvant;
    };
    for (const Cas& c : {Cas{{0, 0, 0}, true}, Cas{{-0.1, 0, 0}, false}, Cas{{-0.1, 0, 0}, true},
                         Cas{{0.5, 0, 0.0}, true}, Cas{{0.5, 0, -3.0}, true}})
    {
        deplacement->gamePosition = c.position;
        deplacement->Deplacement();
        EXPECT_EQ(Localisation::MarcheAvant(), c.marcheAvant) << Texte(c.position);
        EXPECT_NEAR(Localisation::Forward().x, 1.0, 1e-7);
        EXPECT_EQ(Localisation::Forward().y, 0.0);
        EXPECT_NEAR(Localisation::Forward().z, 0.0, 1e-7);
        EXPECT_EQ(deplacement->anciennGamePosition, c.position);
    }
    Localisation::Cap(180.0);
    deplacement->gamePosition = Vector3d(0.5, 0, -4.0);
    deplacement->Deplacement();
    EXPECT_TRUE(Localisation::MarcheAvant());
    EXPECT_NEAR(Localisation::Forward().z, -1.0, 1e-7);
}

// Making another field active re-bases the frame on that field's origin at the next fix.
TEST_F(DeplacementVehiculesTest, ChangementDeChampRebaseLeRepere)
{
    Activer("A", LatOrigine, LonOrigine);
    deplacement->DeplacementVehicule(LatOrigine + 0.001, LonOrigine);
    const Vector3d dansA = Localisation::PositionLocale();
    EXPECT_NEAR(dansA.z, 111.2, 0.1);

    Activer("B", 48.6, 2.3);
    EXPECT_EQ(deplacement->ConvertisseurPosition(), nullptr);
    journal.clear();
    deplacement->DeplacementVehicule(48.6, 2.3);
    EXPECT_EQ(Localisation::RefLatitude(), 48.6);
    EXPECT_EQ(Localisation::RefLongitude(), 2.3);
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(0, 0, 0));
    // The previous position survives the change: heading north, the vehicle went "back".
    EXPECT_FALSE(Localisation::MarcheAvant());
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(DeplacementVehiculesTest, DesactiveIlIgnoreChaqueFix)
{
    Activer("Manuel", LatOrigine, LonOrigine);
    deplacement->Actif(false);
    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    EXPECT_EQ(deplacement->ConvertisseurPosition(), nullptr);
    EXPECT_TRUE(journal.empty());
    deplacement->Actif(true);
    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    EXPECT_EQ(journal.size(), 5u);
}

// Saving the new origin fails (the field's folder is a file): the error is logged, this fix's
// chain still runs on the new frame, and the next fix goes through as usual.
TEST_F(DeplacementVehiculesTest, EchecDEnregistrementDeLOrigineNArretePasLaChaine)
{
    auto champ = std::make_shared<Champ>();
    champ->nom = "Bloque";
    CanvasChamps::ValiderChamp(champ);
    EcrireFichier(Racine() / "Champs/Bloque", "pas un dossier");

    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    EXPECT_TRUE(Log::Contient("[DeplacementVehicules]"));
    EXPECT_EQ(journal, Chaine(Vector3d(0, 0, 0), 0.0));
    EXPECT_EQ(Localisation::RefLatitude(), LatOrigine);

    journal.clear();
    Log::Vider();
    deplacement->DeplacementVehicule(LatOrigine + 0.001, LonOrigine);
    EXPECT_EQ(journal.size(), 5u);
    EXPECT_NEAR(Localisation::PositionLocale().z, 111.2, 0.1);
    EXPECT_FALSE(Log::Contient("[DeplacementVehicules]"));
}

// Field activation reaches the mover through a slot; a mover that is gone must not stay in it,
// and destroying another mover leaves the live one's slot alone.
TEST_F(DeplacementVehiculesTest, UnDeplacementDetruitSeRetireDeLActivationDesChamps)
{
    Activer("A", LatOrigine, LonOrigine);
    deplacement->DeplacementVehicule(LatOrigine, LonOrigine);
    {
        DeplacementVehicules autre;
    }
    Activer("B", LatOrigine, LonOrigine);
    EXPECT_EQ(deplacement->ConvertisseurPosition(), nullptr);

    {
        DeplacementVehicules remplacant;
        remplacant.BrancherSurChamps();
    }
    EXPECT_FALSE(CanvasChamps::Liens().effacerConvertisseurPosition);
    Activer("C", LatOrigine, LonOrigine);
}
