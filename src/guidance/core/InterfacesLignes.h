#pragma once
#include "Vector3d.h"

#include <functional>
#include <optional>
#include <string>

// What the lines page needs of the screen, behind small interfaces so that its flows run
// headless: the pages plug in the real panels, tests a scripted fake.

// Alerts and yes/no questions, both titled.
class IDialoguesLignes
{
public:
    virtual ~IDialoguesLignes() = default;
    virtual void Alerte(const std::string& titre, const std::string& texte) = 0;
    // Shows the question; the result polls its answer: 0 pending, 1 yes, -1 no.
    virtual std::function<int()> Question(const std::string& titre, const std::string& texte) = 0;
};

// The container of the line objects in the scene: markers, drawn passes and previews.
class IObjetsLignes
{
public:
    virtual ~IObjetsLignes() = default;
    // A flat marker named "A" or "B" lying on the ground at (x, 0.4, z).
    virtual void PlacerMarqueur(const std::string& nom, const Vector3d& position) = 0;
    // Destroys every child of that name ("Ligne_Temporaire", "Ligne_Simulation").
    virtual void Detruire(const std::string& nom) = 0;
    // Destroys every child but the inner limit, and the drawn passes.
    virtual void ViderSaufLimite() = 0;
    // A line counts as present while this is not 0.
    virtual int NombreEnfants() const = 0;
    // Markers turned to the vehicle's course, degrees.
    virtual void OrienterMarqueurs(double cap) = 0;
};

// Numbers typed and shown in the tablet's current number format.
class IFormatNombres
{
public:
    virtual ~IFormatNombres() = default;
    virtual std::optional<double> Lire(const std::string& texte) const = 0;
    virtual std::string Ecrire(double valeur) const = 0;
};

// The C format ("." decimal point, shortest form), used until a page gives its own.
class FormatNombresC : public IFormatNombres
{
public:
    std::optional<double> Lire(const std::string& texte) const override;
    std::string Ecrire(double valeur) const override;
};
