/*
 * Feeds URL-encoded bodies to the form parser and checks the decoded values of good bodies and the
 * exact problem text for malformed ones.
 */
#include <gtest/gtest.h>

#include "server/form_fields.h"

namespace {

TEST(FormFields, ReadsWellFormedBodies) {
    // A plus sign becomes a space, %41%2b%26 decodes to "A+&" without the decoded & splitting the
    // field, and the empty pieces after the last field are skipped.
    server::FormFields form = server::parseForm("a=1&b=two+words&c=%41%2b%26&empty=&&");
    ASSERT_TRUE(form.ok()) << form.problem;
    EXPECT_EQ(form.values.at("a"), "1");
    EXPECT_EQ(form.values.at("b"), "two words");
    EXPECT_EQ(form.values.at("c"), "A+&");
    EXPECT_EQ(form.values.at("empty"), "");
    // An empty value parses without complaint but does not satisfy required(), which records the
    // problem in the form itself.
    EXPECT_FALSE(form.required("empty"));
    EXPECT_EQ(form.problem, "missing field \"empty\"");
}

TEST(FormFields, NamesWhatIsWrongWithAMalformedBody) {
    struct Case {
        std::string body;
        const char* problem;
    };
    const Case cases[] = {
        {"novalue", "a field without '='"},
        {"a=%zz", "a field with a bad escape or no name"},
        {"a=%4", "a field with a bad escape or no name"},
        {"a=%", "a field with a bad escape or no name"},
        {"=x", "a field with a bad escape or no name"},
        {"a=1&a=2", "a field given twice"},
        {"a=" + std::string(1025, 'x'), "field \"a\" is longer than 1024 bytes"},
    };
    for (const Case& c : cases) {
        server::FormFields form = server::parseForm(c.body);
        EXPECT_EQ(form.problem, c.problem) << c.body.substr(0, 20);
    }
}

}  // namespace
