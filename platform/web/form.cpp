/*
 * Percent-encodes text byte by byte and joins a form's fields into one request body.
 */
#include "platform/web/form.h"

#include <cctype>

namespace web {

std::string urlEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits pick the first digit and the low four the second, so a space
            // (0x20) becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Form::encoded() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        if (!body.empty()) body += '&';
        body += urlEncode(name) + '=' + urlEncode(value);
    }
    return body;
}

}  // namespace web
