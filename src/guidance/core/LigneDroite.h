#pragma once
#include "BinarySerializer.h"
#include "Vector3d.h"

#include <string>

// A saved straight A-B line, local frame of its field.
struct LigneDroite : IBinaireSerializable
{
    std::string nom;
    Vector3d pointA{};
    Vector3d pointB{};
    double largeur = 0.0;              // working width when the line was made, m
    std::string bordure = "bordure";   // "gauche" or "droite" once chosen
    int typeLigne = 0;                 // 0 for a straight line
    bool save = false;                 // in the field's saved list

    LigneDroite() = default;
    LigneDroite(std::string nom_, const Vector3d& a, const Vector3d& b, double largeur_, std::string bordure_,
                int typeLigne_)
        : nom(std::move(nom_)), pointA(a), pointB(b), largeur(largeur_), bordure(std::move(bordure_)),
          typeLigne(typeLigne_)
    {
    }

    const std::string& Nom() const { return nom; }
    void Nom(std::string valeur) { nom = std::move(valeur); }
    const Vector3d& PointA() const { return pointA; }
    const Vector3d& PointB() const { return pointB; }
    double Largeur() const { return largeur; }
    int TypeLigne() const { return typeLigne; }
    const std::string& Bordure() const { return bordure; }
    void Bordure(std::string valeur) { bordure = std::move(valeur); }
    bool Save() const { return save; }
    void Save(bool valeur) { save = valeur; }

    TARNIS_ENREGISTREMENT
};
