#pragma once

// Plugs the device's current number format (QLocale()) into the steering pages' number seam.
class NombreLocalQt
{
public:
    static void Brancher();
};
