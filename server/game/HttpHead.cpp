/*
 * Turns the text of a request head into the fields the server uses, and picks the form boundary
 * out of the content type. Parse walks the text line by line through views and copies what it
 * keeps into an HttpHead, so the result does not depend on the read buffer. One malformed line
 * makes the whole head none. FormBoundary works later, on the stored content type, with the same
 * helpers for names and blanks.
 */
#include "HttpHead.h"

#include <charconv>

namespace game {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Setting bit 0x20 folds the case of ASCII letters: 'L' (0x4C) and 'l' (0x6C) both give 0x6C.
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Whether a comma-separated header value lists `token`.
bool Lists(std::string_view value, std::string_view token) {
    while (!value.empty()) {
        // "keep-alive, Upgrade" is cut at 10 and the search goes on in " Upgrade"; without a
        // comma, npos makes substr take all that is left.
        const auto comma = value.find(',');
        if (SameName(Trim(value.substr(0, comma)), token)) return true;
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

std::optional<HttpHead> HttpHead::Parse(std::string_view text) {
    HttpHead head;
    auto lineEnd = text.find("\r\n");
    const std::string_view requestLine = text.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' '), lastSpace = requestLine.rfind(' ');
    if (firstSpace == 0 || firstSpace == std::string_view::npos || lastSpace == firstSpace) return std::nullopt;
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return std::nullopt;
    // Only the default for the version; a Connection header further down can override it.
    head.keepAlive = version == "HTTP/1.1";
    head.method = requestLine.substr(0, firstSpace);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters
    // "/a?b=1" and the path becomes "/a".
    const std::string_view target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (target.empty() || target.find(' ') != std::string_view::npos) return std::nullopt;
    head.path = target.substr(0, target.find('?'));

    bool hasLength = false;
    while (lineEnd != std::string_view::npos) {
        text.remove_prefix(lineEnd + 2);
        lineEnd = text.find("\r\n");
        const std::string_view line = text.substr(0, lineEnd);
        if (line.empty()) continue;
        const auto colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos) return std::nullopt;
        const std::string_view name = line.substr(0, colon), value = Trim(line.substr(colon + 1));
        if (SameName(name, "Content-Length")) {
            std::size_t length = 0;
            // For an unsigned type from_chars takes no sign, and it stops at the first character
            // that is no digit, so "-1", "12x" and a number too large for size_t are all refused.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (value.empty() || error != std::errc() || end != value.data() + value.size()) return std::nullopt;
            // Two different lengths would leave the end of the body in doubt, while a repeat of
            // the same one does no harm. The flag is needed because a given length may itself be
            // 0.
            if (hasLength && length != head.contentLength) return std::nullopt;
            head.contentLength = length;
            hasLength = true;
        } else if (SameName(name, "Transfer-Encoding")) {
            head.chunked = true;
        } else if (SameName(name, "Connection")) {
            // "close" wins when one line lists both; with neither, the value set so far stands.
            if (Lists(value, "close")) head.keepAlive = false;
            else if (Lists(value, "keep-alive")) head.keepAlive = true;
        } else if (SameName(name, "Expect")) {
            head.expectsContinue = SameName(value, "100-continue");
        } else if (SameName(name, "Content-Type")) {
            head.contentType = value;
        } else if (SameName(name, "X-Ludo-Time")) {
            head.time = value;
        } else if (SameName(name, "X-Ludo-Signature")) {
            head.signature = value;
        }
    }
    return head;
}

std::string HttpHead::FormBoundary() const {
    std::string_view type = contentType;
    const auto semicolon = type.find(';');
    if (!SameName(Trim(type.substr(0, semicolon)), "multipart/form-data") || semicolon == std::string_view::npos)
        return "";
    type.remove_prefix(semicolon + 1);
    while (!type.empty()) {
        const auto end = type.find(';');
        const std::string_view parameter = Trim(type.substr(0, end));
        // "boundary=" is 9 characters, so a parameter with nothing after the sign is passed over.
        if (parameter.size() > 9 && SameName(parameter.substr(0, 9), "boundary=")) {
            std::string_view boundary = parameter.substr(9);
            if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
                boundary = boundary.substr(1, boundary.size() - 2);
            return std::string(boundary);
        }
        if (end == std::string_view::npos) break;
        type.remove_prefix(end + 1);
    }
    return "";
}

}  // namespace game
