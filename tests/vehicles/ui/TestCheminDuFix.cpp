#include "ArborescenceChamp.h"
#include "CanvasAjChamp.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "EtatsPositionnement.h"
#include "Champ.h"
#include "ConvertisseurPosition.h"
#include "DeplacementVehicules.h"
#include "GGA.h"
#include "Info.h"
#include "Localisation.h"
#include "PoseVehiculeScene.h"
#include "PortsSerieSimules.h"
#include "PseudoTerminal.h"
#include "SauvegardesBinaireGenerique.h"
#include "TRA.h"
#include "TestAvecSauvegardes.h"
#include "VTG.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>


namespace
{
// "ddmm.mmmm" of a latitude or "dddmm.mmmm" of a longitude, north/east positive.
std::string Minutes(double degres, int chiffresDegres)
{
    const int d = static_cast<int>(degres);
    char texte[32];
    std::snprintf(texte, sizeof texte, "%0*d%09.6f", chiffresDegres, d, (degres - d) * 60.0);
    return texte;
}

std::string Gga(double lat, double lon)
{
    const std::string corps =
        "GPGGA,123519," + Minutes(lat, 2) + ",N," + Minutes(lon, 3) + ",E,4,12,0.9,45.4,M,46.9,M,1.0,0004";
    unsigned char somme = 0;
    for (char c : corps)
        somme ^= static_cast<unsigned char>(c);
    char fin[8];
    std::snprintf(fin, sizeof fin, "*%02X\r\n", somme);
    return "$" + corps + fin;
}
} // namespace

// The whole road of a GGA sentence: pseudo-terminal, the real Linux serial plug-in, the serial
// page and its decoder, the mover with the active field, the field record on disk and the pose
// published to the scene.
class CheminDuFix : public TestAvecSauvegardes
{
protected:
    void SetUp() override
    {
        TestAvecSauvegardes::SetUp();
        Remettre();
        Log::Silencieux(true);
        BrancherPortsSerie(recepteur, corrections);

        deplacement.BrancherSurChamps();
        deplacement.alerte = [this](const std::string& titre, const std::string& texte) {
            alertes.push_back(titre + "|" + texte);
        };
        deplacement.chaine.coupureAuto = [this] { ++fixesAcceptes; };
        page = std::make_unique<CanvasPortSerie>();
        page->vehicule = &deplacement;
        page->Activer();
    }
    void TearDown() override
    {
        page.reset();
        DebrancherPortsSerie();
        Remettre();
        TestAvecSauvegardes::TearDown();
    }
    static void Remettre()
    {
        RemettreEtatsPositionnement();
    }

    PseudoTerminal recepteur, corrections;
    DeplacementVehicules deplacement;
    std::unique_ptr<CanvasPortSerie> page;
    std::vector<std::string> alertes;
    int fixesAcceptes = 0;
};

TEST_F(CheminDuFix, LesPhrasesDuRecepteurDeplacentLeVehiculeDansLeRepereDuChamp)
{
    PoseVehiculeScene scene(deplacement);
    QSignalSpy pose(&scene, &PoseVehiculeScene::poseModifiee);

    // Before any field: the position state follows, the vehicle does not.
    recepteur.Ecrire(Gga(48.5, 2.25));
    ASSERT_TRUE(AttendreES([] { return Localisation::Latitude() != 0.0; }));
    EXPECT_EQ(fixesAcceptes, 0);

    auto champ = std::make_shared<Champ>();
    champ->nom = "Parcelle";
    ASSERT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
    CanvasChamps::ValiderChamp(champ, true);

    // First fix of the field: it becomes the origin and is written to the record on disk.
    recepteur.Ecrire("$GPVTG,090.0,T,088.0,M,005.4,N,010.0,K*47\r\n" + Gga(48.5, 2.25));
    ASSERT_TRUE(AttendreES([&] { return fixesAcceptes == 1; }));
    EXPECT_NEAR(Localisation::RefLatitude(), 48.5, 1e-12);
    EXPECT_NEAR(Localisation::RefLongitude(), 2.25, 1e-12);
    const auto surDisque =
        SauvegardesBinaireGenerique::ChargerObjet<Champ>(ArborescenceChamp::DossierChamp("Parcelle"), "Parcelle");
    ASSERT_TRUE(surDisque);
    EXPECT_EQ(surDisque->refLatitude, Localisation::RefLatitude());
    EXPECT_EQ(surDisque->refLongitude, Localisation::RefLongitude());
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(0, 0, 0));

    // About 1 km north-east: local metres as the converter gives them, height 0.
    const double lat = 48.509, lon = 2.262;
    recepteur.Ecrire(Gga(lat, lon));
    ASSERT_TRUE(AttendreES([&] { return fixesAcceptes == 2; }));
    const Vector3d p = ConvertisseurPosition(Localisation::RefLatitude(), Localisation::RefLongitude(), 0.0)
                           .ConvertToLocalPos(Localisation::Latitude(), Localisation::Longitude(), 0.0);
    EXPECT_NEAR(Localisation::Latitude(), lat, 1e-9);
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(p.x, 0.0, p.z));
    EXPECT_NEAR(p.z, 1000.8, 0.5);
    EXPECT_NEAR(p.x, 886.9, 1.0);
    EXPECT_NEAR(Localisation::Forward().x, 1.0, 1e-7);
    EXPECT_FLOAT_EQ(static_cast<float>(scene.xEst()), static_cast<float>(p.x));
    EXPECT_FLOAT_EQ(static_cast<float>(scene.zNord()), static_cast<float>(p.z));
    EXPECT_EQ(scene.cap(), 90.0);
    EXPECT_GE(pose.count(), 1);

    // 11 km north: dropped with the alert, nothing moves.
    recepteur.Ecrire(Gga(48.6, 2.25));
    ASSERT_TRUE(AttendreES([&] { return !alertes.empty(); }));
    EXPECT_EQ(alertes[0], std::string("Attention !|") + DeplacementVehicules::TexteAlerteZone);
    EXPECT_EQ(fixesAcceptes, 2);
    EXPECT_EQ(Localisation::PositionLocale(), Vector3d(p.x, 0.0, p.z));
    EXPECT_NEAR(Localisation::Latitude(), 48.6, 1e-9);
}
