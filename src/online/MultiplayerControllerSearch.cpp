// The player search: the first frame, the search screen and its countdown, the
// bot schedule, the ends without a table, and the table's start, which the
// room's master decides for every device.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/BoardHelpers.h"
#include "match/GameController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "online/ReelAnimation.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "rooms/TurnManager.h"
#include "tween/Tweens.h"
#include "ui/Button.h"

using engine::GameObject;
using engine::Vector2;
using match::SetActive;
using match::SetText;
using prefs::PlayerPrefs;

namespace {

constexpr float kPictureWait = 5;  // seconds a started table waits for a peer's picture
constexpr double kPrivateRoomFee = 100;

bool InSearchMode() { return match::IsMode("OnlineMode") || match::IsMode("ChallengeMode"); }

// No sprite means the picture already in the scene stays, so callers can pass an empty one without
// checking.
void SetSprite(GameObject* image, media::SpritePtr sprite) {
    if (!sprite) return;
    if (ui::Image* i = match::ImageOf(image)) i->sprite = std::move(sprite);
}

void SetPressable(GameObject* button, bool pressable) {
    if (button != nullptr)
        if (auto* b = button->GetComponent<ui::Button>()) b->interactable = pressable;
}

// Slots are numbered from 1, with slot 1 for this device's player. A null panel gives null, so
// callers can chain the lookups.
GameObject* Slot(GameObject* panel, int i) {
    return panel != nullptr ? panel->Find("player" + std::to_string(i)) : nullptr;
}

// The mark is the slot's third child, found by position and not by name, so the order of the
// children in the scene matters.
GameObject* CoinMark(GameObject* slot) { return slot != nullptr && slot->childCount() > 2 ? slot->GetChild(2) : nullptr; }

// The player's own picture, or the no-photo one; none leaves the scene's picture.
media::SpritePtr OwnPicture() {
    const Utility* u = Utility::_obj;
    const std::shared_ptr<media::Texture> picture = u == nullptr ? nullptr : u->userPic ? u->userPic : u->noPhotoSelected;
    return picture ? std::make_shared<media::Sprite>("PlayerPicture", picture) : nullptr;
}

}  // namespace

// A bot is due when the countdown has passed both bounds. With bots allowed from 30 seconds and
// the next one set for 20, nothing happens at 25 and a bot is due at 19.9.
bool MultiplayerController::BotDue(float secondsLeft, int botsFrom, int nextBotAt) {
    return secondsLeft <= static_cast<float>(botsFrom) && secondsLeft <= static_cast<float>(nextBotAt);
}

std::string MultiplayerController::TrimmedName(const std::string& _str) {
    return online::TrimmedName(_str, static_cast<std::size_t>(GameObj::connectingScreenNameLength));
}

