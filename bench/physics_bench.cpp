// One physics step of a level-sized world through our facade, against bare Bullet stepping the same world:
// the level alone, and with a crowd of 1,000 boxes resting on the ground, asleep or kept awake. Prints the
// figures and their ratios at the end; the aims are a ratio of at most 1.3 and a facade step under 0.3 ms
// for the level, at most 1.15 with the crowd asleep and 1.1 with it awake. Also what a static collider costs
// to make and destroy among 1,000 and among 20,000.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/best_run.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/vehicle/raycast_vehicle.h"

namespace {

using engine::Vec3;

// Both worlds advance by this same step, 50 to a simulated second, so the two timings cover the
// same stretch of simulated time.
constexpr float kStep = 0.02f;
constexpr int kStatics = 200;
constexpr int kLoose = 20;
constexpr int kTriggers = 10;
// 150 steps of 0.02 s are 3 simulated seconds. Bullet puts a body to sleep after about 2 s below
// its thresholds, so the crowd has a second to settle first. Cutting this below about 100 steps
// would leave the "asleep" crowd awake.
constexpr int kWarmUpSteps = 150;
constexpr int kCrowd = 1000;
constexpr float kCrowdBox = 0.5f;

/// The boxes beside the level: none, resting and asleep (after the warm-up), or resting and never asleep.
enum class Crowd { None, Asleep, Awake };

// The level both worlds hold: obstacles in a grid, loose crates in a cluster, trigger boxes, and a car going
// round in circles with the same push and steering in both, well clear of the obstacles.
Vec3 staticAt(int i) {
    // Twenty to a row and ten rows, 8 apart: i = 25 is column 5 of row 1, at x = -40, z = 48. A
    // height of 1 is half of the 2-unit box, so it stands on the ground at 0.
    return {-80.0f + static_cast<float>(i % 20) * 8.0f, 1.0f, 40.0f + static_cast<float>(i / 20) * 8.0f};
}
Vec3 looseAt(int i) {
    // Five to a row and four rows, so the crates fill x from -20 to -12 and z from -20 to -26. The
    // height is half of the 0.6 box, which starts them resting instead of falling.
    return {-20.0f + static_cast<float>(i % 5) * 2.0f, 0.3f, -20.0f - static_cast<float>(i / 5) * 2.0f};
}
Vec3 triggerAt(int i) {
    // Zone 0 is centred on the crate cluster, and its 10 by 10 floor (x -21 to -11, z -28 to -18)
    // takes in every crate's starting place, so one trigger has overlaps to track. The other nine
    // stand in a row from x = 36 to 84, clear of the boxes.
    return i == 0 ? Vec3(-16, 1, -23) : Vec3(30.0f + static_cast<float>(i) * 6.0f, 2, 0);
}
Vec3 triggerSize(int i) {
    return i == 0 ? Vec3(10, 2, 10) : Vec3(4, 4, 4);
}
// The crowd stands in rows on the ground, far from the car's circle and from everything else.
Vec3 crowdAt(int i) {
    // Forty to a row makes 25 rows for 1,000 boxes. A spacing of 1.5 leaves a gap of 1 between
    // boxes 0.5 wide, so neighbours do not touch and each box can fall asleep by itself.
    return {-100.0f + static_cast<float>(i % 40) * 1.5f, kCrowdBox / 2,
            -100.0f + static_cast<float>(i / 40) * 1.5f};
}
// Bullet's default sleep thresholds; none at all keeps a body awake.
float crowdSleepSpeed(Crowd crowd) {
    // Bullet counts time towards sleep while a body's speed is strictly below the threshold. No
    // speed is below 0, so that count does not start even for a box at perfect rest.
    return crowd == Crowd::Awake ? 0.0f : 0.8f;
}
int crowdCount(Crowd crowd) {
    // Zero for None makes the crowd loop in both constructors do nothing, and crowdAsleep then
    // reports 0.
    return crowd == Crowd::None ? 0 : kCrowd;
}
// Newtons at each rear wheel, front-wheel angle, and the chassis drag that keeps the circle slow.
constexpr float kDrivePerWheel = 500.0f;
// The facade car is given this in degrees; the bare one converts it to radians, the unit
// btRaycastVehicle takes.
constexpr float kSteerDegrees = 30.0f;
constexpr float kChassisDrag = 0.2f;
constexpr float kChassisAngularDrag = 0.5f;

const vehicle::VehicleTuning& carTuning() {
    // Built once and shared, so a change to the tuning reaches both cars and the comparison stays
    // like for like.
    static const vehicle::VehicleTuning tuning = vehicle::VehicleTuning::car();
    return tuning;
}

// ---- through the facade ----

struct FacadeLevel {
    // Declared first because `world` is fetched from it. Members are destroyed in reverse order,
    // so the car, which was built on that world and one of its bodies, goes before the engine.
    engine::Engine engine;
    engine::PhysicsWorld& world = engine.service<engine::PhysicsWorld>();
    std::unique_ptr<vehicle::RaycastVehicle> car;

