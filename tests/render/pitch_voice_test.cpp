#include <gtest/gtest.h>

#include "platform/render/pitch_voice.h"

namespace {

std::vector<float> play(render::PitchVoice& voice, int frames, int channels = 1) {
    std::vector<float> out(static_cast<size_t>(frames * channels), -9.0f);
    voice.render(out.data(), frames, channels);
    return out;
}

TEST(PitchVoice, PitchSetsHowFastTheClipIsRead) {
    const render::OutputSamples ramp{0, 1, 2, 3, 4, 5, 6, 7};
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
    const render::OutputSamples clip{1, 2, 3};
    render::PitchVoice looping;
    looping.start({clip.data(), clip.size()}, true);
    EXPECT_EQ(play(looping, 7), (std::vector<float>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_FALSE(looping.finished());
    render::PitchVoice once;
    once.start({clip.data(), clip.size()}, false);
    EXPECT_EQ(play(once, 5), (std::vector<float>{1, 2, 3, 0, 0}));
    EXPECT_TRUE(once.finished());
}

TEST(PitchVoice, WritesTheMonoSampleToEveryChannel) {
    const render::OutputSamples mono{0.5f, -0.5f};
    render::PitchVoice voice;
    voice.start({mono.data(), mono.size()}, false);
    EXPECT_EQ(play(voice, 3, 2), (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f, 0.0f, 0.0f}));
}

TEST(ResampleClip, KeepsTheClipsLengthInSeconds) {
    std::vector<float> second(22050, 0.25f);
    EXPECT_NEAR(static_cast<double>(render::resampleClip(second, 22050, 44100).size()), 44100.0, 2.0);
    EXPECT_NEAR(static_cast<double>(render::resampleClip(second, 22050, 11025).size()), 11025.0, 2.0);
    EXPECT_TRUE(render::resampleClip({}, 22050, 44100).empty());
    EXPECT_TRUE(render::resampleClip(second, 0, 44100).empty()) << "a clip without a rate is left silent";
}

}  // namespace
