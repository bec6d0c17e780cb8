#pragma once
#include "Routine.h"
#include "WifiInterface.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MessageAlerteLogin;

// The WiFi page: switch WiFi, scan, connect (asking a password unless the network is saved),
// forget the connected network. Active only while its tab is shown (the slot's `actif`): the
// 1 s status poll and the buttons live from activation to deactivation. The plug-in answers
// through its handlers under the scene name "CanvasWifi".
class CanvasWifi : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool actif READ actif WRITE Activer NOTIFY changement)
    Q_PROPERTY(int nombreImages MEMBER nombreImages_)
    Q_PROPERTY(bool wifiOn READ wifiOn NOTIFY changement)
    Q_PROPERTY(bool connecte READ Connecte NOTIFY changement)
    Q_PROPERTY(bool service READ service NOTIFY changement)
    Q_PROPERTY(QString wifiActuel READ wifiActuel NOTIFY changement)
    Q_PROPERTY(bool chargementVisible READ chargementVisible NOTIFY changement)
    Q_PROPERTY(bool scanInteractable READ scanInteractable NOTIFY changement)
    Q_PROPERTY(bool blocConnexionVisible READ blocConnexionVisible NOTIFY changement)
    // One map per row: ssid, texte, niveau, enregistre. Changes only when the rows are rebuilt,
    // so that a status answer or a press leaves the list (and a finger on it) alone.
    Q_PROPERTY(QVariantList lignes READ lignes NOTIFY lignesChange)
    // The highlighted row and the row marked "CONNECTÉ", -1 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changement)
    Q_PROPERTY(int indexConnecte READ indexConnecte NOTIFY changement)

public:
    static constexpr const char* NomScene = "CanvasWifi";

    explicit CanvasWifi(QObject* parent = nullptr);
    ~CanvasWifi() override;

    void Activer(bool actif);
    Q_INVOKABLE void SetWifi();
    Q_INVOKABLE void ScanWifi();
    Q_INVOKABLE void Connexion();
    Q_INVOKABLE void OubliReseau();
    Q_INVOKABLE void ClicLigne(int index);

    void OnGetWifiDisponibleCb(const std::string& t);
    void OnGetWifiDejaEnregistrerCb(const std::string& t);
    void OnConnexionWifiCb(const std::string& c);
    void OnGetWifiSsidActuelCb(const std::string& t);
    void OnGetEtatWifiCb(const std::string& t);

    bool actif() const { return actif_; }
    bool wifiOn() const { return wifiOn_; }
    bool Connecte() const { return wifiOn_ && !ssidActuel_.empty() && ssidActuel_ != "NON_CONNECTE"; }
    bool service() const { return static_cast<bool>(wifi_); }
    QString wifiActuel() const;
    bool chargementVisible() const { return chargement_; }
    bool scanInteractable() const { return wifiOn_ && !chargement_ && scanLibre_; }
    bool blocConnexionVisible() const { return blocConnexion_; }
    QVariantList lignes() const;
    int selectedIndex() const { return selectedIndex_; }

    int indexConnecte() const;

signals:
    void changement();
    void lignesChange();

private:
    struct Ligne
    {
        std::string ssid;
        int niveau = 0;
        bool enregistre = false;
        std::string etat;
    };
    Routine Poll();
    Routine ApresActivation();
    Routine DemandeMotDePasse(std::string nom);
    void ConstruireListe();
    void FinScan();
    void MarquerConnexion();
    int IndexDe(const std::string& ssid) const;
    void Connecter(const std::string& nom, const std::optional<std::string>& mdp);

    std::unique_ptr<WifiInterface> wifi_;
    bool actif_ = false;
    bool boutons_ = false;
    int nombreImages_ = 4;
    GestionnaireRoutines routines_;
    GestionnaireRoutines::Id poll_ = 0;
    bool wifiOn_ = false;
    std::string ssidActuel_ = "NON_CONNECTE";
    std::string globalDonnees_, wifiEnregistres_;
    bool haveDispo_ = false, haveSaved_ = false;
    std::string selectedSsid_;
    bool userSelectionActive_ = false;
    int selectedIndex_ = -1;
    bool chargement_ = false, scanLibre_ = true, blocConnexion_ = true;
    std::vector<Ligne> lignes_;
    std::unique_ptr<MessageAlerteLogin> login_;
};