    // Adds the same things in the same order as BareLevel's constructor. A change to one has to be
    // made in the other, or the ratio compares two different scenes.
    explicit FacadeLevel(Crowd crowd) {
        engine::GameObject::create("Ground")->addComponent<engine::GroundCollider>();
        for (int i = 0; i < kStatics; ++i) box("Obstacle", staticAt(i), {2, 2, 2}, false, false);
        for (int i = 0; i < kLoose; ++i) box("Crate", looseAt(i), {0.6f, 0.6f, 0.6f}, true, false);
        for (int i = 0; i < kTriggers; ++i) box("Zone", triggerAt(i), triggerSize(i), false, true);
        for (int i = 0; i < crowdCount(crowd); ++i) {
            auto* body =
                box("Box", crowdAt(i), Vec3(kCrowdBox), true, false)->getComponent<engine::Rigidbody>();
            body->sleepLinearSpeed = body->sleepAngularSpeed = crowdSleepSpeed(crowd);
            crowd_.push_back(body);
        }
        addCar();
        // Warming up inside the constructor keeps the settling out of the figures, since stepOf
        // starts timing once the level is built.
        for (int i = 0; i < kWarmUpSteps; ++i) step();
    }
    int crowdAsleep() const {
        return static_cast<int>(std::count_if(crowd_.begin(), crowd_.end(),
                                              [](const engine::Rigidbody* b) { return b->isSleeping(); }));
    }
    // Borrowed pointers, kept just for counting sleepers; nothing here deletes the bodies.
    std::vector<engine::Rigidbody*> crowd_;
    // Static so that staticsComeAndGo can make colliders without building a whole level. A moving
    // box weighs 20, the mass BareLevel passes to addBody, and `size` is the full extent, not
    // half.
    static engine::GameObject* box(const char* name, Vec3 at, Vec3 size, bool moving, bool trigger) {
        engine::GameObject* o = engine::GameObject::create(name);
        o->transform().setPosition(at);
        auto* collider = o->addComponent<engine::BoxCollider>();
        collider->size = size;
        collider->isTrigger = trigger;
        if (moving) o->addComponent<engine::Rigidbody>()->mass = 20.0f;
        return o;
    }
    void addCar() {
        const vehicle::VehicleTuning& t = carTuning();
        engine::GameObject* root = engine::GameObject::create("Car");
        auto* chassis = root->addComponent<engine::BoxCollider>();
        chassis->size = t.bodySize;
        // Lifts the box so that its underside is bodyClearance above the car's origin, which lies
        // at ground level.
        chassis->center = {0, t.bodyClearance + t.bodySize.y / 2, 0};
        auto* body = root->addComponent<engine::Rigidbody>();
        body->mass = t.mass;
        body->centerOfMass = {0, t.centerOfMassHeight, 0};
        body->drag = kChassisDrag;
        body->angularDrag = kChassisAngularDrag;
        body->sleepLinearSpeed = body->sleepAngularSpeed = 0.1f;
        // This calls the world and not step(), because step() would use `car`, which is still null
        // here.
        world.fixedStep(kStep);  // the fields set above take effect
        car = std::make_unique<vehicle::RaycastVehicle>(world, *body, t);
        car->setDriveForce(kDrivePerWheel);
        car->setSteering(kSteerDegrees);
    }
    void step() {
        // The car is updated before the world moves, so the wheel forces of this step act in this
        // step; BareLevel::step keeps the same order.
        car->update(kStep);
        world.fixedStep(kStep);
    }
};

// ---- bare Bullet ----

struct SolidRay : btCollisionWorld::ClosestRayResultCallback {
    SolidRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self(self) {
        // Clears the one bit that addTrigger uses as its group, so a wheel's ray passes through
        // trigger boxes and finds the ground beneath them.
        m_collisionFilterMask = btBroadphaseProxy::AllFilter & ~btBroadphaseProxy::SensorTrigger;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Wheel rays start at the car itself, so without this test they could hit the chassis and
        // take it for the road. The base class then applies the group and mask filters.
        return proxy->m_clientObject != self && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* self;
};

// Answers btRaycastVehicle's wheel rays from the world. Both pointers are null until addCar fills
// them in, which has to happen before the first updateVehicle.
struct BareRaycaster : btVehicleRaycaster {
    btDiscreteDynamicsWorld* world = nullptr;
    const btCollisionObject* chassis = nullptr;
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        SolidRay ray(from, to, chassis);
        world->rayTest(from, to, ray);
        // Null tells the vehicle that this wheel is off the ground, and the result is left
        // unfilled.
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        // The fraction runs from 0 at the start of the ray to 1 at its end; the vehicle works out
        // the suspension length from it.
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }
};

// Bullet keeps raw pointers to what it is given, so the vectors here own the shapes, bodies and
// motion states. The world is declared after the four parts it is built from, so it is destroyed
// before them.
struct BareLevel {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btGhostPairCallback ghostPairs;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btMotionState>> motions;
    BareRaycaster raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;

