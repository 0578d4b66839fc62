// This device's own connection failing during a match: the rejoin as the
// same actor and the readers that rebuild the board, or one of the three
// endings (connection time-out, opponent left, coins returned); and the two
// spinners that cover the waits.

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/SaveData.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "online/RoomsClient.h"
#include "online/TableState.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"

using engine::GameObject;
using match::SetActive;
using match::SetText;
namespace ts = online::table_state;

namespace {

// The scene check is needed besides MatchRunning because isGameStarted alone does not say that the
// board's screens are the ones loaded.
bool OnBoard() { return engine::World::Current().activeSceneName() == "LudoBoard"; }

// A missing manager counts as no match, so the failure handlers then only set their flags and open
// no screen.
bool MatchRunning() {
    const GameManager* gm = GameManager::_obj;
    return GameObj::isOnline && gm != nullptr && gm->isGameStarted;
}

void Toast(const std::string& (*text)(const GameManager&)) {
    if (Utility::_obj != nullptr && GameManager::_obj != nullptr) Utility::_obj->ShowToastMessage(text(*GameManager::_obj));
}
const std::string& ConnectionFailedText(const GameManager& gm) { return gm.serverConnectionFailedText; }

// An end screen shown at full scale at once.
void ShowAtFullScale(GameObject* screen) {
    if (screen == nullptr) return;
    screen->SetActive(true);
    screen->transform().localScale = {1, 1, 1};
}

// Only a two-seat table can end as a win here. Without a ThirdPartyController the win is the
// default; with one, a ShowTwoPlayerOpponentLeft value other than 1 sends the ending to the coin
// return instead.
bool TwoSeatOpponentLeftWins() {
    const ThirdPartyController* remote = ThirdPartyController::_instance;
    return GameObj::numOfPlayers == 2 && (remote == nullptr || remote->ShowTwoPlayerOpponentLeft == 1);
}

}  // namespace

// ---- the failure ----------------------------------------------------------------------

void MultiplayerController::OnConnectionFailed(rooms::DisconnectCause cause) {
    // DisconnectCause::None becomes an empty text, which IsTimeOutCause counts as a time-out, so a
    // failure without a cause leads to the rejoin and not to the coin return.
    OnConnectionFail2(cause == rooms::DisconnectCause::None ? "" : rooms::Name(cause));
}

void MultiplayerController::SetDisconnected(bool gone) {
    if (GameManager::_obj != nullptr) GameManager::_obj->isDisconnected = gone;
}

// Decides which failures are worth a rejoin: the two time-outs and the empty cause. Any other text
// leads OnConnectionFail2 to the coin return.
bool MultiplayerController::IsTimeOutCause(const std::string& cause) {
    return cause.empty() || cause == "DisconnectByServerTimeout" || cause == "DisconnectByClientTimeout";
}

// Splits a failure into two paths. A time-out sets rejoin and shows the spinner; the retries
// themselves start in OnDisconnected, once the client reports it is disconnected. Any other cause
// marks the device as gone and returns the coins after three seconds. isNetworkGone is set before
// the guard, so it also records failures outside a match.
void MultiplayerController::OnConnectionFail2(const std::string& disconnectCause) {
    isNetworkGone = true;
    if (!MatchRunning() || !OnBoard()) return;
    engine::LogInfo("connection failed during the match: ", disconnectCause.empty() ? "(no cause)" : disconnectCause);
    if (IsTimeOutCause(disconnectCause)) {
        // OnDisconnected starts the retry timer only while this flag is set, so without it the
        // spinner would wait for nothing.
        rejoin = true;
        ShowConnectionCheck();
        return;
    }
    SetDisconnected(true);
    if (isWinner || matchEnded_) return;
    // This device lost its own connection: it is not paid as a winner, whatever the table size.
    ShowConnectionCheck();
    // The delay leaves the spinner visible for a while. ShowCoinReturnedScreen looks at
    // matchEnded_ again when it fires, so another ending reached within the three seconds takes
    // precedence.
    Invoke("ShowCoinReturnedScreen", 3.f);
}

// Starts the repeating retry once the socket is really down. The IsInvoking test keeps a second
// disconnect, such as one after a failed attempt, from stacking another timer on the running one.
void MultiplayerController::OnDisconnected(rooms::DisconnectCause) {
    if (rejoin && online::RoomsClient().State() == rooms::ClientState::Disconnected && !IsInvoking("ReJoinServer"))
        InvokeRepeating("ReJoinServer", 0.f, 1.f);
}

// ---- the rejoin ----------------------------------------------------------------------

