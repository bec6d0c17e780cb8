/*
 * Maps names to QObject pointers in one static table. The table neither owns the objects nor
 * follows their destruction, so an object has to be withdrawn with Retirer before it dies.
 */
#include "Scene.h"

#include <map>

namespace
{
std::map<std::string, QObject*>& Objets()
{
    static std::map<std::string, QObject*> objets;
    return objets;
}
} // namespace

void Scene::Enregistrer(const std::string& nom, QObject* objet) { Objets()[nom] = objet; }
void Scene::Retirer(const std::string& nom) { Objets().erase(nom); }

void Scene::Retirer(QObject* objet)
{
    // An object may be registered under several names, so the whole table is walked.
    for (auto it = Objets().begin(); it != Objets().end();)
        it = it->second == objet ? Objets().erase(it) : std::next(it);
}

QObject* Scene::Trouver(const std::string& nom)
{
    auto it = Objets().find(nom);
    return it == Objets().end() ? nullptr : it->second;
}

std::vector<std::string> Scene::Noms()
{
    std::vector<std::string> noms;
    for (auto& [nom, o] : Objets())
        noms.push_back(nom);
    return noms;
}

void Scene::Reinitialiser() { Objets().clear(); }
