#pragma once

class DeplacementVehicules;

// The start-up steps of this layer and the wiring of its alerts.
class DemarrageVehicules
{
public:
    DemarrageVehicules() = delete;

    // During the first frame: the old JSON implement and vehicle lists become list files.
    static void ConvertirAnciennesSauvegardes();
    // The last implement, then the last vehicle (the start menu runs it at the end of the
    // first frame, after the conversion).
    static void RestaurerDernierOutilEtVehicule();
    // Runs the conversion once, in the first frame. Call before the loop starts.
    static void ProgrammerPremiereFrame();

    // The zone alert of the mover and the field alerts go to the alert dialog.
    static void BrancherAlertes(DeplacementVehicules& deplacement);
    // The vehicles and implements tabs' alerts and delete questions go to the main canvas's panels.
    static void BrancherDialoguesPages();

    static void Reinitialiser();
};
