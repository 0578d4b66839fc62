// The leaderboard of the game-server client: the reply stored whole, the
// account keys it carries, a fresh install's balance and statistics restored
// from it once, and its rows' pictures fetched one at a time.

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "account/LeaderboardReply.h"
#include "account/ServerExchange.h"
#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/SaveData.h"
#include "match/state/Utility.h"
#include "media/PngCodec.h"
#include "net/HttpClient.h"
#include "prefs/PlayerPrefs.h"

using net::LenientJson;
using prefs::PlayerPrefs;

namespace {

// Other players' pictures: small ones only, whatever the server holds.
constexpr std::size_t kMaxPictureBytes = 1 << 20;
constexpr int kMaxPictureSide = 1024;

// The balance changes of a fresh install before its restore (a double's text).
constexpr const char* kCoinsBeforeRestore = "CoinsBeforeRestore";

// The statistics of the own record, by their preference.
struct Statistic {
    const char* preference;
    const char* member;
};
constexpr Statistic kStatistics[] = {{"user2PWins", "2pwins"}, {"user3PWins", "3pwins"}, {"user4PWins", "4pwins"},
                                     {"UserWins", "win"},      {"UserLose", "lose"},     {"UserMatches", "matches"}};

// A uid goes into an address only when it cannot change the path.
bool SafeUid(const std::string& uid) {
    return !uid.empty() && std::all_of(uid.begin(), uid.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
}

double StoredNumber(const char* key) {
    const auto value = LenientJson::NumberOf(net::Json(PlayerPrefs::GetString(key)));
    return value.value_or(0);
}

std::optional<double> Member(const net::Json& own, const char* name) {
    const net::Json* value = LenientJson::Find(own, name);
    return value != nullptr ? LenientJson::NumberOf(*value) : std::nullopt;
}

media::SpritePtr WholeSprite(std::shared_ptr<media::Texture> texture) {
    if (!texture) return nullptr;
    return std::make_shared<media::Sprite>("lbPicture", std::move(texture));
}

media::SpritePtr NoPhoto() { return WholeSprite(Utility::_obj != nullptr ? Utility::_obj->noPhotoSelected : nullptr); }

void KeepUnlessEmpty(const char* key, const std::string& value) {
    if (!value.empty()) PlayerPrefs::SetString(key, value);
}

}  // namespace

void ServerRequest::LeaderboardRequest() {
    const std::string did = PlayerPrefs::GetString("m_did");
    StartCoroutine(GetLeaderboard(GameObj::UDID, did, Hash(did)));
}

engine::Routine ServerRequest::GetLeaderboard(std::string uid, std::string dId, std::string hash) {
    net::Json body{{"uid", std::move(uid)}, {"dId", std::move(dId)}, {"hash", std::move(hash)}};
    ServerReply reply;
    co_await ServerExchange::Await(ServerExchange::PostJson(Url(leaderBoardLink), body), reply);
    if (!reply.Result()) {
        engine::LogDebug("leaderboard: ", reply.ok ? "\"result\" is not true" : reply.error, "; nothing changes");
        co_return;
    }
    ApplyLeaderboardReply(reply.json);
}

bool ServerRequest::AwaitingRestore() {
    return GameManager::_obj != nullptr && GameManager::_obj->isDataCleared &&
           PlayerPrefs::GetInt("IS_OLD_DATA_AVAILABLE") != 1;
}

void ServerRequest::CountCoinsBeforeRestore(double coins) {
    if (!AwaitingRestore()) return;
    PlayerPrefs::SetString(kCoinsBeforeRestore, GameManager::BalanceText(StoredNumber(kCoinsBeforeRestore) + coins));
}

void ServerRequest::ApplyLeaderboardReply(const net::Json& reply) {
    GameManager* manager = GameManager::_obj;
    if (manager == nullptr) return;
    manager->leaderBoardData = reply;
    manager->isLbDataFetched = true;
    const net::Json& own = LeaderboardReply::Own(manager->leaderBoardData);

    // A reply without the player's record has nothing to restore from.
    const bool restoring = AwaitingRestore() && !own.empty();
    if (restoring) RestoreFromServer(own);
    StartPictureChain(LeaderboardReply::Rows(manager->leaderBoardData));
    KeepUnlessEmpty("m_key", LenientJson::Text(own, "salt"));
    KeepUnlessEmpty("m_did", LenientJson::Text(own, "id"));
    KeepUnlessEmpty("m_pname", LenientJson::Text(own, "name"));
    PlayerPrefs::SetInt("P_REGISTEREDUSER", 1);
    SaveData::LoadSavedData();
    if (restoring) {
        UpdateCoinsToServer();
        Update_Win_Lose_Matches();
    }
    if (engine::SceneManager::GetActiveSceneName() == "IntroScreen" && UserProfile::_obj != nullptr)
        UserProfile::_obj->UpdateUserDetails();
}

// Once per install: what it gained before the server's record came is added
// to the record (statistics start at none on a fresh install), and a value
// the record does not give as a number stays as it is. From here on the
// install is an old one: its coins and statistics go out, and the watcher
// sends them again when they fail.
void ServerRequest::RestoreFromServer(const net::Json& own) {
    if (const auto coins = Member(own, "coins"))
        PlayerPrefs::SetString("UserCoins",
                               GameManager::BalanceText(std::max(0.0, *coins + StoredNumber(kCoinsBeforeRestore))));
    for (const Statistic& s : kStatistics)
        if (const auto server = Member(own, s.member))
            PlayerPrefs::SetInt(s.preference, static_cast<int>(*server) + PlayerPrefs::GetInt(s.preference));
    MarkInstallRestored();
}

void ServerRequest::MarkInstallRestored() {
    PlayerPrefs::DeleteKey(kCoinsBeforeRestore);
    PlayerPrefs::SetInt("IS_OLD_DATA_AVAILABLE", 1);
    if (GameManager::_obj != nullptr) GameManager::_obj->isDataCleared = false;
}

void ServerRequest::StartPictureChain(const net::Json& rows) {
    GameManager* manager = GameManager::_obj;
    // A chain still running belongs to the rows just replaced.
    if (lbChain_ != 0) StopCoroutine(lbChain_);
    lbChain_ = 0;
    manager->isLbTextureFetched = false;
    manager->LeaderBoardImageLinks.clear();
    manager->LeaderBoardImageSprites.clear();
    lbImgFetchCount = 0;
    lbCount = 0;
    for (const net::Json& row : rows) {
        const std::string uid = LenientJson::Text(row, "uid");
        manager->LeaderBoardImageLinks.push_back(SafeUid(uid) ? baseAddressAndroid + imageLink + "/" + uid + ".png"
                                                              : std::string());
        ++lbCount;
    }
    if (lbCount > 0) lbChain_ = StartCoroutine(GetLbImage());
}

engine::Routine ServerRequest::GetLbImage() {
    GameManager* manager = GameManager::_obj;
    for (; lbImgFetchCount < lbCount; ++lbImgFetchCount) {
        const std::string link = manager->LeaderBoardImageLinks[static_cast<std::size_t>(lbImgFetchCount)];
        std::shared_ptr<media::Texture> picture;
        if (!link.empty()) {
            auto request = net::HttpClient::Current().Get(link);
            co_await request;
            if (!request->isError())
                picture = media::PngCodec::Decode({request->text().begin(), request->text().end()}, kMaxPictureBytes,
                                                  kMaxPictureSide);
        }
        if (!picture) engine::LogInfo("leaderboard: row ", lbImgFetchCount + 1, " shows the no-photo picture");
        manager->LeaderBoardImageSprites.push_back(picture ? WholeSprite(std::move(picture)) : NoPhoto());
    }
    manager->isLbTextureFetched = true;
    lbChain_ = 0;
}
