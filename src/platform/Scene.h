#pragma once
#include <string>
#include <vector>

class QObject;

// Lookup of scene objects (pages, panels, canvases) by the name the system gives them.
class Scene
{
public:
    static void Enregistrer(const std::string& nom, QObject* objet);
    static void Retirer(const std::string& nom);
    static void Retirer(QObject* objet);
    static QObject* Trouver(const std::string& nom);
    static std::vector<std::string> Noms();
    static void Reinitialiser();
};
