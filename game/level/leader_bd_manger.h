/*
 * Holds the achievement identifiers as constants that can be read without creating an object. The
 * type name is the key under which the class is registered, and describe exposes the same strings
 * by name.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/class_registry.h"

namespace game {

/// The game-services identifiers of the ten achievements.
class LeaderBdManger {
public:
    static constexpr std::string_view typeName = "LeaderBdManger";
    static void describe(engine::ClassBuilder<LeaderBdManger>& c);

    // Being inline, these strings can be defined in the header and still exist once in the
    // program, however many sources include it.
    static inline const std::string achievement_champion = "CgkIqP3m7d8WEAIQAQ";
    static inline const std::string achievement_keen_rider = "CgkIqP3m7d8WEAIQAg";
    static inline const std::string achievement_bus_love = "CgkIqP3m7d8WEAIQAw";
    static inline const std::string achievement_thriller = "CgkIqP3m7d8WEAIQBA";
    static inline const std::string achievement_smooth_rider = "CgkIqP3m7d8WEAIQBQ";
    static inline const std::string achievement_daring = "CgkIqP3m7d8WEAIQBg";
    static inline const std::string achievement_bus_manic = "CgkIqP3m7d8WEAIQBw";
    static inline const std::string achievement_licensed = "CgkIqP3m7d8WEAIQCA";
    static inline const std::string achievement_on_the_go = "CgkIqP3m7d8WEAIQCQ";
    static inline const std::string achievement_expert_rider = "CgkIqP3m7d8WEAIQCg";
};

}  // namespace game
