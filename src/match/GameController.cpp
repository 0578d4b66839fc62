// The board scene's controller: its lifecycle, the board model and the turn cycle.

#include "match/GameController.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "input/Input.h"
#include "match/AnimationController.h"
#include "match/BoardHelpers.h"
#include "match/DiceController.h"
#include "match/GenericAlgorithm.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/SaveData.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "online/RoomsClient.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/AndroidBridge.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector3;
using prefs::PlayerPrefs;
using namespace match;

void GameController::Awake() {
    _instance = this;
    // The strings are the names that Invoke and CancelInvoke use, such as "setDice" in
    // changePlayer, so renaming one means changing both places.
    Method("setDice", [this] { setDice(); });
    Method("DiceAnimation", [this] { DiceAnimation(); });
    Method("initPlayers", [this] { initPlayers(); });
    Method("ShowGameLoadingScreen", [this] { ShowGameLoadingScreen(); });
    Method("CheckForStuck", [this] { CheckForStuck(); });
    Method("HideGameLoadingScreen", [this] { HideGameLoadingScreen(); });
    Method("KillAllTweens", [this] { KillAllTweens(); });
    Method("ShowAppRatingPopup", [this] { ShowAppRatingPopup(); });
    Method("AdjustPlayerImage", [this] { AdjustPlayerImage(); });
    Method("BotMove", [this] { BotMove(); });
    Method("ApplyReconnectState", [this] { ApplyReconnectState(); });
    Method("BotDiceAnimation", [this] { BotDiceAnimation(); });
    Method("MoveDummyPlayer", [this] { MoveDummyPlayer(); });
    engine::World::Current().SubscribeSceneLoaded(this, [this](const std::string&) { OnSceneLoaded(); });
}

void GameController::OnDestroy() {
    // The subscribed callback captures this, so it must be gone before the object is.
    engine::World::Current().UnsubscribeSceneLoaded(this);
    // Clears the pointer only if it is still this object: a newer controller may already have set
    // it in Awake.
    if (_instance == this) _instance = nullptr;
}

void GameController::OnSceneLoaded() {
    tween::KillAll();
    if (ThirdPartyController::_instance != nullptr)
        ThirdPartyController::_instance->LogEvents("Mode Selected - " + GameObj::modeSelected);
    // The match counts as played, and is saved and reported, as soon as the scene loads, not when
    // it ends.
    if (IsMode("ComputerMode") || IsMode("OnlineMode")) {
        GameObj::userMatches += 1;
        SaveData::SaveLocalData();
        if (ServerRequest::_obj != nullptr) ServerRequest::_obj->Update_Win_Lose_Matches();
    }
    // Returns before the offline seating below, so isComputer, numOfPlayer and the delayed
    // initPlayers are left alone online.
    if (GameObj::isOnline) {  // the online layer fills the table
        SetActive(winnerDetailsBtn, true);
        SetActive(returnBtn, true);
        SetActive(pauseBtn, false);
        return;
    }
    isComputer = GameObj::isComputerMode;
    numOfPlayer = GameObj::numOfPlayers;
    SetActive(pauseBtn, true);
    SetActive(returnBtn, false);
    SetActive(winnerDetailsBtn, false);
    if (pauseBtn != nullptr) {
        const float width = engine::World::Current().canvasSize().x;
        Vector3 p = pauseBtn->transform().position();
        // On a canvas 1000 wide the button stands at x = 500 with three or more players and at x =
        // 100 with two.
        pauseBtn->transform().SetPosition({(numOfPlayer >= 3 ? 0.5f : 0.1f) * width, p.y, 0});
    }
    totalPlayers = numOfPlayer;
    Invoke("initPlayers", 0.1f);
    ShowGameLoadingScreen();
    if (Audio() != nullptr) Audio()->Invoke("PlayIntroSound", 2.f);
}

