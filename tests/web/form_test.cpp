/*
 * Runs web::Form through a table of field lists and compares the encoded body with its exact
 * expected text, covering field order, reserved and unreserved characters, UTF-8 bytes and empty
 * values.
 */
#include <gtest/gtest.h>

#include "platform/web/form.h"

namespace {

struct EncodingCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> fields;
    const char* encoded;
};

class FormEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(FormEncoding, KeepsOrderAndEscapesEverythingButUnreserved) {
    web::Form form;
    for (const auto& [name, value] : GetParam().fields) form.addField(name, value);
    EXPECT_EQ(form.encoded(), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormEncoding,
    ::testing::Values(
        EncodingCase{"empty", {}, ""},
        EncodingCase{"order",
                     {{"name", "b"}, {"package_name", "a"}, {"token_no", "7"}},
                     "name=b&package_name=a&token_no=7"},
        EncodingCase{"reserved", {{"deviceName", "PC & Co=1+2 %"}}, "deviceName=PC%20%26%20Co%3D1%2B2%20%25"},
        EncodingCase{"unreserved", {{"a-b.c_d~", "x-y.z_w~"}}, "a-b.c_d~=x-y.z_w~"},
        EncodingCase{"utf8", {{"osVersion", "Linux \xc3\xa9"}}, "osVersion=Linux%20%C3%A9"},
        EncodingCase{"empty value", {{"userType", ""}, {"x", "1"}}, "userType=&x=1"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in a case name, so "empty value"
        // becomes "empty_value". The cast is needed because std::isalnum is undefined for negative
        // char values, which plain char can hold.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
