/*
 * Adds up worked hectares from speed, lit width and elapsed time.
 */
#include "CalculHectare.h"

#include "Info.h"
#include "Localisation.h"
#include "Outil.h"
#include "Voisins.h"

#include <algorithm>
#include <cmath>

double CalculHectare::ComptHectare(double tailleOutil, double secondes)
{
    // Dividing km/h by 3.6 gives m/s: 36 km/h for 1 s at 10 m wide covers 100 m², or 0.01 ha.
    return Localisation::Vitesse() / 3.6 * secondes * tailleOutil / 10000.0;
}

double CalculHectare::CalculerLargeurOutilActif()
{
    const Outil* outil = Voisins::OutilActif();
    if (outil == nullptr)
        return 0.0;
    // Keeps the loop inside the list when nbSection exceeds it.
    const int n = std::min<int>(outil->nbSection, static_cast<int>(outil->sections.size()));
    double largeur = 0.0;
    for (int i = 0; i < n; ++i)
        if (outil->sections[i].sectionAllume)
            largeur += outil->sections[i].largeurSection;
    return largeur;
}

void CalculHectare::ComptHect(double secondes)
{
    const double w = CalculerLargeurOutilActif();
    if (w > 0)
    {
        hectares_ += ComptHectare(w, secondes);
        // Only the published figure is rounded; hectares_ keeps the small steps.
        Info::hectare = std::nearbyint(hectares_ * 100.0) / 100.0;
    }
}
