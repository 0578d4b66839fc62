/*
 * Splits a form body into its fields in one pass. Parse steps from delimiter to delimiter, takes
 * each part's name from its headers through FieldName, and gives up on the whole form at the first
 * part it cannot read.
 */
#include "MultipartForm.h"

namespace game {
namespace {

// The value of `name="..."` in a Content-Disposition header's line.
std::optional<std::string> FieldName(std::string_view headers) {
    for (std::size_t at = 0; (at = headers.find("name=\"", at)) != std::string_view::npos; ++at) {
        // Not the tail of filename="...".
        if (at > 0 && headers[at - 1] != ' ' && headers[at - 1] != ';') continue;
        // The 6 is the length of name=" and leads to the first character of the value.
        const auto start = at + 6, end = headers.find('"', start);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(headers.substr(start, end - start));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::map<std::string, std::string>> MultipartForm::Parse(std::string_view body,
                                                                       const std::string& boundary) {
    if (boundary.empty()) return std::nullopt;
    // The first delimiter opens the body; later ones include the line break before them, which
    // therefore does not end up in the field's value.
    const std::string first = "--" + boundary, next = "\r\n--" + boundary;
    if (body.substr(0, first.size()) != first) return std::nullopt;
    body.remove_prefix(first.size());
    std::map<std::string, std::string> fields;
    while (true) {
        // What follows the closing delimiter is not looked at.
        if (body.substr(0, 2) == "--") return fields;  // the closing delimiter
        if (body.substr(0, 2) != "\r\n") return std::nullopt;
        body.remove_prefix(2);
        const auto headersEnd = body.find("\r\n\r\n");
        const auto partEnd = body.find(next);
        if (headersEnd == std::string_view::npos || partEnd == std::string_view::npos || partEnd < headersEnd)
            return std::nullopt;
        const auto name = FieldName(body.substr(0, headersEnd));
        if (!name) return std::nullopt;
        // A value is copied byte for byte, so binary data survives. When a name comes twice, the
        // later part replaces the earlier.
        fields[*name] = std::string(body.substr(headersEnd + 4, partEnd - headersEnd - 4));
        body.remove_prefix(partEnd + next.size());
    }
}

}  // namespace game
