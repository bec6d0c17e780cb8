/*
 * Drives the WiFi page by sending requests to a plug-in, which answers by name through the
 * handlers registered in the constructor. While the page is active, a poll refreshes the WiFi
 * state and the current network. A scan gathers two separate answers, available and saved
 * networks, and ConstruireListe joins them into rows. Connexion calls Connecter at once for a
 * saved network and otherwise goes through a password dialog first. Row rebuilds are announced by
 * lignesChange, other state by changement.
 */
#include "CanvasWifi.h"

#include "MessageAlerte.h"
#include "MessageAlerteLogin.h"
#include "RappelsNommes.h"
#include "ReponsesWifi.h"
#include "Scene.h"
#include "WifiManager.h"

#include <QVariantMap>

namespace
{
// The registrations and the requests must use this same name for answers to arrive; it also lets
// the destructor drop all the handlers in one call.
const std::string Nom = CanvasWifi::NomScene;
}

CanvasWifi::CanvasWifi(QObject* parent) : QObject(parent)
{
    RappelsNommes::Enregistrer(Nom, "OnGetWifiDisponibleCb", [this](const std::string& t) { OnGetWifiDisponibleCb(t); });
    RappelsNommes::Enregistrer(Nom, "OnGetWifiDejaEnregistrerCb",
                               [this](const std::string& t) { OnGetWifiDejaEnregistrerCb(t); });
    RappelsNommes::Enregistrer(Nom, "OnOublierReseauCb", [this](const std::string&) { ScanWifi(); });
    // The answer itself is not used: the poll reads the new WiFi state within about a second.
    RappelsNommes::Enregistrer(Nom, "OnSetWifiCb", [](const std::string&) {});
    RappelsNommes::Enregistrer(Nom, "OnConnexionWifiCb", [this](const std::string& t) { OnConnexionWifiCb(t); });
    RappelsNommes::Enregistrer(Nom, "OnGetWifiSsidActuelCb", [this](const std::string& t) { OnGetWifiSsidActuelCb(t); });
    RappelsNommes::Enregistrer(Nom, "OnGetEtatWifiCb", [this](const std::string& t) { OnGetEtatWifiCb(t); });
}

CanvasWifi::~CanvasWifi()
{
    // The routines use wifi_ and login_, so they are stopped while those members still exist.
    routines_.ArreterTout();
    RappelsNommes::Desinscrire(Nom);
}

void CanvasWifi::Activer(bool actif)
{
    if (actif == actif_)
        return;
    actif_ = actif;
    if (actif)
    {
        boutons_ = true;
        if (!wifi_)
            wifi_ = WifiManager::Wifi();
        // Without a plug-in object there is neither poll nor scan. The check on poll_ keeps a
        // second poll from running beside the first.
        if (wifi_ && !routines_.EnCours(poll_))
        {
            poll_ = routines_.Demarrer(Poll());
            ScanWifi();
        }
    }
    else
    {
        routines_.Arreter(poll_);
        poll_ = 0;
        lignes_.clear();
        emit lignesChange();
        chargement_ = false;
        boutons_ = false;
    }
    emit changement();
}

Routine CanvasWifi::Poll()
{
    while (true)
    {
        wifi_->GetEtatWifi(Nom, "OnGetEtatWifiCb");
        wifi_->GetWifiSsidActuel(Nom, "OnGetWifiSsidActuelCb");
        co_await AttendreSecondes{1.0};
    }
}

void CanvasWifi::ScanWifi()
{
    if (!wifi_)
        return;
    chargement_ = true;
    scanLibre_ = false;
    // Both answers must come in afresh before FinScan ends the scan, in whichever order they
    // arrive.
    haveDispo_ = haveSaved_ = false;
    emit changement();
    wifi_->GetWifiDisponible(Nom, "OnGetWifiDisponibleCb");
    wifi_->GetWifiDejaEnregistrer(Nom, "OnGetWifiDejaEnregistrerCb");
}

void CanvasWifi::OnGetWifiDisponibleCb(const std::string& t)
{
    // This word replaces the list when there is no permission. The scan ends at once and the rows
    // stay as they are, since there is nothing to parse.
    if (t == "PERMISSION")
    {
        chargement_ = false;
        scanLibre_ = true;
        emit changement();
        return;
    }
    globalDonnees_ = t;
    haveDispo_ = true;
    ConstruireListe();
    FinScan();
}

