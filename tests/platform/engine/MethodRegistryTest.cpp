/*
 * Registers one remote method taking an int, calls it with six argument lists, and checks both the
 * returned flag and whether the handler really ran.
 */
#include "engine/MethodRegistry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using engine::CallInfo;
using engine::MethodRegistry;
using engine::Value;
using engine::ValueArray;

TEST(MethodRegistry, RemoteArgumentsRunOnlyWhenTheyFitTheTypesExactly) {
    MethodRegistry methods;
    std::vector<int> seats;
    methods.AddRemote<int>("SetSeat", [&](int seat) { seats.push_back(seat); });
    // The int64 beyond int is 2^32 + 2, whose low 32 bits are 2: a plain narrowing would pass it
    // off as seat 2.
    struct Case {
        const char* what;
        ValueArray args;
        bool runs;
    } cases[] = {
        {"a small int32", {Value(std::int32_t{2})}, true},
        {"an int64 that fits", {Value(std::int64_t{INT_MIN})}, true},
        {"an int64 beyond int", {Value(std::int64_t{(std::int64_t{1} << 32) + 2})}, false},
        {"a text", {Value("2")}, false},
        {"no argument", {}, false},
        {"one too many", {Value(std::int32_t{1}), Value(std::int32_t{1})}, false},
    };
    for (const Case& c : cases) {
        // Emptied per case, so the size below counts this call alone.
        seats.clear();
        EXPECT_EQ(methods.CallRemote("SetSeat", c.args, CallInfo{}), c.runs) << c.what;
        EXPECT_EQ(seats.size(), c.runs ? 1u : 0u) << c.what;
    }
}
