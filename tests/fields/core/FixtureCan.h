#pragma once
#include "AutoGuidage.h"
#include "CanvasCan.h"
#include "CanvasPwm.h"
#include "CanvasLignes.h"
#include "CanvasSatellite.h"
#include "CanvasVolant.h"
#include "ICanvasVolant.h"
#include "FixesSimules.h"
#include "Info.h"
#include "CanvasVehicule.h"
#include "GpioService.h"
#include "GpioSimule.h"
#include "LectureCan.h"
#include "Localisation.h"
#include "PwmSimule.h"
#include "SauvegardesBinaireGenerique.h"
#include "TestSauvegardes.h"
#include "UtilitaireAndroid.h"
#include "UtilitairesSimules.h"
#include "Vehicule.h"

#include <memory>
#include <string>
#include <vector>

// The CAN plug-in class as the manager sees it: records the static calls; the test answers
// through the named handlers. A method listed in `echecs` throws.
class PontCanTest : public ClassePlugin
{
public:
    std::vector<std::string> appels;
    std::vector<std::string> echecs;
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { throw ErreurPlugin("classe statique"); }
    ValeurPlugin AppelerStatique(const std::string& methode, const ArgumentsPlugin& a) override
    {
        std::string appel = methode;
        for (const auto& v : a)
        {
            appel += ' ';
            appel += std::holds_alternative<std::int64_t>(v) ? std::to_string(std::get<std::int64_t>(v))
                                                             : ValeursPlugin::EnTexte(v);
        }
        appels.push_back(appel);
        for (const auto& e : echecs)
            if (e == methode)
                throw ErreurPlugin("bus absent");
        return {};
    }
    int Nombre(const std::string& methode) const
    {
        int n = 0;
        for (const auto& a : appels)
            n += a.rfind(methode + " ", 0) == 0;
        return n;
    }
};

// A steering protocol page that accepts to engage and records what the host asks of it.
class PageVolantTest : public ICanvasVolant
{
public:
    std::vector<std::string>* appels = nullptr;
    void InitCanvas(CanvasVolant&) override {}
    void DeconnexionVolant() override {}
    bool ActivationAutoguidage() override
    {
        appels->push_back("engage");
        return true;
    }
    bool DesactivationAutoguidage() override
    {
        appels->push_back("libere");
        return false;
    }
    void GuidageAutonome(const Vector3d&) override {}
    void ChargementParamAutoguidage() override {}
    void SetDirection(double) override {}
};

// A rooted tablet on its docking station (power "1"), the PWM and GPIO plug-ins simulated, the
// CAN manager and the PWM page as the terminal makes them, the steering host with a page that
// accepts, a valid guidance line.
class FixtureCan : public TestSauvegardes
{
protected:
    void SetUp() override
    {
        TestSauvegardes::SetUp();
        Log::Silencieux(true);
        utilitaires = UtilitairesSimules::Enregistrer();
        pwmSimule = PwmSimule::Enregistrer();
        gpioSimule = GpioSimule::Enregistrer();
        pont = std::make_shared<PontCanTest>();
        Plugin::Enregistrer(LectureCan::ClassePlugin, pont);
        Localisation::Vitesse(0);
        appelsVolant.clear();
        alertes.clear();
        AutoGuidage::Autoguidage = false;
        CanvasSatellite::modeAntennes.mode = ModeAntennes::PortSerie;
        auto& l = CanvasCan::LiensCan();
        l.utilitaires = []
        {
            std::shared_ptr<InterfaceUtilitaires> u = UtilitaireManager::Utilitaires();
            return CanvasCan::Utilitaires{[u] { return u->ModeRoot(); },
                                          [u](const std::string& go, const std::string& cb) { u->GetInfoCharge(go, cb); }};
        };
        pageVolant.appels = &appelsVolant;
        volant = std::make_unique<CanvasVolant>();
        volant->AjouterPage("Test", &pageVolant);
        volant->ActiveMenuProtocole("Test");
        volant->alerte = [this](const std::string&, const std::string& texte) { alertes.push_back(texte); };
        volant->TestVolantActif = true;
        volant->btnEngagementVisible = false;
        CanvasVolant::Principal(volant.get());
        CanvasLignes::LigneValide = true;
        Info::gyroscopeValide = true;
        fixes = std::make_unique<FixesSimules>();
    }
    void TearDown() override
    {
        fixes.reset();
        can.reset();
        pwm.reset();
        GpioService::Reinitialiser();
        CanvasCan::Reinitialiser();
        CanvasVolant::Principal(nullptr);
        volant.reset();
        CanvasLignes::LigneValide = false;
        CanvasVehicule::Reinitialiser();
        AutoGuidage::Autoguidage = false;
        CanvasSatellite::modeAntennes.mode = ModeAntennes::Manuel;
        Log::Silencieux(false);
        TestSauvegardes::TearDown();
    }

