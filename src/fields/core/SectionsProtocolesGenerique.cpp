/*
 * Drives a section controller through static calls on a plug-in class chosen by name at run time,
 * so one class serves several protocols. Each operation wraps its call in a lambda and gives it to
 * Safe, which contains exceptions and logs them under the tag. No connection state is held here,
 * and the order of calls is left to the caller.
 */
#include "SectionsProtocolesGenerique.h"

#include "AppelsSections.h"
#include "Log.h"

#include <exception>

SectionsProtocolesGenerique::SectionsProtocolesGenerique(std::string java, std::string tag)
    : _java(std::move(java)), _tag(std::move(tag))
{
}

// The lambdas capture by reference, which works because the action runs before Safe returns. With
// tag "Artec" and operation "Envoi" the log line starts "[Artec Envoi]".
bool SectionsProtocolesGenerique::Safe(const std::function<void()>& action, const std::string& op)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Erreur("[" + _tag + " " + op + "] " + e.what());
        return false;
    }
}

bool SectionsProtocolesGenerique::Init(const std::string& go, const std::string& cb)
{
    // The one operation whose outcome reaches the caller.
    return Safe([&] { Plugin::AppelerStatique(_java, AppelsSections::Init, {go, cb}); }, "Init");
}

void SectionsProtocolesGenerique::Envoi(const std::vector<int>& etats)
{
    Safe([&] { Plugin::AppelerStatique(_java, AppelsSections::Envoi, AppelsSections::ArgumentsEnvoi(etats)); },
         "Envoi");
}

void SectionsProtocolesGenerique::ModeAuto()
{
    Safe([&] { Plugin::AppelerStatique(_java, AppelsSections::ModeAuto); }, "ModeAuto");
}

void SectionsProtocolesGenerique::ModeManuel()
{
    Safe([&] { Plugin::AppelerStatique(_java, AppelsSections::ModeManuel); }, "ModeManuel");
}

void SectionsProtocolesGenerique::Deconnexion()
{
    Safe([&] { Plugin::AppelerStatique(_java, AppelsSections::Deconnexion); }, "Deconnexion");
}
