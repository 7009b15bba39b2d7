#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The fields of an "application/x-www-form-urlencoded" body, or the reason it is malformed.
struct FormFields {
    std::map<std::string, std::string> values;
    std::string problem;

    bool ok() const { return problem.empty(); }
    /// The value of a field that must be present and non-empty; sets `problem` when it is not.
    std::optional<std::string> required(const std::string& name);
    /// The value of a field if it was given (perhaps empty).
    std::optional<std::string> optional(const std::string& name) const;
};

/// Reads a form body strictly: name=value pairs joined by '&', '+' for space, valid %XX escapes, names
/// given once, values at most `maxValue` bytes.
FormFields parseForm(std::string_view body, size_t maxValue = 1024);

}  // namespace server
