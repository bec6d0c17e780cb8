#pragma once
#include "PageVolant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class IPelion2;

// The CAN steering-controller page ("Pelion2"): an absolute sensor set-point at each step, wait
// mode below the minimum speed, the controller's state code and handle request, and the tuning
// panel.
class CanvasVolantPelion2 : public PageVolant
{
public:
    static constexpr const char* Nom = "Pelion2";
    static constexpr std::size_t ChampsMin = 4;
    static constexpr const char* TexteTourner = "Tournez le volant pour initialiser l'autoguidage";
    static constexpr const char* TextePression = "Erreur: pression orbitrol faible !";
    static constexpr const char* TexteErreur = "Une erreur est survenue ! ";
    static constexpr const char* TexteCalibration =
        "Calibration du capteur de direction incomplète (gauche < centre < droite) : l'autoguidage ne peut pas être "
        "activé.";

    CanvasVolantPelion2();

    void InitCanvas(CanvasVolant& canvasVolant) override;
    void DeconnexionVolant() override;
    bool ActivationAutoguidage() override;
    bool DesactivationAutoguidage() override;
    void GuidageAutonome(const Vector3d& positionLocale) override;
    void ChargementParamAutoguidage() override;
    void SetDirection(double valeur) override;
    void ParFrame() override;

    // "sensor|state|handle request|raw CAN text".
    void OnVolantUpdate(std::string_view ligne);
    void AttenteFC();
    void DirectionDroite(const std::string& texteDegres);
    void DirectionGauche(const std::string& texteDegres);
    void DirectionCentre();
    void Droite(const std::string& texteDegres) override { DirectionDroite(texteDegres); }
    void Gauche(const std::string& texteDegres) override { DirectionGauche(texteDegres); }
    void Centre() override { DirectionCentre(); }

    // The message of a state code other than "0", "16", "20" (none: nothing received).
    static std::string MessageEtat(const std::optional<std::string>& etat);

    IPelion2* Pilote() const;
    bool Init() const { return init; }
    double Cible() const { return cible; }
    const std::optional<std::string>& EtatEngagement() const { return etatEngagement; }
    const std::optional<std::string>& Engagement() const { return engagement; }
    bool DemandeEngagement() const { return demandeEngagement; }
    double DegresEnvoyer() const { return degresEnvoyer; }
    std::int32_t ValeurDecimaleEnvoyer() const { return valeurDecimaleEnvoyer; }

    std::string angle, etatAutoguidage, engagementPoignee, textDebugAngle, textEnvoi;

private:
    // The state that decides engaging: "20" keeps the previous one, silence counts as none.
    std::optional<std::string> EtatPorte() const;
    // This page is the host's active one, for the active vehicle's protocol.
    bool PageDuVehiculeActif() const;
    void Affichage();
    void Envoyer(double valeurDecimale);
    void EnvoyerDegres(const std::string& texteDegres, bool gauche);

    bool init = false;
    double cible = 0.0;
    std::optional<std::string> etatEngagement;
    std::optional<std::string> etatDecisif_;
    std::optional<std::string> engagement;
    bool demandeEngagement = false;
    std::optional<std::string> msgCanBrut;
    double angleMaxGauche = 0, angleMaxDroite = 0, decimalMaxGauche = 0, decimalMaxDroite = 0, decimalCentre = 0;
    double degresEnvoyer = 0.0;
    std::int32_t valeurDecimaleEnvoyer = 0;
    bool alerteAffichee_ = false;
};
