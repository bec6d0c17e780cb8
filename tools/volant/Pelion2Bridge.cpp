#include "Pelion2Bridge.h"

#include "AppelsVolant.h"
#include "BoucleFrame.h"
#include "Horloge.h"
#include "RappelsNommes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

class Pelion2Bridge::Classe : public ClassePlugin
{
public:
    explicit Classe(Pelion2Bridge* p) : p_(p) {}
    std::shared_ptr<ObjetPlugin> Creer(const ArgumentsPlugin&) override { return nullptr; }
    ValeurPlugin AppelerStatique(const std::string& m, const ArgumentsPlugin& a) override { return p_->Appeler(m, a); }

private:
    Pelion2Bridge* p_;
};

Pelion2Bridge::Pelion2Bridge()
{
    Plugin::Enregistrer(AppelsVolant::ClassePelion2, std::make_shared<Classe>(this));
    rappelFrame_ = BoucleFrame::AjouterParFrame([this] { Avancer(Horloge::DeltaTemps()); });
}

Pelion2Bridge::~Pelion2Bridge()
{
    BoucleFrame::Retirer(rappelFrame_);
    Plugin::Retirer(AppelsVolant::ClassePelion2);
}

int Pelion2Bridge::Nombre(const std::string& methode) const
{
    return static_cast<int>(
        std::count_if(appels_.begin(), appels_.end(), [&](const Appel& a) { return a.methode == methode; }));
}

double Pelion2Bridge::Capteur() const
{
    const double a = roue.angle;
    if (a >= 0.0)
        return capteurCentre + a / roue.buteeDroite * (capteurDroite - capteurCentre);
    return capteurCentre + a / roue.buteeGauche * (capteurGauche - capteurCentre);
}

double Pelion2Bridge::VersRoue(double c) const
{
    if (c >= capteurCentre)
        return roue.buteeDroite * (c - capteurCentre) / (capteurDroite - capteurCentre);
    return roue.buteeGauche * (capteurCentre - c) / (capteurCentre - capteurGauche);
}

std::string Pelion2Bridge::Ligne() const
{
    char capteur[32];
    std::snprintf(capteur, sizeof capteur, "%.0f", Capteur());
    return std::string(capteur) + "|" + etat + "|" + poignee + "|" + brut;
}

ValeurPlugin Pelion2Bridge::Appeler(const std::string& methode, const ArgumentsPlugin& arguments)
{
    appels_.push_back({methode, arguments});
    if (auto it = erreurs.find(methode); it != erreurs.end())
        throw ErreurPlugin(it->second);
    if (methode == AppelsVolant::InitPelion2)
    {
        go_ = arguments.size() > 0 ? ValeursPlugin::EnTexte(arguments[0]) : "";
        cb_ = arguments.size() > 1 ? ValeursPlugin::EnTexte(arguments[1]) : "";
        initialise_ = true;
        attente_ = true;
        prochain_ = temps_;
        return true;
    }
    if (methode == AppelsVolant::DeconnexionPelion2)
        initialise_ = false;
    else if (methode == AppelsVolant::ModeAttente)
    {
        // Waiting, the valve lets the wheels stay where they are.
        attente_ = true;
        roue.consigne = roue.angle;
    }
    else if (methode == AppelsVolant::DirectionDecimal)
    {
        // The controller steers only when ready.
        if (etat == "16" || etat == "20")
        {
            attente_ = false;
            const double c =
                arguments.empty() ? capteurCentre : static_cast<double>(ValeursPlugin::EnEntier(arguments[0]));
            roue.consigne = std::clamp(VersRoue(c), roue.buteeGauche, roue.buteeDroite);
        }
    }
    else
        throw ErreurPlugin("méthode statique inconnue : " + methode);
    return {};
}

void Pelion2Bridge::Avancer(double dt)
{
    temps_ += dt;
    roue.Avancer(dt);
    if (!initialise_ || silence)
        return;
    while (prochain_ <= temps_ + 1e-9)
    {
        RappelsNommes::Envoyer(go_, cb_, Ligne());
        prochain_ += Periode;
    }
}
