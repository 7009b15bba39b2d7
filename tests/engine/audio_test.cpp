/*
 * Checks how long an audio source counts as playing, using a generated beep of half a second.
 * Stepping the engine moves playback on, so the tests step to either side of the clip's end.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio.h"
#include "platform/engine/synth.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using namespace engine;

class AudioTest : public testkit::EngineTest {
protected:
    AudioSource* source = GameObject::create("speaker")->addComponent<AudioSource>();
    ClipRef clip = synth::sequence("beep", {{synth::Wave::Sine, 440, 440, 0.5f, 0.5f, 0}});
};

TEST_F(AudioTest, ClipPlaysForItsLengthInUnscaledTime) {
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    // Stops game time. The beep must still run out between 0.4 s and 0.6 s.
    engine.clock().timeScale = 0.0f;
    source->playOneShot(clip);
    stepSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    stepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlaybackHaltsWhileTheListenerIsPaused) {
    source->playOneShot(clip);
    engine.audio().setPaused(true);
    // Four times the clip's length, yet none of it is used up during the pause.
    stepSeconds(2.0f);
    EXPECT_TRUE(source->isPlaying());
    engine.audio().setPaused(false);
    stepSeconds(0.6f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingSourceKeepsPlayingAndDeactivationStopsIt) {
    source->clip = clip;
    source->loop = true;
    source->play();
    stepSeconds(2.0f);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