void CanvasWifi::OnGetWifiDejaEnregistrerCb(const std::string& t)
{
    wifiEnregistres_ = t;
    // Rebuilds from the last available list, so the rows get their saved marks even when this
    // answer comes second.
    ConstruireListe();
    haveSaved_ = true;
    FinScan();
}

void CanvasWifi::ConstruireListe()
{
    // A text that yields no network keeps the previous rows instead of emptying the list.
    const auto reseaux = ReponsesWifi::LireDisponibles(globalDonnees_, nombreImages_);
    if (reseaux.empty())
        return;
    lignes_.clear();
    for (const auto& r : reseaux)
        lignes_.push_back({r.nom, r.niveau, ReponsesWifi::EstEnregistre(r.nom, wifiEnregistres_), {}});
    // Row numbers change with a rebuild, so the old highlight is dropped and falls back to the
    // connected network, if it is listed.
    userSelectionActive_ = false;
    selectedIndex_ = -1;
    MarquerConnexion();
    if (Connecte())
        selectedIndex_ = IndexDe(ssidActuel_);
    emit lignesChange();
    emit changement();
}

void CanvasWifi::FinScan()
{
    if (haveDispo_ && haveSaved_)
    {
        chargement_ = false;
        scanLibre_ = true;
    }
    emit changement();
}

// With duplicate names the first row wins; -1 means the name is not listed.
int CanvasWifi::IndexDe(const std::string& ssid) const
{
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].ssid == ssid)
            return static_cast<int>(i);
    return -1;
}

void CanvasWifi::MarquerConnexion()
{
    // Clearing first means that at most one row carries the mark, and that a network just left
    // loses it.
    for (auto& l : lignes_)
        l.etat.clear();
    if (Connecte())
        if (const int i = IndexDe(ssidActuel_); i >= 0)
            lignes_[static_cast<std::size_t>(i)].etat = "CONNECTÉ";
}

void CanvasWifi::OnGetEtatWifiCb(const std::string& t)
{
    wifiOn_ = ReponsesWifi::LireEtat(t);
    emit changement();
}

void CanvasWifi::OnGetWifiSsidActuelCb(const std::string& t)
{
    // An empty answer becomes the marker that Connecte tests for.
    ssidActuel_ = t.empty() ? "NON_CONNECTE" : t;
    MarquerConnexion();
    // Once the user has picked a row, the poll, which lands here every second, must not move the
    // highlight away from it.
    if (!userSelectionActive_ && Connecte())
        selectedIndex_ = IndexDe(ssidActuel_);
    emit changement();
}

void CanvasWifi::ClicLigne(int index)
{
    if (index < 0 || index >= static_cast<int>(lignes_.size()))
        return;
    userSelectionActive_ = true;
    // The name is kept beside the index because Connexion works from the name, which stays
    // meaningful after the rows are rebuilt.
    selectedSsid_ = lignes_[static_cast<std::size_t>(index)].ssid;
    selectedIndex_ = index;
    MarquerConnexion();
    emit changement();
}

// Counted from the switch-on, the scan starts at about 1 s and the loading sign goes off at about
// 3 s, even if no answer has come by then.
Routine CanvasWifi::ApresActivation()
{
    chargement_ = true;
    emit changement();
    co_await AttendreSecondes{1.0};
    ScanWifi();
    co_await AttendreSecondes{2.0};
    chargement_ = false;
    emit changement();
}

void CanvasWifi::SetWifi()
{
    if (!wifi_ || !boutons_)
        return;
    // wifiOn_ is the last polled state and is not changed here; it follows when the next status
    // answer arrives.
    if (!wifiOn_)
    {
        wifi_->SetWifi(true, Nom, "OnSetWifiCb");
        routines_.Demarrer(ApresActivation());
    }
    else
    {
        wifi_->SetWifi(false, Nom, "OnSetWifiCb");
        lignes_.clear();
        // Without this, a late answer about saved networks would rebuild the rows from the old
        // scan.
        globalDonnees_.clear();
        emit lignesChange();
        emit changement();
    }
}

