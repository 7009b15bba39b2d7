#pragma once

#include <string>
#include <utility>
#include <vector>

namespace web {

/// Text fields of a web form, kept in the order they were added.
class Form {
public:
    void addField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    /// The fields as an "application/x-www-form-urlencoded" body: name=value pairs joined by '&'.
    std::string encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(const std::string& text);

}  // namespace web
