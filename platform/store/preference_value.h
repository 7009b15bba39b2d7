#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace store {

/// One stored value; the alternative's index is the type code kept beside it in the file.
using PreferenceValue = std::variant<int32_t, float, std::string>;

/// Hashes keys as string views, so a lookup by std::string_view needs no std::string.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

/// Every key of a store with its value.
using PreferenceMap = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;

}  // namespace store
