#pragma once
#include "Outil.h"
#include "Vehicule.h"
#include "Vector3d.h"

#include <memory>

// Per-fix layout of the implement: hitch, working line, the two edge points of every section
// on the ground, their columns in the cut-off picture (decimetres, centre line at 250) and the
// smoothed speeds of the section edges. Headings are clockwise from north; lateral positions
// are metres, positive to the right of the vehicle's centre line.
//
// The hitch is placed on the vehicle's centre line: the antenna's lateral offset is taken out
// before the implement hangs from it, so a side-mounted antenna does not skew a trailed
// implement. An implement working behind its hitch stays behind it, facing the way of travel.
class PositionDesSections
{
public:
    void SetVehicule(std::shared_ptr<Vehicule> vehicule) { vehicule_ = std::move(vehicule); }
    void SetOutil(std::shared_ptr<Outil> outil) { outil_ = std::move(outil); }
    Vehicule* GetVehicule() const { return vehicule_.get(); }
    Outil* GetOutil() const { return outil_.get(); }
    double CapRadian() const { return capRadian_; }

    // Lateral layout of the bound implement's sections.
    void CalculPositionDesSections();
    // positionX, positionZ: antenna in the local frame (m); cap: vehicle heading (degrees);
    // fps: rate of position fixes (Hz).
    void CalculPositionAttelageEtOutil(double positionX, double positionZ, double cap, double fps);
    // Rear axle to hitch point (m, positive forward) for the bound implement.
    double DistanceEssieuAttelageBras() const;
    // True when the implement is trailed rather than carried on the lift arms.
    bool OutilPorteTracter() const;
    // Section points and edge speeds from the application point (latitude: its local z,
    // longitude: its local x) and the implement heading ψ given as cos ψ and −sin ψ.
    void PositionGpsDesSections(double latitude, double longitude, double cosinusCap, double sinusCap, double fps);

    // Rear axle to hitch for an implement on a vehicle (shared with the cut-off's test rows).
    static double DistanceEssieuAttelageBras(const Vehicule& vehicule, const Outil& outil);
    // Whole decimetres, halves away from zero.
    static int VersDecimetres(double metres);

private:
    std::shared_ptr<Vehicule> vehicule_;
    std::shared_ptr<Outil> outil_;
    double capRadian_ = 0.0;
};
