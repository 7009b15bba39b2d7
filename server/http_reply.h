#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/form_fields.h"

namespace server {

/// Answers with a JSON document.
void replyJson(httplib::Response& res, int status, const nlohmann::json& body);
/// Answers an error status with {"status": status, "message": reason}.
void replyProblem(httplib::Response& res, int status, const std::string& reason);
/// The request's form fields; answers 400 with the reason and returns nothing when the body is not a
/// well-formed "application/x-www-form-urlencoded" form.
std::optional<FormFields> readForm(const httplib::Request& req, httplib::Response& res);
/// Answers 400 with the form's problem when a required field was missing; true when the form is good.
bool formComplete(const FormFields& form, httplib::Response& res);

/// Runs a change; a rejected value (std::invalid_argument) becomes 400 with its reason.
template <class Change>
void change(httplib::Response& res, Change&& work) {
    try {
        work();
    } catch (const std::invalid_argument& e) {
        replyProblem(res, 400, e.what());
    }
}

}  // namespace server
