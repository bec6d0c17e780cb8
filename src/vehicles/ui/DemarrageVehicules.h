#pragma once

class DeplacementVehicules;

// The start-up steps of this layer and the wiring of its alerts.
class DemarrageVehicules
{
public:
    DemarrageVehicules() = delete;

    // During the first frame: the old JSON implement and vehicle lists become list files.
    static void ConvertirAnciennesSauvegardes();
    // At the end of the first frame: the last implement, then the last vehicle.
    static void RestaurerDernierOutilEtVehicule();
    // Runs the two above on the frame loop, each once: the conversion in the first frame, the
    // restore at the end of that same frame. Call before the loop starts.
    static void ProgrammerPremiereFrame(bool restaurer = true);

    // The zone alert of the mover and the field alerts go to the alert dialog.
    static void BrancherAlertes(DeplacementVehicules& deplacement);

    static void Reinitialiser();
};
