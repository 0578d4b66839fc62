// The downloaded content lists of the settings record: the quick-chat phrases
// and the bot names, each with a file shipped with the game as its fallback.

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "app/Application.h"
#include "engine/Log.h"
#include "match/state/Utility.h"
#include "net/HttpClient.h"
#include "services/ThirdPartyController.h"

using net::LenientJson;

namespace {

// Stands in for a colour that is missing or malformed. It has no leading hash, in line with what
// IsHexColour accepts.
constexpr const char* kDefaultPhraseColour = "FFFFFF";

// A file shipped with the game; empty when it cannot be read.
std::string ReadShipped(const std::string& name) {
    // Binary mode hands the bytes to the JSON reader unchanged.
    std::ifstream file(app::Application::streamingAssetsPath() + "/" + name, std::ios::binary);
    if (!file) {
        engine::LogWarning("shipped file ", name, " not found");
        return {};
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Six or eight hex digits, as the stripes' colour reader takes them.
bool IsHexColour(const std::string& text) {
    // A leading hash is refused: "#FFFFFF" has seven characters. The lambda takes unsigned char
    // because std::isxdigit is undefined for negative values, which a plain char may hold for
    // non-ASCII bytes.
    return (text.size() == 6 || text.size() == 8) &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The texts of the "result" array of a name document, empty ones left out.
std::vector<std::string> ReadNames(std::string_view document) {
    std::vector<std::string> names;
    const net::Json json = LenientJson::Parse(document);
    // The pointer leads into json, so json has to stay alive until the loop is done.
    const net::Json* list = LenientJson::Find(json, "result");
    if (list == nullptr || !list->is_array()) return names;
    for (const net::Json& entry : *list)
        if (entry.is_string() && !entry.get<std::string>().empty()) names.push_back(entry.get<std::string>());
    return names;
}

}  // namespace

bool ThirdPartyController::ReadChatMessages(std::string_view document) {
    // Both lists are built aside and moved into the members only when at least one phrase was
    // found, so a broken or empty document leaves the current phrases untouched.
    std::vector<std::string> phrases, colours;
    const net::Json json = LenientJson::Parse(document);
    const net::Json* list = LenientJson::Find(json, "ChatMessages");
    if (list != nullptr && list->is_array()) {
        for (const net::Json& entry : *list) {
            const std::string text = LenientJson::Text(entry, "msg");
            // Of two entries with the same text the first wins, with its colour. Skipping happens
            // before either push, which keeps the lists the same length, so that index i names a
            // phrase and its own colour.
            if (text.empty() || std::find(phrases.begin(), phrases.end(), text) != phrases.end()) continue;
            const std::string colour = LenientJson::Text(entry, "Color");
            phrases.push_back(text);
            colours.push_back(IsHexColour(colour) ? colour : kDefaultPhraseColour);
        }
    }
    if (phrases.empty()) return false;
    ChatMessages = std::move(phrases);
    ChatMessageColor = std::move(colours);
    return true;
}

void ThirdPartyController::AssignChatJSON() {
    chatJsonString = ReadShipped("chatmessages.json");
    // GetChatMessageList returns at once while this link is empty, so it must be set before
    // InitChatLink can download anything.
    chatMessageLink = chatMessageLink_Android;
    if (!ReadChatMessages(chatJsonString)) engine::LogWarning("quick chat: the shipped phrase list holds no phrase");
}

void ThirdPartyController::FetchDummyNames() {
    // The texts are only stored here. FetchNames parses them later, and only when the download
    // yields no name.
    jsonStringGirls = ReadShipped("girlsnames.json");
    jsonStringBoys = ReadShipped("boysnames.json");
    link_dummy_girls_names = link_dummy_girls_android;
    link_dummy_boys_names = link_dummy_boys_android;
}

void ThirdPartyController::InitChatLink() { StartCoroutine(GetChatMessageList()); }

engine::Routine ThirdPartyController::GetChatMessageList() {
    // The flag keeps a second call from starting a parallel download while one is running.
    if (chatMessageLink.empty() || chatInFlight) co_return;
    chatInFlight = true;
    auto request = net::HttpClient::Current().Get(chatMessageLink);
    co_await request;
    // Cleared before the reply is judged, so a failed or empty reply does not block a later
    // attempt.
    chatInFlight = false;
    // The lists keep the shipped or last good phrases unless the reply brings some.
    if (request->isError()) {
        engine::LogWarning("quick chat: download failed (", request->error(), "); keeping the phrases");
    } else if (ReadChatMessages(request->text())) {
        // Only a downloaded document sets this flag; reading the shipped list in AssignChatJSON
        // does not.
        isChatMessagesFetched = true;
    } else {
        engine::LogWarning("quick chat: the document holds no phrase; keeping the phrases");
    }
}

void ThirdPartyController::FetchGirlsNamesJSON() {
    // The pointer to member tells the shared routine which list of Utility to fill, and each list
    // has its own in-flight flag, so girls and boys can load side by side.
    StartCoroutine(FetchNames(link_dummy_girls_names, jsonStringGirls, &Utility::FemaleAvatarNames,
                              dummyGirlsNamesFetched, girlsInFlight));
}

void ThirdPartyController::FetchBoysNamesJSON() {
    StartCoroutine(FetchNames(link_dummy_boys_names, jsonStringBoys, &Utility::MaleAvatarNames,
                              dummyBoysNamesFetched, boysInFlight));
}

// The link is taken by value because the routine goes on after its caller has returned. The
// references stay valid only as long as what they name, so pass members of the controller, not
// locals.
engine::Routine ThirdPartyController::FetchNames(std::string link, const std::string& fallback,
                                                 std::vector<std::string> Utility::*names, bool& fetched,
                                                 bool& inFlight) {
    if (inFlight) co_return;
    inFlight = true;
    std::vector<std::string> read;
    if (!link.empty()) {
        auto request = net::HttpClient::Current().Get(link);
        co_await request;
        if (request->isError())
            engine::LogWarning("bot names: download of ", link, " failed (", request->error(), ")");
        else
            read = ReadNames(request->text());
    }
    // An empty link, a failed download and a document without names all end up here with an empty
    // list.
    if (read.empty()) read = ReadNames(fallback);
    inFlight = false;
    // Set on the fallback path too, and even when no name was read: it says that the attempt is
    // over, not that the download worked.
    fetched = true;
    // A seat's name is drawn from the list, so an empty one never replaces it.
    if (read.empty()) {
        engine::LogWarning("bot names: no name read; keeping the list");
        co_return;
    }
    // Utility is looked up after the download, not before, since it may come or go during the
    // wait. If there is none, the names are dropped.
    if (Utility* utility = Utility::_obj) utility->*names = std::move(read);
}
