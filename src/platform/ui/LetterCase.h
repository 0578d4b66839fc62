#pragma once
// Capital and small letters of the Latin, Greek and Cyrillic scripts by code
// point (simple one-to-one mappings, as the shipped languages need); other
// code points have no case and map to themselves. Also the UTF-8 form of
// one character.

#include <string>
#include <string_view>

namespace ui::letters {

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
inline bool IsCapital(char32_t c) { return ToLower(c) != c; }
inline bool IsSmall(char32_t c) { return ToUpper(c) != c; }

inline constexpr char32_t kInvalid = 0xFFFFFFFF;
// The code point of one character's bytes (as utf8::ForEachCharacter gives
// them), or kInvalid for bytes that are not one well-formed character.
char32_t Decode(std::string_view character);
void Append(std::string& out, char32_t c);

}  // namespace ui::letters
