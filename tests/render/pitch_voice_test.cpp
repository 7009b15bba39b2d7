/*
 * Renders short hand-made clips through a PitchVoice and compares the samples that come out. A
 * voice is started on a clip, may get a pitch, and is then asked for a number of frames. The clips
 * are simple enough for the expected output to be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/pitch_voice.h"

#include <algorithm>

namespace {

std::vector<float> play(render::PitchVoice& voice, int frames, int channels = 1) {
    // Filled with -9, a value no clip here contains, so a sample the voice failed to write is not
    // taken for silence.
    std::vector<float> out(static_cast<size_t>(frames * channels), -9.0f);
    voice.render(out.data(), frames, channels);
    return out;
}

TEST(PitchVoice, PitchSetsHowFastTheClipIsRead) {
    // Each sample equals its own index, so the output shows directly which position was read.
    const std::vector<float> ramp{0, 1, 2, 3, 4, 5, 6, 7};
    struct Case {
        float pitch;
        std::vector<float> heard;
    } cases[] = {
        {1.0f, {0, 1, 2, 3}},
        {2.0f, {0, 2, 4, 6}},
        {0.5f, {0, 0.5f, 1, 1.5f}},
    };
    for (const Case& c : cases) {
        render::PitchVoice voice;
        voice.start({ramp.data(), ramp.size()}, false);
        voice.setPitch(c.pitch);
        EXPECT_EQ(play(voice, 4), c.heard) << "pitch " << c.pitch;
    }
}

TEST(PitchVoice, ALoopWrapsAndAOneShotFallsSilent) {
    const std::vector<float> clip{1, 2, 3};
    render::PitchVoice looping;
    looping.start({clip.data(), clip.size()}, true);
    // Seven frames of a three-sample clip are two full rounds and the first sample of a third.
    EXPECT_EQ(play(looping, 7), (std::vector<float>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_FALSE(looping.finished());
    render::PitchVoice once;
    once.start({clip.data(), clip.size()}, false);
    EXPECT_EQ(play(once, 5), (std::vector<float>{1, 2, 3, 0, 0}));
    EXPECT_TRUE(once.finished());
}

TEST(PitchVoice, WritesTheMonoSampleToEveryChannel) {
    const std::vector<float> mono{0.5f, -0.5f};
    render::PitchVoice voice;
    voice.start({mono.data(), mono.size()}, false);
    // Three frames of two channels give six values, and the third frame is already past the end.
    EXPECT_EQ(play(voice, 3, 2), (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f, 0.0f, 0.0f}));
}

TEST(PitchVoice, AClipAtAnotherRateKeepsItsLengthInSecondsAndItsShape) {
    // A second made at 22050 Hz, heard at twice and at half that rate; the pitch still multiplies the speed.
    const std::vector<float> second(22050, 0.25f);
    struct Case {
        double step;
        float pitch;
        // Frames that should sound: 22050 / (step x pitch), so 22050 / 0.5 = 44100, 22050 / 2 =
        // 11025 and 22050 / (0.5 x 2) = 22050.
        int frames;
    } cases[] = {{0.5, 1.0f, 44100}, {2.0, 1.0f, 11025}, {0.5, 2.0f, 22050}};
    for (const Case& c : cases) {
        render::PitchVoice voice;
        voice.start({second.data(), second.size(), c.step}, false);
        voice.setPitch(c.pitch);
        // Two extra frames take the voice past the end, so that it can report finished.
        const std::vector<float> heard = play(voice, c.frames + 2);
        const auto sounding = std::count(heard.begin(), heard.end(), 0.25f);
        EXPECT_NEAR(static_cast<double>(sounding), c.frames, 1.0)
            << "step " << c.step << ", pitch " << c.pitch;
        EXPECT_TRUE(voice.finished()) << "step " << c.step << ", pitch " << c.pitch;
    }
    // Between two samples the voice reads the line joining them.
    const std::vector<float> ramp{0, 1, 2, 3};
    render::PitchVoice voice;
    voice.start({ramp.data(), ramp.size(), 0.5}, false);
    // Positions go up by 0.5. At 3.5 there is no next sample to join to, so the last one is held;
    // the ninth frame is at 4, past the end, and is silent.
    EXPECT_EQ(play(voice, 9), (std::vector<float>{0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3, 0}));
}

}  // namespace
