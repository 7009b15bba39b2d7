/*
 * Makes the achievement identifiers available by name through the class registry. Because the
 * class is not a component, a static initialiser adds the entry by hand, supplies a lookup that
 * finds no instance, and then runs describe to attach the strings.
 */
#include "game/level/leader_bd_manger.h"

namespace game {

void LeaderBdManger::describe(engine::ClassBuilder<LeaderBdManger>& c) {
    c.staticField("achievement_champion", &achievement_champion)
        .staticField("achievement_keen_rider", &achievement_keen_rider)
        .staticField("achievement_bus_love", &achievement_bus_love)
        .staticField("achievement_thriller", &achievement_thriller)
        .staticField("achievement_smooth_rider", &achievement_smooth_rider)
        .staticField("achievement_daring", &achievement_daring)
        .staticField("achievement_bus_manic", &achievement_bus_manic)
        .staticField("achievement_licensed", &achievement_licensed)
        .staticField("achievement_on_the_go", &achievement_on_the_go)
        .staticField("achievement_expert_rider", &achievement_expert_rider);
}

namespace {
// A holder of constants, not a component: registered by hand, with no live instance to find.
[[maybe_unused]] const bool registered = [] {
    engine::ClassInfo& info = engine::ClassRegistry::instance().add(std::string(LeaderBdManger::typeName));
    // The cast gives the lambda the component pointer type; a bare nullptr would make it return
    // std::nullptr_t.
    info.findLive = [] { return static_cast<engine::Component*>(nullptr); };
    engine::ClassBuilder<LeaderBdManger> builder(info);
    LeaderBdManger::describe(builder);
    // The value itself is unimportant; initialising the constant is what runs the registration at
    // program start.
    return true;
}();
}  // namespace

}  // namespace game
