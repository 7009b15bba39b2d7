/*
 * Checks which clip each operation of the sound controller leaves playing, and what a paused
 * listener changes. The tests call an operation and read the name of the clip on the controller's
 * first audio source, where a new sound replaces the current one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/sound_clips.h"
#include "game/data/sound_controller.h"
#include "game/data/sound_setup.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using game::SoundController;

class SoundControllerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        controller = game::createSoundController();
        // One frame lets the controller's start step run; the lookup through Static() depends on
        // it.
        stepFrames(1);
    }
    std::string playing() const {
        // The first source alone is read, so the list must not be empty. Silence is reported as an
        // empty name.
        auto* source = controller->audioSources.front().get();
        return source->isPlaying() ? source->currentClip()->name : "";
    }
    SoundController* controller = nullptr;
};

TEST_F(SoundControllerTest, RegistersItselfWhenTheSceneStarts) {
    EXPECT_EQ(SoundController::Static(engine).get(), controller);
}

TEST_F(SoundControllerTest, EachOperationPlaysItsClip) {
    struct Case {
        std::function<void(SoundController&)> op;
        std::string clip;
    } cases[] = {
        {&SoundController::PlayButtonClickSound, "click"},
        {&SoundController::playBackSound, "back"},
        {&SoundController::PlayStartEngineSound, "engine start"},
        {&SoundController::PlayLevlComptSound, "level complete"},
        {&SoundController::PlayHornSound, "horn"},
        {&SoundController::PlayStarsSound, "click"},
    };
    for (const Case& c : cases) {
        c.op(*controller);
        EXPECT_EQ(playing(), c.clip);
    }
}

TEST_F(SoundControllerTest, ANewSoundCutsThePreviousOne) {
    controller->PlayButtonClickSound();
    stepFrames(1);
    controller->PlayStartEngineSound();
    EXPECT_EQ(playing(), "engine start");
    // Steps 0.05 s past the end of the click, to show that the replaced click's end doesn't stop
    // the engine sound.
    stepSeconds(game::clips::buttonClick()->length() + 0.05f);
    EXPECT_EQ(playing(), "engine start");
}

TEST_F(SoundControllerTest, ClickWhileTheListenerIsPausedStopsTheSoundAndPlaysNothing) {
    controller->PlayLevlComptSound();
    engine.audio().setPaused(true);
    controller->PlayButtonClickSound();
    EXPECT_EQ(playing(), "");

    // The horn asked for during the pause is dropped, not queued: nothing plays once the pause
    // ends.
    controller->PlayHornSound();
    engine.audio().setPaused(false);
    EXPECT_EQ(playing(), "");
}

TEST_F(SoundControllerTest, OtherSoundsWhilePausedLeaveTheCurrentOneAlone) {
    controller->PlayHornSound();
    engine.audio().setPaused(true);
    // Unlike the click above, this request is ignored without stopping the horn, which still
    // counts as playing while paused.
    controller->PlayStartEngineSound();
    EXPECT_EQ(playing(), "horn");
}

TEST_F(SoundControllerTest, ClipsHaveRealLengths) {
    for (const auto& clip : {game::clips::buttonClick(), game::clips::back(), game::clips::engineStart(),
                             game::clips::levelComplete(), game::clips::horn()}) {
        EXPECT_GT(clip->length(), 0.04f) << clip->name;
        EXPECT_LT(clip->length(), 3.0f) << clip->name;
    }
}

}  // namespace