// Resets the match and its panels in any mode, then opens the search for the two modes that have
// one. The instance and the turn manager are set up before the early returns, so they exist
// without a search as well.
void MultiplayerController::Start() {
    // With isGameStarted cleared, a connection lost during the search is not handled as one lost
    // during a match.
    if (GameManager::_obj != nullptr) GameManager::_obj->isGameStarted = GameManager::_obj->isGameFinished = false;
    _instance = this;
    if (winnerText != nullptr) winnerText->gameObject().SetActive(false);
    // The turn length is handed over multiplied by 1000, so 20 becomes 20000.
    turnManager = std::make_unique<rooms::TurnManager>(online::RoomsClient(), *this,
                                                       static_cast<std::int32_t>(totalTurnTime * 1000));
    for (GameObject* o : {connectingPlayerScreen, profilePicture, countryPicture, coinInfo, missedCounter, MessagePanel,
                          sendMsgBtn, SmileysPanel, smileysBtns, messageRequest, ConnectionCheck, TimeOutLoader,
                          Player2Timeout, StatsPanel, coinReturnedScreen, connectionTimeoutScreen})
        SetActive(o, false);
    HideConnectionTimeout();
    if (WinnerDetailScreen != nullptr) {
        WinnerDetailScreen->transform().localScale = {0, 0, 0};
        HidePrizeDetails();
        WinnerDetailScreen->SetActive(false);
    }
    if (messageRequest != nullptr)
        for (const char* frame : {"Frame2", "Frame3", "Frame4"}) SetActive(messageRequest->Find(frame), false);
    isResettime = true;
    waitingTime = waitingTimeConstant = 60;
    isExtraTime = false;
    extraWaitingTime = 10;
    timeLeft = totalTurnTime;
    SetPressable(connectingPlayersBackBtn, true);
    if (connectingPlayersBackBtn != nullptr) SetActive(connectingPlayersBackBtn->Find("cross"), false);
    AddMessageContent();
    if (!InSearchMode()) return;
    // A private room's fee is fixed; the random table's was chosen with its lobby.
    if (match::IsMode("ChallengeMode") && GameManager::_obj != nullptr)
        GameManager::_obj->selectedLobbyAmount = kPrivateRoomFee;
    // Checked after the private room's fee has been set, since the test uses selectedLobbyAmount
    // for both modes.
    if (GameManager::_obj != nullptr &&
        !GameManager::_obj->IsEnoughCoins(static_cast<int>(GameManager::_obj->selectedLobbyAmount))) {
        RefuseWithoutCoins();
        return;
    }
    ShowConnectingPlayerScreen();
    GameObject* info = connectingPlayerScreen != nullptr ? connectingPlayerScreen->Find("JoinRoomInfo") : nullptr;
    SetActive(info, match::IsMode("ChallengeMode"));
    // roomCode is a floating-point value. Rounding it to an integer first gives 4821 instead of
    // 4821.000000 on the label.
    if (info != nullptr && match::IsMode("ChallengeMode"))
        SetText(info->Find("roomNumber"), std::to_string(std::llround(GameObj::roomCode)));
}

// The toast came with the balance check; no connection, no advertisement.
void MultiplayerController::RefuseWithoutCoins() {
    notEnoughCoins = true;
    // Ends the search for good: a start call, TryStart or NoPlayersFound that still arrives before
    // the scene changes then starts nothing.
    searchEnded_ = true;
    engine::World::Current().LoadScene("GameSelection");
}

void MultiplayerController::Update() {
    // The search advances only while isWaiting is set, but the turn clock gets its time in every
    // frame.
    if (isWaiting) SearchStep(engine::Time::deltaTime());
    TurnClock(engine::Time::deltaTime());
}

GameObject* MultiplayerController::SearchPanel(int seats) const {
    // The panels are named one lower than their seat count: two seats use connectingScreen1 and
    // four use connectingScreen3. Other counts have no panel.
    if (connectingPlayerScreen == nullptr || seats < 2 || seats > 4) return nullptr;
    return connectingPlayerScreen->Find("connectingScreen" + std::to_string(seats - 1));
}

void MultiplayerController::ShowConnectingPlayerScreen() {
    if (AudioSources::_instance != nullptr) AudioSources::_instance->Invoke("PlayReelMusic", 0.5f);
    GameObj::screenName = "ConnectingPlayerScreen";
    SetActive(connectingPlayerScreen, true);
    // Hides the panels for two, three and four seats along with their coin marks, so only the one
    // chosen below is visible and its marks wait for ShowCoinAnimation.
    for (int k = 1; k <= 3; ++k) {
        GameObject* panel = SearchPanel(k + 1);
        SetActive(panel, false);
        for (int i = 1; i <= k + 1; ++i) SetActive(CoinMark(Slot(panel, i)), false);
    }
    // Kept in a member because TryStart may lower numOfPlayers to the real table size, while
    // ShowCoinAnimation still has to reach the panel that is on screen.
    shownPanel_ = SearchPanel(GameObj::numOfPlayers);
    SetActive(shownPanel_, true);
    AssignPlayerCount();
    if (GameObject* own = Slot(shownPanel_, 1)) {
        SetSprite(own->Find("profilePic/pic"), OwnPicture());
        SetText(own->Find("name/name"), TrimmedName(PlayerPrefs::GetString("m_pname")));
    }
    GameObject* countdown = shownPanel_ != nullptr ? shownPanel_->Find("countDown/ss") : nullptr;
    // May stay null if the panel has no countdown; SearchStep checks for that and keeps counting
    // without a label.
    waitingTimeText = countdown != nullptr ? countdown->GetComponent<ui::Text>() : nullptr;
    StartCountDown();
    switch (GameObj::numOfPlayers) {
        case 2: Show2PlayerAnimation(); break;
        case 3: Show3PlayerAnimation(); break;
        case 4: Show4PlayerAnimation(); break;
        default: break;
    }
    match::ShowBanner();
}

