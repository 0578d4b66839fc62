#include "app/Settings.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "net/GameServerPaths.h"

namespace app {
namespace {

thread_local Settings* current = nullptr;

constexpr const char* kBaseKey = "gameServerBaseAddress";
constexpr const char* kBuiltInBase = "http://127.0.0.1:8080/";

// The game server's request addresses: each defaults to the base address
// followed by its path, so a settings file that moves the base moves them too.
struct ServerLink {
    const char* key;
    const char* path;
};
using Paths = net::GameServerPaths;
constexpr ServerLink kServerLinks[] = {
    {"playersCountAddress", Paths::kPlayersCount},   {"leaderboardAddress", Paths::kLeaderboard},
    {"scoreAddress", Paths::kScore},                 {"updateEntryAddress", Paths::kUpdateEntry},
    {"fbUserDetailsAddress", Paths::kSocialDetails}, {"socialDetailsAddress", Paths::kSocialDetails},
    {"pictureUploadAddress", Paths::kPictureUpload}, {"pictureFolderAddress", Paths::kPictures},
    {"registerUserAddress", Paths::kRegister},       {"dailyRewardsAddress", Paths::kDailyRewards},
    {"inviteCheckAddress", Paths::kInviteCheck},
};

std::string JoinPath(const std::string& base, const char* path) {
    return base.empty() || base.back() == '/' ? base + path : base + "/" + path;
}

// What a key's value must be; anything else keeps the built-in value.
enum class Kind { Text, Address, Port, Reachability };

struct KnownKey {
    const char* name;
    Kind kind;
    nlohmann::json builtIn;
};

// Every key the game reads, with its built-in value.
const std::vector<KnownKey>& KnownKeys() {
    static const std::vector<KnownKey> keys = [] {
        std::vector<KnownKey> list = {
            {kBaseKey, Kind::Address, kBuiltInBase},
            // The documents the game downloads; only a settings file names them.
            {"configDocumentUrl", Kind::Address, ""},
            {"referDocumentUrl", Kind::Address, ""},
            {"badwordsDocumentUrl", Kind::Address, ""},
            {"countriesDocumentUrl", Kind::Address, ""},
            {"languagesDocumentUrl", Kind::Address, ""},
            {"chatMessagesDocumentUrl", Kind::Address, ""},
            {"girlsNamesDocumentUrl", Kind::Address, ""},
            {"boysNamesDocumentUrl", Kind::Address, ""},
            // The app id is appended to the store's address.
            {"storePageAddress", Kind::Address, ""},
            {"rulesArticleAddress", Kind::Address, ""},
            // The one recipient of the referral redeem mail.
            {"referralRedeemMail", Kind::Text, "referrals@ludo.example.org"},
            {"roomsServerHost", Kind::Text, "127.0.0.1"},
            {"roomsServerPort", Kind::Port, 5055},
            // The network reachability: "auto" checks this machine (net/Reachability.h),
            // "on" and "off" force it.
            {"reachability", Kind::Reachability, "auto"},
            // The ad-network stand-ins fail every request unless set to "fill".
            {"primaryAdFill", Kind::Text, "fail"},
            {"secondAdFill", Kind::Text, "fail"},
            // The picture a gallery pick takes where no file chooser runs.
            {"galleryPictureFile", Kind::Text, ""},
            // Signs the developer test components' request copies (src/account/devtest),
            // never the player's requests.
            {"devTestKey", Kind::Text, "kRwDm"},
        };
        for (const auto& link : kServerLinks)
            list.push_back({link.key, Kind::Address, JoinPath(kBuiltInBase, link.path)});
        return list;
    }();
    return keys;
}

nlohmann::json Defaults() {
    nlohmann::json values = nlohmann::json::object();
    for (const KnownKey& key : KnownKeys()) values[key.name] = key.builtIn;
    return values;
}

bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
}

// An empty text (none configured), or http(s)://host with a host.
bool IsAddress(std::string_view text) {
    if (text.empty()) return true;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.substr(0, scheme.size()) != scheme) continue;
        const std::string_view rest = text.substr(scheme.size());
        const auto hostEnd = rest.find_first_of(":/?#");
        return rest.substr(0, hostEnd).find_first_of(" \t@") == std::string_view::npos &&
               !rest.substr(0, hostEnd).empty();
    }
    return false;
}

// Empty when the value fits its key; otherwise what is wrong with it (the
// value itself is never named).
std::string Problem(Kind kind, const nlohmann::json& value) {
    switch (kind) {
    case Kind::Text:
        return value.is_string() ? "" : "needs a text";
    case Kind::Address:
        return value.is_string() && IsAddress(value.get<std::string>()) ? ""
                                                                        : "needs an http:// or https:// address";
    case Kind::Port:
        return IsInt(value) && value.get<int>() >= 1 && value.get<int>() <= 65535 ? ""
                                                                                   : "needs a port from 1 to 65535";
    case Kind::Reachability: {
        const bool known = value.is_string() && (value == "auto" || value == "on" || value == "off");
        return known ? "" : "needs \"auto\", \"on\" or \"off\"";
    }
    }
    return "";
}

const KnownKey* Find(const std::string& key) {
    for (const KnownKey& known : KnownKeys())
        if (key == known.name) return &known;
    return nullptr;
}

}  // namespace

Settings::Settings() : values_(std::make_unique<nlohmann::json>(Defaults())) {}

Settings::~Settings() {
    if (current == this) current = nullptr;
}

void Settings::Install(Settings* settings) { current = settings; }

Settings& Settings::Current() {
    thread_local Settings builtIn;
    return current ? *current : builtIn;
}

bool Settings::Load(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        engine::LogError("settings: ", path, " is a folder, not a settings file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogError("settings: cannot read the settings file ", path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        engine::LogError("settings: ", path, " is not a JSON object");
        return false;
    }
    for (auto& [key, value] : document.items()) {
        const KnownKey* known = Find(key);
        if (!known) {
            engine::LogWarning("settings: unknown key \"", key, "\" in ", path, "; ignored");
            continue;
        }
        if (const std::string problem = Problem(known->kind, value); !problem.empty()) {
            engine::LogWarning("settings: \"", key, "\" in ", path, " ", problem, "; the built-in value is kept");
            continue;
        }
        (*values_)[key] = value;
        fromFiles_.insert(key);
    }
    const std::string base = GetString(kBaseKey);
    for (const auto& link : kServerLinks)
        if (!fromFiles_.contains(link.key)) (*values_)[link.key] = JoinPath(base, link.path);
    return true;
}

bool Settings::HasKey(const std::string& key) const { return values_->contains(key); }

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_string() ? it->get<std::string>() : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && IsInt(*it) ? it->get<int>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace app
