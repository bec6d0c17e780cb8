/*
 * Checks the small rules around the receiver: quality classes and icons, the battery icon, the
 * quality needed to calibrate, the tilt command, the azimuth, and the raw data list with its NMEA
 * filter. Most are static functions tested with tables of input and expected result. DonneesBrutes
 * is the exception: it keeps rows, a pause state and a filter flag, so its test depends on the
 * order of its calls.
 */
#include "AzimutVrai.h"
#include "CommandesRecepteur.h"
#include "DonneesBrutes.h"
#include "RegleCalibration.h"
#include "RegleQualite.h"

#include <gtest/gtest.h>

#include <random>

TEST(TestReglesRecepteur, ClasseEtIconeDeLaQualite)
{
    // Quality 2 depends on the mode: class 0 in mode 0, but 1 in mode 1. Class 0 is the best and
    // -1 the worst.
    struct Cas
    {
        int q, modeSerie, classe;
    } cas[] = {{-1, 1, -1}, {0, 1, -1}, {1, 1, 1},   {2, 0, 0},   {2, 1, 1},  {3, 1, -1},
               {4, 0, 0},   {5, 1, 1},  {15, 2, -1}, {16, 2, -1}, {42, 1, -1}};
    for (auto& c : cas)
        EXPECT_EQ(RegleQualite::Classe(c.q, c.modeSerie), c.classe) << c.q << " en mode " << c.modeSerie;

    // Receivers take the class, the tablet its location status, manual is always good.
    EXPECT_EQ(RegleQualite::ValeurIcone(1, 1, 0), 1);
    // The same class and status as on the next line, so the source alone changes the answer: 2
    // follows the class, 3 the status.
    EXPECT_EQ(RegleQualite::ValeurIcone(2, -1, 2), -1);
    EXPECT_EQ(RegleQualite::ValeurIcone(3, -1, 2), 0);
    EXPECT_EQ(RegleQualite::ValeurIcone(3, 0, 1), 1);
    EXPECT_EQ(RegleQualite::ValeurIcone(3, 0, 3), -1);
    EXPECT_EQ(RegleQualite::ValeurIcone(0, -1, 0), 0);
    // An unknown source gives -1 even with a good class and a good status.
    EXPECT_EQ(RegleQualite::ValeurIcone(9, 0, 2), -1);
    // Sprites run the other way from classes: the best class, 0, takes sprite 2.
    EXPECT_EQ(RegleQualite::SpriteQualite(0), 2);
    EXPECT_EQ(RegleQualite::SpriteQualite(1), 1);
    EXPECT_EQ(RegleQualite::SpriteQualite(-1), 0);
}

TEST(TestReglesRecepteur, IconeDeLaBatterie)
{
    // The sprite changes at 30 and at 70. A level above 100 or status 1 gives sprite 3 whatever
    // the charge, as with level 10.
    struct Cas
    {
        int niveau, statut, sprite;
    } cas[] = {{-100, 0, 0}, {29, 2, 0}, {30, 2, 1}, {69, 2, 1}, {70, 2, 2}, {100, 4, 2}, {101, 2, 3}, {10, 1, 3}};
    for (auto& c : cas)
        EXPECT_EQ(RegleQualite::SpriteBatterie(c.niveau, c.statut), c.sprite) << c.niveau;
}

TEST(TestReglesRecepteur, ExigenceDeLaCalibration)
{
    EXPECT_TRUE(RegleCalibration::Remplie(1, 4));
    EXPECT_FALSE(RegleCalibration::Remplie(1, 5));
    EXPECT_FALSE(RegleCalibration::Remplie(0, 4)); // EGNOS wants dGPS exactly
    EXPECT_TRUE(RegleCalibration::Remplie(0, 2));
    EXPECT_TRUE(RegleCalibration::Remplie(2, 15));
    EXPECT_FALSE(RegleCalibration::Remplie(-1, -1)); // no mode applied: never
    EXPECT_EQ(RegleCalibration::TexteRefus(-1), "Mode inconnu. Impossible de calibrer l'antenne.");
    EXPECT_EQ(RegleCalibration::TexteRefus(1), "Vous devez être en RTK pour calibrer l'antenne.");
}

TEST(TestReglesRecepteur, FiltreDInclinaisonToujoursAvecUnPoint)
{
    // A last value of -1 is sent as 0, while 0.75 below goes out as it is. Whole numbers carry no
    // decimals.
    EXPECT_EQ(CommandesRecepteur::TiltFilterEnable(2.5, 0.3, -0.1, -1), "TILTFILTER ENABLE 2.5 0.3 -0.1 0\r\n");
    EXPECT_EQ(CommandesRecepteur::TiltFilterEnable(3, 0, 1.25, 0.75), "TILTFILTER ENABLE 3 0 1.25 0.75\r\n");
}

