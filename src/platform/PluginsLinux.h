#pragma once

// Puts the Linux implementations of the tablet's plug-in classes into the Plugin registry.
// Tablet-only services are left out: their bridges then refuse at once, as on any other platform.
class PluginsLinux
{
public:
    static void Enregistrer();
};
