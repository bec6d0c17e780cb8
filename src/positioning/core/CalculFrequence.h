#pragma once

// Smoothed rate of a stream of events: each call measures the time since the previous one on
// the real clock, clamps the sample to 3..60 Hz and blends it in with weight 0.02.
class CalculFrequence
{
public:
    static constexpr double alpha = 0.02;
    static constexpr double FrequenceMin = 3.0;
    static constexpr double FrequenceMax = 60.0;

    CalculFrequence();

    // Call once per event; returns the smoothed rate in Hz.
    double CalculerFrequence();

    double gpsHz = 10.0;
    double lastNowHz = 10.0;

private:
    double swFrame; // real-clock time of the previous call, seconds
};