// Asks again each second while the client is disconnected (an attempt that
// could not connect leaves it so); the rejoin check bounds every try from the first.
void MultiplayerController::ReJoinServer() {
    // The limit timer starts with the first try only. Later ticks find it running and leave
    // connectionTimeoutTime alone, so failed tries cannot extend the total wait.
    if (!IsInvoking("RejoinLogic")) {
        connectionTimeoutTime = 0;
        InvokeRepeating("RejoinLogic", 0.f, 1.f);
    }
    rooms::Client& client = online::RoomsClient();
    // Back in the room, this timer has done its work. RejoinLogic keeps running, because it does
    // the catching up and then cancels itself.
    if (client.InRoom()) {
        CancelInvoke("ReJoinServer");
        return;
    }
    // While a try is under way the state is not Disconnected, so the tick does nothing. A refused
    // try returns false and leaves the flags as they are, and the next tick asks again.
    if (client.State() != rooms::ClientState::Disconnected || !client.ReconnectAndRejoin()) return;
    // This marks an attempt that has been started, not a finished rejoin. The board rebuilds in
    // OnTurnIdWritten and GetTurnAndConnectStatusAfterReconnect depend on it.
    isReconnected = true;
    SetDisconnected(false);
    rejoin = false;
}

// Polls once a second until the client is back in the room or the limit is reached. After a return
// it checks, in order, whether this seat was removed, whether the match is over and whether anyone
// is left; only then does it read the turn, connect and missed-turn state to play on.
void MultiplayerController::RejoinLogic() {
    connectionTimeoutTime += 1;
    rooms::Client& client = online::RoomsClient();
    // Being in the room beats the limit: a client that gets back on the very tick that reaches it
    // still takes the rejoin path. With a limit of 30, tick 30 outside the room ends the wait.
    if (connectionTimeoutTime >= connectionTimeoutLimit && !client.InRoom()) {
        CancelInvoke("RejoinLogic");
        CancelInvoke("ReJoinServer");
        SetDisconnected(true);
        // Timers are stopped and the device marked as gone in any case, but the time-out screen
        // belongs only to a match that is still undecided here.
        if (MatchRunning() && !isWinner && !matchEnded_) {
            connectionTimeoutOccurs();
            HideTimeOutLoading();
        }
        return;
    }
    // A connected client may not have entered the room yet. Its properties are needed below, so
    // the poll goes on.
    if (!client.IsConnected() || !client.InRoom()) return;
    isNetworkGone = false;
    CancelInvoke("RejoinLogic");
    CancelInvoke("ReJoinServer");
    // Drops a rebuild armed by an earlier rejoin, so that the early returns below leave none
    // pending.
    rebuildAtTurnStart_ = false;
    engine::LogInfo("rejoined the room as actor ", client.LocalActor(), " after ", connectionTimeoutTime, " s");
    // This comes before the other checks because a removed seat has lost: further down, EndAlone
    // could give it a prize or its coins back.
    if (OwnSeatRemovedInRoom()) {
        ShowRemovedLoss();
        return;
    }
    if (client.RoomProperties().count(ts::kFinish) != 0) {
        int finished = 0, unfinished = 0;
        ReadFinishStatus(finished, unfinished);
        // The match is over when at most one seat is still unfinished. With four entries, three
        // finished and one not gives 3 and 1, which is over; two and two is still being played.
        if (finished >= 1 && unfinished < 2) {
            // The match ended while this device was away: the rebuild shows its results.
            if (GameController* gc = GameController::_instance) gc->ApplyReconnectState();
            return;
        }
    }
    // Bots count as company, so one person with one bot plays on, while a person alone goes to
    // EndAlone.
    if (TableCount() < 2) {
        EndAlone();
        return;
    }
    connectionTimeoutTime = 0;
    // Seeds the last known turn from the room. Otherwise the first repeat of the current turn
    // would look like a new one in OnTurnIdWritten and rebuild the board in the middle of a move.
    lastTurnId_ = 0;
    if (auto turn = client.RoomProperties().find(ts::kTurn); turn != client.RoomProperties().end() && turn->second.isInteger())
        lastTurnId_ = static_cast<int>(turn->second.asInt());
    GetTurnAndConnectStatusAfterReconnect();
    GetMissedCountStatusAfterReconnect();
    // Armed after the two readers have run. If isReconnected is no longer set by then, no further
    // rebuild is scheduled.
    rebuildAtTurnStart_ = isReconnected;
}

// The room holds a whole move once the next seat's turn has begun: the
// previous mover wrote its positions before it passed the turn.
void MultiplayerController::OnTurnIdWritten(int actor) {
    // Only a change of actor counts as a new turn. With lastTurnId_ at 2, another write of 2 is
    // ignored and a write of 3 triggers the waiting rebuild.
    const bool newTurn = actor != lastTurnId_;
    lastTurnId_ = actor;
    if (!newTurn || !rebuildAtTurnStart_ || !isReconnected) return;
    // Cleared before the call, so one rejoin gives one rebuild here and not one for each following
    // turn.
    rebuildAtTurnStart_ = false;
    if (GameController* gc = GameController::_instance) gc->ApplyReconnectState();
}

