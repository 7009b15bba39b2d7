/*
 * Gives scripts the `pref` command, which writes, reads and looks for stored preferences. The
 * handler chooses the form by the words of the line, then the helpers turn text into a typed value
 * for the store or a stored value back into text. Input that fits no form or type ends in a
 * DriverError.
 */
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/driver/automation_driver.h"
#include "platform/engine/value_text.h"

namespace app {
namespace {

// `pref set TYPE KEY VALUE`: the value is the rest of the line, so strings may hold spaces.
std::string valueAfterKey(const AutomationDriver::Args& args) {
    // Each pass skips one word of `set TYPE KEY` and leaves `at` on the blank behind it. For "set
    // string name Ann Lee" it stops at 3, 10 and 15, so the value starts at 16. Blanks inside and
    // after the value are kept.
    size_t at = 0;
    for (int word = 0; word < 3; ++word) {
        at = args.rest.find_first_not_of(" \t", at);
        at = args.rest.find_first_of(" \t", at);
        if (at == std::string::npos) return "";
    }
    size_t start = args.rest.find_first_not_of(" \t", at);
    return start == std::string::npos ? "" : args.rest.substr(start);
}

// Numbers that are not finite reach the store, whose door refuses them; only what is no number stops here.
void setFloatPref(store::PreferenceStore& prefs, const std::string& key, const std::string& value) {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it cannot read, so "1.5x" fails by its leftover. An
    // empty value has no leftover and needs its own test.
    if (value.empty() || end != value.c_str() + value.size()) throw DriverError("expected a float value");
    // Casting a finite double beyond the float range is undefined, so 1e39 must stop before the
    // cast.
    const bool fits = !std::isfinite(number) || std::fabs(number) <= std::numeric_limits<float>::max();
    if (!fits) throw DriverError("the value " + value + " is beyond the float range");
    if (!prefs.setFloat(key, static_cast<float>(number)))
        throw DriverError("the store refuses " + value + " for " + key + ": only finite numbers are stored");
}

void setPref(const std::string& type, const std::string& key, const std::string& value) {
    store::PreferenceStore& prefs = store::prefs();
    if (type == "int") {
        int number = 0;
        if (!engine::parseValue(value, number)) throw DriverError("expected an int value");
        prefs.setInt(key, number);
    } else if (type == "float") {
        setFloatPref(prefs, key, value);
    } else if (type == "string") {
        prefs.setString(key, value);
    } else {
        throw DriverError("expected int, float or string");
    }
}

std::string getPref(const std::string& type, const std::string& key) {
    store::PreferenceStore& prefs = store::prefs();
    if (type == "int") return std::to_string(prefs.getInt(key));
    if (type == "float") return engine::formatFloat(prefs.getFloat(key));
    if (type == "string") return prefs.getString(key);
    throw DriverError("expected int, float or string");
}

}  // namespace

void AutomationDriver::addPrefCommands() {
    addCommand("pref", [this](const Args& a) {
        const auto& w = a.words;
        if (w.size() >= 3 && w[0] == "set") {
            // A string may lack its value and is then stored empty; the other types need one.
            if (w.size() < 4 && w[1] != "string") throw DriverError("expected pref set TYPE KEY VALUE");
            setPref(w[1], w[2], valueAfterKey(a));
        } else if (w.size() == 3 && w[0] == "get") {
            say("pref " + w[2] + " " + getPref(w[1], w[2]));
        } else if (w.size() == 2 && w[0] == "has") {
            say("pref " + w[1] + (store::prefs().hasKey(w[1]) ? " yes" : " no"));
        } else {
            throw DriverError("expected pref set|get|has");
        }
    });
}

}  // namespace app
