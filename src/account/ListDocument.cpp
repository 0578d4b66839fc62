/*
 * Chooses between a downloaded list and the shipped one and hands the result to a builder. Both
 * texts go through Entries, which turns every kind of unusable document into an empty array, so
 * emptiness is the one sign Fetch needs for falling back.
 */
#include "account/ListDocument.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "net/HttpClient.h"

std::string ListDocument::ReadShipped(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine::LogError("lists: cannot read the shipped ", path);
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

net::Json ListDocument::Entries(const std::string& document) {
    // A text that is not JSON comes back as a discarded value, which is tested before anything is
    // looked up in it.
    const net::Json parsed = net::LenientJson::Parse(document);
    const net::Json* result = parsed.is_discarded() ? nullptr : net::LenientJson::Find(parsed, "result");
    return result != nullptr && result->is_array() ? *result : net::Json::array();
}

// The strings and the builder are taken by value, because the coroutine outlives the call that
// made it while the download runs.
engine::Routine ListDocument::Fetch(std::string link, std::string shipped, std::string what,
                                    std::function<void(const net::Json& entries)> build) {
    net::Json entries;
    if (!link.empty()) {
        auto request = net::HttpClient::Current().Get(link);
        co_await request;
        if (request->isError())
            engine::LogInfo(what, ": download failed (", request->error(), "); the shipped list serves");
        else
            entries = Entries(request->text());
        if (!request->isError() && entries.empty())
            engine::LogWarning(what, ": the download holds no list; the shipped list serves");
    }
    // Covers an empty link, a failed download and a download without entries alike. When the
    // shipped text has none either, build still runs, with an empty array.
    if (entries.empty()) entries = Entries(shipped);
    build(entries);
}