int MultiplayerController::TableCount() const { return online::RoomsClient().PlayerCount() + dummyPlayerCount; }

// There are two signs of removal: the seat's own key is gone from the room, as
// RemovePlayerFromRoomByID leaves it, or the connect text lists the seat as false. A connect text
// that is absent, or has no entry for this seat, does not count as removal.
bool MultiplayerController::OwnSeatRemovedInRoom() const {
    const rooms::Client& client = online::RoomsClient();
    const engine::ValueMap& room = client.RoomProperties();
    const std::string own = ts::SeatKey(client.LocalActor());
    if (room.count(own) == 0) return true;
    auto connect = room.find(ts::kConnect);
    if (connect == room.end() || !connect->second.isString()) return false;
    const std::map<std::string, bool> seats = ts::ReadConnect(connect->second.asString());
    auto entry = seats.find(own);
    return entry != seats.end() && !entry->second;
}

// The others took this seat out while it was away: the match is lost, nothing is paid.
void MultiplayerController::ShowRemovedLoss() {
    engine::LogInfo("this seat was removed while away: the match is lost");
    isReconnected = false;
    isMeTimedOut = true;
    // Must be set before HideConnectionCheck, which otherwise puts the screen name back to that of
    // the running board.
    matchEnded_ = true;
    HideConnectionCheck();
    if (GameController* gc = GameController::_instance) gc->ShowGameOverScreen("");
}

// Ends a match in which nobody else is left, bots included. The two flags change even when no
// match is running; an ending is shown only if none has been decided yet.
void MultiplayerController::EndAlone() {
    SetDisconnected(true);
    isReconnected = false;
    if (!MatchRunning() || isWinner || matchEnded_) return;
    HideTimeOutLoading();
    if (TwoSeatOpponentLeftWins())
        Show2PlayerOpponentLeft();
    else
        Invoke("ShowCoinReturnedScreen", 3.f);
}

// Rebuilds the ranks from the room's finish text and counts the seats on either side. A missing or
// unreadable text gives 0 and 0, which RejoinLogic does not take for a finished match.
void MultiplayerController::ReadFinishStatus(int& finished, int& unfinished) {
    finished = unfinished = 0;
    GameController* gc = GameController::_instance;
    const engine::ValueMap& room = online::RoomsClient().RoomProperties();
    auto text = room.find(ts::kFinish);
    std::map<std::string, ts::FinishEntry> entries;
    if (text != room.end() && text->second.isString()) entries = ts::ReadFinish(text->second.asString());
    if (gc != nullptr) gc->playerFinishedJSON = entries;
    const int n = GameObj::numOfPlayers;
    // Sized only when empty, so winners already recorded keep their places.
    if (offlineWinnerListByPhotonID.empty()) offlineWinnerListByPhotonID.assign(std::max(n, 0), 0);
    for (int actor = 1; actor <= static_cast<int>(entries.size()) && actor <= 4; ++actor) {
        auto entry = entries.find(ts::SeatKey(actor));
        if (entry == entries.end() || !entry->second.finished) continue;
        const int rank = entry->second.rank;
        // Ranks run from 1 to the number of seats. Anything else is skipped before it can serve as
        // an index, and that seat then counts as unfinished.
        if (rank < 1 || rank > n) continue;
        *PerActor(rankStatusP1, rankStatusP2, rankStatusP3, rankStatusP4, actor) = rank;
        // The list is ordered by rank and holds actor numbers: actor 3 with rank 2 is stored at
        // index 1.
        offlineWinnerListByPhotonID[rank - 1] = actor;
        ++finished;
    }
    unfinished = static_cast<int>(entries.size()) - finished;
}

// ---- the endings ----------------------------------------------------------------------

bool MultiplayerController::PayEnding(double coins) {
    if (endingPaid_) return false;
    endingPaid_ = true;
    if (GameManager::_obj != nullptr && coins != 0) GameManager::_obj->CoinTransaction(coins);
    return true;
}

void MultiplayerController::connectionTimeoutOccurs() {
    // Set first so that HideConnectionCheck leaves the screen name alone and the delayed coin
    // return, if one is pending, does nothing.
    matchEnded_ = true;
    connectionTimeoutTime = 0;
    HideConnectionCheck();
    GameObj::screenName = "ConnectionTimeoutScreen";
    ShowAtFullScale(connectionTimeoutScreen);
    tween::KillAll();
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
    SaveData::SaveLocalData();
    Toast(&ConnectionFailedText);
    // A rejoin still under way would land the game selection in the old room.
    GameManager::DisconnectPhoton();
    engine::World::Current().LoadScene("GameSelection");
}

