/*
 * Lets a script reach into game classes by name, through the class registry. `call`, `get` and
 * `set` share one path: parseMember splits the TYPE.NAME target and finds the class, then the name
 * is looked up among that class's operations or fields, and a live instance is fetched unless the
 * field is static. Each failed lookup throws a DriverError, which stops the script.
 */
#include "app/driver/automation_driver.h"
#include "platform/engine/class_registry.h"

namespace app {
namespace {

// A parsed target. Once parseMember returns it, `info` is not null, but `member` has not yet been
// checked against the class; that is left to the command, which knows whether it wants a field or
// an operation.
struct Member {
    const engine::ClassInfo* info;
    std::string className;
    std::string member;
    std::optional<size_t> index;
};

// "TYPE.NAME" or "TYPE.NAME[i]".
Member parseMember(const std::string& text) {
    // "Car.gears[2]" splits at the first dot into class "Car" and member "gears[2]", and the
    // bracket step below reduces that to member "gears" with index 2. An empty class or member
    // name is refused here, so the size() - 1 further down cannot wrap.
    size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw DriverError("expected TYPE.NAME, got '" + text + "'");
    Member m{nullptr, text.substr(0, dot), text.substr(dot + 1), std::nullopt};
    if (size_t open = m.member.find('['); open != std::string::npos) {
        size_t close = m.member.find(']', open);
        int index = 0;
        // The ']' has to be the last character. When it is missing, `close` is npos, which fails
        // the same test before substr can use it.
        if (close != m.member.size() - 1 ||
            !engine::parseValue(m.member.substr(open + 1, close - open - 1), index) || index < 0)
            throw DriverError("bad list index in '" + text + "'");
        m.index = static_cast<size_t>(index);
        m.member = m.member.substr(0, open);
    }
    m.info = engine::ClassRegistry::instance().find(m.className);
    if (!m.info) throw DriverError("no class '" + m.className + "'");
    return m;
}

engine::Component* liveInstance(const Member& m) {
    engine::Component* live = m.info->findLive();
    if (!live) throw DriverError("no live " + m.className);
    return live;
}

const engine::ClassInfo::Field& fieldOf(const Member& m) {
    auto it = m.info->fields.find(m.member);
    if (it == m.info->fields.end()) throw DriverError("no field '" + m.member + "' on " + m.className);
    return it->second;
}

// Cuts at the first gap only, so a value may contain spaces: "Car.label  two words" gives
// "Car.label" and "two words".
std::string firstWordAndRest(const std::string& line, std::string& rest) {
    size_t space = line.find_first_of(" \t");
    if (space == std::string::npos) {
        rest.clear();
        return line;
    }
    size_t start = line.find_first_not_of(" \t", space);
    rest = start == std::string::npos ? "" : line.substr(start);
    return line.substr(0, space);
}

}  // namespace

void AutomationDriver::addClassCommands() {
    addCommand("call", [this](const Args& a) {
        std::string argument;
        std::string target = firstWordAndRest(a.rest, argument);
        Member m = parseMember(target);
        auto it = m.info->operations.find(m.member);
        if (it == m.info->operations.end())
            throw DriverError("no operation '" + m.member + "' on " + m.className);
        const auto& op = it->second;
        // True in both wrong cases: an argument is needed but none was given, or one was given but
        // none is taken.
        if (op.takesArgument == argument.empty()) {
            throw DriverError(op.takesArgument ? m.member + " takes an argument"
                                               : m.member + " takes no argument");
        }
        std::optional<std::string> result;
        // Only std::invalid_argument is translated. The DriverError from liveInstance is a
        // runtime_error, so "no live TYPE" passes through with its own message.
        try {
            result = op.call(liveInstance(m), op.takesArgument ? std::optional(argument) : std::nullopt);
        } catch (const std::invalid_argument&) {
            throw DriverError("bad argument '" + argument + "' for " + target);
        }
        if (result) say("call " + target + " " + *result);
    });
    addCommand("get", {1, 1}, [this](const Args& a) {
        if (a.words.size() != 1) throw DriverError("expected get TYPE.FIELD");
        Member m = parseMember(a.words[0]);
        const auto& field = fieldOf(m);
        // A static field is read with a null instance, so it can be queried while no object of the
        // class is live.
        auto value = field.get(field.isStatic ? nullptr : liveInstance(m), m.index);
        if (!value) throw DriverError("no element " + a.words[0]);
        say("get " + a.words[0] + " " + *value);
    });
    addCommand("set", [this](const Args& a) {
        std::string value;
        std::string target = firstWordAndRest(a.rest, value);
        Member m = parseMember(target);
        const auto& field = fieldOf(m);
        // List elements can be read with `get` but not written, so an index is refused even on a
        // field that has a setter.
        if (!field.set || m.index) throw DriverError(target + " cannot be set");
        if (!field.set(field.isStatic ? nullptr : liveInstance(m), value))
            throw DriverError("bad value '" + value + "' for " + target + ": expected " +
                              std::string(field.expects));
    });
}

}  // namespace app
