/*
 * Drives a serial link through a plug-in object built in the constructor, each operation being a
 * call by name on it. Construction, opening and the open test catch standard exceptions and log
 * them, whereas the two writes and Close let them reach the caller.
 */
#include "LectureSerie.h"

#include "Log.h"

LectureSerie::LectureSerie(const std::string& device, const std::string& bauds, const std::string& nomObjet,
                           const std::string& nomRappel)
{
    try
    {
        // On failure the object still exists with a null bridge: IsOpen then returns false and
        // writes throw.
        bridge = Plugin::Creer(ClasseBridge, {device, bauds, nomObjet, nomRappel});
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("InitPortSerie + ") + e.what());
        bridge.reset();
    }
}

int LectureSerie::OpenPortSerie()
{
    try
    {
        if (!bridge)
            throw ErreurPlugin("aucun bridge");
        bridge->Appeler("open", {false});
        return 0;
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("deviceListerObject.Call(open, false);") + e.what());
        return -1;
    }
}

bool LectureSerie::IsOpen()
{
    try
    {
        // Without a bridge the test stops at the null check, giving false with nothing logged.
        return bridge && ValeursPlugin::EnBool(bridge->Appeler("isOpen", {}));
    }
    catch (const std::exception& e)
    {
        Log::Erreur(std::string("[PortSerie] isOpen : ") + e.what());
        return false;
    }
}

void LectureSerie::EcrireDonneesString(const std::string& texte)
{
    // Writes return no status, so a missing bridge is signalled by an exception the caller must
    // handle.
    if (!bridge)
        throw ErreurPlugin("liaison série sans bridge");
    bridge->Appeler("sendTxt", {texte});
}

void LectureSerie::EcrireDonneesByte(const OctetsPlugin& octets)
{
    if (!bridge)
        throw ErreurPlugin("liaison série sans bridge");
    bridge->Appeler("send", {octets});
}

void LectureSerie::Close()
{
    // A link whose plug-in never came up has nothing to close.
    if (bridge)
        bridge->Appeler("close", {});
}
