/*
 * Exercises the JSON reader on small documents: values are printed back as text, arrays are walked
 * by length and index, bad reads must throw JsonError, and two string helpers are tried on edge
 * cases.
 */
#include <gtest/gtest.h>

#include "platform/web/json.h"

namespace {

using web::JsonError;
using web::JsonNode;

TEST(JsonReader, PrintsValuesBackAsJsonText) {
    struct Case {
        const char* member;
        const char* printed;
    };
    JsonNode doc =
        JsonNode::parse(R"({"n": 200, "s": "200", "t": true, "f": "false", "neg": -7, "o": {"a": [1, 2]}})");
    // Strings keep their quotes when printed, so the number 200 and the string "200" stay
    // distinct. The nested object loses the spaces of its source text.
    for (auto c : {Case{"n", "200"}, Case{"s", "\"200\""}, Case{"t", "true"}, Case{"f", "\"false\""},
                   Case{"neg", "-7"}, Case{"o", R"({"a":[1,2]})"}})
        EXPECT_EQ(doc.member(c.member).print(), c.printed) << c.member;
}

TEST(JsonReader, ReadsArraysByLengthAndIndex) {
    JsonNode doc = JsonNode::parse(R"({"data": [{"token_no": 7}, {"token_no": "7"}]})");
    ASSERT_EQ(doc.member("data").count(), 2u);
    EXPECT_EQ(doc.member("data").element(0).member("token_no").print(), "7");
    // The token comes once as a number and once as a string; stripping the quotes brings both to
    // 7.
    EXPECT_EQ(web::withoutQuotes(doc.member("data").element(1).member("token_no").print()), "7");
}

TEST(JsonReader, EveryBadReadThrowsTheReadersError) {
    JsonNode doc = JsonNode::parse(R"({"data": [1], "s": "x"})");
    EXPECT_THROW(doc.member("missing"), JsonError);
    EXPECT_THROW(doc.member("data").element(1), JsonError);
    EXPECT_THROW(doc.member("s").member("member"), JsonError);
    EXPECT_THROW(doc.member("s").element(0), JsonError);
    EXPECT_THROW(doc.member("s").count(), JsonError);
    EXPECT_THROW(doc.member("data").element(0).member("token_no"), JsonError);
    // In order: no text, plain words, an object cut short, extra text after a complete value, and
    // a byte that cannot occur in UTF-8.
    for (const char* text : {"", "not json", "{\"a\":", "{} trailing", "\xff"})
        EXPECT_THROW(JsonNode::parse(text), JsonError) << text;
}

TEST(JsonReader, TrimsWhiteSpaceAndStripsEveryOuterQuote) {
    EXPECT_EQ(web::trimmed(" \t200\r\n"), "200");
    EXPECT_EQ(web::trimmed("   "), "");
    EXPECT_EQ(web::withoutQuotes("\"\"abc\"\""), "abc");
    EXPECT_EQ(web::withoutQuotes("a\"b"), "a\"b");
    EXPECT_EQ(web::withoutQuotes("\"\""), "");
}

}  // namespace
