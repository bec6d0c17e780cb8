#pragma once
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "CasterFactice.h"
#include "CheminsSauvegarde.h"
#include "ClientNtrip.h"
#include "CodecJournalNtrip.h"
#include "DepotNtrip.h"
#include "DossierApplication.h"
#include "FilPrincipal.h"
#include "GGA.h"
#include "ParamNtrip.h"
#include "PseudoTerminal.h"
#include "PluginPortSerieLinux.h"
#include "ReglagesNtrip.h"
#include "ReinitialisationPlateforme.h"
#include "SauvegardesPositionnement.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

inline void Pomper(int ms = 30)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < limite)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        FilPrincipal::ExecuterEnAttente();
    }
}

// Records of the event log, without their time stamps.
inline std::vector<std::string> LignesJournal(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> lignes;
    for (auto& t : CodecJournalNtrip::Decoder(contenu).textes)
        lignes.push_back(t.size() >= CodecJournalNtrip::TailleHorodatage ? t.substr(CodecJournalNtrip::TailleHorodatage) : t);
    return lignes;
}

// True when each expected prefix appears, in this order, among the lines.
inline bool ContientDansLOrdre(const std::vector<std::string>& lignes, const std::vector<std::string>& prefixes,
                               std::string* manque = nullptr)
{
    std::size_t i = 0;
    for (const auto& p : prefixes)
    {
        while (i < lignes.size() && lignes[i].rfind(p, 0) != 0)
            ++i;
        if (i == lignes.size())
        {
            if (manque)
                *manque = p;
            return false;
        }
        ++i;
    }
    return true;
}

inline std::size_t Occurrences(const QByteArray& dans, const QByteArray& quoi)
{
    std::size_t n = 0;
    for (qsizetype i = dans.indexOf(quoi); i >= 0; i = dans.indexOf(quoi, i + 1))
        ++n;
    return n;
}

class VehiculeMuet : public IVehiculeDeplacable
{
public:
    void DeplacementVehicule(double, double) override {}
};

inline const std::string Gga1 = "$GPGGA,123519,4807.038,N,01131.000,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*62\r\n";
inline const std::string Gga2 = "$GPGGA,123520,4807.040,N,01131.002,E,4,12,0.9,545.4,M,46.9,M,1.0,0004*65\r\n";

// The whole road: the real serial page on two pseudo-terminals (GGA in on port 1, corrections
// out on port 2), the NTRIP page with its client, and a fake caster on loopback.
class TestNtripBase : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        ASSERT_TRUE(dossier.isValid());
        DossierApplication::Definir(dossier.path().toStdString());
        Remettre();
        PluginPortSerieLinux::Enregistrer();
        setenv("TARNIS_PORT_SERIE_1", recepteur.Chemin().c_str(), 1);
        setenv("TARNIS_PORT_SERIE_2", corrections.Chemin().c_str(), 1);
        SauvegardesPositionnement::SauverPortSerie(PortSerie(CanvasPortSerie::DevicePort1, "115200", 2, 4), "PortSerie1Param");
        SauvegardesPositionnement::SauverPortSerie(PortSerie(CanvasPortSerie::DevicePort2, "115200", 3, 4), "PortSerie2Param");
        serie = std::make_unique<CanvasPortSerie>();
        serie->vehicule = &vehicule;
        serie->Activer();
        CanvasSatellite::ModeAntennes().mode = ModeAntennes::PortSerie;
        ASSERT_TRUE(caster.Demarrer());
    }
    void TearDown() override
    {
        page.reset();
        serie.reset();
        Remettre();
        unsetenv("TARNIS_PORT_SERIE_1");
        unsetenv("TARNIS_PORT_SERIE_2");
        TestPlateforme::TearDown();
    }
    static void Remettre()
    {
        ClientNtrip::Reinitialiser();
        CheminsSauvegarde::Reinitialiser(); // the save root follows the test's data folder
        GGA::Reinitialiser();
        CanvasPortSerie::Reinitialiser();
        CanvasSatellite::Reinitialiser();
        ReglagesNtrip::Reinitialiser();
        Log::Silencieux(true);
    }

    // The page as the terminal makes it; its first frame finds the serial page.
    void CreerPage()
    {
        page = std::make_unique<ParamNtrip>();
        Frame(0.01);
    }
    Ntrip Profil(const std::string& point = "MAC31") const
    {
        Ntrip p;
        p.utilisateur = "agri";
        p.motDePasse = "secret";
        p.pointDeMontage = point;
        p.url = "127.0.0.1";
        p.port = caster.Port();
        return p;
    }
    // One stored profile, selected.
    void Selectionner(const Ntrip& p)
    {
        DepotNtrip::Ajouter(p);
        page->RecupListNtrip(true);
        page->ClicLigne(page->RecupListNtrip(true) - 1);
    }
    // A frame, with the receiver's sentence of that moment on port 1 (the serial watchdog
    // closes both ports after 3 s without data).
    void Frame(double dt)
    {
        recepteur.Ecrire(ggaCourant);
        Pomper(5);
        BoucleFrame::Pas(dt);
        Pomper(15);
    }
    // Hand-driven seconds, one frame of `pas` at a time, with the I/O in between.
    void Avancer(double secondes, double pas = 1.0)
    {
        for (double t = 0; t < secondes - 1e-9; t += pas)
            Frame(pas);
    }
    void Gga(const std::string& phrase)
    {
        ggaCourant = phrase;
        recepteur.Ecrire(phrase);
        ASSERT_TRUE(AttendreES([&] { return GGA::GGAComplete().find(phrase.substr(1, 20)) != std::string::npos; }));
    }
    std::vector<std::string> Journal() const { return LignesJournal(page->loggerNtrip().Chemin()); }
    bool EnMiseEnPlace() const
    {
        const auto e = page->Client().etat();
        return e == ClientNtrip::Etat::Resolution || e == ClientNtrip::Etat::Connexion ||
               e == ClientNtrip::Etat::AttenteEntete;
    }

    QTemporaryDir dossier;
    PseudoTerminal recepteur, corrections;
    VehiculeMuet vehicule;
    std::unique_ptr<CanvasPortSerie> serie;
    CasterFactice caster;
    std::unique_ptr<ParamNtrip> page;
    std::string ggaCourant = Gga1;
};

