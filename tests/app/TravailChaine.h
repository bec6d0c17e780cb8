#pragma once
#include "CanvasAjChamp.h"
#include "CanvasChamps.h"
#include "BoucleFrame.h"
#include "CanvasLignes.h"
#include "ChaineTerminal.h"
#include "DemarrageVehicules.h"
#include "Champ.h"
#include "LignesDroite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// What the chain tests start and drive on: the chain, a saved field made the active one, its frame origin at
// 48.5 N 2.25 E, and the A-B line heading north from that origin as the active set of lines.
namespace TravailChaine
{
// The chain objects as the terminal makes them at start: the first frame binds the painting to
// the sections, then the start menu's restore runs.
inline std::unique_ptr<ChaineTerminal> DemarrerChaine()
{
    auto chaine = std::make_unique<ChaineTerminal>();
    chaine->Demarrer();
    DemarrageVehicules::ProgrammerPremiereFrame();
    BoucleFrame::Pas(0.1);
    DemarrageVehicules::RestaurerDernierOutilEtVehicule();
    return chaine;
}

inline std::shared_ptr<Champ> ActiverChamp(const std::string& nom)
{
    auto champ = std::make_shared<Champ>();
    champ->nom = nom;
    champ->refLatitude = 48.5;
    champ->refLongitude = 2.25;
    EXPECT_TRUE(CanvasAjChamp::SauvegardeModifChamp(champ, "", false));
    CanvasChamps::ValiderChamp(champ, true);
    return champ;
}

inline std::shared_ptr<LignesDroite> ActiverLigneNord(IAfficheurDeLignes* afficheur)
{
    auto lignes = std::make_shared<LignesDroite>(afficheur);
    lignes->PointA(Vector3d(0, 0, 0));
    lignes->PointB(Vector3d(0, 0, 100));
    lignes->InitialisationLignes();
    CanvasLignes::lignesDroite = lignes;
    CanvasLignes::LigneValide = true;
    return lignes;
}
} // namespace TravailChaine
