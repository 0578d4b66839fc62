// Bot seats of random tables: the master makes and publishes them during the
// search, the other devices add the published ones, and in the match the
// master sends each bot's throws and tokens to every device, itself included.

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameController.h"
#include "match/rules/TurnMove.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "net/LenientJson.h"
#include "online/BotRecord.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "rooms/TurnManager.h"
#include "services/ThirdPartyController.h"

namespace {

constexpr int kFirstBot = 7, kLastBot = 9;

std::string BotKey(int number) { return "DummyPlayer" + std::to_string(number); }

int BotAvatarCount() { return Utility::_obj != nullptr ? static_cast<int>(Utility::_obj->DummyAvatarSprites.size()) : 0; }

online::PlayerProperties::Limits BotLimits() {
    online::PlayerProperties::Limits limits;
    limits.avatars = BotAvatarCount();
    limits.flags = Utility::_obj != nullptr ? std::max<int>(1, static_cast<int>(Utility::_obj->countryFlags.size())) : 1;
    return limits;
}

}  // namespace

std::map<int, std::string> MultiplayerController::PublishedBots() const {
    std::map<int, std::string> bots;
    const engine::ValueMap& room = online::RoomsClient().RoomProperties();
    for (int n = kFirstBot; n <= kLastBot; ++n)
        if (auto found = room.find(BotKey(n)); found != room.end() && found->second.isString())
            bots[n] = found->second.asString();
    return bots;
}

int MultiplayerController::BotSeats() const {
    return static_cast<int>(std::count_if(playerList.begin(), playerList.end(),
                                          [](const PlayerDataStruct& r) { return r.IS_DUMMY == 1; }));
}

void MultiplayerController::GenerateRandomDummyIndexList() {
    // Avatars of bots already published (by an earlier master) are not chosen again.
    std::vector<bool> used(BotAvatarCount(), false);
    int highest = kFirstBot - 1;
    for (const auto& [number, text] : PublishedBots()) {
        highest = std::max(highest, number);
        if (auto bot = online::BotRecord::Read(number, text, BotLimits())) used[bot->AVATAR_INDEX] = true;
    }
    dummyPhotonIdStart = std::max(dummyPhotonIdStart, highest + 1);
    _uniqueNumbers.clear();
    _dummyAvatarIndexes.clear();
    _currentAvatarNum = 0;
    for (int i = 0; i < static_cast<int>(used.size()); ++i)
        if (!used[i]) _uniqueNumbers.push_back(i);
    for (int k = 0; k < _maxDummyAvatars && !_uniqueNumbers.empty(); ++k) {
        const int at = engine::Random::Range(0, static_cast<int>(_uniqueNumbers.size()));
        _dummyAvatarIndexes.push_back(_uniqueNumbers[at]);
        _uniqueNumbers.erase(_uniqueNumbers.begin() + at);
    }
}

MultiplayerController::PlayerDataStruct MultiplayerController::GetRandomDummyPlayers() {
    const int avatar = _dummyAvatarIndexes[_currentAvatarNum++];
    online::BotNames names;
    if (const Utility* u = Utility::_obj) {
        names.avatarGender = u->AvatarGender;
        names.female = u->FemaleAvatarNames;
        names.male = u->MaleAvatarNames;
        names.flags = static_cast<int>(u->countryFlags.size());
    }
    const std::string guest =
        "Guest" + (ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->NameUniqueNumber()
                                                              : std::to_string(engine::Random::Range(100000, 1000000)));
    PlayerDataStruct bot = online::BotRecord::Make(avatar, dummyPhotonIdStart, names, guest);
    if (Utility::_obj != nullptr) bot.PROFILE_IMAGE = Utility::_obj->DummyAvatarSprites[avatar];
    playerList.push_back(bot);
    RefreshUI();
    dummyPhotonIdStart += 1;
    return bot;
}

void MultiplayerController::StartAddingDummyPlayers() {
    rooms::Client& client = online::RoomsClient();
    if (!client.IsMasterClient()) return;
    // A device that became master during the search chooses its avatars now.
    if (_currentAvatarNum >= static_cast<int>(_dummyAvatarIndexes.size())) GenerateRandomDummyIndexList();
    const int seatsLeft = GameObj::numOfPlayers - client.PlayerCount() - BotSeats();
    if (seatsLeft <= 0 || _dummyAvatarIndexes.empty() || dummyPhotonIdStart > kLastBot) return;
    // Bots hold seats: the room takes no more players than the seats still free.
    client.SetMaxPlayers(GameObj::numOfPlayers - BotSeats() - 1);
    AddDummyPlayerToRoomProperties(GetRandomDummyPlayers());
    dummyPlayerCount += 1;
    // The table is whole with the players still in the room and the bots: the record kept for a
    // player who left takes no seat, so counting records would stop the search short of a table.
    if (client.PlayerCount() + BotSeats() >= GameObj::numOfPlayers) isWaiting = false;
}

