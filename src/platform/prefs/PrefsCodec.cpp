#include "prefs/PrefsCodec.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace prefs {
namespace {

constexpr std::string_view kHeader = "ludo-prefs 1";
constexpr std::string_view kEnd = "end";

bool NeedsEscape(unsigned char c) { return c == '%' || c <= ' ' || c == 0x7f; }

void AppendEscaped(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : bytes) {
        if (NeedsEscape(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Strict: every byte that the writer escapes must arrive escaped.
std::optional<std::string> Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(field[i]);
        if (c != '%') {
            if (NeedsEscape(c)) return std::nullopt;
            out += static_cast<char>(c);
            continue;
        }
        if (i + 2 >= field.size()) return std::nullopt;
        int hi = HexDigit(field[i + 1]), lo = HexDigit(field[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::optional<int> ParseInt(std::string_view field) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
    return value;
}

// One entry line without its newline.
std::optional<std::pair<std::string, PrefValue>> DecodeEntry(std::string_view line) {
    if (line.size() < 2 || line[1] != ' ' || (line[0] != 'i' && line[0] != 's')) return std::nullopt;
    std::string_view rest = line.substr(2);
    std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    auto key = Unescape(rest.substr(0, space));
    std::string_view valueField = rest.substr(space + 1);
    if (!key) return std::nullopt;
    if (line[0] == 'i') {
        auto value = ParseInt(valueField);
        if (!value) return std::nullopt;
        return std::pair{std::move(*key), PrefValue{*value}};
    }
    auto value = Unescape(valueField);
    if (!value) return std::nullopt;
    return std::pair{std::move(*key), PrefValue{std::move(*value)}};
}

// The lines of `text` (a last one without its newline included), the end
// line not counted.
std::size_t EntryLines(std::string_view text) {
    std::size_t lines = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        if (text.substr(0, newline) != kEnd) ++lines;
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return lines;
}

}  // namespace

std::string PrefsCodec::Encode(const PrefEntries& entries) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : entries) {
        out += std::holds_alternative<int>(value) ? "i " : "s ";
        AppendEscaped(out, key);
        out += ' ';
        if (const int* number = std::get_if<int>(&value))
            out += std::to_string(*number);
        else
            AppendEscaped(out, std::get<std::string>(value));
        out += '\n';
    }
    out += kEnd;
    out += '\n';
    return out;
}

DecodedPrefs PrefsCodec::Decode(std::string_view text) {
    DecodedPrefs out;
    // The text is damaged from `rest` (the damaged line and all after it) on.
    auto damaged = [&](std::string what, std::string_view rest) {
        out.error = std::move(what);
        out.lostLines = EntryLines(rest);
        return out;
    };
    bool ended = false;
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::string_view rest = text;
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) return damaged("line " + std::to_string(lineNumber) + " is cut short", rest);
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (ended) return damaged("text after the end line", rest);
        if (lineNumber == 1) {
            if (line != kHeader) return damaged("unknown header", rest);
            out.ourHeader = true;
            continue;
        }
        if (line == kEnd) {
            ended = true;
            continue;
        }
        auto entry = DecodeEntry(line);
        if (!entry || out.entries.count(entry->first) != 0)
            return damaged("bad or repeated entry on line " + std::to_string(lineNumber), rest);
        out.entries.emplace(std::move(*entry));
    }
    if (!ended) return damaged("the end line is missing (truncated file)", text);
    return out;
}

}  // namespace prefs
