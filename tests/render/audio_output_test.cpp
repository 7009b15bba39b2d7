/*
 * Plays engine audio sources through a real SDL output and checks the mixer channel each one gets.
 * The fixture attaches the output to the engine in SetUp and every source shares one clip. A test
 * changes sources or listener settings, steps the engine, then looks up the source's channel and
 * reads its state.
 */
#include <gtest/gtest.h>

#include "platform/engine/audio.h"
#include "platform/engine/synth.h"
#include "platform/render/sdl_audio_output.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using State = render::SdlAudioOutput::ChannelState;

// Runs on SDL's dummy driver when the machine has no sound card, as the test script sets up.
class AudioOutputTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        if (!output.isOpen()) GTEST_SKIP() << "no audio driver at all";
        engine.audio().setOutput(&output);
        clip = engine::synth::sequence("beep", {{engine::synth::Wave::Sine, 440, 440, 0.5f}});
    }
    // The output is a member of this class and dies before the base fixture's engine, so it must
    // be detached here first.
    void TearDown() override { engine.audio().setOutput(nullptr); }
    engine::AudioSource* source(bool loop = false) {
        auto* s = engine::GameObject::create("Speaker")->addComponent<engine::AudioSource>();
        s->clip = clip;
        s->loop = loop;
        return s;
    }
    State stateOf(const engine::AudioSource* s) { return output.channelState(output.channelOf(s)); }

    render::SdlAudioOutput output;
    engine::ClipRef clip;
};

TEST_F(AudioOutputTest, FollowsPlayAndStopAndConvertsEachClipOnce) {
    engine::AudioSource* a = source();
    engine::AudioSource* b = source();
    a->play();
    b->play();
    stepFrames(1);
    EXPECT_TRUE(stateOf(a).playing);
    EXPECT_TRUE(stateOf(b).playing);
    EXPECT_NE(output.channelOf(a), output.channelOf(b));
    // Both sources hold the clip made in SetUp, so two channels share one converted copy.
    EXPECT_EQ(output.cachedClips(), 1u);
    a->stop();
    stepFrames(1);
    // -1 means the source holds no channel.
    EXPECT_EQ(output.channelOf(a), -1);
    EXPECT_TRUE(stateOf(b).playing);
}

TEST_F(AudioOutputTest, AOneShotEndsWhenTheEngineSaysSoAndALoopKeepsGoing) {
    engine::AudioSource* once = source();
    engine::AudioSource* loop = source(true);
    once->play();
    loop->play();
    stepSeconds(0.7f);
    EXPECT_EQ(output.channelOf(once), -1);
    EXPECT_TRUE(stateOf(loop).playing);
}

TEST_F(AudioOutputTest, VolumeIsListenerTimesSourceAndMuteSilences) {
    engine::AudioSource* s = source(true);
    s->volume = 0.5f;
    engine.audio().setVolume(0.5f);
    s->play();
    stepFrames(1);
    // 0.5 x 0.5 = 0.25, and 32 is a quarter of 128, SDL's full mixing volume.
    EXPECT_EQ(stateOf(s).volume, 32);
    s->mute = true;
    stepFrames(1);
    EXPECT_EQ(stateOf(s).volume, 0);
}

TEST_F(AudioOutputTest, ListenerPauseHoldsEveryChannel) {
    engine::AudioSource* s = source(true);
    s->play();
    stepFrames(1);
    engine.audio().setPaused(true);
    stepFrames(1);
    EXPECT_TRUE(stateOf(s).paused);
    engine.audio().setPaused(false);
    stepFrames(1);
    EXPECT_FALSE(stateOf(s).paused);
    EXPECT_TRUE(stateOf(s).playing);
}

TEST_F(AudioOutputTest, ADestroyedSourceFallsSilent) {
    engine::AudioSource* s = source(true);
    s->play();
    stepFrames(1);
    // Taken while the source exists: after the destroy the test asks by channel number and no
    // longer uses the pointer.
    const int channel = output.channelOf(s);
    ASSERT_GE(channel, 0);
    engine.destroy(&s->gameObject());
    stepFrames(2);
    EXPECT_FALSE(output.channelState(channel).playing);
}

}  // namespace
