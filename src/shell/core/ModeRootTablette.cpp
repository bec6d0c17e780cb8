/*
 * Creates a new plug-in object for each query, so no answer is kept between calls.
 */
#include "ModeRootTablette.h"

#include "Plugin.h"

#include <exception>

bool ModeRootTablette::ModeRoot()
{
    try
    {
        return ValeursPlugin::EnBool(Plugin::Creer(Classe)->Appeler("modeRoot", {}));
    }
    catch (const std::exception&)
    {
        return false;
    }
}