    explicit BareLevel(Crowd crowd) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Ghost objects learn of their overlaps through this callback. It is installed before the
        // first trigger is added, so that no pair is missed.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
        addStatic(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f), {0, 0, 0});
        // btBoxShape takes half extents: 1 here is the facade's box of 2, and 0.3 below is its
        // crate of 0.6.
        for (int i = 0; i < kStatics; ++i)
            addStatic(std::make_unique<btBoxShape>(btVector3(1, 1, 1)), staticAt(i));
        for (int i = 0; i < kLoose; ++i)
            addBody(std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f)), looseAt(i), 20);
        for (int i = 0; i < kTriggers; ++i) addTrigger(triggerSize(i) * 0.5f, triggerAt(i));
        for (int i = 0; i < crowdCount(crowd); ++i) {
            btRigidBody* body =
                addBody(std::make_unique<btBoxShape>(btVector3(1, 1, 1) * (kCrowdBox / 2)), crowdAt(i), 20);
            body->setSleepingThresholds(crowdSleepSpeed(crowd), crowdSleepSpeed(crowd));
            crowd_.push_back(body);
        }
        addCar();
        for (int i = 0; i < kWarmUpSteps; ++i) step();
    }
    int crowdAsleep() const {
        // A body counts as inactive when it sleeps or its simulation is disabled. Nothing here
        // disables one, so this counts sleepers.
        return static_cast<int>(
            std::count_if(crowd_.begin(), crowd_.end(), [](const btRigidBody* b) { return !b->isActive(); }));
    }
    std::vector<btRigidBody*> crowd_;
    // Runs before the members are destroyed. The object vector would otherwise be freed while the
    // world still points into it, and the world's own destructor walks its remaining objects.
    ~BareLevel() {
        if (vehicle) world.removeAction(vehicle.get());
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    void addStatic(std::unique_ptr<btCollisionShape> shape, Vec3 at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Bullet skips a pair when neither side is active. Marking statics as asleep lets a
        // sleeping box on the ground cost no contact work; an active ground would keep all 1,000
        // pairs alive.
        object->setActivationState(ISLAND_SLEEPING);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        // Statics are left out of each other's masks, so the ground and the 200 obstacles form no
        // pairs among themselves.
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter & ~btBroadphaseProxy::StaticFilter);
        keep(std::move(shape), std::move(object));
    }
    btRigidBody* addBody(std::unique_ptr<btCollisionShape> shape, Vec3 at, float mass) {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        // The body takes its starting place from the motion state and keeps a pointer to it, which
        // is why `motions` has to outlive the stepping.
        auto motion = std::make_unique<btDefaultMotionState>(
            btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, motion.get(), shape.get(), inertia));
        // Taken before ownership moves into `objects`. Moving the unique_ptr does not move the
        // body, so this pointer and the world's stay valid.
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        motions.push_back(std::move(motion));
        keep(std::move(shape), std::move(body));
        return raw;
    }
    void addTrigger(Vec3 half, Vec3 at) {
        auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
        auto ghost = std::make_unique<btGhostObject>();
        ghost->setCollisionShape(shape.get());
        // Without this flag the trigger would push bodies out like a solid box; with it overlaps
        // are found but not resolved.
        ghost->setCollisionFlags(ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        ghost->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        // Triggers pair with neither statics nor other triggers, so the 20 crates, the crowd and
        // the car are what they can meet.
        world.addCollisionObject(ghost.get(), btBroadphaseProxy::SensorTrigger,
                                 btBroadphaseProxy::AllFilter &
                                     ~(btBroadphaseProxy::StaticFilter | btBroadphaseProxy::SensorTrigger));
        keep(std::move(shape), std::move(ghost));
    }
    // The same car as the facade's: a chassis box over a low centre of mass, four wheels, rear drive.
    void addCar() {
        const vehicle::VehicleTuning& t = carTuning();
        const Vec3 com{0, t.centerOfMassHeight, 0};
        auto chassisBox =
            std::make_unique<btBoxShape>(btVector3(t.bodySize.x, t.bodySize.y, t.bodySize.z) * 0.5f);
        auto compound = std::make_unique<btCompoundShape>();
        // A Bullet body's origin is its centre of mass, so the box is shifted by that height. With
        // a clearance of 0.2, a body height of 1.0 and a centre of mass at 0.4, the box centre is
        // 0.7 above the ground and 0.3 above the body's origin.
        compound->addChildShape(btTransform(btQuaternion::getIdentity(),
                                            btVector3(0, t.bodyClearance + t.bodySize.y / 2 - com.y, 0)),
                                chassisBox.get());
        // The compound shape holds just a raw pointer to its child, so the child box needs an
        // owner of its own.
        shapes.push_back(std::move(chassisBox));
        btRigidBody* chassis = addBody(std::move(compound), com, t.mass);
        chassis->setSleepingThresholds(0.1f, 0.1f);
        // Bullet multiplies velocity by (1 - damping) to the power of the step, so this turns a
        // decay rate into its damping: 0.2 gives 0.181, which leaves exp(-0.2), or 82 percent, of
        // the speed after a second. The angular 0.5 gives 0.393.
        chassis->setDamping(1.0f - std::exp(-kChassisDrag), 1.0f - std::exp(-kChassisAngularDrag));
        raycaster.world = &world;
        raycaster.chassis = chassis;
        btRaycastVehicle::btVehicleTuning bt;
        bt.m_suspensionStiffness = t.suspensionStiffness;
        bt.m_suspensionCompression = t.suspensionCompression;
        // addWheel copies this field into the wheel's relaxation damping, the one used while the
        // spring extends.
        bt.m_suspensionDamping = t.suspensionRelaxation;
        // Bullet takes the travel in centimetres: 0.2 becomes 20.
        bt.m_maxSuspensionTravelCm = t.suspensionTravel * 100.0f;
        bt.m_frictionSlip = t.frictionSlip;
        bt.m_maxSuspensionForce = t.maxSuspensionForce;
        vehicle = std::make_unique<btRaycastVehicle>(bt, chassis, &raycaster);
        // Axis indices for right, up and forward: x, y and z.
        vehicle->setCoordinateSystem(0, 1, 2);
        for (size_t w = 0; w < vehicle::kWheelCount; ++w) {
            // Wheel mounts are relative to the body's origin, so the centre of mass comes off here
            // just as it does for the chassis box. Wheels 0 and 1 are the front pair and 2 and 3
            // the rear.
            Vec3 c = vehicle::RaycastVehicle::connectionPoint(t, w) - com;
            btWheelInfo& wheel =
                vehicle->addWheel(btVector3(c.x, c.y, c.z), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                  t.suspensionRestLength, t.wheelRadius, bt, w < 2);
            // Set on the wheel itself because Bullet's tuning struct has no field for it.
            wheel.m_rollInfluence = t.rollInfluence;
        }
        vehicle->resetSuspension();
        // Force and steering stay on a wheel until changed, so setting them once keeps the car
        // circling through the warm-up and the measurement.
        for (int w = 2; w < 4; ++w) vehicle->applyEngineForce(kDrivePerWheel, w);
        for (int w = 0; w < 2; ++w) vehicle->setSteeringValue(glm::radians(kSteerDegrees), w);
    }
    void keep(std::unique_ptr<btCollisionShape> shape, std::unique_ptr<btCollisionObject> object) {
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
    }
    void step() {
        // Called by hand because the vehicle is not added to the world as an action, so
        // stepSimulation would not update it.
        vehicle->updateVehicle(kStep);
        // Zero substeps makes Bullet take one step of exactly kStep. Otherwise it would cut time
        // into its default 1/60 s pieces, and 0.02 s would not be a whole number of them.
        world.stepSimulation(kStep, 0);
    }
};