// Hides the count when the server gave no text or there is no ServerRequest; otherwise the label's
// text depends on the mode.
void MultiplayerController::AssignPlayerCount() {
    if (!InSearchMode() || shownPanel_ == nullptr) return;
    const ServerRequest* server = ServerRequest::_obj;
    const std::string counts = server != nullptr ? server->multiCountString : "";
    GameObject* count = shownPanel_->Find("playerCount");
    SetActive(count, !counts.empty());
    if (count != nullptr && server != nullptr)
        SetText(count->Find("count"),
                match::IsMode("OnlineMode") ? server->multiCountString : server->privateCountString);
}

void MultiplayerController::StartCountDown() {
    // The settings give some bounds the wrong way round; a draw takes them either way.
    if (const ThirdPartyController* settings = ThirdPartyController::_instance) {
        // Drawn anew for each search: the countdown value at which the first bot may come, and the
        // value below which bots are allowed at all. SearchStep passes both to BotDue.
        lastTimeLeftValue = engine::Random::Range(settings->lastTimeLeftValueMin, settings->lastTimeLeftValueMax);
        dummyMultiplayerTimeLeft =
            engine::Random::Range(settings->dummyMultiplayerTimeLeftMin, settings->dummyMultiplayerTimeLeftMax);
    }
    dummyPlayerCount = 0;
    waitingTime = 60;
    isWaiting = true;
    isExtraTime = false;
    extraWaitingTime = 10;
    isWinner = false;
}

// Puts a slot at its start and moves it to its place in half a second. Only one axis is animated:
// from {500, 150} to {115, 150} y is equal, so only x moves. When the slide ends the slot's reel
// starts, except for slot 1, whose player is already known.
void MultiplayerController::SlideIn(GameObject* panel, int slot, Vector2 from, Vector2 to) {
    GameObject* s = Slot(panel, slot);
    if (s == nullptr) return;
    s->transform().anchoredPosition = from;
    auto* reel = s->Find("profilePic/Reel" + std::to_string(slot));
    auto start = [reel] {
        if (reel != nullptr)
            if (auto* r = reel->GetComponent<ReelAnimation>()) r->MoveReel();
    };
    // A slide along one axis: the other keeps its start.
    const bool alongX = from.y == to.y;
    (alongX ? tween::LocalMoveX(s->transform(), to.x, 0.5f) : tween::LocalMoveY(s->transform(), to.y, 0.5f))
        .SetEase(tween::Ease::OutBack)
        .OnComplete(slot == 1 ? std::function<void()>{} : start);
}

void MultiplayerController::Show2PlayerAnimation() {
    SlideIn(SearchPanel(2), 1, {-500, 150}, {-115, 150});
    SlideIn(SearchPanel(2), 2, {500, 150}, {115, 150});
}

// Slot 1 is not moved in the three- and four-seat panels; only the slots of the players still
// being looked for slide in.
void MultiplayerController::Show3PlayerAnimation() {
    SlideIn(SearchPanel(3), 2, {-500, 25}, {-175, 25});
    SlideIn(SearchPanel(3), 3, {500, 25}, {175, 25});
}

void MultiplayerController::Show4PlayerAnimation() {
    SlideIn(SearchPanel(4), 2, {-500, 60}, {-175, 60});
    SlideIn(SearchPanel(4), 3, {500, 60}, {175, 60});
    SlideIn(SearchPanel(4), 4, {0, -450}, {0, -150});
}

