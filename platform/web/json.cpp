/*
 * Wraps nlohmann::json so that parsing and looking up a value report failure as JsonError, and
 * adds two helpers that trim the ends of text.
 */
#include "platform/web/json.h"

namespace web {

JsonNode JsonNode::parse(std::string_view text) {
    try {
        return JsonNode(nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(e.what());
    }
}

JsonNode JsonNode::member(std::string_view name) const {
    if (!value_.is_object())
        throw JsonError("not an object where member \"" + std::string(name) + "\" was read");
    auto it = value_.find(name);
    if (it == value_.end()) throw JsonError("no member \"" + std::string(name) + "\"");
    // Copies the member with everything below it, so the returned node stays valid after this one
    // is gone.
    return JsonNode(*it);
}

std::size_t JsonNode::count() const {
    if (!value_.is_array() && !value_.is_object()) throw JsonError("not an array");
    return value_.size();
}

JsonNode JsonNode::element(std::size_t index) const {
    if (!value_.is_array())
        throw JsonError("not an array where element " + std::to_string(index) + " was read");
    if (index >= value_.size()) throw JsonError("no element " + std::to_string(index));
    return JsonNode(value_[index]);
}

std::string JsonNode::print() const {
    // Invalid UTF-8 is printed as the replacement character; the default handler would throw the
    // library's own exception here.
    return value_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    auto first = text.find_first_not_of(kSpace);
    // Empty or all-space text ends here, which keeps npos out of the length sum below. For "  ab "
    // first is 2 and last is 3, giving length 2.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}

std::string withoutQuotes(std::string_view text) {
    while (!text.empty() && text.front() == '"') text.remove_prefix(1);
    while (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return std::string(text);
}

}  // namespace web
