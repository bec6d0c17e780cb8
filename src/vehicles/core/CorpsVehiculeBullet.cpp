/*
 * Builds a private Bullet world holding a ground plane, a box chassis and four ray-cast wheels,
 * and drives it through the body interface. Drive and steering go straight to Bullet and persist
 * there, while brake torques wait in frein_ until a step supplies its duration. The pose and speed
 * are read back from the chassis, so they change only through a step, a placement or the switch to
 * kinematic.
 */
#include "CorpsVehiculeBullet.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double RadiansParDegre = std::numbers::pi / 180.0;
// Height of the body's origin above the ground at rest, m.
constexpr double HauteurCaisse = 1.2;
} // namespace

// Members are destroyed in reverse order, so the declaration order matters: the world comes after
// the dispatcher, broadphase and solver it points to, and each body after its shape and motion
// state.
struct CorpsVehiculeBullet::Monde
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solveur;
    btDiscreteDynamicsWorld monde{&dispatcher, &broadphase, &solveur, &configuration};

    btStaticPlaneShape formeSol{btVector3(0, 1, 0), 0};
    btDefaultMotionState mouvementSol;
    std::unique_ptr<btRigidBody> sol;

    btBoxShape formeCaisse{btVector3(1.0f, 0.5f, 1.8f)};
    btDefaultMotionState mouvementCaisse;
    std::unique_ptr<btRigidBody> caisse;

    btRaycastVehicle::btVehicleTuning reglage;
    std::unique_ptr<btDefaultVehicleRaycaster> rayons;
    std::unique_ptr<btRaycastVehicle> vehicule;
};

CorpsVehiculeBullet::CorpsVehiculeBullet(DimensionsTracteur d) : dimensions_(d), monde_(std::make_unique<Monde>())
{
    Monde& m = *monde_;
    m.monde.setGravity(btVector3(0, -9.81f, 0));
    m.sol = std::make_unique<btRigidBody>(0.0f, &m.mouvementSol, &m.formeSol);
    m.monde.addRigidBody(m.sol.get());

    const btScalar masse = static_cast<btScalar>(d.masse);
    btVector3 inertie;
    m.formeCaisse.calculateLocalInertia(masse, inertie);
    btRigidBody::btRigidBodyConstructionInfo info(masse, &m.mouvementCaisse, &m.formeCaisse, inertie);
    m.caisse = std::make_unique<btRigidBody>(info);
    // Bullet would otherwise put a resting chassis to sleep, and a new drive force does not wake
    // it.
    m.caisse->setActivationState(DISABLE_DEACTIVATION);
    m.monde.addRigidBody(m.caisse.get());

    // Bullet multiplies the spring force by the chassis mass, so dividing here makes Raideur a
    // plain N/m value: 80000 / 5000 = 16 for the default body.
    m.reglage.m_suspensionStiffness = static_cast<btScalar>(Raideur / d.masse);
    m.reglage.m_suspensionDamping = static_cast<btScalar>(Amortissement / d.masse);
    m.reglage.m_suspensionCompression = static_cast<btScalar>(Amortissement / d.masse);
    m.reglage.m_frictionSlip = static_cast<btScalar>(FrictionSlip);
    // The 6000 N default cannot carry a quarter of a 5 t body: the chassis would sit on the ground.
    m.reglage.m_maxSuspensionForce = static_cast<btScalar>(d.masse * 9.81 * 4.0);
    m.rayons = std::make_unique<btDefaultVehicleRaycaster>(&m.monde);
    m.vehicule = std::make_unique<btRaycastVehicle>(m.reglage, m.caisse.get(), m.rayons.get());
    m.vehicule->setCoordinateSystem(0, 1, 2); // right = x (east at heading 0), up = y, forward = z
    m.monde.addAction(m.vehicule.get());

    const btVector3 bas(0, -1, 0), essieu(-1, 0, 0);
    const double demiVoie = d.voie / 2.0;
    struct Roue
    {
        double x, z, rayon;
        bool avant;
    };
    // Bullet numbers wheels in the order they are added, so this table must keep front left, front
    // right, rear left, rear right. RayonRoue and the callers' indices depend on it.
    const Roue roues[NombreRoues] = {{-demiVoie, d.avantEssieuAvant, d.rayonAvant, true},
                                     {demiVoie, d.avantEssieuAvant, d.rayonAvant, true},
                                     {-demiVoie, -d.arriereEssieuArriere, d.rayonArriere, false},
                                     {demiVoie, -d.arriereEssieuArriere, d.rayonArriere, false}};
    // With the default sizes the attachments sit at 0.6 + 0.3 - 1.2 = -0.3 m in front and 0.85 +
    // 0.3 - 1.2 = -0.05 m behind. With the origin at 1.2 m, both wheels then just touch the ground
    // with unloaded springs.
    for (const Roue& r : roues)
    {
        // Connection heights chosen so that the body rests level on wheels of different sizes.
        const btVector3 attache(static_cast<btScalar>(r.x), static_cast<btScalar>(r.rayon + LongueurRepos - HauteurCaisse),
                                static_cast<btScalar>(r.z));
        m.vehicule->addWheel(attache, bas, essieu, static_cast<btScalar>(LongueurRepos), static_cast<btScalar>(r.rayon),
                             m.reglage, r.avant);
    }
    // The chassis was created at the world origin, inside the ground plane; this lifts it to its
    // starting height.
    Placer(Vector3d(0, 0, 0), 0);
    Simule(false);
}