// One frame of the search: the back button and the countdown first, then a bot if one is due, then
// the start, and the time-out last. A table that can start in the frame in which the countdown
// runs out therefore still starts.
void MultiplayerController::SearchStep(float deltaTime) {
    if (waitingTime < 0) {
        waitingTime = 0;
    } else {
        if (!connectingBackIsHidden) {
            GameObject* fill = connectingPlayersBackBtn != nullptr ? connectingPlayersBackBtn->Find("backImageFill") : nullptr;
            // The back button works only for the first connectBackHiddenTime seconds. With 60 and
            // 10, the ring is half filled at 55 seconds left, and at 50 the button is locked and
            // its cross shown.
            if (waitingTime <= waitingTimeConstant - connectBackHiddenTime) {
                connectingBackIsHidden = true;
                SetPressable(connectingPlayersBackBtn, false);
                if (connectingPlayersBackBtn != nullptr) SetActive(connectingPlayersBackBtn->Find("cross"), true);
                SetActive(fill, false);
            } else if (ui::Image* image = match::ImageOf(fill)) {
                image->fillAmount = (waitingTimeConstant - waitingTime) / connectBackHiddenTime;
            }
        }
        waitingTime -= deltaTime;
    }
    // The last subtraction can take the value slightly below zero, so the label is clamped here
    // and the value itself on the next frame.
    if (waitingTimeText != nullptr) waitingTimeText->text = online::CountdownText(std::max(waitingTime, 0.f));
    rooms::Client& client = online::RoomsClient();
    if (waitingTime <= static_cast<float>(dummyMultiplayerTimeLeft) && client.IsConnected() && client.IsMasterClient() &&
        match::IsMode("OnlineMode") && BotDue(waitingTime, dummyMultiplayerTimeLeft, lastTimeLeftValue)) {
        // The next bot's moment is drawn between 5 and the previous one, so it lies further down
        // the countdown: after a bot at 20, a draw of 12 brings the next at 12 seconds left.
        lastTimeLeftValue = engine::Random::Range(5, lastTimeLeftValue);
        StartAddingDummyPlayers();
    }
    // Evaluated each frame on the master, since a bot, a new player or a loaded picture can
    // complete the roster at any time. startSent_ stops repeats.
    if (client.IsMasterClient() && RosterWhole()) SendStartCall();
    TryStart();
    // isWaiting is tested again because TryStart may have just completed the search.
    if (waitingTime <= 0 && isWaiting) TimeOut(deltaTime);
}

// Called in each frame after the countdown has run out, until the search ends. A random table, or
// a list holding just this player, ends at once; a private room gets extra time, which its master
// alone counts.
void MultiplayerController::TimeOut(float deltaTime) {
    GameManager* gm = GameManager::_obj;
    const std::string none = gm != nullptr ? gm->noPlayersFoundText : "";
    if (match::IsMode("OnlineMode") || playerList.size() < 2) {
        NoPlayersFound(none);
        return;
    }
    rooms::Client& client = online::RoomsClient();
    if (!client.IsMasterClient()) return;
    // Uses up the extra ten seconds frame by frame. isExtraTime records that it has begun, so the
    // decision below is made once and not in every following frame.
    if (extraWaitingTime > 0) {
        extraWaitingTime -= deltaTime;
        isExtraTime = true;
        return;
    }
    if (!isExtraTime) return;
    isExtraTime = false;
    // Two people are enough here, even if the room was opened for more: a private room for four
    // can start with two or three.
    if (client.PlayerCount() >= 2)
        SendStartCall();
    else
        NoPlayersFound(gm != nullptr ? gm->fewPlayersFoundText : "");
}

// The table is complete when people and bots fill the seats and each other person's record is
// known with no picture outstanding. PlayerCount includes this device, so two people and two bots
// fill a table of four.
bool MultiplayerController::RosterWhole() const {
    const rooms::Client& client = online::RoomsClient();
    if (!client.InRoom() || client.PlayerCount() + BotSeats() < GameObj::numOfPlayers) return false;
    const std::vector<rooms::ActorInfo> others = client.OtherPlayers();
    return std::all_of(others.begin(), others.end(),
                       [this](const rooms::ActorInfo& a) { return Knows(a.number) && !awaitingPicture_.count(a.number); });
}