void GameController::Start() {
    if (AudioSources::_instance != nullptr) AudioSources::_instance->StopIntroMusic();
    SetActive(tapDisablePatch, false);
    if (Utility::_obj != nullptr) Utility::_obj->ToastMessageObject = _toastObj;
    doVibrate = false;
    GameObj::screenName = "LudoScreen";
    genericAlgo = GetComponent<GenericAlgorithm>();
    if (genericAlgo != nullptr) genericAlgo->setGameControllerReference(this);
    for (GameObject* screen : {pauseScreen, gameOverScreen, removePlayerScreen, removePlayerPopup, RateUsScreen}) {
        if (screen == nullptr) continue;
        screen->transform().localScale = {0, 0, 0};
        screen->SetActive(false);
    }
    SetActive(GameOverSS, false);
    showTimer = false;
    SetActive(gameTimer, false);
    for (GameObject* clock : playerTimer) SetActive(clock, false);
    if (RateUsScreen != nullptr)
        if (GameObject* stars = RateUsScreen->Find("Frame/starAnimation/starContainer"))
            stars->transform().sizeDelta = {0, 50};
    fastSoundBool = true;
    currentTurn = 0;
    isClicked = false;
    upwardTiles = {{51, 0, 1, 2, 3, 4}, {50, 56, 57, 58, 59, 60, 88}, {5, 69, 17}, {6, 68, 16}, {7, 67, 15},
                   {8, 66, 14},         {9, 65, 13},                  {10, 11, 12}, {18, 19, 20, 21, 22, 23}};
    downwardTiles = {{24, 74, 75, 76, 77, 78, 90}, {25, 26, 27, 28, 29, 30}, {31, 87, 43}, {32, 86, 42}, {33, 85, 41},
                     {34, 84, 40},                 {35, 83, 39},             {36, 37, 38}, {44, 45, 46, 47, 48, 49}};
    playerHistoryArray = {};
    SetFirstTimeValue();
    SetDummyAllObjects();
}

void GameController::Update() {
    if (isDiceCheatOn && input::Input::GetKeyDown(input::KeyCode::D)) {
        const int corner = GetCurrentPlayerNumber();
        if (corner >= 1 && dices[corner - 1] != nullptr)
            if (auto* dc = dices[corner - 1]->GetComponent<DiceController>(); dc != nullptr && dc->animController != nullptr)
                if (auto* roll = dc->animController->GetComponent<AnimationController>()) roll->onDiceClicked(true);
    }
    RunClocks();
}

void GameController::RunClocks() {
    if (!showTimer || GameManager::_obj == nullptr || !GameManager::_obj->isGameStarted) return;
    float* clocks[] = {&playerTimerP1, &playerTimerP2, &playerTimerP3, &playerTimerP4};
    const bool running[] = {startTimerP1, startTimerP2, startTimerP3, startTimerP4};
    for (int s = 0; s < 4; ++s) {
        if (!running[s]) continue;
        *clocks[s] += engine::Time::deltaTime();
        ShowClock(playerTimerDisplay[s], static_cast<int>(*clocks[s]), "minText", "secText");
        break;
    }
    ShowClock(gameTimer, static_cast<int>(playerTimerP1 + playerTimerP2 + playerTimerP3 + playerTimerP4), "minText",
              "secText");
}

// A number outside the board or an empty slot stops the program with a log entry instead of
// returning null. An object without a TileController still gives null.
TileController* GameController::tileAt(int number) const {
    if (number < 0 || number >= static_cast<int>(tiles.size()) || tiles[number] == nullptr) {
        engine::LogError("GameController: no square ", number);
        std::abort();
    }
    return tiles[number]->GetComponent<TileController>();
}

// Corners count from 1, and a value outside 1 to 3 falls through to Player4, so a wrong corner is
// not reported here.
const GameController::TokenSet& GameController::tokenSet(int corner) const {
    switch (corner) {
        case 1: return Player1;
        case 2: return Player2;
        case 3: return Player3;
        default: return Player4;
    }
}

