/*
 * Checks that a typed read of a Value gives a fallback when the type does not match, and that maps
 * compare by content, number width included.
 */
#include "engine/Value.h"

#include <gtest/gtest.h>

using engine::Value;

TEST(Value, TypedReadsFallBackOnOtherTypes) {
    Value i = std::int32_t{7};
    EXPECT_TRUE(i.isInt32());
    EXPECT_EQ(i.asInt(), 7);
    // A number read as double converts, whereas the text read below gives the empty default.
    EXPECT_EQ(i.asDouble(), 7.0);
    EXPECT_EQ(i.asString(), "");
    EXPECT_FALSE(i.asBool(false));

    Value s = "turn";
    EXPECT_EQ(s.asString(), "turn");
    EXPECT_EQ(s.asInt(-1), -1);
    EXPECT_TRUE(Value().isNull());
}

TEST(Value, ContainersCompareByContent) {
    Value a = engine::ValueMap{{"move", "DiceValue_6"}, {"turn", std::int32_t{3}}};
    Value b = engine::ValueMap{{"move", "DiceValue_6"}, {"turn", std::int32_t{3}}};
    Value c = engine::ValueMap{{"move", "DiceValue_6"}, {"turn", std::int64_t{3}}};
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);  // int32 and int64 stay distinct on the wire
    EXPECT_EQ(a.asMap().at("turn").asInt(), 3);
}
