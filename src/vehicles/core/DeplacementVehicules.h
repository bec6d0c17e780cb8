#pragma once
#include "CalculFrequence.h"
#include "ChaineParFix.h"
#include "IVehiculeDeplacable.h"
#include "PoseVehicule.h"
#include "Vector3d.h"

#include <functional>
#include <memory>
#include <string>

class ConvertisseurPosition;

// The vehicle's movement component: each GGA fix of the active field becomes the vehicle's
// pose in the field's local frame, then drives the per-fix chain of the other subsystems.
// Main thread only.
class DeplacementVehicules : public IVehiculeDeplacable
{
public:
    // A fix this far (metres) or farther from the frame's origin is dropped.
    static constexpr double DistanceMaxZone = 10000.0;
    // The zone alert is shown again at most this often (seconds of frame clock).
    static constexpr double IntervalleAlerteZone = 300.0;
    static constexpr const char* TitreAlerteZone = "Attention !";
    static constexpr const char* TexteAlerteZone =
        "Vous entrez dans la limite de déplacement\r\nVous devez créer un nouveau champ.";

    using Alerte = std::function<void(const std::string& titre, const std::string& texte)>;

    DeplacementVehicules();
    ~DeplacementVehicules() override;
    DeplacementVehicules(const DeplacementVehicules&) = delete;
    DeplacementVehicules& operator=(const DeplacementVehicules&) = delete;

    // Per-fix entry: signed decimal degrees, WGS84.
    void DeplacementVehicule(double lat, double lon) override;
    // Creates the local frame once per active field: its stored origin, or else this fix,
    // which is then written into the field and saved.
    void InitialisationConvertisseurPosition(double lat, double lon);
    // True when the fix lies inside the movement zone; shows the zone alert when not.
    bool AlerteDepassementZone(double lat, double lon);
    // Places the vehicle at gamePosition and runs the chain.
    void Deplacement();

    // Converter of the current local frame, null until the first fix after a field became
    // active; setting null re-bases the frame on the next fix.
    const ::ConvertisseurPosition* ConvertisseurPosition() const { return convertisseurPosition.get(); }
    void ConvertisseurPosition(std::unique_ptr<::ConvertisseurPosition> convertisseur);

    // Off in manual mode: every fix is then ignored.
    bool Actif() const { return enabled; }
    void Actif(bool actif) { enabled = actif; }

    // Fills the field activation's slot that clears this mover's frame; the slot is emptied
    // again when this mover is destroyed.
    void BrancherSurChamps();

    const PoseVehicule& Pose() const { return pose; }
    // Sets the object's transform (task restore, manual mode) and tells the scene.
    void DefinirPose(const PoseVehicule& nouvellePose);

    // The per-fix chain; empty slots do nothing.
    ChaineParFix chaine;
    // Shows a one-button alert; without one the alert only goes to the log.
    Alerte alerte;
    // Called every time the object's transform changes.
    std::function<void()> surPose;

    Vector3d anciennGamePosition{0.0, 0.0, 0.0};
    Vector3d gamePosition{0.0, 0.0, 0.0};
    CalculFrequence calculFrequence;
    double messageAlerteTemps = 0.0;
    bool messageAlerteActif = false;

private:
    void CreerConvertisseur(double lat, double lon);

    std::unique_ptr<::ConvertisseurPosition> convertisseurPosition;
    PoseVehicule pose;
    bool enabled = true;
};