// Online the colour is searched among the seats and the token taken from _playerArray; offline the
// colour's index picks the corner, index 0 being corner 1. Null means a piece outside 0 to 3, an
// unknown colour or an empty slot.
PlayerController* GameController::getPlayer(int pieceNumber, const std::string& COLOR) const {
    if (pieceNumber < 0 || pieceNumber > 3) return nullptr;
    if (GameObj::isOnline) {
        // The smallest of the three sizes bounds the search, so a table whose arrays are not yet
        // filled finds nothing instead of reading past an end.
        const int seats = std::min({numOfPlayer, static_cast<int>(playerColor.size()),
                                    static_cast<int>(_playerArray.size())});
        for (int s = 0; s < seats; ++s)
            if (playerColor[s] == COLOR && _playerArray[s][pieceNumber] != nullptr)
                return _playerArray[s][pieceNumber]->GetComponent<PlayerController>();
        return nullptr;
    }
    const int index = GameObj::GetColorIndex(COLOR);
    if (index < 0) return nullptr;
    GameObject* token = tokenSet(index + 1)[pieceNumber];
    return token != nullptr ? token->GetComponent<PlayerController>() : nullptr;
}

// The corner is read from the playerNumber of the seat's first token, so it can differ from the
// seat's index. 0 means that no seat or token was found; Update tests for it before indexing dices
// with corner - 1.
int GameController::GetCurrentPlayerNumber() const {
    if (currentTurn < 0 || currentTurn >= static_cast<int>(playerColor.size())) return 0;
    PlayerController* p = getPlayer(0, playerColor[currentTurn]);
    return p != nullptr ? p->playerNumber : 0;
}

ui::Image* GameController::Highlighter(int corner) const {
    return ChildImage(Layout, ("Highlighter" + std::to_string(corner)).c_str());
}

void GameController::PulseHighlighter(int corner) {
    // A loop count of -1 repeats without end, which is why setDice kills the tweens and fades all
    // four highlighters to 0 before it starts the next pulse.
    if (ui::Image* h = Highlighter(corner))
        tween::Fade(*h, 0.5f, 0.4f).SetLoops(-1, tween::LoopType::Yoyo);
}

// Reads match_ directly, so the rules model must exist before a turn starts outside computer mode.
bool GameController::IsSeatSkipped() {
    return currentTurn < 0 || currentTurn >= match_->seats() || !match_->SeatPlays(currentTurn);
}

// Starts the turn of the seat in currentTurn. All corners are first cleared, whoever played last;
// then the seat's die is shown or the seat is passed over, and the clocks and the draw follow.
void GameController::setDice() {
    playerLastBoardPoint = -1;
    if (doVibrate) CheckForVibrateOnTurn();
    KillAllTweens();
    for (int k = 1; k <= 4; ++k) {
        if (ui::Image* h = Highlighter(k)) tween::Fade(*h, 0.f, 0.f);
        if (GameObject* face = dices[k - 1]) {
            face->SetActive(false);
            if (auto* dc = face->GetComponent<DiceController>()) SetActive(dc->animController, false);
        }
    }
    const int corner = GetCurrentPlayerNumber();
    DiceController* die = corner >= 1 && dices[corner - 1] != nullptr
                              ? dices[corner - 1]->GetComponent<DiceController>()
                              : nullptr;
    if (isComputer) {
        PulseHighlighter(corner);
        // Against the computer, seat 0 waits for a tap on its die, while the other seats roll by
        // themselves after half a second.
        if (currentTurn == 0) {
            if (die != nullptr) die->setIdleAnimation();
        } else {
            Invoke("DiceAnimation", 0.5f);
        }
    } else {
        // A bot call still pending from the turn before would otherwise act in this one.
        CancelInvoke("BotMove");
        CancelInvoke("MoveDummyPlayer");
        CancelInvoke("BotDiceAnimation");
        if (IsSeatSkipped()) {
            // Every seat finished or removed: the match is over and no turn starts.
            if (++skippedSeats_ > numOfPlayer) {
                engine::LogError("setDice: no seat can play");
                skippedSeats_ = 0;
                return;
            }
            if (GameObj::isOnline) {
                // A seat that no longer plays never draws or sends; the master still numbers the turns.
                GameObj::isLocal = false;
                if (currentTurn == 0 && online::RoomsClient().IsMasterClient() && MultiplayerController::_instance)
                    MultiplayerController::_instance->RestartAllTurns();
            }
            // The nested call runs the whole start for the next seat, so this one returns at once;
            // going on would set the clocks and draw a second time.
            currentTurn = (currentTurn + 1) % numOfPlayer;
            setDice();
            return;
        }
        skippedSeats_ = 0;
        PulseHighlighter(corner);
        SetActive(dices[corner - 1], true);
        if (die != nullptr) die->setIdleAnimation();
        stage_ = rules::TurnStage::AwaitingThrow;
    }
    if (GameObj::isOnline) OnlineTurnStart();
    if (currentTurn >= 0 && currentTurn <= 3) {
        // Exactly one flag is true afterwards, so RunClocks charges the time to the seat to move.
        startTimerP1 = currentTurn == 0;
        startTimerP2 = currentTurn == 1;
        startTimerP3 = currentTurn == 2;
        startTimerP4 = currentTurn == 3;
    }
    // Must follow OnlineTurnStart, which may have just set isLocal for seat 0. Offline the number
    // is drawn here for any seat; online only for this device's own turn.
    if (!GameObj::isOnline || (GameObj::isLocal && currentTurn == 0)) GetDiceNumber();
    if (GameObj::isOnline && MultiplayerController::_instance != nullptr) MultiplayerController::_instance->RetryEarlyMoves();
}

