/*
 * Checks an id in one pass, with partStart telling whether the next character must open a part.
 */
#include "services/PackageId.h"

namespace {
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool PackageId::IsValid(const std::string& id) {
    if (id.empty() || id.size() > kMaxLength) return false;
    int parts = 0;
    bool partStart = true;
    for (char c : id) {
        if (c == '.') {
            if (partStart) return false;  // an empty part
            partStart = true;
            continue;
        }
        if (partStart ? !Letter(c) : !(Letter(c) || Digit(c) || c == '_')) return false;
        if (partStart) ++parts;
        partStart = false;
    }
    // A partStart still set means a closing dot: "com.game" passes with two parts, "com.game." and
    // "game" do not.
    return !partStart && parts >= 2;
}
