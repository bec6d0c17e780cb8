/*
 * Registers the four simulators in one call and returns them so that tests can script each one.
 */
#include "ServicesTabletteSimules.h"

#include "DateHeureSimule.h"
#include "GsmSimule.h"
#include "MajSimule.h"
#include "WifiSimule.h"

ServicesTabletteSimules::Services ServicesTabletteSimules::Enregistrer()
{
    return {WifiSimule::Enregistrer(), GsmSimule::Enregistrer(), DateHeureSimule::Enregistrer(), MajSimule::Enregistrer()};
}
