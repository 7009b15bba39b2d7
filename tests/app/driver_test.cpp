/*
 * Tests the text commands that drive the game from a script. A small component registers
 * operations and fields of several kinds, and the fixture puts one on a canvas in scene 50 for the
 * scripts to reach. Each test hands a script to the session and checks its exit code, 0 for
 * success and 2 for a bad line, along with the printed output or the error. The session lasts for
 * the whole test, so a later script sees what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/class_registry.h"
#include "platform/engine/ui_builder.h"
#include "tests/testkit/script_session.h"

namespace {

using engine::GameObject;

/// A component with one of each kind of member scripts reach.
class Gadget : public engine::Component {
public:
    static constexpr std::string_view typeName = "Gadget";
    // Ties the names a script writes after "Gadget." to members. The type of a field decides how
    // it prints and whether it can be set: numbers, booleans and a single sprite name can, while
    // references, lists and the sprite array are refused.
    static void describe(engine::ClassBuilder<Gadget>& c) {
        c.op("Bump", &Gadget::Bump)
            .op("Add", &Gadget::Add)
            .op("Rename", &Gadget::Rename)
            .op("Describe", &Gadget::Describe)
            .op("Shout", &Gadget::Shout)
            .field("count", &Gadget::count)
            .field("ratio", &Gadget::ratio)
            .field("ready", &Gadget::ready)
            .field("label", &Gadget::label)
            .field("panel", &Gadget::panel)
            .field("gauge", &Gadget::gauge)
            .field("items", &Gadget::items)
            .field("name", &Gadget::name)
            .field("look", &Gadget::look)
            .field("looks", &Gadget::looks)
            .staticField("total", &Gadget::total);
    }
    // Static, so loading the scene again does not reset it and it carries over between tests in
    // one process. Expectations must use its current value, not a fixed number.
    static inline int total = 0;

    int count = 0;
    float ratio = 0.25f;
    bool ready = false;
    std::string name = "gadget";
    engine::SpriteName look = engine::SpriteName::Bar;
    // The tests spell out these starting values in their snake_case form, so GearReverse is
    // expected as gear_reverse.
    std::array<engine::SpriteName, 2> looks{engine::SpriteName::GearDrive, engine::SpriteName::GearReverse};
    engine::Ref<engine::Text> label;
    engine::Ref<GameObject> panel;
    engine::Ref<engine::Image> gauge;
    std::vector<engine::Ref<GameObject>> items;

    // Raises both counters, whereas Add changes count alone; one click followed by Add 5 gives a
    // count of 6 but adds only 1 to total.
    void Bump() { ++count, ++total; }
    void Add(int n) { count += n; }
    void Rename(std::string text) { name = std::move(text); }
    std::string Describe() { return name + " " + std::to_string(count); }
    // Writes to the log and returns nothing, so its text reaches the script's output through the
    // log command.
    void Shout() { engine::log("gadget " + name); }
};
// Makes the class known by name to scripts; a name that was not registered gives the "no class"
// error.
PARKING_REGISTER_CLASS(Gadget);

class DriverTest : public ::testing::Test {
protected:
    DriverTest() : game(0.02f) {
        // Only registers the scene. A script has to load it with "scene 50" before any Gadget
        // exists.
        game.engine().registerScene(50, "driver test", [] {
            GameObject* canvas = engine::ui::canvas("Canvas");
            auto* gadget = canvas->addComponent<Gadget>();
            gadget->label = engine::ui::text("Label", canvas, {}, "hello world");
            gadget->panel = engine::ui::widget("Panel", canvas, {});
            // Switched off so that "active Panel" answers no and a click on it is refused as
            // having no active object.
            gadget->panel->setActive(false);
            gadget->gauge = engine::ui::image("Gauge", canvas, {}, engine::SpriteName::Bar, {1, 0, 0, 1});
            gadget->gauge->fillAmount = 0.5f;
            // One inactive and one active element, in that order, which is why items[1] reads as
            // active.
            gadget->items = {gadget->panel, engine::Ref<GameObject>(&gadget->label->gameObject())};
            // The handler keeps a plain pointer to the gadget, which holds because the button and
            // the gadget's object belong to the same canvas.
            engine::ui::button("BumpButton", canvas, {}, engine::SpriteName::Button, "Bump",
                               [gadget] { gadget->Bump(); });
        });
    }

    /// Runs a script; returns the exit code. What it printed is added to `out`, its error replaces `err`.
    int run(const std::string& script) {
        auto result = game.runScript(script);
        out += result.out;
        err = result.err;
        return result.exitCode;
    }

    testkit::ScriptSession game;
    std::string out, err;
};

TEST_F(DriverTest, ScriptReadsAndChangesTheGameThroughItsCommands) {
    // The click runs Bump for a count of 1 and Add 5 makes it 6, so Describe returns "big one 6".
    // The argument of Rename is the rest of the line, spaces included.
    EXPECT_EQ(run("scene 50\n"
                  "frames 2   # comments are ignored\n"
                  "\n"
                  "click BumpButton\n"
                  "call Gadget.Add 5\n"
                  "call Gadget.Rename big one\n"
                  "call Gadget.Describe\n"
                  "get Gadget.count\n"
                  "get Gadget.total\n"
                  "set Gadget.ratio 0.5\n"
                  "set Gadget.ready true\n"
                  "get Gadget.ratio\n"
                  "get Gadget.ready\n"
                  "get Gadget.label\n"
                  "get Gadget.panel\n"
                  "get Gadget.gauge\n"
                  "get Gadget.items[1]\n"
                  "text Label\n"
                  "active Panel\n"
                  "scene?\n"
                  "timescale?\n"),
              0)
        << err;
    // Commands without a result, such as click, set and calls to void operations, print nothing.
    // The total is read after the script has run, so it already includes the click.
    EXPECT_EQ(out,
              "call Gadget.Describe big one 6\n"
              "get Gadget.count 6\n"
              "get Gadget.total " +
                  std::to_string(Gadget::total) +
                  "\n"
                  "get Gadget.ratio 0.5\n"
                  "get Gadget.ready true\n"
                  "get Gadget.label hello world\n"
                  "get Gadget.panel inactive\n"
                  "get Gadget.gauge fill=0.5 color=1,0,0,1\n"
                  "get Gadget.items[1] active\n"
                  "text Label hello world\n"
                  "active Panel no\n"
                  "scene 50\n"
                  "timescale 1\n");
}

TEST_F(DriverTest, SpriteFieldsReadAndWriteByTheirNames) {
    // A set with nothing after the field name clears the sprite, and the next get prints an empty
    // value after its space. The array reads as names joined by commas, or as one name when
    // indexed.
    EXPECT_EQ(run("scene 50\n"
                  "get Gadget.look\n"
                  "set Gadget.look round_button\n"
                  "get Gadget.look\n"
                  "set Gadget.look \n"
                  "get Gadget.look\n"
                  "get Gadget.looks\n"
                  "get Gadget.looks[1]\n"),
              0)
        << err;
    EXPECT_EQ(out,
              "get Gadget.look bar\n"
              "get Gadget.look round_button\n"
              "get Gadget.look \n"
              "get Gadget.looks gear_drive,gear_reverse\n"
              "get Gadget.looks[1] gear_reverse\n");
}

TEST_F(DriverTest, PrefCommandsTellAWrittenZeroFromAMissingKey) {
    // Zero holds 0 and must still count as present, which reading the number alone could not show.
    // The string value runs to the end of the line, so "Ann Lee" keeps its space.
    EXPECT_EQ(run("pref set int Zero 0\npref has Zero\npref has Missing\npref set string name Ann Lee\n"
                  "pref get string name\npref set float SoundVol 0.75\npref get float SoundVol\n"),
              0)
        << err;
    EXPECT_EQ(out, "pref Zero yes\npref Missing no\npref name Ann Lee\npref SoundVol 0.75\n");
}

TEST_F(DriverTest, LogPrintsOnlyNewLines) {
    // Three log commands print two lines: the second comes straight after the first, with nothing
    // logged in between.
    EXPECT_EQ(run("scene 50\ncall Gadget.Shout\nlog\nlog\ncall Gadget.Shout\nlog\n"), 0) << err;
    EXPECT_EQ(out, "log gadget gadget\nlog gadget gadget\n");
}

TEST_F(DriverTest, ABadLineStopsTheRunWithAClearMessage) {
    // The message may be just a telling part of the error, since it is searched for and not
    // compared whole. Several rows probe number limits: 1e39 is above the largest float, about
    // 3.4e38, and 99999999999 does not fit a 32-bit int.
    struct Case {
        std::string script, message;
    } cases[] = {
        {"call Gadget.Bump\n", "no live Gadget"},
        {"fly away\n", "unknown command 'fly'"},
        {"scene 77\n", "no scene with build index 77"},
        {"scene 50\nclick Nowhere\n", "no active object 'Nowhere'"},
        {"scene 50\nclick Panel\n", "no active object 'Panel'"},
        {"scene 50\nclick Label\n", "'Label' has no usable button"},
        {"call Nobody.Op\n", "no class 'Nobody'"},
        {"scene 50\ncall Gadget.Add\n", "Add takes an argument"},
        {"scene 50\ncall Gadget.Add many\n", "bad argument 'many'"},
        {"scene 50\nget Gadget.items[5]\n", "no element Gadget.items[5]"},
        {"scene 50\nset Gadget.count lots\n", "bad value 'lots' for Gadget.count: expected a whole number"},
        {"scene 50\nset Gadget.look roundButton\n",
         "bad value 'roundButton' for Gadget.look: expected a sprite name"},
        {"scene 50\nset Gadget.look Panel\n", "bad value 'Panel' for Gadget.look: expected a sprite name"},
        {"scene 50\nset Gadget.looks panel\n", "Gadget.looks cannot be set"},
        {"pref get long Tcoins\n", "expected int, float or string"},
        {"frames -1\n", "expected a frame count of 0 or more"},
        {"key down F13\n", "unknown key 'F13'"},
        // Numbers no run could honour.
        {"seconds 1e20\n", "1e+20 seconds are more than the 1000000 frames one command may step"},
        {"frames 2000000\n", "2000000 frames are more than the 1000000 one command may step"},
        {"scene 50\nautopilot 1e30\n", "1e+30 seconds are more than the 1000000 frames"},
        {"seconds nan\n", "expected seconds"},
        {"requests 301\n", "expected seconds from 0 to 300"},
        {"requests soon\n", "expected seconds"},
        {"scene 50\nset Gadget.ratio nan\n", "bad value 'nan'"},
        {"scene 50\nset Gadget.ratio 1e39\n", "bad value '1e39'"},
        {"scene 50\ncall Gadget.Add 99999999999\n", "bad argument '99999999999'"},
        {"pref set float SoundVol nan\n",
         "the store refuses nan for SoundVol: only finite numbers are stored"},
        {"pref set float SoundVol -inf\n", "the store refuses -inf for SoundVol"},
        {"pref set float SoundVol 1e39\n", "the value 1e39 is beyond the float range"},
        // Words a command has no use for.
        {"scene 50 1\n", "scene takes at most 1 argument"},
        {"timescale? now\n", "timescale? takes no arguments"},
        {"quit now\n", "quit takes no arguments"},
        {"tilt 1 2 3 4\n", "tilt takes at most 3 arguments"},
        {"touch up 1 200 300\n", "expected touch down|move FINGER X Y or touch up FINGER"},
        {"touch down 1 200\n", "expected touch down|move FINGER X Y or touch up FINGER"},
        {"scene 50\nautopilot 10 20\n", "autopilot takes at most 1 argument"},
        {"scene 50\nget Gadget.count Gadget.ratio\n", "get takes at most 1 argument"},
        // Fields that are wired by the scene, not written by scripts.
        {"scene 50\nset Gadget.label hello\n", "Gadget.label cannot be set"},
        {"scene 50\nset Gadget.panel none\n", "Gadget.panel cannot be set"},
        {"scene 50\nset Gadget.items active\n", "Gadget.items cannot be set"},
    };
    // All rows share one session, so their order matters: the "no live Gadget" row must stay ahead
    // of the first row that loads scene 50, or a Gadget would already be there.
    for (const Case& c : cases) {
        err.clear();
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " gave: " << err;
    }
}

TEST_F(DriverTest, ARefusedFloatLeavesTheStoredValueAsItWas) {
    EXPECT_EQ(run("pref set float SoundVol 0.5\npref set float Fresh 1\n"), 0) << err;
    // One refusal is aimed at a key that has a value and the next at a key that does not exist, so
    // the check covers both keeping the old 0.5 and not creating Other.
    EXPECT_EQ(run("pref set float SoundVol nan\n"), 2);
    EXPECT_EQ(run("pref set float Other inf\n"), 2);
    EXPECT_EQ(run("pref get float SoundVol\npref has Other\n"), 0) << err;
    EXPECT_EQ(out, "pref SoundVol 0.5\npref Other no\n");
}

TEST_F(DriverTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // These three bytes are the UTF-8 byte order mark; left in place they would become part of the
    // first word and spoil the command. The last escape ends at the p because that is not a hex
    // digit, so a script starting with a letter from a to f would need the literal split.
    EXPECT_EQ(run("\xEF\xBB\xBFpref set int Tcoins 7\npref get int Tcoins\n"), 0) << err;
    EXPECT_EQ(out, "pref Tcoins 7\n");
}

TEST_F(DriverTest, QuitEndsTheScriptEarly) {
    // The second line is an unknown command that would end the run with code 2, so a 0 and an
    // empty error show that it was never carried out.
    EXPECT_EQ(run("quit\nfly away\n"), 0);
    EXPECT_TRUE(err.empty());
}

}  // namespace
