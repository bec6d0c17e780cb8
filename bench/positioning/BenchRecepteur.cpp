#include "CanvasSatellite.h"
#include "DonneesBrutes.h"
#include "Info.h"
#include "Localisation.h"
#include "ServicesTablette.h"
#include "TRA.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
struct Page
{
    // Members are initialised before this body runs, so the hooks read valid values although
    // niveau and internet are declared further down. They capture this, so a Page must stay where
    // it was built.
    Page()
    {
        ServicesTablette::niveauBatterie = [this] { return niveau; };
        ServicesTablette::statutBatterie = [] { return ServicesTablette::BatterieDecharge; };
        ServicesTablette::internet = [this] { return internet; };
        CanvasSatellite::afficherAlerte = [](const std::string&, const std::string&) {};
        CanvasSatellite::fermerAlerte = [] {};
        TRA::roll = 1.25;
        TRA::pitch = -0.5;
        page.Afficher();
        // Takes the first full refresh out of the timing, slow group included.
        page.ParFrame(0.5);
    }
    // Runs while niveau and internet still exist, since members are destroyed after the destructor
    // body.
    ~Page() { ServicesTablette::Reinitialiser(); }
    float niveau = 0.5f;
    int internet = ServicesTablette::InternetReseauLocal;
    CanvasSatellite page;
};

// A frame in which nothing shown changed: the caches must make it nearly free.
void BM_RafraichissementRienChange(benchmark::State& etat)
{
    Page p;
    for (auto _ : etat)
    {
        p.page.ParFrame(1.0 / 120.0);
        benchmark::DoNotOptimize(p.page.Vue().ecritures);
    }
}
BENCHMARK(BM_RafraichissementRienChange);

// A frame in which every value changed and the slow group runs too.
void BM_RafraichissementToutChange(benchmark::State& etat)
{
    Page p;
    int i = 0;
    const std::string qualites[2] = {"4", "5"};
    const std::string ages[2] = {"1.0", "2.0"};
    for (auto _ : etat)
    {
        // Incremented first, so the two-value inputs alternate from frame to frame: i = 1 gives
        // quality "5" and 11 satellites, i = 2 gives "4" and 10.
        ++i;
        Localisation::Latitude(45.0 + i * 1e-7);
        Localisation::Longitude(3.0 + i * 1e-7);
        Localisation::Altitude(200.0 + i * 0.01);
        Localisation::Cap(i % 360 + 0.25);
        Localisation::AgeCorrection(ages[i & 1]);
        Localisation::RefIdStation(ages[i & 1]);
        Localisation::IndicateurQualite(qualites[i & 1]);
        Localisation::NbSat(10 + (i & 1));
        Localisation::Vitesse(i % 20 + 0.3);
        Info::Hectare(i * 0.01);
        Info::FrequenceNmeaHzGGA(9 + (i & 1));
        Info::FrequenceNmeaHzVTG(9 + (i & 1));
        Info::FrequenceNmeaHzTRA(9 + (i & 1));
        Info::FrequenceNmeaHzDeplacementVehicule(9 + (i & 1));
        TRA::roll = i * 0.01;
        TRA::pitch = -i * 0.01;
        p.niveau = (i & 1) ? 0.5f : 0.6f;
        p.internet = (i & 1) ? ServicesTablette::InternetAucun : ServicesTablette::InternetMobile;
        p.page.ParFrame(0.5);
        benchmark::DoNotOptimize(p.page.Vue().ecritures);
    }
}
BENCHMARK(BM_RafraichissementToutChange);

// One received chunk into the raw data list, shown whole or without its first sentence.
void BM_MorceauDonneesBrutes(benchmark::State& etat)
{
    const std::string morceau =
        "$GNGGA,123519.00,4807.0381234,N,01131.0001234,E,4,24,0.6,545.412,M,46.9,M,1.0,0004*5B\r\n"
        "$GNVTG,054.7,T,034.4,M,005.5,N,010.2,K,D*3E\r\n"
        "MCU Version: 2.1.0\r\n";
    // One list serves the whole run, so whatever it keeps carries over between iterations.
    DonneesBrutes liste;
    liste.Ouvrir();
    liste.OnOffNmea(etat.range(0) != 0);
    for (auto _ : etat)
        benchmark::DoNotOptimize(liste.UpdateScrollView(morceau));
}
BENCHMARK(BM_MorceauDonneesBrutes)->Arg(1)->Arg(0);
} // namespace