void MultiplayerController::SendStartCall() {
    if (startSent_ || searchEnded_) return;
    // The players in the room now: a record kept for one who left does not take a seat.
    // A player who came in as the last bot took the last seat is left out: the bots hold their seats.
    rooms::Client& client = online::RoomsClient();
    // This device goes first and is left out of the sort below, so the cut can never remove the
    // master itself.
    std::vector<int> real{client.LocalActor()};
    for (const rooms::ActorInfo& a : client.OtherPlayers()) real.push_back(a.number);
    std::sort(real.begin() + 1, real.end());
    // Cuts the people down to the seats not held by bots. With four seats, two bots, this device
    // as actor 3 and others 1 and 5, the list 3, 1, 5 becomes 3, 1; the latest comer is left out,
    // and the final sort gives 1, 3.
    real.resize(std::min<std::size_t>(real.size(), std::max(GameObj::numOfPlayers - BotSeats(), 1)));
    std::sort(real.begin(), real.end());
    engine::ValueArray actors;
    for (int a : real) actors.emplace_back(static_cast<std::int32_t>(a));
    for (const PlayerDataStruct& r : playerList)
        if (r.IS_DUMMY == 1) actors.emplace_back(static_cast<std::int32_t>(r.PHOTON_ID));
    // Holds the result of the call, so if sending fails the flag stays false and a later frame can
    // try again.
    startSent_ = client.Rpc(kViewId, "StartCallByMaster", rooms::RpcTarget::All(), {engine::Value(std::move(actors))});
}

// Takes the table decided by the master. Calls from other actors are ignored, as is a second call
// while one table is waiting to start. The table need not be startable at once: TryStart is
// repeated until the records are there.
void MultiplayerController::StartCallByMaster(const engine::Value& actors, int sender) {
    rooms::Client& client = online::RoomsClient();
    if (sender != client.MasterActor()) {
        engine::LogWarning("start call from actor ", sender, ", who is not the room's master; ignored");
        return;
    }
    if (searchEnded_ || !startTable_.empty() || !actors.isArray()) return;
    std::vector<int> table;
    for (const engine::Value& a : actors.asArray())
        if (a.isInteger() && std::find(table.begin(), table.end(), a.asInt()) == table.end())
            table.push_back(static_cast<int>(a.asInt()));
    const bool seated = std::find(table.begin(), table.end(), client.LocalActor()) != table.end();
    // Entries that are not integers and duplicates were left out of table, so a difference in size
    // reveals them: 1, 2, 2 gives two entries against three and is refused. A table without this
    // device is refused too.
    if (table.size() != actors.asArray().size() || table.size() < 2 || table.size() > 4 || !seated) {
        engine::LogWarning("start call with an unusable table; ignored");
        return;
    }
    startTable_ = table;
    startCallAt_ = engine::Time::time();
    // A listed player may not have a record yet. Adding it here gives TryStart something to wait
    // for.
    for (int actor : startTable_)
        if (actor != client.LocalActor() && !Knows(actor))
            if (const rooms::ActorInfo* a = client.Player(actor)) AddPlayer(*a);
    TryStart();
}

