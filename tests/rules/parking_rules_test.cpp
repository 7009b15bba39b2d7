/*
 * Checks how corners inside a bay become a fit, and how a ParkingCheck turns a run of frames into
 * "parked". Each table case feeds its frames in order to a check of its own, because step()
 * carries the standing time from one frame to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/parking.h"

namespace {

using namespace game::rules;

TEST(ParkingRulesTest, TheFitFollowsTheCornersInside) {
    const BayFit fits[] = {BayFit::Out, BayFit::PartlyIn, BayFit::PartlyIn, BayFit::PartlyIn,
                           BayFit::FullyIn};
    for (int corners = 0; corners <= 4; ++corners) EXPECT_EQ(bayFit(corners), fits[corners]) << corners;
}

// One step's input: the fit, the speed and the seconds passed since the step before.
struct Frame {
    BayFit fit;
    float kmh;
    float dt;
};

struct CheckCase {
    const char* what;
    std::vector<Frame> frames;
    /// The frame on which the check first says parked, or -1.
    int parksOn;
};

class ParkingCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ParkingCheckTest, ParksOnlyAfterStandingStillWhollyInside) {
    ParkingCheck check;
    int parkedOn = -1;
    // Stops at the first success, so what the check answers after parking is not covered.
    for (size_t i = 0; i < GetParam().frames.size() && parkedOn < 0; ++i) {
        const Frame& f = GetParam().frames[i];
        if (check.step(f.fit, f.kmh, f.dt)) parkedOn = static_cast<int>(i);
    }
    EXPECT_EQ(parkedOn, GetParam().parksOn) << GetParam().what;
}

std::vector<Frame> repeat(Frame f, int n) {
    return std::vector<Frame>(static_cast<size_t>(n), f);
}

// Takes the first list by value, so it can be extended and returned without changing the caller's.
std::vector<Frame> join(std::vector<Frame> a, const std::vector<Frame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The wait is 0.5 s below 1 km/h. Four frames of 0.125 s reach it on index 3, and two of 0.25 s on
// index 1; these steps add up exactly in binary, so no rounding shifts the frame. After the roll
// on frame 3 the count restarts, and frames 4 to 7 complete it. After leaving the bay, the three
// frames that follow give just 0.375 s, so the car never parks.
INSTANTIATE_TEST_SUITE_P(
    Table, ParkingCheckTest,
    ::testing::Values(
        CheckCase{"still inside for 0.5 s", repeat({BayFit::FullyIn, 0.0f, 0.125f}, 6), 3},
        CheckCase{"still, just under the speed", repeat({BayFit::FullyIn, 0.99f, 0.25f}, 3), 1},
        CheckCase{"creeping at 1 km/h never settles", repeat({BayFit::FullyIn, 1.0f, 0.1f}, 50), -1},
        CheckCase{"driving through at 35 km/h", repeat({BayFit::FullyIn, 35.0f, 0.02f}, 50), -1},
        CheckCase{"nose in, standing", repeat({BayFit::PartlyIn, 0.0f, 0.1f}, 50), -1},
        CheckCase{"standing outside", repeat({BayFit::Out, 0.0f, 0.1f}, 50), -1},
        CheckCase{"a roll after 0.375 s starts the wait again",
                  join(join(repeat({BayFit::FullyIn, 0.0f, 0.125f}, 3), {{BayFit::FullyIn, 3.0f, 0.125f}}),
                       repeat({BayFit::FullyIn, 0.0f, 0.125f}, 5)),
                  7},
        CheckCase{"leaving the bay for a frame starts it again",
                  join(join(repeat({BayFit::FullyIn, 0.0f, 0.125f}, 3), {{BayFit::PartlyIn, 0.0f, 0.125f}}),
                       repeat({BayFit::FullyIn, 0.0f, 0.125f}, 3)),
                  -1},
        CheckCase{"a paused game does not settle", repeat({BayFit::FullyIn, 0.0f, 0.0f}, 100), -1}));

}  // namespace
