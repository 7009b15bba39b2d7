/*
 * Gives a script the player's hands and eyes: it works buttons, keys, touches and tilt, and reads
 * back texts and visibility. Commands that name an object use the whole rest of the line, while
 * the input commands use separate words. None of them steps a frame, so game code that polls input
 * once a frame notices a change only after a later command such as `frames`.
 */
#include "app/driver/automation_driver.h"
#include "platform/engine/input.h"
#include "platform/engine/ui.h"
#include "platform/engine/value_text.h"

namespace app {
namespace {

// Using the raw rest lets names contain spaces, as in `click Level 2 Button`.
const std::string& nameArg(const AutomationDriver::Args& args) {
    if (args.rest.empty()) throw DriverError("expected an object name");
    return args.rest;
}

engine::Vec2 pointArg(const AutomationDriver::Args& args, size_t first) {
    return {floatArg(args, first, "x"), floatArg(args, first + 1, "y")};
}

}  // namespace

void AutomationDriver::addObjectCommands() {
    addCommand("click", [this](const Args& a) {
        engine::GameObject& object = requireObject(nameArg(a), true);
        if (!engine::ui::click(object)) throw DriverError("'" + a.rest + "' has no usable button");
    });
    // Pressing and releasing are separate commands so that frames can pass in between: press a
    // pedal, step 60 frames, release it.
    addCommand("press", [this](const Args& a) { engine::ui::pointerDown(requireObject(nameArg(a), true)); });
    addCommand("release", [this](const Args& a) { engine::ui::pointerUp(requireObject(nameArg(a), true)); });
    addCommand("key", {2, 2}, [this](const Args& a) {
        if (a.words.size() != 2 || (a.words[0] != "down" && a.words[0] != "up"))
            throw DriverError("expected key down|up KEY");
        auto key = engine::Input::keyFromName(a.words[1]);
        if (!key) throw DriverError("unknown key '" + a.words[1] + "'");
        engine::Input& input = session_.engine().input();
        a.words[0] == "down" ? input.pressKey(*key) : input.releaseKey(*key);
    });
    addCommand("touch", {2, 4}, [this](const Args& a) {
        // The number of words depends on the action: `touch up 0` has 2 and `touch down 0 100 200`
        // has 4. The declared minimum of 2 makes words[0] valid here, and this check makes sure
        // both coordinates are there before pointArg reads them.
        if (a.words.size() != (a.words[0] == "up" ? 2u : 4u))
            throw DriverError("expected touch down|move FINGER X Y or touch up FINGER");
        int finger = intArg(a, 1, "a finger number");
        engine::Input& input = session_.engine().input();
        if (a.words[0] == "down")
            input.touchBegin(finger, pointArg(a, 2));
        else if (a.words[0] == "move")
            input.touchMove(finger, pointArg(a, 2));
        else if (a.words[0] == "up")
            input.touchEnd(finger);
        else
            throw DriverError("expected touch down|move|up");
    });
    addCommand("tilt", {3, 3}, [this](const Args& a) {
        session_.engine().input().setAcceleration(
            {floatArg(a, 0, "x"), floatArg(a, 1, "y"), floatArg(a, 2, "z")});
    });
    addCommand("text", [this](const Args& a) {
        // Inactive objects are accepted, so a label can be read while its panel is hidden.
        engine::GameObject& object = requireObject(nameArg(a), false);
        auto* text = object.getComponent<engine::Text>();
        if (!text) throw DriverError("'" + a.rest + "' has no text");
        say("text " + a.rest + " " + text->text);
    });
    addCommand("active", [this](const Args& a) {
        // A hidden object has to be found here too, since "no" is a proper answer; only a name
        // that matches nothing stops the script. An object that is switched on under an inactive
        // parent also answers "no".
        engine::GameObject* object = session_.engine().findIncludingInactive(nameArg(a));
        if (!object) throw DriverError("no object '" + a.rest + "'");
        say("active " + a.rest + (object->activeInHierarchy() ? " yes" : " no"));
    });
}

}  // namespace app
