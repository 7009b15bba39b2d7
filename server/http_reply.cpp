/*
 * Writes the JSON answers shared by the route handlers and turns form problems into 400 replies,
 * so that a handler whose form was refused only has to return.
 */
#include "server/http_reply.h"

namespace server {

void replyJson(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void replyProblem(httplib::Response& res, int status, const std::string& reason) {
    replyJson(res, status, {{"status", status}, {"message", reason}});
}

std::optional<FormFields> readForm(const httplib::Request& req, httplib::Response& res) {
    std::string type = req.get_header_value("Content-Type");
    // With position 0, rfind can match only at the start, which makes this a prefix test: a
    // trailing "; charset=UTF-8" is accepted.
    if (type.rfind("application/x-www-form-urlencoded", 0) != 0) {
        replyProblem(res, 400, "expected an application/x-www-form-urlencoded form");
        return std::nullopt;
    }
    FormFields form = parseForm(req.body);
    if (!form.ok()) {
        replyProblem(res, 400, form.problem);
        return std::nullopt;
    }
    return form;
}

bool formComplete(const FormFields& form, httplib::Response& res) {
    if (form.ok()) return true;
    replyProblem(res, 400, form.problem);
    return false;
}

}  // namespace server
