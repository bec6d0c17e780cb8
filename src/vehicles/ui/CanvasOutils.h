#pragma once
#include <functional>
#include <memory>

class Outil;

// The active implement, read by every subsystem, and its selection. Class-level, main thread
// only; plain C++ so that the plain layers above can read it.
class CanvasOutils
{
public:
    CanvasOutils() = delete;

    // What selecting an implement reaches in the other subsystems and pages, in call order;
    // empty slots do nothing.
    struct Liens
    {
        // ControleDeSections.InitSectionOutil on the vehicle object.
        std::function<void(const std::shared_ptr<Outil>&)> initSectionOutil;
        // The side menu's implement button (picture and width label).
        std::function<void(const std::shared_ptr<Outil>&)> afficherBoutonMenu;
        // Highlights and marks the list row at that index.
        std::function<void(int indexOutil, bool surbrillance)> selectOutilEnSurbrillance;
        // CanvasSections.DesactiveSection then CanvasSections.InitSections.
        std::function<void()> desactiveSection;
        std::function<void()> initSections;
    };

    static const std::shared_ptr<Outil>& OutilActif() { return outilActif; }
    static void OutilActif(std::shared_ptr<Outil> outil) { outilActif = std::move(outil); }

    // Makes the implement active, runs the selection chain and saves it as "OutilsParam".
    static void OutilSelect(const std::shared_ptr<Outil>& outil);
    // Start-up: selects the list record designated by the saved copy's indexOutil; nothing
    // when the copy or the list is missing or empty, or the index is outside it.
    static void InitDernierOutil();

    static Liens& LiensSelection() { return liens; }
    static void Reinitialiser();

    static inline std::shared_ptr<Outil> outilActif;

private:
    static inline Liens liens;
};