TEST(TestReglesRecepteur, AzimutVraiDansZeroTroisCentSoixante)
{
    EXPECT_NEAR(AzimutVrai::Calculer(45, 3, 45.001, 3), 0.0, 1e-9);
    // A great circle to a point on the same parallel starts slightly north of due east, so the
    // tolerance is wider here.
    EXPECT_NEAR(AzimutVrai::Calculer(45, 3, 45, 3.001), 90.0, 0.01);
    const double ouest = AzimutVrai::Calculer(45, 3, 45, 2.999);
    EXPECT_NEAR(ouest, 270.0, 0.01);
    EXPECT_GE(ouest, 0.0);
    // A tiny negative angle plus 360 rounds to exactly 360.0 in a double, which would fall outside
    // the half-open range.
    EXPECT_LT(AzimutVrai::Calculer(0, 0, 1e-12, -1e-300), 360.0);
}

TEST(TestReglesRecepteur, RetraitDeLaPremiereTrameNmea)
{
    // Just the first sentence is cut out, up to its line end; a second one stays. What remains is
    // trimmed, and if nothing is left the result is empty.
    struct Cas
    {
        const char* entree;
        std::optional<std::string> sortie;
    } cas[] = {
        {"$GPGGA,1,2*00\r\n$GPVTG,3*00\r\nMCU Version: 2.1\r\n", std::string("$GPVTG,3*00\r\nMCU Version: 2.1")},
        {"$GPGGA,1,2*00", std::nullopt},
        {"  reponse sans trame \r\n", std::string("reponse sans trame")},
        {"avant $GPGGA,1", std::string("avant")},
        {"\r\n", std::nullopt},
    };
    for (auto& c : cas)
        EXPECT_EQ(DonneesBrutes::RemoveNmeaData(c.entree), c.sortie) << c.entree;
}

TEST(TestReglesRecepteur, LaListeRecycleSesCinquanteLignes)
{
    DonneesBrutes liste;
    // Read once the list exists, then compared at the end: opening, 51 chunks and a reopening must
    // create no further row.
    const auto creees = DonneesBrutes::LignesCreees();
    EXPECT_FALSE(liste.UpdateScrollView("avant l'ouverture"));
    liste.Ouvrir();
    for (int i = 1; i <= 51; ++i)
        ASSERT_TRUE(liste.UpdateScrollView("morceau " + std::to_string(i)));
    EXPECT_EQ(liste.NombreActives(), 50u);
    // Chunk 51 went into the row of chunk 1, now at the bottom; chunks 2..51 in order.
    EXPECT_EQ(liste.Affichee(49).id, 0);
    EXPECT_EQ(liste.Affichee(49).texte, "morceau 51");
    for (std::size_t k = 0; k < 50; ++k)
        EXPECT_EQ(liste.Affichee(k).texte, "morceau " + std::to_string(k + 2));

    // OnPause is a toggle: the first call stops the list, the second resumes it. The chunk sent in
    // between is not shown afterwards.
    liste.OnPause();
    EXPECT_FALSE(liste.UpdateScrollView("perdu pendant la pause"));
    liste.OnPause();
    EXPECT_EQ(liste.Affichee(49).texte, "morceau 51");

    // With NMEA display off, a chunk holding nothing but a sentence is refused, and otherwise the
    // text left after the filter is shown.
    liste.OnOffNmea(false);
    EXPECT_FALSE(liste.UpdateScrollView("$GPGGA,1,2*00"));
    EXPECT_TRUE(liste.UpdateScrollView("$GPGGA,1*00\r\nok\r\n"));
    EXPECT_EQ(liste.Affichee(49).texte, "ok");

    // Closing and reopening empties the list and turns NMEA display back on.
    liste.Fermer();
    liste.Ouvrir();
    EXPECT_EQ(liste.NombreActives(), 0u);
    EXPECT_TRUE(liste.OnOffNmea());
    EXPECT_EQ(DonneesBrutes::LignesCreees(), creees);
}

// Any bytes from the port: the filter returns a trimmed part of the chunk or nothing.
TEST(TestReglesRecepteur, FiltreSurOctetsQuelconques)
{
    // The generator's sequence is fixed by the standard and no distribution is used, so the same
    // chunks come up on each platform.
    std::mt19937 alea(7);
    const std::string alphabet = "$\r\n ,*GPAabc0\t";
    for (int i = 0; i < 5000; ++i)
    {
        // Lengths run from 0 to 39, so empty chunks are tried too.
        std::string morceau(alea() % 40, ' ');
        for (auto& c : morceau)
            c = alphabet[alea() % alphabet.size()];
        auto r = DonneesBrutes::RemoveNmeaData(morceau);
        if (!r)
            continue;
        // Must come before the checks below, as front and back are undefined on an empty string.
        ASSERT_FALSE(r->empty());
        ASSERT_LE(r->size(), morceau.size());
        ASSERT_TRUE(std::string(" \t\r\n").find(r->front()) == std::string::npos);
        ASSERT_TRUE(std::string(" \t\r\n").find(r->back()) == std::string::npos);
    }
}
