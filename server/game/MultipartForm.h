#pragma once
// The fields of a multipart/form-data body, by the name each part's
// Content-Disposition gives it; file names and part types are not kept.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class MultipartForm {
public:
    // None when the body is not a well-formed form with this boundary.
    static std::optional<std::map<std::string, std::string>> Parse(std::string_view body,
                                                                   const std::string& boundary);
};

}  // namespace game
