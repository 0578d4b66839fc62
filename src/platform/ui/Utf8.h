#pragma once
// Characters of UTF-8 text, as the text controls count them.

#include <cstddef>
#include <string>
#include <string_view>

namespace ui::utf8 {

inline bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += !IsContinuationByte(c);
    return n;
}

// Calls `fn` with each character (its bytes) in order.
template <class Fn>
void ForEachCharacter(std::string_view text, Fn&& fn) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start + 1;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
        fn(text.substr(start, end - start));
        start = end;
    }
}

inline void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// The boundary after the character at `byte` (the end stays the end).
inline std::size_t NextBoundary(std::string_view text, std::size_t byte) {
    if (byte >= text.size()) return text.size();
    ++byte;
    while (byte < text.size() && IsContinuationByte(text[byte])) ++byte;
    return byte;
}

// The boundary before `byte` (the start stays the start).
inline std::size_t PreviousBoundary(std::string_view text, std::size_t byte) {
    if (byte == 0) return 0;
    --byte;
    while (byte > 0 && IsContinuationByte(text[byte])) --byte;
    return byte;
}

// Where character number `characters` begins (the end when past it).
inline std::size_t ByteOffset(std::string_view text, std::size_t characters) {
    std::size_t byte = 0;
    while (characters-- > 0 && byte < text.size()) byte = NextBoundary(text, byte);
    return byte;
}

// The first `count` characters of `text`.
inline std::string Prefix(std::string_view text, std::size_t count) {
    std::string out;
    ForEachCharacter(text, [&](std::string_view c) {
        if (count > 0) {
            out += c;
            --count;
        }
    });
    return out;
}

}  // namespace ui::utf8
