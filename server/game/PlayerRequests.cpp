/*
 * Answers the game client's requests about players: presence, profile and statistics, match
 * results, leaderboard, registration and social details. The methods read and check the body's
 * members first, then look the player up, authenticate the request against that player and only
 * then write to the store. A bad member thus ends in a RequestError before anything is changed.
 * Some requests also carry a hash, which is verified after the authentication.
 */
#include "PlayerRequests.h"

#include <charconv>
#include <cmath>

#include "PictureStore.h"
#include "RandomText.h"
#include "RequestError.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Bounds each reported total far below the int64 limit of about 9.2 * 10^18, which leaves ample
// room for counting on.
constexpr std::int64_t kMaxCount = 1'000'000'000'000;

// A balance as the client keeps it: the decimal text of a finite number.
std::string CoinsText(const JsonBody& body) {
    auto text = body.Text("pCoins", 32);
    double value = 0;
    // The number is parsed only as a check, and the client's own text is kept, so "1500.10" is not
    // rounded. "12abc" fails on the end pointer, "1e999" on the range, and "inf" or "nan" on
    // isfinite.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        throw RequestError(400, "\"pCoins\" is not a number");
    return text;
}

// The player named by both "uid" and "dId"; none when they name different players.
std::optional<Player> PlayerByUidAndDid(RequestContext& c, const std::string& uid, const std::string& did) {
    auto player = c.store.PlayerByUid(uid);
    // A uid with someone else's did gets the same answer as a player who does not exist.
    if (player && player->did != did) return std::nullopt;
    return player;
}

Json Standing(const LeaderboardRow& row) {
    return {{"uid", row.uid}, {"name", row.name}, {"win", row.wins}, {"lose", row.losses}};
}

}  // namespace

Json PlayerRequests::PlayersCount(RequestContext& c) {
    const auto did = c.body.Text("dId"), hash = c.body.Text("hash");
    // "post" reports the start of a match and is stored; "get" only asks for the counts and writes
    // nothing.
    const bool isStart = c.body.OneOf("fetchType", {"get", "post"}) == "post";
    std::string mode;
    if (isStart) {
        // Called for its check alone: any other action is a 400.
        c.body.OneOf("action", {"start"});
        mode = c.body.OneOf("mode", {"1", "2", "3", "4"});
        if (c.body.Text("hascounttype") != mode) throw RequestError(400, "\"hascounttype\" differs from \"mode\"");
    }
    auto player = c.store.PlayerByDid(did);
    if (!player) return RequestContext::UnknownPlayer();
    c.Authenticate(*player);
    RequestSignature::VerifyHash(hash, did, *player);
    if (isStart) {
        // OneOf let through only "1" to "4", so the one digit converts directly: "3" gives 3.
        player->presenceMode = mode[0] - '0';
        player->presenceMicros = c.nowMicros;
        c.store.SavePresence(*player);
        return RequestContext::Done();
    }
    Json counts = Json::array();
    // Only presence reports from the cutoff on are asked for. Each number is wrapped in an object
    // of its own, so counts of 5 and 2 become [{"count":5},{"count":2}].
    for (auto count : c.store.OnlineCounts(c.nowMicros - kPresenceWindowMicros)) counts.push_back({{"count", count}});
    return {{"result", true}, {"data", {{"p_count", counts}}}};
}

Json PlayerRequests::UpdateEntry(RequestContext& c) {
    const auto uid = c.body.Text("uid");
    // The first known key in the body decides what is updated. With "pName" ahead of "pCoins",
    // only the name changes and the coins are not even read.
    const auto kind = c.body.FirstKeyOf({"hascount", "pCoins", "matches", "pName", "language", "country", "logintype"});
    if (kind.empty()) throw RequestError(400, "the body names no known update");
    // Read whole before anything changes, so a bad member changes nothing.
    Statistics statistics;
    std::string text;
    if (kind == "hascount") c.body.Number("hascount", 0, 0);
    else if (kind == "pCoins") text = CoinsText(c.body);
    else if (kind == "logintype") text = c.body.OneOf("logintype", {"facebook", "guest"});
    else if (kind == "matches")
        statistics = {c.body.Number("matches", 0, kMaxCount),    c.body.Number("winCount", 0, kMaxCount),
                      c.body.Number("loseCount", 0, kMaxCount),  c.body.Number("user2PWins", 0, kMaxCount),
                      c.body.Number("user3PWins", 0, kMaxCount), c.body.Number("user4PWins", 0, kMaxCount)};
    else text = c.body.Text(kind);

    auto player = c.store.PlayerByUid(uid);
    if (!player) return RequestContext::UnknownPlayer();
    c.Authenticate(*player);
    if (kind == "hascount") {
        player->presenceMode = 0;
        player->presenceMicros = c.nowMicros;
        c.store.SavePresence(*player);
    } else if (kind == "matches") {
        // The client sends totals, which replace all six numbers; Score, by contrast, adds a
        // single result.
        player->statistics = statistics;
        c.store.SaveStatistics(*player);
    } else {
        if (kind == "pCoins") player->coins = text;
        else if (kind == "pName") player->name = text;
        else if (kind == "language") player->language = text;
        else if (kind == "country") player->country = text;
        else player->loginType = text;
        c.store.SaveProfile(*player);
    }
    return RequestContext::Done();
}

