/*
 * Builds preference keys by appending an index's decimal digits to a fixed prefix: "Level" and 12
 * give "Level12". The index is not range-checked.
 */
#include "game/data/preference_keys.h"

namespace game::keys {
namespace {
std::string composed(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}
}  // namespace

std::string Car(int n) {
    return composed("Car", n);
}

std::string Level(int n) {
    return composed("Level", n);
}

std::string CarMinutes(int n) {
    return composed("CarMinutes", n);
}

std::string CarSeconds(int n) {
    return composed("CarSeconds", n);
}

}  // namespace game::keys
