/*
 * Turns field values into text and text back into field values. The number overloads of parseValue
 * must use up the whole text or return false, so a partly numeric text is refused. The float
 * overload goes through the double one and narrows the result.
 */
#include "platform/engine/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

std::string formatFloat(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string text = buffer;
    // "%.6g" prints negative zero as "-0".
    return text == "-0" ? "0" : text;
}

std::string objectState(const GameObject* object) {
    if (!object) return "none";
    return object->activeInHierarchy() ? "active" : "inactive";
}

std::string componentText(const Component* component) {
    if (!component) return "none";
    // Text and Image are tested first, so they show their content even while inactive.
    if (auto* text = dynamic_cast<const Text*>(component)) return text->text;
    if (auto* image = dynamic_cast<const Image*>(component)) {
        const Color& c = image->color;
        return "fill=" + formatFloat(image->fillAmount) + " color=" + formatFloat(c.r) + "," +
               formatFloat(c.g) + "," + formatFloat(c.b) + "," + formatFloat(c.a);
    }
    return component->isActiveAndEnabled() ? "active" : "inactive";
}

bool parseValue(const std::string& text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool parseValue(const std::string& text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // "12px" stops at the p and is refused, though out then holds 12; read out only on true.
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parseValue(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An end short of the full size means trailing characters; isfinite refuses "inf", "nan" and
    // overflow such as "1e999".
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool parseValue(const std::string& text, float& out) {
    double wide = 0;
    // Checked before narrowing: a double beyond the float range has no float value.
    if (!parseValue(text, wide) || std::fabs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);
    return true;
}

bool parseValue(const std::string& text, std::string& out) {
    out = text;
    return true;
}

bool parseValue(const std::string& text, SpriteName& out) {
    const std::optional<SpriteName> sprite = spriteNamed(text);
    // An unknown name leaves out unchanged.
    if (sprite) out = *sprite;
    return sprite.has_value();
}

}  // namespace engine
