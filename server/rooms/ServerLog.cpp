/*
 * Cuts over-long log lines, so that one holds at most 406 bytes, the cut mark included.
 */
#include "ServerLog.h"

namespace rooms {

std::string ServerLog::Cut(std::string text) {
    if (text.size() <= kMaxLine) return text;
    std::size_t end = kMaxLine;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a character
    text.resize(end);
    return text + " [cut]";
}

}  // namespace rooms
