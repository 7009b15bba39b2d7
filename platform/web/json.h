#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace web {

/// A failed read: text that is not JSON, a missing member, an index past the end, a value of another kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed JSON value, read the way the game's service clients read answers.
class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(nlohmann::json value) : value_(std::move(value)) {}

    /// Parses a whole document; throws JsonError when it is not JSON.
    static JsonNode parse(std::string_view text);

    /// The member of an object by name; throws when this is not an object or has no such member.
    JsonNode member(std::string_view name) const;
    /// Number of elements of an array (members of an object); throws for anything else.
    std::size_t count() const;
    /// Element of an array; throws when this is not an array or the index is past its end.
    JsonNode element(std::size_t index) const;
    /// The value printed back as compact JSON text: a string keeps its quotes, the number 200 prints 200.
    std::string print() const;

private:
    nlohmann::json value_;
};

/// The text without white space at either end.
std::string trimmed(std::string_view text);
/// The text without any double-quote characters at either end.
std::string withoutQuotes(std::string_view text);

}  // namespace web
