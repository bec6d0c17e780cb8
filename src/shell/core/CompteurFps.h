#pragma once

// The frame-rate meter of the settings home page: an exponential smoothing of 1 / frame time
// with weight 0.02 per frame (a time constant of about 50 frames).
class CompteurFps
{
public:
    static constexpr double Poids = 0.02;
    static constexpr double Initial = 10.0;

    // One frame of dt seconds. A frame of zero or non-finite length leaves the meter as it is:
    // one such frame would otherwise make it infinite for good.
    void Frame(double dt);
    double Lisse() const { return lisse_; }
    // Rounded to a whole number, halves to the even neighbour.
    double Affiche() const;

private:
    double lisse_ = Initial;
};
