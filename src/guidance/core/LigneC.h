#pragma once
#include "BinarySerializer.h"
#include "Vector3d.h"

#include <string>
#include <vector>

// A saved recorded curve: its points in driving order, heights 0.2 m, without end extensions.
struct LigneC : IBinaireSerializable
{
    std::string nom;
    std::vector<Vector3d> ligneEnCourbe3D;
    int typeLigne = 0;                 // 1 for a curve
    std::string bordure = "bordure";
    double largeur = 0.0;              // working width when the line was made, m
    bool save = false;

    LigneC() = default;
    LigneC(std::string nom_, std::vector<Vector3d> points, double largeur_, std::string bordure_, int typeLigne_)
        : nom(std::move(nom_)), ligneEnCourbe3D(std::move(points)), typeLigne(typeLigne_),
          bordure(std::move(bordure_)), largeur(largeur_)
    {
    }

    const std::string& Nom() const { return nom; }
    void Nom(std::string valeur) { nom = std::move(valeur); }
    const std::vector<Vector3d>& LigneEnCourbe3D() const { return ligneEnCourbe3D; }
    double Largeur() const { return largeur; }
    int TypeLigne() const { return typeLigne; }
    const std::string& Bordure() const { return bordure; }
    void Bordure(std::string valeur) { bordure = std::move(valeur); }
    bool Save() const { return save; }
    void Save(bool valeur) { save = valeur; }

    TARNIS_ENREGISTREMENT
};