CorpsVehiculeBullet::~CorpsVehiculeBullet()
{
    // The vehicle and bodies die before the world does, so they are taken out first; otherwise the
    // world's own destructor would reach objects already gone.
    Monde& m = *monde_;
    m.monde.removeAction(m.vehicule.get());
    m.monde.removeRigidBody(m.caisse.get());
    m.monde.removeRigidBody(m.sol.get());
}

void CorpsVehiculeBullet::Simule(bool simule)
{
    simule_ = simule;
    // Pas does nothing while kinematic, so a speed left here would be reported by Vitesse
    // indefinitely and resume on the next switch.
    if (!simule)
    {
        monde_->caisse->setLinearVelocity(btVector3(0, 0, 0));
        monde_->caisse->setAngularVelocity(btVector3(0, 0, 0));
    }
}

// The height in position is ignored: the origin always starts at HauteurCaisse, and the springs
// settle during the following steps.
void CorpsVehiculeBullet::Placer(const Vector3d& position, double cap)
{
    Monde& m = *monde_;
    btTransform t;
    t.setIdentity();
    // A clockwise heading is a turn about +y from +z towards +x.
    t.setRotation(btQuaternion(btVector3(0, 1, 0), static_cast<btScalar>(cap * RadiansParDegre)));
    t.setOrigin(btVector3(static_cast<btScalar>(position.x), static_cast<btScalar>(HauteurCaisse),
                          static_cast<btScalar>(position.z)));
    m.caisse->setWorldTransform(t);
    // The wheel update below asks for the interpolated pose, which Bullet reads from the motion
    // state, so this must be set before it.
    m.mouvementCaisse.setWorldTransform(t);
    m.caisse->setLinearVelocity(btVector3(0, 0, 0));
    m.caisse->setAngularVelocity(btVector3(0, 0, 0));
    m.caisse->clearForces();
    m.vehicule->resetSuspension();
    for (int i = 0; i < NombreRoues; ++i)
        m.vehicule->updateWheelTransform(i, true);
}

void CorpsVehiculeBullet::Pas(double dt)
{
    if (!simule_)
        return;
    Monde& m = *monde_;
    // Bullet takes a brake as an impulse, so it is recomputed for each step: 850 N·m on a 0.85 m
    // wheel is 1000 N, or 20 N·s over 0.02 s.
    for (int i = 0; i < NombreRoues; ++i)
        m.vehicule->setBrake(static_cast<btScalar>(frein_[static_cast<std::size_t>(i)] / RayonRoue(i) * dt), i);
    // Zero substeps makes Bullet advance exactly once by dt instead of accumulating time for its
    // own fixed step.
    m.monde.stepSimulation(static_cast<btScalar>(dt), 0);
}

Vector3d CorpsVehiculeBullet::Position() const
{
    // Resting on its springs the body sits lower by the weight each one carries: that height
    // is the ground's.
    const double tassement = dimensions_.masse * 9.81 / NombreRoues / Raideur;
    // For the default body the sag is 5000 × 9.81 / 4 / 80000 = 0.153 m, so an origin at 1.047 m
    // reads as height 0, and a freshly placed one as 0.153.
    const btVector3& p = monde_->caisse->getWorldTransform().getOrigin();
    return Vector3d(p.x(), p.y() - (HauteurCaisse - tassement), p.z());
}

Vector3d CorpsVehiculeBullet::Vitesse() const
{
    const btVector3& v = monde_->caisse->getLinearVelocity();
    return Vector3d(v.x(), v.y(), v.z());
}

Vector3d CorpsVehiculeBullet::Avant() const
{
    const btVector3 f = monde_->caisse->getWorldTransform().getBasis() * btVector3(0, 0, 1);
    return Vector3d(f.x(), f.y(), f.z());
}

double CorpsVehiculeBullet::Cap() const
{
    const Vector3d f = Avant();
    // atan2 gives -180 to 180, so facing west (-90) becomes 270. A tiny negative angle can round
    // to exactly 360 after the addition, which the last line turns into 0.
    double cap = std::atan2(f.x, f.z) / RadiansParDegre;
    if (cap < 0.0)
        cap += 360.0;
    return cap >= 360.0 ? 0.0 : cap;
}

void CorpsVehiculeBullet::CoupleMoteur(int roue, double couple)
{
    monde_->vehicule->applyEngineForce(static_cast<btScalar>(couple / RayonRoue(roue)), roue);
}

void CorpsVehiculeBullet::CoupleFrein(int roue, double couple) { frein_.at(static_cast<std::size_t>(roue)) = couple; }

void CorpsVehiculeBullet::AngleBraquage(int roue, double degres)
{
    // Bullet steers about the same upward axis as the heading, so a positive angle turns right
    // without a sign change.
    monde_->vehicule->setSteeringValue(static_cast<btScalar>(degres * RadiansParDegre), roue);
}

double CorpsVehiculeBullet::AngleBraquage(int roue) const
{
    return monde_->vehicule->getSteeringValue(roue) / RadiansParDegre;
}

double CorpsVehiculeBullet::RayonRoue(int roue) const { return roue < 2 ? dimensions_.rayonAvant : dimensions_.rayonArriere; }
