/*
 * Turns a URL-encoded request body into a map of decoded names and values, or into a stated
 * problem. parseForm splits the body, decodes the parts and stops at the first malformed field.
 * Callers then fetch fields through required, which notes a missing one in the same problem
 * string, so a single ok() test after the lookups covers both parsing and completeness.
 */
#include "server/form_fields.h"

namespace server {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // An escape needs two characters after the '%': "%4" at the end of the text is
            // refused, while "%41" gives 4 * 16 + 1 = 65, the letter A.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> FormFields::required(const std::string& name) {
    auto it = values.find(name);
    if (it == values.end() || it->second.empty()) {
        // Only the first problem is kept, so a caller can ask for several fields in a row and
        // still report the earliest one missing.
        if (problem.empty()) problem = "missing field \"" + name + "\"";
        return std::nullopt;
    }
    return it->second;
}

FormFields parseForm(std::string_view body, size_t maxValue) {
    FormFields form;
    while (!body.empty()) {
        size_t end = body.find('&');
        std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;
        size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            form.problem = "a field without '='";
            return form;
        }
        // Decoding comes after the split, so an escaped %26 or %3D stays part of the text instead
        // of acting as a separator.
        auto name = decode(pair.substr(0, equals));
        auto value = decode(pair.substr(equals + 1));
        if (!name || !value || name->empty()) {
            form.problem = "a field with a bad escape or no name";
            return form;
        }
        // The limit applies to the decoded size, so "%41" counts as one byte.
        if (value->size() > maxValue) {
            form.problem = "field \"" + *name + "\" is longer than " + std::to_string(maxValue) + " bytes";
            return form;
        }
        if (!form.values.emplace(std::move(*name), std::move(*value)).second) {
            form.problem = "a field given twice";
            return form;
        }
    }
    return form;
}

std::optional<std::string> FormFields::optional(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace server
