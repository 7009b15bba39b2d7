/*
 * Checks that the settings panel shows what is stored and that its controls store a choice and
 * apply it at once. The usual path is to open the panel, use a control, read the preference, then
 * open the panel again through a new start of the menu, so that what it shows comes from the
 * store.
 */
#include "game/menu/sound_manager.h"
#include "tests/menu/menu_fixture.h"

namespace {

using game::SoundManager;
using menutest::MenuTest;
namespace keys = game::keys;

class SettingsTest : public MenuTest {
protected:
    void openSettings() {
        openMenu();
        click("SettingsButton");
        stepFrames(1);
    }
    // Looked up on each call, since openSettings starts the menu again and an older reference may
    // belong to the scene before. The result is used without a null test, so the menu has to be
    // open.
    SoundManager& settings() { return *engine.findObjectOfType<SoundManager>(true); }
    /// Which scheme's chosen look shows, checking that each button shows exactly one of its looks.
    int schemeShown() {
        // 0 means that no scheme looks chosen and -1 that more than one does. With the wheel and
        // the tilt both on, this goes from 0 to 1 and then to -1, which matches no scheme.
        int chosen = 0;
        const char* names[] = {"WheelSteer", "ArrowSteer", "Tilt"};
        for (int scheme = 1; scheme <= 3; ++scheme) {
            const std::string name = names[scheme - 1];
            EXPECT_NE(shown(name + "ON"), shown(name + "OFF")) << name;
            if (shown(name + "ON")) chosen = chosen == 0 ? scheme : -1;
        }
        return chosen;
    }
    engine::Color colour(const char* button) { return object(button).getComponent<engine::Image>()->color; }
};

TEST_F(SettingsTest, AFreshInstallShowsFullVolumeTheWheelAndQualityTwo) {
    openSettings();
    EXPECT_EQ(settings().soundvol->value(), 1.0f);
    EXPECT_EQ(schemeShown(), 1);
    EXPECT_EQ(colour("QualityGood"), SoundManager::kChosenQuality);
    EXPECT_EQ(colour("QualityBest"), settings().qualitycol[1]);
    EXPECT_EQ(colour("QualityFantastic"), settings().qualitycol[2]);
}

TEST_F(SettingsTest, TheChosenSchemeIsStoredAndShownAgainOnTheNextVisit) {
    // A fresh install starts on scheme 1, so the order 3, 2, 1 makes every press a change.
    struct Case {
        const char* button;
        int scheme;
    } cases[] = {{"TiltOFF", 3}, {"ArrowSteerOFF", 2}, {"WheelSteerOFF", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openSettings();
        click(c.button);
        EXPECT_EQ(prefs->getInt(keys::controll), c.scheme);
        EXPECT_EQ(schemeShown(), c.scheme);
        openSettings();
        EXPECT_EQ(schemeShown(), c.scheme);
    }
}

TEST_F(SettingsTest, AMissingSchemeIsRepairedAndAStrangeOneLeavesTheLooks) {
    // Skips the first-run block, so the 1 read below is the repair of a missing value and not a
    // starting value.
    prefs->setInt(keys::FirstRun, 3);
    openSettings();
    EXPECT_EQ(prefs->getInt(keys::controll), 1);
    prefs->setInt(keys::controll, 7);
    openSettings();
    EXPECT_EQ(prefs->getInt(keys::controll), 7);
    // schemeShown cannot be used here, since it fails when a button shows both of its looks.
    EXPECT_TRUE(shown("WheelSteerON") && shown("WheelSteerOFF")) << "both looks as the scene set them";
}

TEST_F(SettingsTest, TheSliderSetsTheVolumeAtOnceAndStoresIt) {
    openSettings();
    // No frame passes before the checks, so the change must take effect inside setValue.
    settings().soundvol->setValue(0.25f);
    EXPECT_EQ(engine.audio().volume(), 0.25f);
    EXPECT_EQ(prefs->getFloat(keys::SoundVol), 0.25f);
    openSettings();
    EXPECT_EQ(settings().soundvol->value(), 0.25f);
}

TEST_F(SettingsTest, QualityButtonsStoreSwitchAndHighlight) {
    struct Case {
        const char* button;
        int level;
    } cases[] = {{"QualityBest", 3}, {"QualityFantastic", 5}, {"QualityGood", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openSettings();
        click(c.button);
        EXPECT_EQ(prefs->getInt(keys::Quality), c.level);
        EXPECT_EQ(engine.device().qualityLevel(), c.level);
        // A button has the highlight exactly when it is the one pressed. The string_view makes
        // this a comparison of letters and not of two pointers.
        for (const char* other : {"QualityGood", "QualityBest", "QualityFantastic"})
            EXPECT_EQ(colour(other) == SoundManager::kChosenQuality, std::string_view(other) == c.button)
                << other;
        openSettings();
        EXPECT_EQ(colour(c.button), SoundManager::kChosenQuality) << "read back from the store";
    }
    // None of the buttons stands for 4. The level is stored and applied, but the highlight stays
    // on QualityGood, the last button pressed in the loop.
    settings().SetQualityLevel(4);
    EXPECT_EQ(prefs->getInt(keys::Quality), 4);
    EXPECT_EQ(engine.device().qualityLevel(), 4);
    EXPECT_EQ(colour("QualityGood"), SoundManager::kChosenQuality) << "no highlight for a level not offered";
}

TEST_F(SettingsTest, TheOverlayOpensAndClosesWithItsSoundAndAnInterstitial) {
    openMenu();
    stopSound();
    click("SettingsButton");
    EXPECT_TRUE(shown("SettingsPanel"));
    EXPECT_EQ(sound(), "click");
    EXPECT_TRUE(loggedSince(menutest::kInterstitial));
    click("SettingsCloseButton");
    EXPECT_FALSE(shown("SettingsPanel"));
}

}  // namespace