Json PlayerRequests::Score(RequestContext& c) {
    const auto uid = c.body.Text("uid"), did = c.body.Text("dId"), hash = c.body.Text("hash");
    const auto score = c.body.OneOf("score", {"+1", "-1"});
    const auto matchType = c.body.OneOf("matchType", {"2p", "3p", "4p"});
    // These two must be present and be strings, but their values are not used.
    c.body.Text("pName");
    c.body.Text("platform");
    auto player = PlayerByUidAndDid(c, uid, did);
    if (!player) return RequestContext::UnknownPlayer();
    c.Authenticate(*player);
    // The hash is checked against the score text here, not against the did as in PlayersCount and
    // Leaderboard.
    RequestSignature::VerifyHash(hash, score, *player);
    c.store.AddResult(player->id, matchType, score == "+1");
    return RequestContext::Done();
}

Json PlayerRequests::Leaderboard(RequestContext& c) {
    const auto uid = c.body.Text("uid"), did = c.body.Text("dId"), hash = c.body.Text("hash");
    auto player = PlayerByUidAndDid(c, uid, did);
    if (!player) return RequestContext::UnknownPlayer();
    const bool isSigned = c.Authenticate(*player);
    RequestSignature::VerifyHash(hash, did, *player);

    Json rows = Json::array();
    for (const auto& row : c.store.TopPlayers(kLeaderboardRows)) rows.push_back(Standing(row));
    const Statistics& s = player->statistics;
    Json own;
    // Only a request that Authenticate reports as signed gets the key back. `own` starts as null
    // and becomes an object either here or in the update below, with "salt" first when it is
    // there.
    if (isSigned) own["salt"] = player->key;
    own.update(Json{{"id", player->did}, {"name", player->name}, {"coins", player->coins}, {"win", s.wins},
                    {"lose", s.losses}, {"matches", s.matches}, {"2pwins", s.wins2p}, {"3pwins", s.wins3p},
                    {"4pwins", s.wins4p}, {"rank", c.store.Rank(*player)}});
    // "position" is a list holding one entry; Json::array makes that explicit, as braces around a
    // single value can be taken for a plain copy.
    return {{"result", true}, {"data", {{"leaderboard", rows}, {"position", Json::array({own})}}}};
}

// Serves three cases. Without "pName" it only tells whether the uid exists; with it, an unknown
// uid is registered as a new player and a known one has its profile updated.
Json PlayerRequests::Register(RequestContext& c) {
    const auto uid = c.body.Text("uid");
    // The same rule that PictureStore sets for file names, applied before a uid can reach
    // NewPlayer.
    if (!PictureStore::ValidUid(uid)) throw RequestError(400, "\"uid\" must be 1 to 64 of A-Z, a-z, 0-9, _ and -");
    const bool isRegistration = c.body.Has("pName");
    Player update;
    if (isRegistration) {
        update.name = c.body.Text("pName");
        update.platform = c.body.Text("platform");
        update.country = c.body.Text("country");
        update.language = c.body.Text("language");
        update.loginType = c.body.OneOf("logintype", {"facebook", "guest"});
    }
    auto player = c.store.PlayerByUid(uid);
    if (!isRegistration) {
        // An unknown uid has no stored player to authenticate against, so that question is
        // answered without it.
        if (player) c.Authenticate(*player);
        return {{"result", true}, {"userExist", player.has_value()}};
    }
    if (!player) {
        update.uid = uid;
        return NewPlayer(c, std::move(update));
    }
    const bool isSigned = c.Authenticate(*player);
    // The fields are copied onto the stored player instead of saving `update`, which still has id
    // 0, coins "0" and no did or key.
    player->name = update.name;
    player->platform = update.platform;
    player->country = update.country;
    player->language = update.language;
    player->loginType = update.loginType;
    c.store.SaveProfile(*player);
    Json data;
    if (isSigned) data["key"] = player->key;
    data.update(Json{{"dId", player->did}, {"name", player->name}});
    return {{"result", true}, {"data", data}};
}

Json PlayerRequests::NewPlayer(RequestContext& c, Player player) {
    // The key is handed out this once; later it travels only inside signatures.
    player.did = RandomText::Hex(16);
    player.key = RandomText::Hex(32);
    // Comes after did and key are set, because the store receives the player as it stands at this
    // call.
    player.id = c.store.AddPlayer(player);
    return {{"result", true}, {"data", {{"key", player.key}, {"dId", player.did}, {"name", player.name}}}};
}

Json PlayerRequests::SocialDetails(RequestContext& c) {
    const auto uid = c.body.Text("uid");
    // Body order matters here too: with "fb_img_url" ahead of "fb_name", only the picture's
    // address is kept. When "fb_name" comes first, all five members below are required.
    const auto kind = c.body.FirstKeyOf({"loginstatus", "fb_name", "fb_img_url"});
    if (kind.empty()) throw RequestError(400, "the body names no known detail");
    // Details are gathered here and stored only after authentication, so a bad fifth member does
    // not leave four already written.
    std::vector<std::pair<std::string, std::string>> details;
    const auto keep = [&](const char* key, std::size_t maxBytes = 128) {
        details.emplace_back(key, c.body.Text(key, maxBytes));
    };
    if (kind == "loginstatus") {
        keep("loginstatus");
    } else if (kind == "fb_name") {
        keep("fb_name");
        keep("fb_email");
        keep("fb_gender");
        // The picture's address may take 1024 bytes, where the other details stop at 128.
        keep("fb_img_url", 1024);
        keep("fb_id");
    } else {
        keep("fb_img_url", 1024);
    }
    auto player = c.store.PlayerByUid(uid);
    if (!player) return RequestContext::UnknownPlayer();
    c.Authenticate(*player);
    for (const auto& [name, value] : details) c.store.SetDetail(player->id, name, value);
    return RequestContext::Done();
}

}  // namespace game
