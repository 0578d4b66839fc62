/*
 * Turns messages into frames and back, and checks that damaged bodies are refused with a stated
 * reason. The decoder works on the body alone, after the four-byte header that holds its length.
 * Text is checked for valid UTF-8 when it is decoded, not when it is encoded, so the tests can
 * build bad frames with the ordinary encoder.
 */
#include "rooms/WireCodec.h"

#include <gtest/gtest.h>

using namespace rooms;

namespace {
// Skips the header before decoding. The frame must be at least that long, or the unsigned
// subtraction would wrap to a huge size.
bool Decode(const std::vector<std::uint8_t>& frame, Message& out, std::string& why) {
    return WireCodec::DecodeBody(frame.data() + WireCodec::kHeader, frame.size() - WireCodec::kHeader, out, why);
}
}  // namespace

TEST(WireCodec, EveryValueTypeSurvivesTheRoundTrip) {
    // The 64-bit number is 1 << 40, too large for 32 bits, so narrowing it would show. The empty
    // array and map check that a container with no elements is still read back as itself.
    Value content = ValueMap{{"null", nullptr},
                             {"bool", true},
                             {"i32", std::int32_t{-7}},
                             {"i64", std::int64_t{1} << 40},
                             {"double", 2.5},
                             {"string", "Piece_2"},
                             {"bytes", engine::Bytes{0, 255, 7}},
                             {"array", ValueArray{1, "x", ValueArray{}}},
                             {"map", ValueMap{{"k", ValueMap{}}}}};
    Message m = msg::Event(42, 1, 3, content);
    auto frame = WireCodec::EncodeFrame(m);
    EXPECT_EQ(WireCodec::BodyLength(frame.data()), frame.size() - 4);
    Message back;
    std::string why;
    ASSERT_TRUE(Decode(frame, back, why)) << why;
    EXPECT_EQ(back.type, MsgType::Event);
    EXPECT_EQ(back.fields, m.fields);
    // The width has to survive as well as the number: -7 went in as a 32-bit value and must not
    // return as a wider one.
    EXPECT_TRUE(back.at(field::eventContent).asMap().at("i32").isInt32());
}

TEST(WireCodec, MalformedBodiesAreRefusedWithAReason) {
    auto good = WireCodec::EncodeFrame(msg::Ping(5));
    std::vector<std::uint8_t> body(good.begin() + 4, good.end());
    std::vector<std::uint8_t> deep;
    deep.push_back(static_cast<std::uint8_t>(MsgType::Ping));
    // Each round wraps the next value in one more container with a single element, giving 40
    // levels from a small body. Without a depth limit, such input could make a recursive decoder
    // run out of stack.
    for (int i = 0; i < 40; ++i) deep.insert(deep.end(), {7, 0, 0, 0, 1});
    deep.push_back(0);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
        const char* reason;
    } cases[] = {
        {"empty", {}, "empty frame"},
        {"unknown type", {99}, "unknown message type 99"},
        {"truncated", std::vector<std::uint8_t>(body.begin(), body.end() - 2), "truncated"},
        {"bad tag", {static_cast<std::uint8_t>(MsgType::Ping), 42}, "unknown value tag 42"},
        {"wrong field type", {static_cast<std::uint8_t>(MsgType::Ping), 1, 1}, "wrong type"},
        {"missing field", {static_cast<std::uint8_t>(MsgType::Ping)}, "has 0 fields"},
        {"count beyond frame", {static_cast<std::uint8_t>(MsgType::Ping), 7, 0xff, 0xff, 0xff, 0xff}, "beyond the frame"},
        {"string too long", {static_cast<std::uint8_t>(MsgType::Ping), 5, 0, 2, 0, 0}, "longer than the limit"},
        {"too deep", deep, "nested too deeply"},
        {"bad bool", {static_cast<std::uint8_t>(MsgType::Ping), 1, 2}, "bad bool"},
        {"bad UTF-8 string", {static_cast<std::uint8_t>(MsgType::Ping), 5, 0, 0, 0, 2, 0xC0, 0xAF}, "invalid UTF-8"},
        {"bad UTF-8 key", {static_cast<std::uint8_t>(MsgType::Ping), 8, 0, 0, 0, 1, 0, 0, 0, 1, 0xFF, 0}, "invalid UTF-8"},
    };
    for (const auto& c : cases) {
        Message m;
        std::string why;
        EXPECT_FALSE(WireCodec::DecodeBody(c.body.data(), c.body.size(), m, why)) << c.what;
        // The reason only has to contain the given fragment, so the wording around it may change.
        // Checking it shows that a body was refused for the intended fault and not for another.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

TEST(WireCodec, TextMustBeWellFormedUtf8ButByteArraysAreNotLookedAt) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"Piece_2", true},       {"\xC3\xA9", true},         {"\xE2\x82\xAC", true},     {"\xF0\x9F\x98\x80", true},
        {"\x80", false},         {"\xC0\xAF", false},        {"\xE0\x80\xAF", false},    {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false}, {"\xE2\x82", false},   {"\xC3\x28", false},
    };
    // Each text is sent once as a value and once as a map key, since both are strings on the wire
    // and a check on one alone would let bad text in through the other.
    for (const auto& c : cases) {
        Message back;
        std::string why;
        EXPECT_EQ(Decode(WireCodec::EncodeFrame(msg::Event(1, 1, 1, std::string(c.text))), back, why), c.valid)
            << c.text;
        EXPECT_EQ(Decode(WireCodec::EncodeFrame(msg::Event(1, 1, 1, ValueMap{{c.text, 1}})), back, why), c.valid)
            << c.text;
    }
    Message back;
    std::string why;
    // 0xC0 0xAF is refused as text above but passes here, because byte arrays have no encoding to
    // check.
    EXPECT_TRUE(Decode(WireCodec::EncodeFrame(msg::Event(1, 1, 1, engine::Bytes{0xC0, 0xAF, 0xFF})), back, why)) << why;
}

TEST(WireCodec, DuplicateMapKeysAreRefused) {
    // Both entries are well formed and share the key "k". Refusing them avoids having one value
    // silently replace the other.
    std::vector<std::uint8_t> body = {static_cast<std::uint8_t>(MsgType::Ping), 8, 0, 0, 0, 2,
                                      0, 0, 0, 1, 'k', 0, 0, 0, 0, 1, 'k', 0};
    Message m;
    std::string why;
    EXPECT_FALSE(WireCodec::DecodeBody(body.data(), body.size(), m, why));
    EXPECT_NE(why.find("duplicate"), std::string::npos);
}
