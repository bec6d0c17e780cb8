/*
 * Puts the static state shared by the chain's classes back in one call, so that one test's
 * vehicle, field or guidance line does not reach the next. The function is inline so that several
 * test sources can include this header.
 */
#pragma once
#include "AutoGuidage.h"
#include "BarreDecalage.h"
#include "CanvasChamps.h"
#include "CanvasGestionTaches.h"
#include "CanvasLignes.h"
#include "CanvasLimites.h"
#include "CanvasOutils.h"
#include "CanvasPortSerie.h"
#include "CanvasSatellite.h"
#include "EtatsPositionnement.h"
#include "CanvasVehicule.h"
#include "ConvertisseurPosition.h"
#include "DemarrageVehicules.h"
#include "GGA.h"
#include "Info.h"
#include "Localisation.h"
#include "OutilGuidage.h"
#include "TRA.h"
#include "VTG.h"
#include "VehiculeAutoguidage.h"
#include "Voisins.h"

// Every class-level state the terminal's chain reads or writes, back to its start value.
inline void RemettreEtatsChaine()
{
    RemettreEtatsPositionnement();
    CanvasChamps::Reinitialiser();
    CanvasLimites::Reinitialiser();
    CanvasGestionTaches::Reinitialiser();
    CanvasVehicule::Reinitialiser();
    CanvasOutils::Reinitialiser();
    DemarrageVehicules::Reinitialiser();
    AutoGuidage::Reinitialiser();
    BarreDecalage::Reinitialiser();
    CanvasLignes::Reinitialiser();
    OutilGuidage::Reinitialiser();
    // This pointer is assigned directly, unlike the other entries, which go through a reset
    // function.
    VehiculeAutoguidage::actif = nullptr;
    Voisins::Reinitialiser();
    ConvertisseurPosition::Reinitialiser();
}