// One step of the level with `crowd`; the counter says how much of the crowd slept through it.
template <class Level>
void stepOf(benchmark::State& state, Crowd crowd) {
    // Built afresh on each call and outside the timed loop, so no run inherits the state another
    // left behind.
    Level level(crowd);
    for (auto _ : state) level.step();
    state.counters["asleep"] = level.crowdAsleep();
}
// A plain function gives BENCHMARK_CAPTURE a simple name to build on; main looks results up by it,
// as in "facadeStep/level".
void facadeStep(benchmark::State& state, Crowd crowd) {
    stepOf<FacadeLevel>(state, crowd);
}
void bareBulletStep(benchmark::State& state, Crowd crowd) {
    stepOf<BareLevel>(state, crowd);
}
// The second argument becomes the part of the name after the slash and has to match main's list,
// or that world's summary line is silently left out.
BENCHMARK_CAPTURE(facadeStep, level, Crowd::None)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(bareBulletStep, level, Crowd::None)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(facadeStep, 1000_asleep, Crowd::Asleep)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(bareBulletStep, 1000_asleep, Crowd::Asleep)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(facadeStep, 1000_awake, Crowd::Awake)->Apply(bench::measuredAsBestOfSeven);
BENCHMARK_CAPTURE(bareBulletStep, 1000_awake, Crowd::Awake)->Apply(bench::measuredAsBestOfSeven);

