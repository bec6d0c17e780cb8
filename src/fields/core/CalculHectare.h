#pragma once

// Accumulator of the worked area.
class CalculHectare
{
public:
    explicit CalculHectare(double hectares) : hectares_(hectares) {}

    double Hectares() const { return hectares_; }
    void Hectares(double valeur) { hectares_ = valeur; }

    // Hectares covered in `secondes` by a width `tailleOutil` (m) at the current speed.
    static double ComptHectare(double tailleOutil, double secondes = 1.0);
    // Sum of the widths of the lit sections among the first nbSection of the active implement.
    static double CalculerLargeurOutilActif();
    // One counting step over `secondes` of travel; publishes the rounded sum in Info.hectare.
    void ComptHect(double secondes = 1.0);

private:
    double hectares_;
};
