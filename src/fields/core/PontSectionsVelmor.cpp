/*
 * Forwards each section operation to a static method of the plug-in class named at construction.
 * The operations differ in their method name and arguments; Appeler wraps them so that an
 * exception becomes a log line and a false result. The object holds just the class name and the
 * log prefix, and keeps no record of whether Init succeeded.
 */
#include "PontSectionsVelmor.h"

#include "AppelsSections.h"
#include "Log.h"

#include <exception>

PontSectionsVelmor::PontSectionsVelmor(std::string classe, std::string prefixe)
    : classe_(std::move(classe)), prefixe_(std::move(prefixe))
{
}

// True means that the call returned without a std::exception, not that the controller answered.
// Init passes this result on; the other operations drop it.
template <class F> bool PontSectionsVelmor::Appeler(const char* operation, F&& appel)
{
    try
    {
        appel();
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(prefixe_ + operation + ": " + e.what());
        return false;
    }
}

bool PontSectionsVelmor::Init(const std::string& go, const std::string& cb)
{
    return Appeler("Init", [&] { Plugin::AppelerStatique(classe_, AppelsSections::Init, {go, cb}); });
}

void PontSectionsVelmor::Envoi(const std::vector<int>& etats)
{
    Appeler("Envoi",
            [&] { Plugin::AppelerStatique(classe_, AppelsSections::Envoi, AppelsSections::ArgumentsEnvoi(etats)); });
}

void PontSectionsVelmor::ModeAuto()
{
    Appeler("ModeAuto", [&] { Plugin::AppelerStatique(classe_, AppelsSections::ModeAuto); });
}

void PontSectionsVelmor::ModeManuel()
{
    Appeler("ModeManuel", [&] { Plugin::AppelerStatique(classe_, AppelsSections::ModeManuel); });
}

void PontSectionsVelmor::Deconnexion()
{
    Appeler("Deconnexion", [&] { Plugin::AppelerStatique(classe_, AppelsSections::Deconnexion); });
}