void MultiplayerController::AddDummyPlayerToRoomProperties(const PlayerDataStruct& _player) {
    // With the turn operations: a record refused for the rate goes again, or the others would lack the bot.
    if (turnManager)
        turnManager->SendProperties({{BotKey(_player.PHOTON_ID), engine::Value(online::BotRecord::Text(_player))}});
    if (bool* added = PerActor(dummyPlayer7Added, dummyPlayer8Added, dummyPlayer9Added, dummyPlayer9Added,
                               _player.PHOTON_ID - kFirstBot + 1))
        *added = true;
}

void MultiplayerController::OnRoomPropertiesUpdate(const engine::ValueMap& changed) {
    if (auto turn = changed.find(online::table_state::kTurn); turn != changed.end() && turn->second.isInteger())
        OnTurnIdWritten(static_cast<int>(turn->second.asInt()));
    const rooms::Client& client = online::RoomsClient();
    if (!client.IsMasterClient() && isRoomJoined && !searchEnded_) CheckPreviouslyAddedDummyPlayers();
}

void MultiplayerController::CheckPreviouslyAddedDummyPlayers() {
    for (const auto& [number, text] : PublishedBots()) {
        bool* added = PerActor(dummyPlayer7Added, dummyPlayer8Added, dummyPlayer9Added, dummyPlayer9Added,
                               number - kFirstBot + 1);
        if (added == nullptr || *added) continue;
        *added = true;
        AddDummyPlayersToList(text);
    }
}

void MultiplayerController::AddDummyPlayersToList(const std::string& _dummyPlayer) {
    const int number = static_cast<int>(net::LenientJson::Int(net::LenientJson::Parse(_dummyPlayer), "PHOTON_ID"));
    if (number < kFirstBot || number > kLastBot) {
        engine::LogWarning("bot record without a bot number; ignored");
        return;
    }
    std::optional<PlayerDataStruct> bot = online::BotRecord::Read(number, _dummyPlayer, BotLimits());
    if (!bot || Knows(number)) return;
    bot->PROFILE_IMAGE = Utility::_obj->DummyAvatarSprites[bot->AVATAR_INDEX];
    playerList.push_back(*bot);
    RefreshUI();
    dummyPlayerCount += 1;
}

// A bot move takes the road of the master's own moves: every device, the
// master included, plays it when the server relays it.
void MultiplayerController::MakeDummyTurn(bool isFinished, int diceValue, int piece, bool isDice, bool isPlayer,
                                          bool isWin) {
    if (turnManager)
        turnManager->SendCall(kViewId, "OnDummyPlayerMove",
                              {engine::Value(MoveText(diceValue, piece, isDice, isPlayer, isWin)), engine::Value(isFinished)});
}

void MultiplayerController::OnCallRefused(const std::string& method, const engine::ValueArray& args) {
    GameController* gc = GameController::_instance;
    if (method != "OnDummyPlayerMove" || args.empty() || !args[0].isString() || gc == nullptr) return;
    const int seat = gc->currentTurn;
    if (seat < 0 || seat >= static_cast<int>(isDummy.size()) || !isDummy[seat] ||
        !online::RoomsClient().IsMasterClient())
        return;
    // The bot plays that step again after its usual wait, or the table would wait for it forever.
    const auto wait = static_cast<float>(engine::Random::Range(2, 4));
    switch (rules::TurnMove::Parse(args[0].asString()).kind) {
        case rules::TurnMove::Kind::Throw:
            gc->ReleaseDie();
            gc->Invoke("BotMove", wait);
            break;
        case rules::TurnMove::Kind::Piece: gc->Invoke("MoveDummyPlayer", wait); break;
        default: break;
    }
}

void MultiplayerController::OnDummyPlayerMove(const std::string& move, bool, int sender) {
    if (isReconnected) return;
    const rules::TurnMove m = rules::TurnMove::Parse(move);
    if (m.kind == rules::TurnMove::Kind::Throw || m.kind == rules::TurnMove::Kind::Piece) ApplyMove(sender, m, true);
}