void CanvasWifi::Connexion()
{
    if (!wifi_ || !boutons_ || selectedSsid_.empty())
        return;
    const std::string nom = ReponsesWifi::NomConnexion(selectedSsid_);
    // The connection block stays hidden while a password is asked for; Connecter or a cancelled
    // dialog shows it again.
    blocConnexion_ = false;
    emit changement();
    if (ReponsesWifi::EstEnregistre(nom, wifiEnregistres_))
        Connecter(nom, std::nullopt);
    else
        routines_.Demarrer(DemandeMotDePasse(nom));
}

// The name is taken by value so that the coroutine keeps its own copy: the caller's local string
// is gone while the dialog waits.
Routine CanvasWifi::DemandeMotDePasse(std::string nom)
{
    // The dialog's title is styled text; a neighbour's network name must not restyle it.
    const std::string titre = "Connexion à " + QString::fromStdString(nom).toHtmlEscaped().toStdString();
    login_ = std::make_unique<MessageAlerteLogin>(Scene::Trouver("CanvasPrincipal"), titre,
                                                  "Entrez le mot de passe pour se connecter au réseau.");
    login_->Active(true);
    while (!login_->Valide() && !login_->AnnulerC())
        co_await AttendreFrame{};
    // Cancelling wins if both flags are set in the same frame.
    if (login_->AnnulerC())
    {
        login_.reset();
        blocConnexion_ = true;
        emit changement();
        co_return;
    }
    // Stays unset when Rogner leaves nothing of the entry, so the request goes out without a
    // password. Otherwise the text is passed as typed, not as trimmed.
    std::optional<std::string> mdp;
    if (!std::string(ReponsesWifi::Rogner(login_->MdpSaisie())).empty())
        mdp = login_->MdpSaisie();
    // The typed password lives no longer than the call that uses it.
    login_->EffacerMdp();
    login_.reset();
    Connecter(nom, mdp);
    if (mdp)
    {
        // Clearing alone only resets the length and would leave the characters in the buffer, so
        // they are overwritten first.
        std::fill(mdp->begin(), mdp->end(), '\0');
        mdp->clear();
    }
}

void CanvasWifi::Connecter(const std::string& nom, const std::optional<std::string>& mdp)
{
    wifi_->ConnexionWifi(nom, mdp, Nom, "OnConnexionWifiCb");
    chargement_ = true;
    blocConnexion_ = true;
    emit changement();
}

void CanvasWifi::OnConnexionWifiCb(const std::string& c)
{
    chargement_ = false;
    // "0" is success. The user's pick is then released, so that the next network answer can
    // highlight the new connection.
    if (c == "0")
    {
        userSelectionActive_ = false;
        selectedIndex_ = -1;
        if (wifi_)
            wifi_->GetWifiSsidActuel(Nom, "OnGetWifiSsidActuelCb");
    }
    else
        MessageAlerte().MessageAlerteSimple("Échec !",
                                            "Une erreur est survenue : vérifiez le réseau ou votre mot de passe.");
    emit changement();
    // Runs after success and failure alike, to refresh the rows and their saved marks.
    ScanWifi();
}

void CanvasWifi::OubliReseau()
{
    if (!wifi_ || !boutons_)
        return;
    // Forgets the current network, whichever row is highlighted.
    wifi_->OublierReseau(ssidActuel_, Nom, "OnOublierReseauCb");
}

int CanvasWifi::indexConnecte() const
{
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        if (!lignes_[i].etat.empty())
            return static_cast<int>(i);
    return -1;
}

QString CanvasWifi::wifiActuel() const
{
    return Connecte() ? QStringLiteral("Connecté à ") + QString::fromStdString(ssidActuel_)
                      : QStringLiteral("Connecté à aucun réseau.");
}

QVariantList CanvasWifi::lignes() const
{
    QVariantList l;
    for (std::size_t i = 0; i < lignes_.size(); ++i)
    {
        const Ligne& r = lignes_[i];
        // The connected mark is not part of the map; QML gets it through indexConnecte.
        l.append(QVariantMap{{QStringLiteral("ssid"), QString::fromStdString(r.ssid)},
                             {QStringLiteral("texte"), QString::fromStdString(r.ssid) +
                                                           (r.enregistre ? QStringLiteral(" (Enregistré)") : QString())},
                             {QStringLiteral("niveau"), r.niveau},
                             {QStringLiteral("enregistre"), r.enregistre}});
    }
    return l;
}