// Starts the match once a record is held for each actor in the table. It is called when the start
// call comes and again in each search frame, because missing pictures may arrive in between.
void MultiplayerController::TryStart() {
    if (startTable_.empty() || searchEnded_ || playerList.empty()) return;
    const int me = online::RoomsClient().LocalActor();
    // The first record in playerList is this device's own, so the search begins at the second and
    // this device always counts as held.
    auto held = [this, me](int actor) {
        return actor == me || std::any_of(playerList.begin() + 1, playerList.end(),
                                          [actor](const PlayerDataStruct& r) { return r.PHOTON_ID == actor; });
    };
    // After kPictureWait seconds a peer's record is taken without its own picture, so one slow
    // download cannot hold up the table.
    if (engine::Time::time() - startCallAt_ >= kPictureWait)
        for (int actor : startTable_) {
            auto waiting = awaitingPicture_.find(actor);
            if (waiting == awaitingPicture_.end()) continue;
            playerList.push_back(waiting->second);  // with the no-photo picture
            awaitingPicture_.erase(waiting);
        }
    if (!std::all_of(startTable_.begin(), startTable_.end(), held)) return;
    // Only the table's players, this device's record first.
    std::vector<PlayerDataStruct> seated{playerList.front()};
    for (auto r = playerList.begin() + 1; r != playerList.end(); ++r)
        if (std::find(startTable_.begin(), startTable_.end(), r->PHOTON_ID) != startTable_.end()) seated.push_back(*r);
    playerList = std::move(seated);
    // From here on the seat count is that of the real table, which may be smaller than the one
    // searched for. SearchCompleted sizes its lists by it.
    GameObj::numOfPlayers = static_cast<int>(startTable_.size());
    startTable_.clear();
    isWaiting = false;
    // Set before SearchCompleted so that the back button, a time-out or another start call can no
    // longer end or restart the search.
    searchEnded_ = true;
    SearchCompleted();
}

void MultiplayerController::onHideConnectingPlayerScreen() {
    // Once the table has started, the other devices count on this one.
    if (connectingBackIsHidden || searchEnded_) return;
    tween::KillAll();
    NoPlayersFound(GameManager::_obj != nullptr ? GameManager::_obj->searchingPlayerCancelledText : "");
}

// Leaves the search without a table. The countdown values are reset on each call, but the
// disconnect, toast, scene change and advertisement happen only the first time. An empty message
// is replaced by the server error text.
void MultiplayerController::NoPlayersFound(std::string _msg) {
    waitingTime = 60;
    isWaiting = false;
    if (AudioSources::_instance != nullptr) AudioSources::_instance->StopReelMusic();
    extraWaitingTime = 10;
    isExtraTime = false;
    if (searchEnded_) return;
    searchEnded_ = true;
    if (_msg.empty() && GameManager::_obj != nullptr) _msg = GameManager::_obj->serverErrorText;
    GameManager::DisconnectPhoton();
    if (InSearchMode() && Utility::_obj != nullptr) Utility::_obj->ShowToastMessage(_msg);
    engine::World::Current().LoadScene("GameSelection");
    const int shown = PlayerPrefs::GetInt("VIDEO_AD_COUNTER");
    if (ThirdPartyController* ads = ThirdPartyController::_instance) {
        // Each third search without a table shows the video: counter 0 gives the video, 1 and 2
        // the interstitial, 3 the video again. The counter is stored even when no ads object
        // exists.
        if (shown % 3 != 0)
            ads->ShowInterstitial();
        else
            ads->ShowNormalVideoAd();
    }
    PlayerPrefs::SetInt("VIDEO_AD_COUNTER", shown + 1);
}

// The record at index i belongs to slot i + 1; index 0 is skipped because slot 1 already shows
// this player. Each reel is stopped half a second after its picture is set.
void MultiplayerController::AssignFoundPlayers() {
    GameObject* panel = SearchPanel(GameObj::numOfPlayers);
    for (int i = 1; i < static_cast<int>(playerList.size()); ++i) {
        GameObject* slot = Slot(panel, i + 1);
        if (slot == nullptr) continue;
        SetSprite(slot->Find("profilePic/pic"), playerList[i].PROFILE_IMAGE);
        SetText(slot->Find("name/name"), TrimmedName(playerList[i].NAME));
        if (GameObject* reel = slot->Find("profilePic/Reel" + std::to_string(i + 1)))
            if (auto* r = reel->GetComponent<ReelAnimation>()) r->Invoke("StopReelAnimation", 0.5f);
    }
}