    void Creer()
    {
        pwm = std::make_unique<CanvasPwm>();
        can = std::make_unique<CanvasCan>(pwm.get());
    }
    // Runs frames of dt until game time reaches t.
    static void Jusqua(double t, double dt = 0.05)
    {
        while (Horloge::Temps() < t - 1e-9)
            BoucleFrame::Pas(dt);
    }
    // Started, powered and answered "0": the link is up.
    void Connecter()
    {
        if (!can)
            Creer();
        Jusqua(Horloge::Temps() + CanvasCan::PeriodeAlimentation + 0.1);
        ASSERT_EQ(can->EtatLien(), CanvasCan::Etat::AttenteResultat);
        Repondre("OnCanInitResult", "0");
        ASSERT_EQ(can->EtatLien(), CanvasCan::Etat::Connecte);
    }
    void Repondre(const std::string& gestionnaire, const std::string& texte)
    {
        RappelsNommes::Envoyer(CanvasCan::NomObjet, gestionnaire, texte);
        Frames(2);
    }
    // A vehicle with the external button saved as list record 0 and as the active copy.
    static Vehicule EnregistrerVehicule(bool externe, bool engagerSeulement)
    {
        Vehicule v;
        v.marque = "Velmor";
        v.indexVehicule = 0;
        v.btnEngagementExterne = externe;
        v.btnEngagementExterneEngagerSeulement = engagerSeulement;
        SauvegardesBinaireGenerique::SauvegardeListe(std::vector<Vehicule>{v}, Vehicule::Dossier, Vehicule::NomListe);
        SauvegardesBinaireGenerique::SauvegardeObjet(v, Vehicule::Dossier, Vehicule::NomParam, true);
        return v;
    }
    // The vehicle page as the terminal wires it to the CAN page and the GPIO service, shown on
    // the active vehicle (list record 0, external button off).
    void OuvrirPageVehicule()
    {
        auto& l = CanvasVehicule::LiensSelection();
        l.canPresent = [] { return CanvasCan::Principal() != nullptr; };
        l.abonnerOnCanInitialise = [this](std::function<void()> r) { return can->AbonnerOnCanInitialise(std::move(r)); };
        l.desabonnerOnCanInitialise = [this](int id) { can->DesabonnerOnCanInitialise(id); };
        l.gpioEnCours = [] { return GpioService::IsRunning(); };
        l.gpioStart = [](int e, int p, int a, bool h) { GpioService::Start(e, p, a, h); };
        l.gpioStop = [] { GpioService::Stop(); };
        if (!CanvasVehicule::vehiculeActif)
            CanvasVehicule::VehiculeSelect(std::make_shared<Vehicule>(EnregistrerVehicule(false, false)));
        CanvasVehicule::PageAffichee();
    }
    // The docking station's first power notification has not arrived yet.
    void SansNotificationDAlimentation()
    {
        CanvasCan::LiensCan().utilitaires = [] { return CanvasCan::Utilitaires{[] { return true; }, [](const std::string&, const std::string&) {}}; };
    }
    std::vector<std::string> SwitchsPwm()
    {
        std::vector<std::string> r;
        for (const auto& a : pwmSimule->Appels())
            if (a.rfind("setPWMSwitch ", 0) == 0)
                r.push_back(a.substr(13, 1));
        return r;
    }

    std::shared_ptr<UtilitairesSimules> utilitaires;
    std::shared_ptr<PwmSimule> pwmSimule;
    std::shared_ptr<GpioSimule> gpioSimule;
    std::shared_ptr<PontCanTest> pont;
    std::unique_ptr<CanvasPwm> pwm;
    std::unique_ptr<CanvasCan> can;
    PageVolantTest pageVolant;
    std::unique_ptr<CanvasVolant> volant;
    std::unique_ptr<FixesSimules> fixes;
    std::vector<std::string> appelsVolant;
    std::vector<std::string> alertes;
};
