#pragma once
#include <functional>
#include <memory>

class Vehicule;

// The active vehicle, read by every subsystem, and its selection. Class-level, main thread
// only; plain C++ so that the plain layers above can read it.
class CanvasVehicule
{
public:
    CanvasVehicule() = delete;

    // What selecting a vehicle reaches in the other subsystems and pages, in call order;
    // empty slots do nothing.
    struct Liens
    {
        // ControleDeSections: SetVehicule then InitSectionVehicule.
        std::function<void(const std::shared_ptr<Vehicule>&)> initSectionVehicule;
        // Body colours of the 3D vehicle.
        std::function<void(const std::shared_ptr<Vehicule>&)> choixCouleur;
        // Highlights and marks the list row at that index.
        std::function<void(int indexVehicule, bool surbrillance)> selectVehiculeEnSurbrillance;
        // CanvasVolant.InitialisationProtocoleVolant.
        std::function<void()> initialisationProtocoleVolant;
        // The external engage button's watch.
        std::function<void()> syncGpioAvecVehiculeActif;
    };

    // Read only: it changes through VehiculeSelect (and becomes none on deleting it).
    static const std::shared_ptr<Vehicule>& VehiculeActif() { return vehiculeActif; }

    // Makes the vehicle active, runs the selection chain and saves it as "VehiculesParam".
    static void VehiculeSelect(const std::shared_ptr<Vehicule>& vehicule);
    // Start-up: selects the list record designated by the saved copy's indexVehicule;
    // nothing when the copy or the list is missing or empty, or the index is outside it.
    static void InitDernierVehicule();

    static Liens& LiensSelection() { return liens; }
    static void Reinitialiser();

    static inline std::shared_ptr<Vehicule> vehiculeActif;

private:
    static inline Liens liens;
};