void MultiplayerController::Show2PlayerOpponentLeft() {
    matchEnded_ = true;
    // Besides matchEnded_, this closes the paths that test isWinner: a later connection failure,
    // the rejoin limit and EndAlone.
    isWinner = true;
    isResettime = true;
    HideConnectionCheck();
    GameObj::screenName = "Player2TimeoutScreen";
    ShowAtFullScale(Player2Timeout);
    // Raised before the labels are filled and the data saved, so both include this win.
    GameObj::winCount += 1;
    const GameManager* gm = GameManager::_obj;
    // The first entry is the winner's prize. Without a manager or with an empty list it is 0;
    // PayEnding then moves no coins but still closes the payment.
    const double prize = gm != nullptr && !gm->winningPrize.empty() ? gm->winningPrize[0] : 0;
    if (Player2Timeout != nullptr) {
        SetText(Player2Timeout->Find("WinningDetails/winningCoins/coinText"), online::CoinText(prize));
        SetText(Player2Timeout->Find("CompWin/WinCount"), std::to_string(GameObj::winCount));
        SetText(Player2Timeout->Find("CompLose/LoseCount"), std::to_string(GameObj::loseCount));
    }
    PayEnding(prize);
    tween::KillAll();
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
    SaveData::SaveLocalData();
}

// Runs from a three-second Invoke, so the state may have changed since it was asked for; a match
// that has ended meanwhile keeps its own ending.
void MultiplayerController::ShowCoinReturnedScreen() {
    if (matchEnded_) return;
    matchEnded_ = true;
    isResettime = true;
    HideConnectionCheck();
    const GameController* gc = GameController::_instance;
    // The amount returned is the entry fee the GameController reports as paid, or 0 without one.
    // The cast below drops a fraction from the label only; PayEnding gets the value as it is.
    const double fee = gc != nullptr ? gc->EntryFeePaid() : 0;
    if (coinReturnedScreen != nullptr)
        SetText(coinReturnedScreen->Find("Details/returnedCoins/coinText"), std::to_string(static_cast<long long>(fee)));
    PayEnding(fee);
    GameObj::screenName = "CoinReturnedScreen";
    ShowAtFullScale(coinReturnedScreen);
    tween::KillAll();
}

// ---- the spinners ----------------------------------------------------------------------

void MultiplayerController::SpinLoader(GameObject* spinner) {
    GameObject* loader = spinner != nullptr ? spinner->Find("loader") : nullptr;
    if (loader == nullptr) return;
    // The loop never ends by itself. Removing the old tween and resetting the angle first keeps a
    // repeated call from running two rotations on one loader or starting from a half-turned
    // position.
    tween::Kill(loader->transform());
    loader->transform().localRotationZ = 0;
    // To -180 degrees and back, a second each way, until stopped.
    tween::LocalRotate(loader->transform(), -180.f, 1.f, tween::RotateMode::AsGiven)
        .SetEase(tween::Ease::Linear)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

void MultiplayerController::StopLoader(GameObject* spinner) {
    GameObject* loader = spinner != nullptr ? spinner->Find("loader") : nullptr;
    if (loader == nullptr) return;
    tween::Kill(loader->transform());
    loader->transform().localRotationZ = 0;
}

// Hiding first cancels a pending delayed hide and stops the old rotation. The screen name has to
// be set last, because HideConnectionCheck writes it too.
void MultiplayerController::ShowConnectionCheck() {
    HideConnectionCheck();
    SetActive(ConnectionCheck, true);
    SpinLoader(ConnectionCheck);
    GameObj::screenName = "ConnectionCheckLoading";
}

void MultiplayerController::HideConnectionCheck() {
    // A delayed hide left pending would otherwise close a spinner that is shown again later.
    CancelInvoke("HideConnectionCheck");
    // An ending's screen keeps its name.
    if (!matchEnded_) GameObj::screenName = isWinner ? "GameoverScreen" : "LudoScreen";
    StopLoader(ConnectionCheck);
    SetActive(ConnectionCheck, false);
}

// Hides by scale and leaves the active flag as it is; ShowAtFullScale sets both, so it can bring
// the screen back from either state. The rejoin counter is cleared as well.
void MultiplayerController::HideConnectionTimeout() {
    if (connectionTimeoutScreen != nullptr) connectionTimeoutScreen->transform().localScale = {0, 0, 0};
    connectionTimeoutTime = 0;
}
