/*
 * Gives the serial port tests a clean starting state and two recording doubles. The fixture resets
 * the shared positioning state and empties the data folder both before and after a test, so
 * nothing saved or left in static state reaches the next one. Its helpers write port settings
 * under the names the tests start from. The plug-in double logs creations and calls in order and
 * can refuse to open, and the vehicle double keeps the positions it is given.
 */
#pragma once
#include "CanvasParamAntenne.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "EtatsPositionnement.h"
#include "CheminsSauvegarde.h"
#include "DossierApplication.h"
#include "FilPrincipal.h"
#include "GGA.h"
#include "Info.h"
#include "Localisation.h"
#include "PseudoTerminal.h"
#include "ReinitialisationPlateforme.h"
#include "SauvegardesPositionnement.h"
#include "TRA.h"
#include "VTG.h"

#include <QCoreApplication>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

class TestPortSerieBase : public TestPlateforme
{
protected:
    void SetUp() override
    {
        TestPlateforme::SetUp();
        Remettre();
    }
    void TearDown() override
    {
        // Remettre creates the data folder again, so the removal has to come after it. The port
        // variables are cleared too, or a later test would be pointed at a terminal that no longer
        // exists.
        Remettre();
        std::filesystem::remove_all(Dossier());
        unsetenv("TARNIS_PORT_SERIE_1");
        unsetenv("TARNIS_PORT_SERIE_2");
        TestPlateforme::TearDown();
    }
    static void Remettre()
    {
        RemettreEtatsPositionnement();
        CanvasParamAntenne::Reinitialiser();
        ViderSauvegardes();
        Log::Silencieux(true);
    }
    // Every test saves into its own empty data folder.
    static std::filesystem::path Dossier()
    {
        // The process number keeps test programs running in parallel apart. Tests within one
        // process share this path, which is why ViderSauvegardes empties it for each.
        return std::filesystem::temp_directory_path() / ("tarnis_positionnement_" + std::to_string(getpid()));
    }
    static void ViderSauvegardes()
    {
        std::filesystem::remove_all(Dossier());
        std::filesystem::create_directories(Dossier());
        DossierApplication::Definir(Dossier().string());
        CheminsSauvegarde::Reinitialiser();
    }
    static bool Sauve(const std::string& cheminRelatif)
    {
        return std::filesystem::exists(CheminsSauvegarde::Racine() / cheminRelatif);
    }
    // The baud text stays "115200" whatever index is given, so a test that varies the index must
    // not expect the text to follow.
    static void SauverPort1(int index = CanvasPortSerie::IndexBaudsDefaut, int numPort = 2)
    {
        SauvegardesPositionnement::SauverPortSerie(PortSerie(CanvasPortSerie::DevicePort1, "115200", numPort, index), "PortSerie1Param");
    }
    static void SauverPort2()
    {
        SauvegardesPositionnement::SauverPortSerie(PortSerie(CanvasPortSerie::DevicePort2, "115200", 3, 4), "PortSerie2Param");
    }
};

// Scriptable stand-in of the serial plug-in: records every call, opens unless told not to.
class FauxPluginSerie : public ClassePlugin
{
public:
    struct Appel
    {
        std::string device, methode, texte;
    };
    struct Lien : ObjetPlugin
    {
        // Plain pointer, not ownership: the plug-in has to outlive the links it created, since
        // each call writes into its list.
        FauxPluginSerie* classe;
        std::string device;
        bool ouvert = false;
        ValeurPlugin Appeler(const std::string& m, const ArgumentsPlugin& a) override
        {
            // Recorded before it is acted on, so a refused open still appears in the list. Just
            // the first argument is kept, as text, or an empty string when there is none.
            classe->appels.push_back({device, m, a.empty() ? std::string{} : ValeursPlugin::EnTexte(a[0])});
            if (m == "open")
                ouvert = classe->ouvrable;
            else if (m == "close")
                ouvert = false;
            else if (m == "isOpen")
                return ouvert;
            return {};
        }
    };
    // Expects the device first and the baud rate second. The new link starts closed until "open"
    // is called on it.
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin& a) override
    {
        auto l = std::make_shared<Lien>();
        l->classe = this;
        l->device = ValeursPlugin::EnTexte(a.at(0));
        creations.push_back({l->device, ValeursPlugin::EnTexte(a.at(1))});
        return l;
    }
    // Texts sent with sendTxt, in order.
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (auto& a : appels)
            if (a.methode == "sendTxt")
                t.push_back(a.texte);
        return t;
    }
    // Read at each "open", so a test can make one attempt fail and the next succeed on the same
    // link. Setting it to false does not close a link already open.
    bool ouvrable = true;
    std::vector<Appel> appels;
    std::vector<std::pair<std::string, std::string>> creations; // device, baud text
};

// Keeps fixes as latitude, longitude pairs in order of arrival, so a test can check their number
// as well as their values.
class VehiculeEnregistreur : public IVehiculeDeplacable
{
public:
    void DeplacementVehicule(double lat, double lon) override { fixes.emplace_back(lat, lon); }
    std::vector<std::pair<double, double>> fixes;
};