// Static colliders apart on a grid, made, stepped once and destroyed, as a level scene's props come and go.
// The world's own part of what each costs does not grow with their number; Bullet's tree of bounds makes the
// rest grow slowly (2.1 us each among 1,000, 5.4 among 20,000 here; 8.4 when leaving the world's lists took
// a search).
void staticsComeAndGo(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine.service<engine::PhysicsWorld>();
    std::vector<engine::GameObject*> made;
    for (auto _ : state) {
        // Drops the pointers to objects destroyed in the last pass but keeps the vector's
        // capacity, so later passes do not time its growth.
        made.clear();
        for (int i = 0; i < count; ++i) {
            // 150 to a row, 3 apart: i = 151 lands at x = 3, z = 3. Boxes 1 wide keep a gap of 2,
            // so their bounds stay apart at either count.
            const Vec3 at{static_cast<float>(i % 150) * 3.0f, 0.5f, static_cast<float>(i / 150) * 3.0f};
            made.push_back(FacadeLevel::box("Post", at, {1, 1, 1}, false, false));
        }
        engine.step(kStep);
        for (engine::GameObject* object : made) engine.destroy(object);
        // Timed as well, so work that destroy leaves for the next step is counted.
        engine.step(kStep);
    }
}
BENCHMARK(staticsComeAndGo)->Arg(1000)->Arg(20000)->Apply(bench::measuredAsBestOfSeven);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* world : {"level", "1000_asleep", "1000_awake"}) {
        const std::string ours = std::string("facadeStep/") + world,
                          bare = std::string("bareBulletStep/") + world;
        // A benchmark filter on the command line can leave out either side, and a ratio needs
        // both.
        if (!reporter.has(ours) || !reporter.has(bare)) continue;
        std::printf("best of 7, %s: facade step %.1f us, bare Bullet step %.1f us, ratio %.2f\n", world,
                    reporter.best(ours), reporter.best(bare), reporter.best(ours) / reporter.best(bare));
    }
    if (reporter.has("staticsComeAndGo/1000") && reporter.has("staticsComeAndGo/20000")) {
        // Each pass handles the whole batch, so dividing by its size gives the cost per collider:
        // 2,100 us over 1,000 is 2.1 us. A ratio near 1 means the cost hardly depends on how many
        // there are.
        const double few = reporter.best("staticsComeAndGo/1000") / 1000,
                     many = reporter.best("staticsComeAndGo/20000") / 20000;
        std::printf(
            "best of 7, a static collider made, stepped and destroyed: %.2f us each at 1000, %.2f us at "
            "20000, ratio %.2f\n",
            few, many, many / few);
    }
    return 0;
}
