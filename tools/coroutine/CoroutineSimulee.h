#pragma once
#include <functional>
#include <memory>
#include <string>

// A stand-in for the maker's background-task test plug-in: while its task runs, each Emettre
// calls the listener's "onJavaCallback" from a thread of its own, as the real task does.
class CoroutineSimulee
{
public:
    struct Etat;
    // Registers the plug-in class; the returned handle drives the last object created.
    static std::shared_ptr<CoroutineSimulee> Enregistrer();
    static void Retirer();

    // Sends one text from the plug-in's thread (waits for that thread); false when no task runs.
    bool Emettre(const std::string& texte);
    int Demarrages() const;
    int Arrets() const;

    std::shared_ptr<Etat> etat_;
};
