#pragma once
#include <functional>
#include <string>

// Named one-text callbacks: a plug-in answers (object name, handler name, text) and the
// answer is delivered on the main thread to the handler registered under those names.
class RappelsNommes
{
public:
    using Gestionnaire = std::function<void(const std::string&)>;

    static void Enregistrer(const std::string& nomObjet, const std::string& nomGestionnaire,
                            Gestionnaire gestionnaire);
    static void Desinscrire(const std::string& nomObjet);
    static void Desinscrire(const std::string& nomObjet, const std::string& nomGestionnaire);
    static bool Existe(const std::string& nomObjet, const std::string& nomGestionnaire);

    // Any thread: queued to the main thread; unknown object or handler is logged and dropped.
    static void Envoyer(const std::string& nomObjet, const std::string& nomGestionnaire,
                        const std::string& texte);
    // Main thread: delivers at once (returns false when nobody listens).
    static bool Livrer(const std::string& nomObjet, const std::string& nomGestionnaire,
                       const std::string& texte);

    static void Reinitialiser();
};
