/*
 * Creates serial links from plug-in arguments. Creer checks the device and the baud rate before
 * building the link, and CheminReel maps the two tablet device names to paths taken from the
 * environment.
 */
#include "PluginPortSerieLinux.h"

#include "LectureNombre.h"
#include "LiaisonSerieLinux.h"

#include <cstdlib>

void PluginPortSerieLinux::Enregistrer() { Plugin::Enregistrer(NomClasse, std::make_shared<PluginPortSerieLinux>()); }

std::string PluginPortSerieLinux::CheminReel(const std::string& device)
{
    const char* variable = device == "/dev/ttyHSL2" ? "TARNIS_PORT_SERIE_1" : device == "/dev/ttyHSL3" ? "TARNIS_PORT_SERIE_2" : nullptr;
    // An unset or empty variable falls through, so the requested path is used unchanged.
    if (variable)
        if (const char* chemin = std::getenv(variable); chemin && *chemin)
            return chemin;
    return device;
}

std::shared_ptr<ObjetPlugin> PluginPortSerieLinux::Creer(const ArgumentsPlugin& arguments)
{
    if (arguments.size() < 4)
        throw ErreurPlugin("SerialDataBridge : 4 arguments attendus");
    const std::string device = ValeursPlugin::EnTexte(arguments[0]);
    const std::string textebauds = ValeursPlugin::EnTexte(arguments[1]);
    // The speed arrives as text; text that gives no number, zero and negative values are all
    // refused below with the original text quoted.
    auto bauds = LectureNombre::Entier(textebauds);
    if (device.empty())
        throw ErreurPlugin("SerialDataBridge : aucun périphérique");
    if (!bauds || *bauds <= 0)
        throw ErreurPlugin("SerialDataBridge : vitesse invalide \"" + textebauds + "\"");
    return std::make_shared<LiaisonSerieLinux>(CheminReel(device), *bauds, ValeursPlugin::EnTexte(arguments[2]),
                                               ValeursPlugin::EnTexte(arguments[3]));
}
