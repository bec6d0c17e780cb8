#pragma once
#include "ILigneVisee.h"
#include "Vector3d.h"
#include "VehiculeAutoguidage.h"

#include <array>
#include <string>
#include <vector>

// The steering controller of the terminal: a pure-pursuit law aimed at a look-ahead point on
// the current pass, with a look-ahead that adapts to speed, to the next bend and to how well
// the line is held, plus the wheel-angle estimate, the steering conversions and the turning
// circles. Class-level state, main thread. Angles in degrees, positive to the right;
// distances in metres; speeds in km/h.
class AutoGuidage
{
public:
    AutoGuidage() = delete;

    // Shared steering state.
    static inline bool Autoguidage = false;
    static inline double Cible = 0.0;
    static inline bool LookAheadPointIsVisible = false;
    static inline bool RotationAngleRoue = false;
    static inline bool EnRepriseDeLigne = false;
    static inline double AngleDesRoues = 0.0;
    static inline double AngleDesRouesCalculer = 0.0;
    static inline double AngleVolant = 0.0;
    static inline double AngleProchainVirage = 0.0;
    static inline std::string DirectionProchainVirage;
    static inline bool AncienneValeurGuidage = false;
    static inline double DistPtVise = 0.0;
    // Set by the steering host; none until then.
    static inline ILigneVisee* ligneVisee = nullptr;

    // Step state.
    static inline Vector3d positionVehicule{};
    static inline Vector3d directionVehicule{};
    static inline double vise = 0.0;
    static inline double rotationMaxRoueGauche = -60.0;
    static inline double rotationMaxRoueDroite = 60.0;
    static inline double rotationMaxVolantGauche = -920.0;
    static inline double rotationMaxVolantDroite = 920.0;
    static inline double decimalCentre = 32128.0;

    // Wheel-angle estimate.
    static inline Vector3d positionPrec{};
    static inline double capPrec = 0.0;
    static inline double angleRoueDeg = 0.0;
    static inline double distMin = 0.075;
    static inline bool initAngleRoue = false;

    // Turning circles.
    static constexpr int segments = 100;
    static inline float haut = 0.8f;
    static inline std::vector<Vector3d> cercleVerts;
    static inline std::vector<int> cercleIndices;
    static inline bool initialise = false;

    // One steering step at the vehicle's local position; the target wheel angle, 0 when there
    // is nothing to follow.
    static double PurePursuit(const Vector3d& PositionLocale);
    static void ChargementParamAutoguidageVehicule();

    static Vector3d SelectLookAheadPoint(const std::vector<Vector3d>& points);
    static Vector3d SelectLookAheadPoint(const Vector3d& a, const Vector3d& b);
    static Vector3d ClampPointOnSegment(const Vector3d& q, const Vector3d& a, const Vector3d& b);
    static double CalculateSteeringAngle(const Vector3d& currentPosition, const Vector3d& currentDirection,
                                         const Vector3d& targetPosition);
    static double GainRepriseLigne(double wheelAngleDeg, double angleToTarget);
    static double AdaptiveLookahead();
    static double AugmenterAgressivite(double baseLookahead);
    static void EstimerAngleVirage(const std::vector<Vector3d>& trajectoire, const Vector3d& positionActuelle);
    static double EstimerAngleEtSensVirageParDistance(const std::vector<Vector3d>& path, const Vector3d& position,
                                                      double dist1, double dist2, bool inverser);
    static int TrouverPointLePlusProche(const std::vector<Vector3d>& path, const Vector3d& position);
    static Vector3d AccumulerDistance(const std::vector<Vector3d>& path, int depart, double distanceCible,
                                      bool enArriere, bool* aTermine = nullptr);

    // Wheel angle estimated from the heading change since the previous call.
    static double AngleRoue(const Vector3d& position);
    // Wheel angle to steering-wheel angle (steering motor).
    static double ConvertirAngleRoueEnVolant(double wheelAngleDeg);
    // Wheel angle to steering sensor value, and back. The input is held within its stops; the
    // result is not clamped here (the sensor centre may lie outside the stop values), the
    // set-point sent to a controller is clamped where it is sent.
    static double ConvertirEnValeurDegresEnDecimal(double degres);
    static double ConvertirValeurDecimalEnDegres(double valeurDecimal);

    // The turning circle about rearAxle for this nose direction and wheel angle: segments + 1
    // points at height `haut` into meshRayon (a line loop; pairs in cercleIndices). False, and
    // meshRayon untouched, when nothing is to be drawn.
    static bool DessinerCercleRayonBraquage(const Vector3d& rearAxle, const Vector3d& currentDirection,
                                            double steeringAngleDeg, std::vector<Vector3d>& meshRayon);
    static void Initialiser();

    // Lets the lightbar's filter see whether steering holds the line.
    static void Brancher();

    static void Reinitialiser();
};
