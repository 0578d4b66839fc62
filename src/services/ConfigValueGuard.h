#pragma once
// The values of the configuration documents that later code divides by,
// indexes with or reads as a pair: a missing key or a value of the wrong
// shape keeps the built-in value instead of reading as 0. Every other key is
// read by the lenient rules (net/LenientJson.h).

#include <string_view>
#include <vector>

#include "net/LenientJson.h"

class ConfigValueGuard {
public:
    // A whole number, or `builtIn` when the key is missing or not a number.
    static int Number(const net::Json& object, std::string_view key, int builtIn);
    // A whole number of at least 1 (a divisor), else `builtIn`.
    static int Divisor(const net::Json& object, std::string_view key, int builtIn);
    // An array of exactly two numbers, else `builtIn`.
    static std::vector<int> Pair(const net::Json& object, std::string_view key, const std::vector<int>& builtIn);
    // A non-empty array of numbers, else `builtIn`.
    static std::vector<int> List(const net::Json& object, std::string_view key, const std::vector<int>& builtIn);
};
