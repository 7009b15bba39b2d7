/*
 * Gives the physics tests a common scene: a fixture with its own engine, helpers that build
 * objects in it, and a component that records the calls it receives. A test places its objects,
 * attaches recorders, calls run to advance time, and then reads the recorders, transforms or
 * world.
 */
#pragma once

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/physics.h"

namespace physics_test {

using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Vec3;

/// Remembers every touch and trigger call its object hears.
struct Recorder : engine::Component {
    std::vector<Collision> hits;
    // Addresses of the other side's colliders, not owned. They serve for comparison and must not
    // be followed once the collider is destroyed.
    std::vector<Collider*> entered;
    std::vector<Collider*> exited;
    void onCollisionEnter(const Collision& c) override { hits.push_back(c); }
    void onTriggerEnter(Collider& c) override { entered.push_back(&c); }
    void onTriggerExit(Collider& c) override { exited.push_back(&c); }
};

/// A tiny world: one engine, helpers to place boxes and balls, frames of 1/60 s (open to tables of cases).
class PhysicsScene : public ::testing::Test {
public:
    engine::Engine engine;
    // Taken from the engine, which therefore has to be declared first.
    engine::PhysicsWorld& world = engine.service<engine::PhysicsWorld>();

    // Rounds to whole frames, so 0.05 s is 3 frames. Physics keeps its own step of 0.02 s: 60
    // frames make 50 steps.
    void run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine.step(1.0f / 60.0f);
    }
    GameObject* ground(float height = 0.0f) {
        GameObject* g = GameObject::create("Ground");
        g->transform().setPosition({0, height, 0});
        g->addComponent<engine::GroundCollider>();
        return g;
    }
    // Size is the full edge length: a box of height 1 rests with its centre at 0.5. Without a
    // Rigidbody it is static.
    GameObject* box(const char* name, Vec3 position, Vec3 size, bool moving) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        o->addComponent<engine::BoxCollider>()->size = size;
        if (moving) o->addComponent<engine::Rigidbody>();
        return o;
    }
    GameObject* trigger(const char* name, Vec3 position, Vec3 size) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        auto* c = o->addComponent<engine::BoxCollider>();
        c->size = size;
        c->isTrigger = true;
        return o;
    }
    // The object must have a Rigidbody, as the pointer is not checked.
    static engine::Rigidbody& body(GameObject* o) { return *o->getComponent<engine::Rigidbody>(); }
};

}  // namespace physics_test
