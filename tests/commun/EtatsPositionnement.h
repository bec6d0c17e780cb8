#pragma once
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "GGA.h"
#include "Info.h"
#include "Localisation.h"
#include "TRA.h"
#include "VTG.h"

// The position states the serial ports feed, back to their start values.
inline void RemettreEtatsPositionnement()
{
    Localisation::Reinitialiser();
    Info::Reinitialiser();
    GGA::Reinitialiser();
    VTG::Reinitialiser();
    TRA::Reinitialiser();
    CanvasPortSerie::Reinitialiser();
    CanvasSatellite::Reinitialiser();
}