// Fills one board position, numbered from 1, with a player's picture, coins and name. The coins
// arrive as text; atof gives 0 for text that is not a number.
void MultiplayerController::ShowOnSeatPanel(int position, const PlayerDataStruct& record) {
    const std::string p = std::to_string(position);
    GameObject* frame = match::Child(profilePicture, "BG" + p);
    SetActive(frame, true);
    if (frame != nullptr) SetSprite(frame->Find("Picture/img"), record.PROFILE_IMAGE);
    GameObject* coins = match::Child(coinInfo, "coins_player" + p);
    SetActive(coins, true);
    if (coins != nullptr) SetText(coins->Find("coins"), online::CoinText(std::atof(record.COINS.c_str())));
    SetActive(match::Child(missedCounter, "P" + p), true);
    SetActive(match::Child(smileysBtns, "SendSmileysBtn" + p), true);
    if (position >= 1 && position <= static_cast<int>(remotePlayerTxt.size()) && remotePlayerTxt[position - 1] != nullptr)
        remotePlayerTxt[position - 1]->text = record.NAME;
}

// Turns the found players into seats on the board. idSequence holds indexes into playerList, so
// the list must be sorted before the sequence is built and not reordered afterwards.
void MultiplayerController::SearchCompleted() {
    SortPlayers();
    if (AudioSources::_instance != nullptr) AudioSources::_instance->StopReelMusic();
    Invoke("ShowCoinAnimation", 0.5f);
    ConstructIdSequence();
    const int n = GameObj::numOfPlayers;
    requestStatus.assign(n, "");
    userMsgs.assign(n, {});
    isDummy.fill(false);
    // Maps a seat to its record through idSequence and skips indexes out of range. It also notes
    // whether the seat is a bot's, by seat and not by position, as the turn handling looks it up.
    auto show = [this](int position, int seat) {
        if (seat < 0 || seat >= static_cast<int>(idSequence.size())) return;
        const int list = idSequence[seat];
        if (list < 0 || list >= static_cast<int>(playerList.size())) return;
        ShowOnSeatPanel(position, playerList[list]);
        isDummy[seat] = playerList[list].IS_DUMMY == 1;
    };
    // With two seats the opponent sits at position 3 and not 2.
    if (n == 2) {
        show(3, 1);
    } else {
        // With fewer than four players one position stays empty. skippableNum counts positions
        // from 0: for three players and a skip of 2, seats 0, 1 and 2 go to positions 1, 2 and 4.
        const int skip = skippableNum();
        for (int position = 1, seat = 0; position <= 4 && seat < n; ++position)
            if (position - 1 != skip) show(position, seat++);
    }
    if (localPlayerTxt != nullptr) localPlayerTxt->text = "You";
    // Comes after the loop, which may already have filled position 1 from the record, so the
    // player's own picture and stored balance are what remains there.
    if (GameObject* own = match::Child(profilePicture, "BG1")) SetSprite(own->Find("Picture/img"), OwnPicture());
    if (GameObject* coins = match::Child(coinInfo, "coins_player1")) {
        SetText(coins->Find("coins"), online::CoinText(std::atof(PlayerPrefs::GetString("UserCoins").c_str())));
        coins->SetActive(true);
    }
    rooms::Client& client = online::RoomsClient();
    // The table is settled, so the room is taken out of the listing and closed to further players.
    client.SetRoomVisible(false);
    client.SetRoomOpen(false);
    ChatBtnVisibility();
    SmileysBtnVisibility();
    for (GameObject* o : {profilePicture, countryPicture, coinInfo, missedCounter}) SetActive(o, true);
    ResetAllMissedCounter();
    isMeMaster = client.IsMasterClient();
}

void MultiplayerController::ShowCoinAnimation() {
    if (AudioController::_instance != nullptr) AudioController::_instance->PlayCoinSound();
    isWaiting = false;
    for (int i = 1; i <= GameObj::numOfPlayers; ++i) SetActive(CoinMark(Slot(shownPanel_, i)), true);
    // The search screen begins to shrink after 1.5 seconds, the same moment at which the loading
    // screen is called, so the coins stay visible until then. Changing one delay means changing
    // the other.
    if (connectingPlayerScreen != nullptr)
        tween::Scale(connectingPlayerScreen->transform(), 0.f, 0.25f).SetEase(tween::Ease::InBack).SetDelay(1.5f);
    if (GameController::_instance != nullptr) GameController::_instance->Invoke("ShowGameLoadingScreen", 1.5f);
}