void GameController::OnlineTurnStart() {
    MultiplayerController* mc = MultiplayerController::_instance;
    if (mc == nullptr) return;
    const bool master = online::RoomsClient().IsMasterClient();
    // Once seat 0 comes up, the turn is this device's. The master also restarts the turn count
    // here when isLocal was already set.
    if (currentTurn == 0 && (master || !GameObj::isLocal)) {
        GameObj::isLocal = true;
        mc->RestartAllTurns();
    }
    mc->currPlayerNumber = GetCurrentPlayerNumber();
    // The first turn start after a reconnect keeps the running time and uses up the flag; later
    // ones reset it.
    if (mc->isMeReconnected)
        mc->isMeReconnected = false;
    else
        mc->ResetTime();
    mc->SetCurrentTurnInRoomProperties(currentTurn);
    mc->RestartStallWatchdog();
    // The master draws for a bot seat at once and plays it after 2 or 3 seconds, since the upper
    // bound of Range is exclusive. Other devices do neither.
    if (currentTurn >= 0 && currentTurn < 4 && mc->isDummy[currentTurn] && master && !mc->isNetworkGone) {
        GetDiceNumber();
        Invoke("BotMove", static_cast<float>(engine::Random::Range(2, 4)));
    }
}

void GameController::turn() {
    if (currentTurn < 0 || currentTurn >= numOfPlayer) currentTurn = 0;
    isMoving_ = true;
    // Seats 1 to 3 against the computer get their piece from SelectPieceViaGA; people, and seats
    // in the other modes, go through movePlayerViaPlayer.
    if (!(isComputer && currentTurn >= 1 && currentTurn <= 3)) {
        movePlayerViaPlayer();
        return;
    }
    const int piece = SelectPieceViaGA(playerColor[currentTurn]);
    movePlayerViaComputer(piece, diceNum, playerColor[currentTurn]);
}

// Grants another throw by undoing in advance the step that changePlayer will make: seat 2 becomes
// 1, then 2 again. From seat 0 the result is -1, as % keeps the sign in C++, and changePlayer
// turns that back into 0. ReportMoveEnd relies on the -1 too.
void GameController::StepBack() { currentTurn = (currentTurn - 1) % numOfPlayer; }

