#pragma once
#include "AssembleurLignes.h"
#include "PeripheriqueUsb.h"
#include "UsbInterface.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class GestionnaireRoutines;

// The USB receiver tab: search the devices, pick one and its serial interface, connect,
// disconnect. Received text is only kept: the whole lines of the last read that completed any. Main thread, except
// OnDataReceived which runs on the plug-in's thread.
class CanvasPeripheriquesUsb
{
public:
    static constexpr const char* NomOnglet = "CanvasPeripheriqueUSB";

    CanvasPeripheriquesUsb();
    ~CanvasPeripheriquesUsb();
    CanvasPeripheriquesUsb(const CanvasPeripheriquesUsb&) = delete;
    CanvasPeripheriquesUsb& operator=(const CanvasPeripheriquesUsb&) = delete;

    static CanvasPeripheriquesUsb* Instance();

    // Buttons.
    void Rechercher();
    void Deconnexion();
    void ChoisirPeripherique(int index);
    void ChoisirInterface(int interfaceUsb);

    // A receiver command (the caller adds the line end); dropped unless connected.
    void EnvoiCmds(std::string_view commande);
    void OnDataReceived(const std::string& donnees);
    std::string GlobalDonnees() const;

    const std::string& TxtListUsb() const { return txtListUsb_; }
    const std::vector<BoutonUsb>& BoutonsPeripheriques() const;
    const std::vector<BoutonUsb>& BoutonsInterfaces() const;
    bool Connecte() const { return lectureUsb && lectureUsb->IsConnected; }
    bool AttenteEnCours() const;
    // Raised at every change the page shows.
    std::uint64_t version = 0;

    std::unique_ptr<UsbInterface> lectureUsb;
    std::unique_ptr<PeripheriqueUsb> peripheriqueUsb;

private:
    void ArreterAttente();

    std::string txtListUsb_;
    bool deconnexionLiee_ = false;
    std::unique_ptr<GestionnaireRoutines> routines_;
    std::uint64_t attente_ = 0;
    mutable std::mutex verrou_; // the last received text, replaced from the plug-in's thread
    std::string globalDonnees_;
    AssembleurLignes lignes_; // the unfinished line, under verrou_
};
