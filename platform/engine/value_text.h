#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ui.h"

namespace engine {

/// How the automation driver prints values: bool true/false, numbers in decimal, floats with up to 6
/// significant digits, a sprite by its name, an object as active/inactive/none, a text widget as its text, an
/// image as "fill=F color=R,G,B,A"; `index` picks a list element.
std::string formatFloat(double value);
std::string objectState(const GameObject* object);
std::string componentText(const Component* component);

template <class V>
std::optional<std::string> valueText(const V& value, std::optional<size_t> index);

namespace detail {
template <class V>
struct IsList : std::false_type {};
template <class V>
struct IsList<std::vector<V>> : std::true_type {};
template <class V, size_t N>
struct IsList<std::array<V, N>> : std::true_type {};
template <class V>
struct IsRef : std::false_type {};
template <class V>
struct IsRef<Ref<V>> : std::true_type {};

template <class V>
std::string scalarText(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<V, SpriteName>) {
        return std::string(nameOf(value));
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return formatFloat(value);
    } else if constexpr (std::is_convertible_v<V, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<V, Vec3>) {
        return formatFloat(value.x) + "," + formatFloat(value.y) + "," + formatFloat(value.z);
    } else if constexpr (std::is_same_v<V, Color>) {
        return formatFloat(value.r) + "," + formatFloat(value.g) + "," + formatFloat(value.b) + "," +
               formatFloat(value.a);
    } else if constexpr (IsRef<V>::value) {
        return scalarText(value.get());
    } else if constexpr (std::is_pointer_v<V>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<V>>;
        if constexpr (std::is_base_of_v<GameObject, Target>) {
            return objectState(value);
        } else if constexpr (std::is_base_of_v<Component, Target>) {
            return componentText(value);
        } else if constexpr (std::is_same_v<Target, Transform>) {
            return value ? objectState(&value->gameObject()) : "none";
        } else {
            static_assert(sizeof(V) == 0, "no text form for this pointer type");
        }
    } else {
        static_assert(sizeof(V) == 0, "no text form for this field type");
    }
}
}  // namespace detail

template <class V>
std::optional<std::string> valueText(const V& value, std::optional<size_t> index) {
    if constexpr (detail::IsList<V>::value) {
        if (index) {
            if (*index >= value.size()) return std::nullopt;
            return detail::scalarText(value[*index]);
        }
        std::string joined;
        for (size_t i = 0; i < value.size(); ++i) joined += (i ? "," : "") + detail::scalarText(value[i]);
        return joined;
    } else {
        if (index) return std::nullopt;
        return detail::scalarText(value);
    }
}

/// Parses text into a bool, number, string or sprite field; false when the text does not fit the type (a
/// number must be finite and within the type's range, a sprite one of the names in kSpriteNames).
bool parseValue(const std::string& text, bool& out);
bool parseValue(const std::string& text, int& out);
bool parseValue(const std::string& text, float& out);
bool parseValue(const std::string& text, double& out);
bool parseValue(const std::string& text, std::string& out);
bool parseValue(const std::string& text, SpriteName& out);

/// The field types scripts can write: those parseValue reads. References, lists and the rest are read-only.
template <class V>
constexpr bool isSettable =
    std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
    std::is_same_v<V, double> || std::is_same_v<V, std::string> || std::is_same_v<V, SpriteName>;

/// What a script must write into a field of type V, for the driver's error when it writes something else.
template <class V>
constexpr std::string_view expectedText() {
    if constexpr (std::is_same_v<V, bool>)
        return "true or false";
    else if constexpr (std::is_same_v<V, int>)
        return "a whole number within the int range";
    else if constexpr (std::is_same_v<V, SpriteName>)
        return "a sprite name such as panel or gear_drive";
    else if constexpr (std::is_floating_point_v<V>)
        return "a finite number within the field's range";
    else
        return "a text";
}

}  // namespace engine
