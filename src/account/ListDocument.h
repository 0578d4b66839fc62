#pragma once
// The documents of the country and language lists: the copy shipped with the
// app, and the download that replaces it when it holds a list. A download
// that failed, is not JSON or holds no entries leaves the shipped copy.

#include <functional>
#include <string>

#include "engine/Routine.h"
#include "net/LenientJson.h"

class ListDocument {
public:
    // The shipped file's text, "" when it cannot be read (logged).
    static std::string ReadShipped(const std::string& path);
    // The "result" entries of `document`; empty when it has none.
    static net::Json Entries(const std::string& document);
    // Downloads `link` (nothing when it is empty) and hands the entries to
    // `build`: the download's, else the shipped text's. The owner starts it.
    static engine::Routine Fetch(std::string link, std::string shipped, std::string what,
                                 std::function<void(const net::Json& entries)> build);
};
