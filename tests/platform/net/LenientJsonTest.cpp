/*
 * Checks the forgiving JSON reader: wrong types, missing keys and malformed text give defaults
 * instead of exceptions. Most tests look up keys of the shared kDoc, which holds one member for
 * each odd form of a value.
 */
#include "net/LenientJson.h"

#include <gtest/gtest.h>

namespace {

using net::LenientJson;

const net::Json kDoc = LenientJson::Parse(R"({
  "n": 5, "f": 7.9, "neg": -2.5, "s": "12", "sf": " 3.5 ", "bad": "12abc", "big": 1e12, "empty": "",
  "t": true, "fa": false, "T": "TRUE", "F": "False", "yes": "yes", "zero": 0, "one": 1,
  "text": "hello", "arr": [1, "2", 3.7, "x"], "obj": {"a": 1}, "nul": null
})");

TEST(LenientJson, NumbersFromNumbersAndNumericTexts) {
    // Fractions are cut toward zero, so 7.9 gives 7 and -2.5 gives -2. 1e12 is clamped to the
    // largest int, and "12abc" counts as no number rather than 12.
    const std::pair<const char*, int> cases[] = {
        {"n", 5}, {"f", 7}, {"neg", -2}, {"s", 12}, {"sf", 3}, {"bad", 0}, {"big", 2147483647},
        {"empty", 0}, {"text", 0}, {"missing", 0}, {"nul", 0}, {"obj", 0},
    };
    for (auto [key, expected] : cases) EXPECT_EQ(LenientJson::Int(kDoc, key), expected) << key;
    EXPECT_DOUBLE_EQ(LenientJson::Number(kDoc, "sf"), 3.5);
    // Int cannot tell "no number" from a real 0; the empty optional can. Indexing a const document
    // requires that the key exists.
    EXPECT_FALSE(LenientJson::NumberOf(kDoc["bad"]).has_value());
}

TEST(LenientJson, BooleansByTheLenientRule) {
    // The words true and false count in any of the letter cases tried, and "yes" is true while an
    // empty text is false.
    const std::pair<const char*, bool> cases[] = {
        {"t", true},   {"fa", false},  {"T", true},     {"F", false},     {"yes", true}, {"empty", false},
        {"missing", false}, {"zero", false}, {"one", true}, {"nul", false},
    };
    for (auto [key, expected] : cases) EXPECT_EQ(LenientJson::Bool(kDoc, key), expected) << key;
}

TEST(LenientJson, TextsArraysAndBadInput) {
    EXPECT_EQ(LenientJson::Text(kDoc, "text"), "hello");
    EXPECT_EQ(LenientJson::Text(kDoc, "n"), "5");
    EXPECT_EQ(LenientJson::Text(kDoc, "missing"), "");
    // An unusable element becomes 0 and keeps its place, so later positions do not shift.
    EXPECT_EQ(LenientJson::IntArray(kDoc, "arr"), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(LenientJson::IntArray(kDoc, "text").empty());
    EXPECT_NE(LenientJson::Object(kDoc, "obj"), nullptr);
    EXPECT_EQ(LenientJson::Object(kDoc, "text"), nullptr);

    for (const char* text : {"", "not json", "{\"a\":", "\xff\xfe"}) EXPECT_TRUE(LenientJson::Parse(text).is_discarded()) << text;
    net::Json array = LenientJson::Parse("[1,2]");
    EXPECT_EQ(LenientJson::Int(array, "a"), 0) << "a non-object has no members";
}

TEST(LenientJson, WriteKeepsKeyOrderAndSurvivesBadUtf8) {
    net::Json body;
    body["zeta"] = 1;
    body["alpha"] = "b";
    EXPECT_EQ(LenientJson::Write(body), R"({"zeta":1,"alpha":"b"})");
    // The byte 0xff cannot occur in UTF-8, and the JSON library's default dump throws on it.
    body["alpha"] = std::string("\xff");
    EXPECT_NO_THROW(LenientJson::Write(body));
}

}  // namespace
