#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace testkit {

/// A fresh engine per test, with the debug log captured; frames step 1/60 s.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void stepFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) engine.step(dt);
    }
    void stepSeconds(float seconds, float dt = kFrame) {
        stepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
    }

    engine::ScopedLogCapture log;
    engine::Engine engine;
};

}  // namespace testkit
