#include "platform/vehicle/raycast_vehicle.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/engine/engine.h"
#include "platform/engine/physics_convert.h"
#include "platform/engine/physics_world.h"
#include "platform/engine/rigidbody.h"

namespace vehicle {

using engine::toBt;
using engine::toGlm;
using engine::Vec3;

// Wheel rays through the facade: they see no triggers and not the chassis they start in.
class RaycastVehicle::Raycaster : public btVehicleRaycaster {
public:
    Raycaster(engine::PhysicsWorld& world, const engine::Rigidbody& chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Vec3 origin = toGlm(from), path = toGlm(to - from);
        float length = glm::length(path);
        engine::RaycastHit hit;
        if (!world_.raycast(origin, path, length, hit, &chassis_)) return nullptr;
        result.m_hitPointInWorld = toBt(hit.point);
        result.m_hitNormalInWorld = toBt(hit.normal);
        result.m_distFraction = hit.distance / length;
        return const_cast<btCollisionObject*>(hit.bulletObject);
    }

private:
    engine::PhysicsWorld& world_;
    const engine::Rigidbody& chassis_;
};

namespace {
constexpr float kGravity = 9.81f;

bool isFront(size_t wheel) {
    return wheel == kFrontLeft || wheel == kFrontRight;
}
bool isLeft(size_t wheel) {
    return wheel == kFrontLeft || wheel == kRearLeft;
}
}  // namespace

Vec3 RaycastVehicle::connectionPoint(const VehicleTuning& t, size_t wheel) {
    // Springs are set so that the loaded wheel centre sits one radius above the ground.
    const float sag = kGravity / (static_cast<float>(kWheelCount) * t.suspensionStiffness);
    return {isLeft(wheel) ? -t.track / 2 : t.track / 2, t.wheelRadius + t.suspensionRestLength - sag,
            isFront(wheel) ? t.wheelbase / 2 : -t.wheelbase / 2};
}

RaycastVehicle::RaycastVehicle(engine::PhysicsWorld& world, engine::Rigidbody& chassis,
                               const VehicleTuning& tuning)
    : chassis_(chassis.bulletBody()), tuning_(tuning) {
    raycaster_ = std::make_unique<Raycaster>(world, chassis);
    btRaycastVehicle::btVehicleTuning bt;
    bt.m_suspensionStiffness = tuning.suspensionStiffness;
    bt.m_suspensionCompression = tuning.suspensionCompression;
    bt.m_suspensionDamping = tuning.suspensionRelaxation;
    bt.m_maxSuspensionTravelCm = tuning.suspensionTravel * 100.0f;
    bt.m_frictionSlip = tuning.frictionSlip;
    bt.m_maxSuspensionForce = tuning.maxSuspensionForce;
    vehicle_ = std::make_unique<btRaycastVehicle>(bt, chassis_, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (size_t w = 0; w < kWheelCount; ++w) {
        // Bullet's wheel frame is the body's, which sits at the centre of mass.
        Vec3 connection = connectionPoint(tuning, w) - chassis.centerOfMass;
        btWheelInfo& info =
            vehicle_->addWheel(toBt(connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                               tuning.suspensionRestLength, tuning.wheelRadius, bt, isFront(w));
        info.m_rollInfluence = tuning.rollInfluence;
    }
    vehicle_->resetSuspension();
}

RaycastVehicle::~RaycastVehicle() = default;

// Run before the step rather than as Bullet's action after it: the step's gravity then meets the springs'
// push within one step, so a standing chassis reads as still and may fall asleep. A sleeping chassis is left
// alone, or the pushes would add up into a jump at waking.
void RaycastVehicle::update(float dt) {
    if (chassis_->isActive()) vehicle_->updateVehicle(dt);
}

void RaycastVehicle::setDriveForce(float perWheel) {
    for (size_t w = 0; w < kWheelCount; ++w)
        vehicle_->applyEngineForce(isFront(w) ? 0.0f : perWheel, static_cast<int>(w));
}

void RaycastVehicle::setBrakes(float allWheels, float rearExtra, float step) {
    // Bullet takes a brake as the largest impulse a wheel may give in one step.
    const float perWheel = allWheels / static_cast<float>(kWheelCount);
    for (size_t w = 0; w < kWheelCount; ++w) {
        float force = perWheel + (isFront(w) ? 0.0f : rearExtra / 2.0f);
        vehicle_->setBrake(force * step, static_cast<int>(w));
    }
}

void RaycastVehicle::setSteering(float degrees) {
    const float radians = glm::radians(degrees);
    vehicle_->setSteeringValue(radians, kFrontLeft);
    vehicle_->setSteeringValue(radians, kFrontRight);
}

WheelPose RaycastVehicle::wheelPose(size_t wheel) const {
    const btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(wheel));
    WheelPose pose;
    pose.center = connectionPoint(tuning_, wheel) - Vec3(0, info.m_raycastInfo.m_suspensionLength, 0);
    pose.steering = glm::degrees(info.m_steering);
    pose.spin = info.m_rotation;
    pose.onGround = info.m_raycastInfo.m_isInContact;
    return pose;
}

int RaycastVehicle::wheelsOnGround() const {
    int count = 0;
    for (size_t w = 0; w < kWheelCount; ++w) count += wheelPose(w).onGround ? 1 : 0;
    return count;
}

}  // namespace vehicle