// The committed move's bonus and end of the match take effect here, when
// its playback ends.
void GameController::playerAnimationCompleted(PlayerController* player) {
    animating_ = nullptr;
    MultiplayerController* mc = GameObj::isOnline ? MultiplayerController::_instance : nullptr;
    // The master keeps a bot seat's positions in the room.
    if (mc != nullptr && move_.seat >= 0 && move_.seat < 4 && mc->isDummy[move_.seat] &&
        online::RoomsClient().IsMasterClient())
        mc->SetPositionsInRoom();
    if (player != nullptr) {
        CheckUpwardDownwardTiles();
        // This device's seat reports its own finish; that report passes the turn.
        const bool reportsFinish = mc != nullptr && GameObj::isLocal;
        // CheckForPlayerWin runs only if checkForWin is true. When both are, the match ends here
        // and no further turn is scheduled.
        if (checkForWin(player) && CheckForPlayerWin(isComputer)) {
            CheckTilesContainsMorePlayer();
            ShowGameOverScreen("");
            return;
        }
        // A capture leaves before the report and the turn change, which are left to a later call.
        // StepBack has already seen to it that the change lands on the capturing seat again.
        if (checkPlayerKillOtherPlayer(player)) {
            TileController* square = tileAt(player->boardPoint);
            player->transform().SetPosition(square->transform().position());
            player->transform().localScale = {1, 1, 1};
            StepBack();
            return;
        }
        if (move_.bonus) StepBack();
        if (reportsFinish && move_.seatFinished) {
            CheckTilesContainsMorePlayer();
            return;
        }
    }
    // On the mover's device online, changePlayer is not called here; calling it too would advance
    // the turn twice, once now and once when the report returns.
    if (ReportMoveEnd()) return;
    changePlayer();
    CheckTilesContainsMorePlayer();
}

bool GameController::ReportMoveEnd() {
    MultiplayerController* mc = GameObj::isOnline ? MultiplayerController::_instance : nullptr;
    if (mc == nullptr) return false;
    if (GameObj::isLocal) {
        // The turn passes when this report comes back: final when the turn is over, plain after a bonus.
        mc->SetPositionsInRoom();
        // After a bonus for seat 0, StepBack has left currentTurn at -1 and the first argument is
        // false; otherwise it is true.
        mc->MakeTurn(currentTurn != -1, 0, 0, false, false, false);
        CheckTilesContainsMorePlayer();
        return true;
    }
    // When the last seat is done, seat 0 is next, which is this device's own. If seat 3 of four
    // earned a bonus, StepBack has already made currentTurn 2, so the test fails and the seat goes
    // on.
    if (currentTurn == numOfPlayer - 1) GameObj::isLocal = true;
    return false;
}

// Closes the move phase and schedules setDice for the next seat. The index must advance before the
// delay is chosen and before setDice runs, since both read the new seat.
void GameController::changePlayer() {
    isMoving_ = false;
    stage_ = rules::TurnStage::Idle;
    animating_ = nullptr;
    fastSoundBool = true;
    deactiveAllPlayers();
    currentTurn = (currentTurn + 1) % numOfPlayer;
    AssignHistoryText();
    float delay = 0.25f;
    // Online the next turn starts after one second; offline, and for a computer's seat, after a
    // quarter.
    if (!(isComputer && currentTurn != 0) && GameObj::isOnline) delay = 1.f;
    if (!GameObj::isOnline && currentTurn == 0 && !GameObj::isLocal) GameObj::isLocal = true;
    Invoke("setDice", delay);
}

void GameController::CheckForVibrateOnTurn() {
    if (!(IsMode("ComputerMode") || IsMode("OnlineMode") || IsMode("ChallengeMode"))) return;
    // Vibrates for seat 0 only, and a stored IsVibration of 0 means on: any other value keeps the
    // device still.
    if (currentTurn != 0 || PlayerPrefs::GetInt("IsVibration") != 0) return;
    if (GameObj::isOnline && MultiplayerController::_instance != nullptr && MultiplayerController::_instance->isMeWon)
        return;
    sdk::AndroidBridge::Vibrate(250);
}
