/*
 * Fills the battery and internet slots with Linux and Qt implementations. Both battery slots share
 * one EtatBatterie, whose Lire scans the power supply folder and keeps the result for a second.
 * The internet slot asks Qt's network information object at each call. Reinitialiser empties the
 * slots, after which the getters return their defaults.
 */
#include "ServicesTablette.h"

#include "Horloge.h"

#include <QNetworkInformation>

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
// A file that is absent or unreadable gives an empty string, not an error.
std::string LireLigne(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin);
    std::string ligne;
    std::getline(f, ligne);
    return ligne;
}

struct EtatBatterie
{
    std::string dossier;
    // Far enough in the past that the first call reads the folder.
    double lu = -1e9;
    float niveau = -1.0f;
    int statut = ServicesTablette::BatterieInconnue;

    void Lire()
    {
        const double maintenant = Horloge::TempsReel();
        if (maintenant - lu < 1.0)
            return;
        lu = maintenant;
        // Reset before the scan, so a battery that has disappeared does not leave its old values
        // behind.
        niveau = -1.0f;
        statut = ServicesTablette::BatterieInconnue;
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty loop instead of an
        // exception.
        for (auto& entree : std::filesystem::directory_iterator(dossier, ec))
        {
            if (LireLigne(entree.path() / "type") != "Battery")
                continue;
            try
            {
                // A capacity of "87" becomes 0.87. An empty or non-numeric line makes stof throw,
                // and the scan moves on to the next entry.
                niveau = std::stof(LireLigne(entree.path() / "capacity")) / 100.0f;
            }
            catch (const std::exception&)
            {
                continue;
            }
            const std::string s = LireLigne(entree.path() / "status");
            statut = s == "Charging"       ? ServicesTablette::BatterieEnCharge
                     : s == "Discharging"  ? ServicesTablette::BatterieDecharge
                     : s == "Not charging" ? ServicesTablette::BatterieNeChargePas
                     : s == "Full"         ? ServicesTablette::BatteriePleine
                                           : ServicesTablette::BatterieInconnue;
            return;
        }
    }
};
} // namespace

void ServicesTablette::BatterieLinux(const std::string& dossier)
{
    // Shared by both lambdas, so level and status come from the same reading and the state lives
    // as long as either slot.
    auto etat = std::make_shared<EtatBatterie>();
    etat->dossier = dossier;
    niveauBatterie = [etat]
    {
        etat->Lire();
        return etat->niveau;
    };
    statutBatterie = [etat]
    {
        etat->Lire();
        return etat->statut;
    };
}

void ServicesTablette::InternetQt()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    internet = []
    {
        auto* info = QNetworkInformation::instance();
        // Anything short of Online, including a local-only or unknown state, counts as no
        // internet.
        if (!info || info->reachability() != QNetworkInformation::Reachability::Online)
            return InternetAucun;
        // Only a cellular medium is reported as mobile; an unknown medium counts as local network.
        return info->transportMedium() == QNetworkInformation::TransportMedium::Cellular ? InternetMobile
                                                                                         : InternetReseauLocal;
    };
}

void ServicesTablette::Reinitialiser()
{
    niveauBatterie = nullptr;
    statutBatterie = nullptr;
    internet = nullptr;
}
