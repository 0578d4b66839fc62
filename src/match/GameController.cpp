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
#include "match/DiceController.h"
#include "match/EngineRandomSource.h"
#include "match/GenericAlgorithm.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "match/rules/ComputerPlayer.h"
#include "match/state/AudioController.h"
#include "match/state/AudioSources.h"
#include "match/state/BuildSettings.h"
#include "match/state/GameManager.h"
#include "match/state/GameObjectExtensions.h"
#include "match/state/HexConverter.h"
#include "match/state/SaveData.h"
#include "match/state/Utility.h"
#include "online/MultiplayerController.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using prefs::PlayerPrefs;

namespace {
using rules::kHomeScore;
using rules::kLastLoopScore;

bool IsMode(const char* mode) { return GameObj::modeSelected == mode; }
bool IsOfflineMode() { return IsMode("ComputerMode") || IsMode("LocalMode"); }

AudioController* Audio() { return AudioController::_instance; }
void ShowBanner() {
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->ShowBanner();
}

ui::Image* ImageOf(GameObject* object) { return object != nullptr ? object->GetComponent<ui::Image>() : nullptr; }
ui::Image* ChildImage(GameObject* parent, const char* path) {
    return parent != nullptr ? ImageOf(parent->Find(path)) : nullptr;
}
void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
void SetText(GameObject* object, const std::string& text) {
    if (object == nullptr) return;
    if (auto* t = object->GetComponent<ui::Text>()) t->text = text;
}
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
// Whole seconds as minutes and seconds, two digits each.
void ShowClock(GameObject* clock, int seconds, const char* minutes, const char* secs) {
    if (clock == nullptr) return;
    SetText(clock->Find(minutes), TwoDigits(seconds / 60));
    SetText(clock->Find(secs), TwoDigits(seconds % 60));
}
}  // namespace

// ============================================================================
// lifecycle

void GameController::Awake() {
    _instance = this;
    Method("setDice", [this] { setDice(); });
    Method("DiceAnimation", [this] { DiceAnimation(); });
    Method("initPlayers", [this] { initPlayers(); });
    Method("HideGameLoadingScreen", [this] { HideGameLoadingScreen(); });
    Method("KillAllTweens", [this] { KillAllTweens(); });
    Method("ShowAppRatingPopup", [this] { ShowAppRatingPopup(); });
    Method("AdjustPlayerImage", [this] { AdjustPlayerImage(); });
    engine::World::Current().SubscribeSceneLoaded(this, [this](const std::string&) { OnSceneLoaded(); });
}

void GameController::OnDestroy() {
    engine::World::Current().UnsubscribeSceneLoaded(this);
    if (_instance == this) _instance = nullptr;
}

void GameController::OnSceneLoaded() {
    tween::KillAll();
    if (ThirdPartyController::_instance != nullptr)
        ThirdPartyController::_instance->LogEvents("Mode Selected - " + GameObj::modeSelected);
    if (IsMode("ComputerMode") || IsMode("OnlineMode")) {
        GameObj::userMatches += 1;
        SaveData::SaveLocalData();
        if (ServerRequest::_obj != nullptr) ServerRequest::_obj->Update_Win_Lose_Matches();
    }
    if (GameObj::isOnline) return;  // the online layer fills the table
    isComputer = GameObj::isComputerMode;
    numOfPlayer = GameObj::numOfPlayers;
    SetActive(pauseBtn, true);
    SetActive(returnBtn, false);
    SetActive(winnerDetailsBtn, false);
    if (pauseBtn != nullptr) {
        const float width = engine::World::Current().canvasSize().x;
        Vector3 p = pauseBtn->transform().position();
        pauseBtn->transform().SetPosition({(numOfPlayer >= 3 ? 0.5f : 0.1f) * width, p.y, 0});
    }
    totalPlayers = numOfPlayer;
    Invoke("initPlayers", 0.1f);
    ShowGameLoadingScreen();
    if (Audio() != nullptr) Audio()->Invoke("PlayIntroSound", 2.f);
}

void GameController::Start() {
    if (AudioSources::_obj != nullptr) AudioSources::_obj->StopIntroMusic();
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

// ============================================================================
// board model

TileController* GameController::tileAt(int number) const {
    if (number < 0 || number >= static_cast<int>(tiles.size()) || tiles[number] == nullptr) {
        engine::LogError("GameController: no square ", number);
        std::abort();
    }
    return tiles[number]->GetComponent<TileController>();
}

const GameController::TokenSet& GameController::tokenSet(int corner) const {
    switch (corner) {
        case 1: return Player1;
        case 2: return Player2;
        case 3: return Player3;
        default: return Player4;
    }
}

PlayerController* GameController::getPlayer(int pieceNumber, const std::string& COLOR) const {
    if (pieceNumber < 0 || pieceNumber > 3) return nullptr;
    if (GameObj::isOnline) {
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

int GameController::GetCurrentPlayerNumber() const {
    if (currentTurn < 0 || currentTurn >= static_cast<int>(playerColor.size())) return 0;
    PlayerController* p = getPlayer(0, playerColor[currentTurn]);
    return p != nullptr ? p->playerNumber : 0;
}

// ============================================================================
// turn cycle

ui::Image* GameController::Highlighter(int corner) const {
    return ChildImage(Layout, ("Highlighter" + std::to_string(corner)).c_str());
}

void GameController::PulseHighlighter(int corner) {
    if (ui::Image* h = Highlighter(corner))
        tween::Fade(*h, 0.5f, 0.4f).SetLoops(-1, tween::LoopType::Yoyo);
}

bool GameController::IsSeatSkipped() {
    return currentTurn < 0 || currentTurn >= match_->seats() || !match_->SeatPlays(currentTurn);
}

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
        if (currentTurn == 0) {
            if (die != nullptr) die->setIdleAnimation();
        } else {
            Invoke("DiceAnimation", 0.5f);
        }
    } else {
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
            currentTurn = (currentTurn + 1) % numOfPlayer;
            setDice();
            return;
        }
        skippedSeats_ = 0;
        PulseHighlighter(corner);
        SetActive(dices[corner - 1], true);
        if (die != nullptr) die->setIdleAnimation();
    }
    if (currentTurn >= 0 && currentTurn <= 3) {
        startTimerP1 = currentTurn == 0;
        startTimerP2 = currentTurn == 1;
        startTimerP3 = currentTurn == 2;
        startTimerP4 = currentTurn == 3;
    }
    if (GameObj::isLocal || !GameObj::isOnline) GetDiceNumber();
}

void GameController::turn() {
    if (currentTurn < 0 || currentTurn >= numOfPlayer) currentTurn = 0;
    isMoving_ = true;
    if (!(isComputer && currentTurn >= 1 && currentTurn <= 3)) {
        movePlayerViaPlayer();
        return;
    }
    const int piece = SelectPieceViaGA(playerColor[currentTurn]);
    movePlayerViaComputer(piece, diceNum, playerColor[currentTurn]);
}

void GameController::StepBack() { currentTurn = (currentTurn - 1) % numOfPlayer; }

// The committed move's bonus and end of the match take effect here, when
// its playback ends.
void GameController::playerAnimationCompleted(PlayerController* player) {
    animating_ = nullptr;
    if (player != nullptr) {
        CheckUpwardDownwardTiles();
        if (checkForWin(player) && CheckForPlayerWin(isComputer)) {
            CheckTilesContainsMorePlayer();
            ShowGameOverScreen("");
            return;
        }
        if (checkPlayerKillOtherPlayer(player)) {
            TileController* square = tileAt(player->boardPoint);
            player->transform().SetPosition(square->transform().position());
            player->transform().localScale = {1, 1, 1};
            StepBack();
            return;
        }
        if (move_.bonus) StepBack();
    }
    changePlayer();
    CheckTilesContainsMorePlayer();
}

void GameController::changePlayer() {
    isMoving_ = false;
    animating_ = nullptr;
    fastSoundBool = true;
    deactiveAllPlayers();
    currentTurn = (currentTurn + 1) % numOfPlayer;
    AssignHistoryText();
    float delay = 0.25f;
    if (!(isComputer && currentTurn != 0) && GameObj::isOnline) delay = 1.f;
    if (!GameObj::isOnline && currentTurn == 0 && !GameObj::isLocal) GameObj::isLocal = true;
    Invoke("setDice", delay);
}

void GameController::CheckForVibrateOnTurn() {
    if (!(IsMode("ComputerMode") || IsMode("OnlineMode") || IsMode("ChallengeMode"))) return;
    if (currentTurn != 0 || PlayerPrefs::GetInt("IsVibration") != 0) return;
    if (GameObj::isOnline && MultiplayerController::_instance != nullptr && MultiplayerController::_instance->isMeWon)
        return;
    engine::LogDebug("vibrate 250 ms");
}

// ============================================================================
// dice

// Exclusions, the index draw, the typed value and the forced six are the
// rules' draw; token 0 shows the seat's forced-six counter.
void GameController::GetDiceNumber() {
    checkForRandomDiceNumber(currentTurn);
    EngineRandomSource source;
    diceNum = match_->Draw(currentTurn, source, isDiceCheatOn ? diceNum : 0);
    if (PlayerController* first = getPlayer(0, playerColor[currentTurn]))
        first->playerTotalMoves = match_->forcedSixCounter(currentTurn);
}

void GameController::checkForRandomDiceNumber(int curr_turn) {
    diceArray.clear();
    if (curr_turn < 0 || curr_turn >= match_->seats()) return;
    std::array<int, 6> allowed;
    diceArray.assign(allowed.begin(), allowed.begin() + match_->AllowedThrows(curr_turn, allowed));
}

std::vector<PlayerController*>& GameController::sortArray(std::vector<PlayerController*>& listOfPlayer) {
    for (size_t i = 0; i < listOfPlayer.size(); ++i)
        for (size_t j = i + 1; j < listOfPlayer.size(); ++j)
            if (listOfPlayer[j]->score < listOfPlayer[i]->score) std::swap(listOfPlayer[i], listOfPlayer[j]);
    return listOfPlayer;
}

void GameController::onDiceClicked() {
    RearrangePlayerHistory(currentTurn, diceNum);
    const int corner = GetCurrentPlayerNumber();
    if (corner >= 1 && dices[corner - 1] != nullptr)
        if (auto* dc = dices[corner - 1]->GetComponent<DiceController>()) dc->setDiceFace();
    turn();
}

void GameController::RearrangePlayerHistory(int _currentTurn, int _diceNum) {
    if (_currentTurn < 0 || _currentTurn > 3) return;
    auto& h = playerHistoryArray[_currentTurn];
    h[2] = h[1];
    h[1] = h[0];
    h[0] = _diceNum;
}

void GameController::AssignHistoryText() {
    auto fill = [this](int display, int seat) {
        GameObject* box = playerHistory[display];
        if (box == nullptr) return;
        for (int e = 0; e < 3; ++e)
            SetText(box->Find("text" + std::to_string(e + 1)), std::to_string(playerHistoryArray[seat][e]));
    };
    if (numOfPlayer == 2) {
        fill(0, 0);
        fill(2, 1);
        return;
    }
    const int skip = GameObj::isOnline && MultiplayerController::_instance != nullptr
                         ? MultiplayerController::_instance->skippableNum()
                         : -1;
    int seat = 0;
    for (int display = 0; display < 4; ++display)
        if (display != skip) fill(display, seat++);
}

// ============================================================================
// moves

void GameController::movePlayerViaPlayer() {
    rules::Match::Pieces pieces;
    const int count = match_->MovablePieces(currentTurn, diceNum, pieces);
    std::vector<PlayerController*> movable;
    for (int i = 0; i < count; ++i) movable.push_back(getPlayer(pieces[i], playerColor[currentTurn]));
    if (movable.empty())
        CommitNoMove();
    else if (!checkAutomaticMove(movable))
        showActivePlayers(movable);
}

// The only movable token, or the first when all stand on one square.
bool GameController::checkAutomaticMove(const std::vector<PlayerController*>& movablePlayer) {
    const int piece = match_->AutomaticPiece(currentTurn, diceNum);
    for (PlayerController* p : movablePlayer)
        if (p->pieceNumber == piece) {
            moveOriginalPlayer(p);
            return true;
        }
    return false;
}

void GameController::showActivePlayers(std::vector<PlayerController*> movablePlayer) {
    const bool local = IsMode("LocalMode");
    for (PlayerController* p : movablePlayer) {
        p->SetEnabled(true);
        if (local) {
            if (GameObject* image = p->gameObject().Find("Player"))
                tween::Scale(image->transform(), Vector3{1.1f, 1.1f, 1.1f}, 0.25f)
                    .SetEase(tween::Ease::Linear)
                    .SetLoops(-1, tween::LoopType::Yoyo);
        } else if (GameObject* pointer = p->gameObject().Find("Indicator")) {
            pointer->SetActive(true);
            AnimateIndicator(pointer);
        }
    }
    ResizeActivePlayers(movablePlayer);
}

void GameController::onPlayerClicked(GameObject* player) {
    if (player == nullptr) return;
    if (auto* p = player->GetComponent<PlayerController>()) moveOriginalPlayer(p);
}

void GameController::moveOriginalPlayer(PlayerController* player) {
    deactiveAllPlayers();
    if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->isResettime = true;
    CommitMove(player);
}

void GameController::CommitMove(PlayerController* token) {
    auto result = match_->Apply(currentTurn, diceNum, token->pieceNumber);
    if (!result) {
        engine::LogError("move refused: seat ", currentTurn, " throw ", diceNum, " piece ", token->pieceNumber);
        return;
    }
    move_ = *result;
    animating_ = token;
    if (move_.entered)
        setPlayerToOrigin(token);
    else
        calculatePlayerScore(token, 1);
}

void GameController::CommitNoMove() {
    if (auto result = match_->Apply(currentTurn, diceNum, -1))
        move_ = *result;
    else
        engine::LogError("no move refused: seat ", currentTurn, " throw ", diceNum);
    playerAnimationCompleted(nullptr);
}

void GameController::setPlayerToOrigin(PlayerController* player) {
    player->activated = true;
    playerToRemoveFromTile(player);
    player->boardPoint = move_.walk[0];
    tileAt(player->boardPoint)->listOfPlayer.push_back(player);
    playAnimationToOrigin(player);
}

void GameController::playAnimationToOrigin(PlayerController* player) {
    if (Audio() != nullptr) Audio()->PlayActiveSound();
    tween::Move(player->transform(), tileAt(player->boardPoint)->transform().position(), 0.3f).OnComplete([this, player] {
        if (IsMode("LocalMode"))
            if (GameObject* image = player->gameObject().Find("Player"))
                tween::SizeDelta(image->transform(), Vector2{tokenOnBoardWidthHeight, tokenOnBoardWidthHeight}, 0.15f);
        playerAnimationCompleted(player);
    });
}

bool GameController::IsFastMove() const {
    return IsOfflineMode() && (PlayerPrefs::GetInt("IsFastMove") == 1 || IsFirstTime());
}

void GameController::calculatePlayerScore(PlayerController* player, int currMovePt) {
    playerLastBoardPoint = player->boardPoint;
    if (currMovePt > move_.walk.size()) {
        // A move that ends in the home column or at home is not on a safe square.
        if (player->boardPoint < rules::kLoopLength && tileAt(player->boardPoint)->isStop && Audio() != nullptr)
            Audio()->PlaySafeSound();
        playerAnimationCompleted(player);
        return;
    }
    if (Audio() != nullptr) {
        if (!IsFastMove())
            Audio()->PlayJumpSound();
        else if (fastSoundBool) {
            fastSoundBool = false;
            Audio()->PlayFastMoveSound();
        }
    }
    CheckTilesContainsMorePlayer();
    player->score += 1;
    if (player->score > kLastLoopScore) player->isAtFinalPath = true;
    if (player->score == kHomeScore) player->atFinalHome = true;
    const int next = move_.walk[currMovePt - 1];
    playerToRemoveFromTile(player);
    tileAt(next)->listOfPlayer.push_back(player);
    player->boardPoint = next;
    playAnimationOfMove(player, next, currMovePt, playerLastBoardPoint);

    if (player->atFinalHome) {
        if (GameObject* image = player->gameObject().Find("Player"))
            tween::ShakeScale(image->transform(), 0.9f, 1.f, 10, 90.f, true).OnComplete([this] {
                CheckTilesContainsMorePlayer();
            });
    } else {
        const engine::Color dot = HexConverter::ColorStringToColor(player->isAtFinalPath ? "WHITE" : player->color);
        StartCoroutine(tileAt(next)->DoDotEffectWithDelay(dot, 0.2f, 0.1f));
    }
}

void GameController::playAnimationOfMove(PlayerController* p, int currBoardPt, int currPt, int) {
    const Vector3 target = tileAt(currBoardPt)->transform().position();
    auto next = [this, p, currPt] { calculatePlayerScore(p, currPt + 1); };
    if (IsFastMove()) {
        tween::Move(p->transform(), target, diceNum < 4 ? 0.07f : 0.05f).SetEase(tween::Ease::Linear).OnComplete(next);
    } else {
        tween::Jump(p->transform(), target, p->jumpFactor, 1, _jumpTime).OnComplete(next);
    }
}

PlayerController* GameController::playerToRemoveFromTile(PlayerController* currPlayer) {
    auto& list = tileAt(currPlayer->boardPoint)->listOfPlayer;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->playerNumber == currPlayer->playerNumber && (*it)->pieceNumber == currPlayer->pieceNumber) {
            PlayerController* found = *it;
            list.erase(it);
            return found;
        }
    }
    return nullptr;
}

bool GameController::checkForWin(PlayerController* player) {
    if (!player->atFinalHome) return false;
    if (Audio() != nullptr) Audio()->PlaySuccessSound();
    return true;
}

const GameObj::player& GameController::SeatEntry(int seat) const {
    static thread_local GameObj::player none;
    PlayerController* first = seat >= 0 && seat < static_cast<int>(playerColor.size()) ? getPlayer(0, playerColor[seat])
                                                                                        : nullptr;
    int index = first != nullptr ? first->playerNumber - 1 : -1;
    if (IsMode("LocalMode") && numOfPlayer == 2 && seat == 1) index = 1;
    if (index < 0 || index >= static_cast<int>(GameObj::playerData.size())) return none;
    return GameObj::playerData[index];
}

void GameController::ShowTrophy(int corner, int rank) {
    if (WinnerTrophy == nullptr || rank < 1 || rank > 4) return;
    GameObject* trophy = WinnerTrophy->Find("Winner" + std::to_string(corner));
    if (trophy == nullptr) return;
    trophy->SetActive(true);
    if (auto* image = trophy->GetComponent<ui::Image>()) image->sprite = winTrophy[rank - 1];
}

// The rest of the rules' finish order after the seats that finished.
void GameController::CompleteFinishOrder() {
    const std::vector<int>& order = match_->finishOrder();
    for (size_t i = winnerList.size(); i < order.size(); ++i) winnerList.push_back(SeatEntry(order[i]));
}

bool GameController::CheckForPlayerWin(bool isCompPlayer) {
    if (!move_.seatFinished) return false;
    if (isCompPlayer) return move_.matchOver;
    MultiplayerController* mc = MultiplayerController::_instance;
    if (mc != nullptr) ReflectActiveStatus(mc->GetPhotonIdByTurn(currentTurn));
    totalPlayers = match_->totalPlayers();
    winnerList.push_back(SeatEntry(currentTurn));
    winnerTurnList.push_back(currentTurn);
    ShowTrophy(GetCurrentPlayerNumber(), static_cast<int>(winnerList.size()));
    if (mc != nullptr) mc->WinPlayerRecords(currentTurn >= 0 && currentTurn < 4 && mc->isDummy[currentTurn]);
    if (move_.matchOver) CompleteFinishOrder();
    return move_.matchOver;
}

bool GameController::checkForCurrentPlayerAllWin() const {
    return currentTurn >= 0 && currentTurn < match_->seats() && match_->finished(currentTurn);
}

// The committed move's capture: its victim leaves the square and walks back.
bool GameController::checkPlayerKillOtherPlayer(PlayerController*) {
    if (!move_.captured()) return false;
    PlayerController* captured = getPlayer(move_.victimPiece, playerColor[move_.victimSeat]);
    playerToRemoveFromTile(captured);
    if (Audio() != nullptr) Audio()->PlayKillSound();
    animating_ = captured;
    playAnimationBackToHome(captured);
    return true;
}

void GameController::playAnimationBackToHome(PlayerController* player) {
    const rules::SquareRun& walk = move_.victimWalk;
    if (player->score > 0) {
        player->score -= 1;
        player->boardPoint = walk[walk.size() - 2 - player->score];
        tween::Move(player->transform(), tileAt(player->boardPoint)->transform().position(), 0.025f)
            .OnComplete([this, player] { playAnimationBackToHome(player); });
        return;
    }
    player->activated = false;
    player->boardPoint = walk.back();
    tileAt(player->boardPoint)->listOfPlayer.push_back(player);
    player->score = 0;
    player->transform().localScale = {1, 1, 1};
    tween::Move(player->transform(), tileAt(player->boardPoint)->transform().position(), 0.2f).OnComplete([this, player] {
        if (Audio() != nullptr) Audio()->StopKillSound();
        if (IsMode("LocalMode"))
            if (GameObject* image = player->gameObject().Find("Player"))
                tween::SizeDelta(image->transform(), Vector2{tokenWidthHeight, tokenWidthHeight}, 0.15f);
        playerAnimationCompleted(nullptr);
    });
}

void GameController::ReflectActiveStatus(int _photonID) {
    if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->SetActorActive(_photonID, false);
}

// ============================================================================
// computer player

void GameController::DiceAnimation() {
    const int corner = GetCurrentPlayerNumber();
    if (corner < 1 || dices[corner - 1] == nullptr) return;
    auto* dc = dices[corner - 1]->GetComponent<DiceController>();
    if (dc == nullptr || dc->animController == nullptr) return;
    dc->animController->SetActive(true);
    if (auto* roll = dc->animController->GetComponent<AnimationController>()) roll->onDiceClicked(false);
}

int GameController::SelectPieceViaGA(const std::string& color) {
    rules::Match::Pieces pieces;
    const int count = rules::CandidatePieces(*match_, currentTurn, diceNum, pieces);
    if (count == 0) return 0;
    if (count == 1) return pieces[0];
    std::vector<PlayerController*> candidates;
    for (int i = 0; i < count; ++i) candidates.push_back(getPlayer(pieces[i], color));
    genericAlgo->initGenericAlgorithm(candidates);
    return genericAlgo->getBestPlayerPieceToMove();
}

// A six brings out the lowest token in base whatever the choice; otherwise
// the chosen token moves if the throw fits it.
bool GameController::movePlayerViaComputer(int pieceNum, int number, const std::string& color) {
    int piece = rules::LowestBasePiece(*match_, currentTurn, number);
    if (piece < 0 && pieceNum >= 0 && pieceNum < rules::kPieces && match_->CanMove(currentTurn, pieceNum, number))
        piece = pieceNum;
    PlayerController* token = piece >= 0 ? getPlayer(piece, color) : nullptr;
    if (token == nullptr)
        CommitNoMove();
    else
        CommitMove(token);
    return true;
}

// ============================================================================
// set-up

void GameController::initPlayers() {
    showTimer = !IsMode("ComputerMode");
    SetActive(gameTimer, showTimer);
    for (GameObject* box : playerHistory) SetActive(box, false);
    AssignHistoryText();
    int seated = 0;
    auto seat = [this, &seated](int corner) {
        for (GameObject* token : tokenSet(corner)) {
            if (token == nullptr) continue;
            token->SetActive(true);
            SetActive(token->Find("Indicator"), false);
            auto* p = token->GetComponent<PlayerController>();
            tileAt(p->boardPoint)->listOfPlayer.push_back(p);
            p->setGameController(this);
        }
        SetActive(bgHubs[corner - 1], true);
        SetActive(playerHistory[corner - 1], true);
        SetActive(playerTimer[corner - 1], showTimer);
        playerTimerDisplay[seated++] = playerTimer[corner - 1];
    };
    for (GameObject* face : dices)
        if (face != nullptr)
            if (auto* dc = face->GetComponent<DiceController>()) dc->gameController = this;
    std::vector<int> corners;
    if (numOfPlayer == 4) {
        playerColor = {"BLUE", "RED", "GREEN", "YELLOW"};
        corners = {1, 2, 3, 4};
    } else if (numOfPlayer == 3) {
        playerColor = {"BLUE", "RED", "GREEN"};
        corners = {1, 2, 3};
    } else {
        playerColor = {"BLUE", "GREEN"};
        corners = {1, 3};
    }
    for (int corner : corners) seat(corner);
    const rules::Mode mode = isComputer ? rules::Mode::Computer
                             : GameObj::isOnline ? rules::Mode::Online
                                                 : rules::Mode::PassAndPlay;
    match_.emplace(mode, static_cast<int>(playerColor.size()));
    if (!GameObj::isOnline) {
        if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isHasCountUpdated = false;
        if (GameManager::_obj != nullptr) GameManager::_obj->isGamePlayStarted = true;
        if (IsMode("ComputerMode"))
            setLudoBoardForCompMode();
        else if (IsMode("LocalMode"))
            setLudoBoardForLocalMode();
    }
    setDice();
    ShowActiveNonOnlineBoxes();
}

// Online matches hide the banner, offline ones show it.
void GameController::Ios_iPad_BannerHide() {
    if (!GameObj::isOnline)
        ShowBanner();
    else if (ThirdPartyController::_instance != nullptr)
        ThirdPartyController::_instance->HideBanner();
}

// Pass-and-play offers no vibration switch.
void GameController::IOS_Modification() {
    if (!IsMode("LocalMode")) return;
    for (GameObject* screen : {removePlayerPopup, pauseScreen})
        if (screen != nullptr) SetActive(screen->Find("settingOption/OptionGroup/VibrationCheckBox"), false);
}

void GameController::ShowGameLoadingScreen() {
    Ios_iPad_BannerHide();
    GameObj::screenName = "GameLoading";
    SetActive(GameLoadingScreen, true);
    if (GameLoadingScreen == nullptr) return;
    const int c = std::max(0, GameObj::GetColorIndex(GameObj::SelectedColor));
    for (int j = 1; j <= 4; ++j)
        if (ui::Image* image = ChildImage(GameLoadingScreen, ("Board/layout" + std::to_string(j)).c_str()))
            image->sprite = layout[(j - 1 + c) % 4];
    SetActive(GameLoadingScreen->Find("loadingInstruction/offlineTitle"), !GameObj::isOnline);
    SetActive(GameLoadingScreen->Find("loadingInstruction/onlineTitle"), GameObj::isOnline);
    if (!GameObj::isOnline) Invoke("HideGameLoadingScreen", 2.f);
    IOS_Modification();
}

void GameController::HideGameLoadingScreen() {
    auto done = [this] {
        GameObj::screenName = "LudoScreen";
        SetActive(GameLoadingScreen, false);
        doVibrate = true;
        CheckForVibrateOnTurn();
        if (!GameObj::isOnline && GameManager::_obj != nullptr) GameManager::_obj->isGameStarted = true;
    };
    if (GameLoadingScreen == nullptr) {
        done();
        return;
    }
    tween::Scale(GameLoadingScreen->transform(), Vector3{0, 0, 0}, 0.f).SetEase(tween::Ease::InBack).OnComplete(done);
}

bool GameController::IsFirstTime() const {
    if (GameObj::isOnline) return false;
    if (IsMode("ComputerMode")) return isComputerModeFirstTime;
    if (IsMode("LocalMode")) return isLocalModeFirstTime;
    return false;
}

void GameController::FastMoveChanged() {
    if (GameObj::isOnline) return;
    if (IsMode("ComputerMode")) isComputerModeFirstTime = false;
    if (IsMode("LocalMode")) isLocalModeFirstTime = false;
}

void GameController::SetFirstTimeValue() {
    if (GameObj::isOnline) return;
    auto first = [](const char* key, bool& flag) {
        if (PlayerPrefs::GetInt(key) != 0) return;
        PlayerPrefs::SetInt(key, 1);
        flag = true;
    };
    if (IsMode("ComputerMode")) first("IsComputerModeFirstTime", isComputerModeFirstTime);
    if (IsMode("LocalMode")) first("IsLocalModeFirstTime", isLocalModeFirstTime);
}

void GameController::SetDummyAllObjects() {
    isDiceCheatOn = BuildSettings::instance != nullptr && BuildSettings::instance->diceCheatOn;
    SetActive(diceCheat, isDiceCheatOn);
}

void GameController::DressCorner(int corner, int colorIndex) {
    const std::string j = std::to_string(corner);
    if (ui::Image* art = ChildImage(Layout, ("layout" + j).c_str())) art->sprite = layout[colorIndex];
    if (ui::Image* h = Highlighter(corner)) tween::Fade(*h, 0.f, 0.f);
    if (ui::Image* hub = ChildImage(bgHubs[corner - 1], "player")) hub->sprite = playersImage[colorIndex];
    if (ui::Image* exit = ChildImage(playerExitObject, ("Exit" + j + "/img").c_str()))
        exit->color = GameObj::_exitPlayerColor[colorIndex];
    if (!GameObj::isOnline)
        if (ui::Image* icon = ChildImage(playerIcons[corner - 1], "player")) icon->sprite = playersImage[colorIndex];
}

void GameController::DressTokens(int corner, int colorIndex) {
    for (GameObject* token : tokenSet(corner)) {
        if (token == nullptr) continue;
        if (ui::Image* image = ChildImage(token, "Player")) image->sprite = playersImage[colorIndex];
        if (ui::Image* pointer = ChildImage(token, "Indicator")) pointer->sprite = indicator[colorIndex];
        token->GetComponent<PlayerController>()->color = GameObj::COLORS[colorIndex];
    }
}

void GameController::SetNameLabel(int corner, const std::string& text) {
    if (playerNames != nullptr) SetText(playerNames->Find("Player" + std::to_string(corner) + "Text"), text);
}

void GameController::setLudoBoardForCompMode() {
    const int c = std::max(0, GameObj::GetColorIndex(GameObj::SelectedColor));
    playColor.assign(numOfPlayer, "");
    for (int j = 1; j <= 4; ++j) DressCorner(j, (c + j - 1) % 4);
    auto computerLabel = [](int m) {
        return PlayerPrefs::GetString("LanguageShortName") == "AR" ? std::to_string(m) + " COMPUTER"
                                                                   : "COMPUTER " + std::to_string(m);
    };
    if (numOfPlayer == 2) {
        SetNameLabel(1, "YOU");
        SetNameLabel(3, computerLabel(1));
        playColor = {GameObj::COLORS[c], GameObj::COLORS[(c + 2) % 4]};
        DressTokens(1, c);
        DressTokens(3, (c + 2) % 4);
        return;
    }
    for (int s = 0; s < numOfPlayer; ++s) {
        SetNameLabel(s + 1, s == 0 ? "YOU" : computerLabel(s));
        playColor[s] = GameObj::COLORS[(c + s) % 4];
        DressTokens(s + 1, (c + s) % 4);
    }
}

void GameController::setLudoBoardForLocalMode() {
    showTimer = true;
    SetActive(gameTimer, true);
    playColor.assign(numOfPlayer, "");
    isPlayerRemoved.assign(numOfPlayer, false);
    AdjustLocalHUD();
    std::vector<int> order = numOfPlayer == 2 ? std::vector<int>{0, 2, 1, 3} : std::vector<int>{0, 1, 2, 3};
    SetActive(removePlayerBtn, numOfPlayer != 2);
    auto colorOf = [](int entry) {
        if (entry >= static_cast<int>(GameObj::playerData.size())) return 0;
        return std::max(0, GameObj::GetColorIndex(GameObj::playerData[entry].Color));
    };
    for (int j = 1; j <= 4; ++j) DressCorner(j, colorOf(order[j - 1]));
    auto seat = [&](int s, int corner) {
        if (s < static_cast<int>(GameObj::playerData.size())) SetNameLabel(corner, GameObj::playerData[s].Name);
        DressTokens(corner, colorOf(s));
        playColor[s] = GameObj::COLORS[colorOf(s)];
    };
    if (numOfPlayer == 2) {
        seat(0, 1);
        seat(1, 3);
        return;
    }
    for (int s = 0; s < numOfPlayer; ++s) seat(s, s + 1);
}

void GameController::AdjustLocalHUD() {
    playersImage = loaclModePlayersImage;
    for (int corner = 1; corner <= 4; ++corner) {
        for (GameObject* token : tokenSet(corner)) {
            if (token == nullptr) continue;
            if (ui::Image* pointer = ChildImage(token, "Indicator")) tween::Fade(*pointer, 0.f, 0.f);
            if (GameObject* image = token->Find("Player")) {
                image->transform().sizeDelta = {tokenWidthHeight, tokenWidthHeight};
                image->transform().anchoredPosition = {tokenXPos, tokenYPos};
            }
        }
        if (playerIcons[corner - 1] != nullptr)
            if (GameObject* icon = playerIcons[corner - 1]->Find("player")) icon->transform().sizeDelta = {55, 55};
        LayOutLocalCorner(corner);
    }
}

// Corner 1 bottom left, 2 top left, 3 top right, 4 bottom right; the far
// corners (2 and 3) turned over for the players across the device.
void GameController::LayOutLocalCorner(int corner) {
    const bool far = corner == 2 || corner == 3;
    const float side = corner <= 2 ? -1.f : 1.f;
    const float iconY = far ? 335.f : -325.f;
    const float flip = far ? -1.f : 1.f;
    auto place = [](GameObject* o, Vector2 at) {
        if (o != nullptr) o->transform().anchoredPosition = at;
    };
    auto turn = [](GameObject* o, float degrees) {
        if (o != nullptr) o->transform().localRotationZ = degrees;
    };
    auto scaleY = [](GameObject* o, float y) {
        if (o != nullptr) o->transform().localScale.y = y;
    };
    GameObject* icon = playerIcons[corner - 1];
    GameObject* name = playerNames != nullptr ? playerNames->Find("Player" + std::to_string(corner) + "Text") : nullptr;
    GameObject* die = dices[corner - 1];
    GameObject* roll = nullptr;
    if (auto* dc = die != nullptr ? die->GetComponent<DiceController>() : nullptr) roll = dc->animController;
    place(icon, {side * 190, iconY});
    place(name, {side * 190, far ? 385.f : -375.f});
    // The die's box holds the face and the rolling die.
    place(die != nullptr ? die->parent() : nullptr, {side * 95, iconY});
    scaleY(bgHubs[corner - 1] != nullptr ? bgHubs[corner - 1]->Find("Hud") : nullptr, flip);
    scaleY(icon != nullptr ? icon->Find("player") : nullptr, flip);
    scaleY(die, flip);
    scaleY(roll, flip);
    turn(name, far ? 180.f : 0.f);
    turn(playerTimer[corner - 1], far ? 180.f : 0.f);
    if (GameObject* history = playerHistory[corner - 1])
        for (int e = 1; e <= 3; ++e)
            if (GameObject* text = history->Find("text" + std::to_string(e))) {
                turn(text, far ? 180.f : 0.f);
                text->transform().anchoredPosition.y = flip * (40.f - 20 * e);
            }
}

void GameController::ShowActiveNonOnlineBoxes() {
    for (GameObject* icon : playerIcons) SetActive(icon, false);
    if (!IsOfflineMode()) return;
    if (numOfPlayer == 2) {
        SetActive(playerIcons[0], true);
        SetActive(playerIcons[2], true);
        return;
    }
    for (int j = 0; j < numOfPlayer && j < 4; ++j) SetActive(playerIcons[j], true);
}

// ============================================================================
// results

void GameController::ShowGameOverScreen(const std::string&) {
    // No turn starts once the match is over, and no die waits for a throw.
    CancelInvoke("setDice");
    for (GameObject* face : dices)
        if (auto* dc = face != nullptr ? face->GetComponent<DiceController>() : nullptr) SetActive(dc->animController, false);
    deactiveAllPlayers();
    GameManager* gm = GameManager::_obj;
    if (gm != nullptr) gm->isGameFinished = true;
    Invoke("KillAllTweens", 1.f);
    if (MultiplayerController::_instance != nullptr)
        SetActive(MultiplayerController::_instance->_smileyObjectParent, false);
    if (gm != nullptr) gm->isGameStarted = false;
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isHasCountUpdated = false;
    if (gm != nullptr) gm->isGamePlayStarted = false;
    GameObj::screenName = "";

    if (gameOverScreen != nullptr) {
        gameOverScreen->SetActive(true);
        CaptureGameScreenshot();
        tween::Scale(gameOverScreen->transform(), Vector3{1, 1, 1}, 0.5f).SetEase(tween::Ease::OutBack);
        SetActive(gameOverScreen->Find("CompPrize"), false);
    }
    if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->isResettime = true;
    const std::string matchType = numOfPlayer == 3 ? "3p" : numOfPlayer == 4 ? "4p" : "2p";

    if (isComputer)
        ShowComputerResult(matchType);
    else if (!GameObj::isOnline)
        ShowLocalResult();

    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->LeaderboardRequest();
    const int played = PlayerPrefs::GetInt("TOTAL_GAMEPLAY") + 1;
    PlayerPrefs::SetInt("TOTAL_GAMEPLAY", played);
    const int every = gm != nullptr ? gm->ratePopupOccurance : 2;
    ratePopupDue_ = PlayerPrefs::GetInt("APP_RATED") == 0 && every > 0 && played % every == 0;
    if (AudioSources::_obj != nullptr) AudioSources::_obj->PlayAndStopIntroMusic();
    SaveData::SaveLocalData();
    SetActive(tapDisablePatch, true);
    StartCoroutine(CallFunctionWithDelay(1.5f, [this] { ShowVideoAdWithDelay(); }));
    StartCoroutine(CallFunctionWithDelay(2.f, [this] { EnableTap(); }));
    ShowBanner();
}

void GameController::ShowComputerResult(const std::string& matchType) {
    SetActive(gameOverScreen->Find("CompWin"), true);
    SetActive(gameOverScreen->Find("CompLose"), true);
    SetActive(gameOverScreen->Find("WinningDetails"), false);
    SetActive(gameOverScreen->Find("WinnerList"), false);
    ServerRequest* server = ServerRequest::_obj;
    const bool won = currentTurn == 0;
    SetActive(gameOverScreen->Find("Frame/coumputerWinTitle"), won);
    SetActive(gameOverScreen->Find("Frame/coumputerLoseTitle"), !won);
    if (won) {
        SetActive(WinCup, true);
        if (Audio() != nullptr) Audio()->PlayWinSound();
        GameObj::winCount += GameObj::numOfComPlayers;
        const int prize = ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->computerWinCoins : 0;
        SetActive(gameOverScreen->Find("CompPrize"), true);
        SetText(gameOverScreen->Find("CompPrize/winningCoins/coinText"), std::to_string(prize));
        if (GameManager::_obj != nullptr) GameManager::_obj->CoinTransaction(prize);
        if (server != nullptr) server->UpdateScoreRequest("+1", matchType);
        if (numOfPlayer == 4) GameObj::user4PWins += 1;
        if (numOfPlayer == 3) GameObj::user3PWins += 1;
        if (numOfPlayer == 2) GameObj::user2PWins += 1;
    } else {
        SetActive(WinCup, false);
        if (Audio() != nullptr) Audio()->PlayGameOverSound();
        GameObj::loseCount += 1;
        if (server != nullptr) server->UpdateScoreRequest("-1", matchType);
    }
    if (GameObject* frame = gameOverScreen->Find("Frame")) frame->transform().sizeDelta = {480, won ? 420.f : 360.f};
    if (WinCup != nullptr) WinCup->transform().anchoredPosition = {0, won ? 50.f : -10.f};
    SetText(gameOverScreen->Find("CompWin/WinCount"), std::to_string(GameObj::winCount));
    SetText(gameOverScreen->Find("CompLose/LoseCount"), std::to_string(GameObj::loseCount));
}

float GameController::SeatTime(int seat) const {
    switch (seat) {
        case 0: return playerTimerP1;
        case 1: return playerTimerP2;
        case 2: return playerTimerP3;
        case 3: return playerTimerP4;
        default: return 0;
    }
}

// The ranking of a pass-and-play match. Places beyond the finishers (a
// match ended by removals) show no time; nobody finished, nobody is crowned.
void GameController::ShowLocalResult() {
    for (const char* hidden : {"CompWin", "CompLose", "WinningDetails"}) SetActive(gameOverScreen->Find(hidden), false);
    GameObject* list = gameOverScreen->Find("WinnerList");
    SetActive(list, true);
    SetActive(gameOverScreen->Find("Frame/localTitle"), true);
    if (list == nullptr) return;
    const int total = static_cast<int>(playerTimerP1 + playerTimerP2 + playerTimerP3 + playerTimerP4);
    ShowClock(list->Find("gameTime"), total, "mm", "ss");
    int crowned = -1;
    for (size_t i = 0; i < winnerTurnList.size(); ++i)
        if (crowned < 0 || SeatTime(winnerTurnList[i]) < SeatTime(winnerTurnList[crowned])) crowned = static_cast<int>(i);
    const int n = static_cast<int>(winnerList.size());
    if (Audio() != nullptr) Audio()->PlayWinSound();
    for (int k = 1; k <= n && k <= 4; ++k) {
        GameObject* entry = list->Find("Player" + std::to_string(k));
        if (entry == nullptr) continue;
        GameObject* clock = entry->Find("gameTime");
        if (clock == nullptr) continue;
        // The time's parts: placed at a height, shown or not.
        auto parts = [clock](float height, bool shown) {
            for (const char* part : {"mm", "colon", "ss"})
                if (GameObject* o = clock->Find(part)) {
                    o->transform().anchoredPosition.y = height;
                    o->SetActive(shown);
                }
        };
        SetActive(clock->Find("crown"), false);
        parts(0, true);
        const GameObj::player& who = winnerList[k - 1];
        SetText(entry->Find("WinnerName"), who.Name);
        const int colour = GameObj::GetColorIndex(who.Color);
        if (ui::Image* image = ChildImage(entry, "PlayerImage"); image != nullptr && colour >= 0)
            image->sprite = playersImage[colour];
        ui::Image* cup = ChildImage(entry, "Trophy");
        const bool timed = k < n && k - 1 < static_cast<int>(winnerTurnList.size());
        // The last place's cup; a match left with one player shows a winner.
        if (cup != nullptr) cup->sprite = trophy[k < n || n == 1 ? std::min(k - 1, 2) : 3];
        if (timed) {
            ShowClock(clock, static_cast<int>(SeatTime(winnerTurnList[k - 1])), "mm", "ss");
            if (k - 1 == crowned) {
                SetActive(clock->Find("crown"), true);
                parts(-10, true);
            }
        } else {
            parts(0, false);
        }
        entry->SetActive(true);
    }
    const float frame = n == 2 ? 350.f : n == 3 ? 425.f : 500.f;
    const float cup = n == 2 ? -20.f : n == 3 ? 55.f : 130.f;
    const float rows = n == 2 ? 180.f : n == 3 ? 250.f : 320.f;
    if (GameObject* f = gameOverScreen->Find("Frame")) f->transform().sizeDelta = {480, frame};
    list->transform().sizeDelta = {450, rows};
    if (WinCup != nullptr) WinCup->transform().anchoredPosition = {0, cup};
}

// The final board, at 0.9 of its size, in the results screen's frame.
void GameController::CaptureGameScreenshot() {
    if (GameOverSS == nullptr) return;
    GameObject* frame = GameOverSS->Find("ss");
    if (frame == nullptr) return;
    for (GameObject* o : ImageObjects)
        if (o != nullptr) o->SetParent(frame);
    frame->transform().anchoredPosition = {0, 250};
    frame->transform().localScale = {0.9f, 0.9f, 1};
    GameOverSS->SetActive(true);
}

engine::Routine GameController::CallFunctionWithDelay(float timeToDelay, std::function<void()> method) {
    co_await engine::WaitForSecondsRealtime(timeToDelay);
    if (method) method();
}

void GameController::ShowVideoAdWithDelay() {
    const int c = PlayerPrefs::GetInt("VIDEO_AD_COUNTER");
    if (ThirdPartyController* ads = ThirdPartyController::_instance) {
        if (c % 3 != 0) {
            ads->isGameOverInterstitial = true;
            ads->ShowInterstitial();
        } else {
            ads->ShowNormalVideoAd();
        }
    }
    PlayerPrefs::SetInt("VIDEO_AD_COUNTER", c + 1);
}

void GameController::EnableTap() {
    SetActive(tapDisablePatch, false);
    GameObj::screenName = "GameoverScreen";
    // The popup needs the released results screen; it follows the release.
    if (ratePopupDue_) Invoke("ShowAppRatingPopup", 0.5f);
    ratePopupDue_ = false;
}

void GameController::ShowAppRatingPopup() {
    if (GameObj::screenName != "GameoverScreen" || RateUsScreen == nullptr) return;
    RateUsScreen->transform().localScale = {1, 1, 1};
    RateUsScreen->SetActive(true);
    GameObj::screenName = "";
    GameObject* frame = RateUsScreen->Find("Frame");
    if (frame == nullptr) return;
    frame->transform().localScale = {0, 0, 0};
    tween::Scale(frame->transform(), Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this] {
        GameObj::screenName = "RateUsPopUp";
        if (GameObject* stars = RateUsScreen->Find("Frame/starAnimation/starContainer"))
            tween::SizeDelta(stars->transform(), Vector2{250, 50}, 0.5f).SetEase(tween::Ease::Linear);
    });
}

void GameController::HideAppRatingPopup() {
    if (GameManager* gm = GameManager::_obj; gm != nullptr && gm->isRateClicked) {
        gm->isRateClicked = false;
        PlayerPrefs::SetInt("APP_RATED", 1);
        gm->CoinTransaction(1000);
    }
    GameObj::screenName = "";
    GameObject* frame = RateUsScreen != nullptr ? RateUsScreen->Find("Frame") : nullptr;
    if (frame == nullptr) return;
    tween::Scale(frame->transform(), Vector3{0, 0, 0}, 0.25f).SetEase(tween::Ease::InBack).OnComplete([this] {
        GameObj::screenName = "GameoverScreen";
        RateUsScreen->transform().localScale = {0, 0, 0};
        RateUsScreen->SetActive(false);
    });
}

void GameController::OnGameOverScreenButtonClick(GameObject* btnObj) {
    engine::Time::SetTimeScale(1);
    if (btnObj == nullptr) return;
    const std::string& name = btnObj->name();
    if (name == "ShareButton") {
        engine::LogInfo("share: game over");
    } else if (name == "RestartButton") {
        RestartGame();
    } else if (name == "MenuButton") {
        tween::KillAll();
        engine::World::Current().LoadScene("IntroScreen");
    }
}

void GameController::RestartGame() {
    tween::KillAll();
    engine::World::Current().LoadScene(GameObj::isOnline ? "GameSelection" : "LudoBoard");
}

// ============================================================================
// menus

namespace {
void SetToggle(GameObject* group, const char* name, bool on) {
    if (GameObject* o = group != nullptr ? group->Find(name) : nullptr)
        if (auto* t = o->GetComponent<ui::Toggle>()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

void GameController::ShowPauseScreen() {
    if (pauseScreen == nullptr) return;
    ShowBanner();
    GameObject* group = pauseScreen->Find("settingOption/OptionGroup");
    SetToggle(group, "FastMoveCheckBox", PlayerPrefs::GetInt("IsFastMove") != 0 || IsFirstTime());
    SetToggle(group, "VibrationCheckBox", PlayerPrefs::GetInt("IsVibration") == 0);
    SetToggle(group, "SoundCheckBox", !(PlayerPrefs::GetInt("IsSound") == 1 && PlayerPrefs::GetInt("IsMusic") == 1));
    pauseScreen->SetActive(true);
    pauseScreen->transform().localScale = {1, 1, 1};
    engine::Time::SetTimeScale(0);
    GameObj::screenName = "PauseScreen";
}

void GameController::HidePauseScreen() {
    Ios_iPad_BannerHide();
    engine::Time::SetTimeScale(1);
    if (pauseScreen != nullptr) pauseScreen->transform().localScale = {0, 0, 0};
    GameObj::screenName = "LudoScreen";
}

void GameController::OnPauseScreenButtonClick(GameObject* btnObj) {
    engine::Time::SetTimeScale(1);
    if (btnObj == nullptr) return;
    const std::string& name = btnObj->name();
    if (name == "Resume") {
        HidePauseScreen();
    } else if (name == "Restart") {
        RestartGame();
    } else if (name == "Menu") {
        KillAllTweens();
        engine::World::Current().LoadScene("IntroScreen");
    }
}

int GameController::SlotOf(const GameObject* button) {
    constexpr std::size_t kPrefix = 12;  // "RemovePlayer"
    if (button == nullptr || button->name().size() != kPrefix + 1) return 0;
    const char digit = button->name()[kPrefix];
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

void GameController::DimSlot(GameObject* slot) {
    if (slot == nullptr) return;
    if (auto* button = slot->GetComponent<ui::Button>()) button->interactable = false;
    if (auto* group = slot->GetComponent<ui::CanvasGroup>()) group->alpha = 0.5f;
}

void GameController::ShowRemoveButtonScreen() {
    if (removePlayerScreen == nullptr) return;
    ShowBanner();
    GameObj::screenName = "RemovePlayerScreen";
    removePlayerScreen->SetActive(true);
    tween::Scale(removePlayerScreen->transform(), Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack);
    for (int n = 1; n <= 4; ++n) {
        GameObject* slot = removePlayerScreen->Find("RemovePlayer" + std::to_string(n));
        if (slot == nullptr) continue;
        GameObject* image = slot->Find("Player");
        if (image != nullptr && !GameObj::isOnline && IsMode("LocalMode")) image->transform().sizeDelta = {35, 35};
        if (n - 1 < static_cast<int>(GameObj::playerData.size())) {
            const GameObj::player& entry = GameObj::playerData[n - 1];
            const int colour = GameObj::GetColorIndex(entry.Color);
            if (ui::Image* picture = ImageOf(image); picture != nullptr && colour >= 0)
                picture->sprite = playersImage[colour];
            SetText(slot->Find("Text"), entry.Name);
        }
        auto* button = slot->GetComponent<ui::Button>();
        if (n - 1 >= numOfPlayer || (button != nullptr && !button->interactable)) DimSlot(slot);
    }
}

void GameController::HideRemovePlayerScreen() {
    if (removePlayerScreen == nullptr) return;
    Ios_iPad_BannerHide();
    tween::Scale(removePlayerScreen->transform(), Vector3{0, 0, 0}, 0.25f).SetEase(tween::Ease::InBack).OnComplete([] {
        // Back on the board offline too, so that the keys reach the pause panel again.
        const MultiplayerController* mc = MultiplayerController::_instance;
        GameObj::screenName = GameObj::isOnline && mc != nullptr && mc->isWinner ? "GameoverScreen" : "LudoScreen";
    });
}

void GameController::ShowRemovePopup(GameObject* removePObj) {
    if (removePlayerPopup == nullptr) return;
    if (removePObj != nullptr) removePlayerObj = removePObj;
    removePlayerPopup->SetActive(true);
    GameObject* detail = removePlayerPopup->Find("RemovePlayerDetail");
    SetActive(detail, false);
    GameObject* options = removePlayerPopup->Find("settingOption");
    SetActive(options, false);
    GameObject* message = removePlayerPopup->Find("PopupPanel/Text");
    if (GameObj::isOnline) {
        SetActive(options, true);
        GameObject* group = options != nullptr ? options->Find("OptionGroup") : nullptr;
        SetToggle(group, "GameChatCheckBox", PlayerPrefs::GetInt("IsGameChat") == 0);
        SetToggle(group, "SmileysCheckBox", PlayerPrefs::GetInt("IsSmileys") == 0);
        SetToggle(group, "VibrationCheckBox", PlayerPrefs::GetInt("IsVibration") == 0);
        SetText(removePlayerPopup->Find("Frame/title"), "Quit Game?");
        SetText(message, "You will lose Entry Coins if you Quit\nAnd your opponent will Win");
        if (message != nullptr) message->transform().anchoredPosition.y = 0;
    } else {
        SetText(removePlayerPopup->Find("Frame/title"), "Remove Player");
        SetText(message, "Do you want to remove player?");
        if (message != nullptr) message->transform().anchoredPosition.y = 30;
        const int n = SlotOf(removePlayerObj);
        if (detail != nullptr && n >= 1 && n <= static_cast<int>(GameObj::playerData.size())) {
            SetActive(detail, true);
            GameObject* image = detail->Find("playerImage");
            if (image != nullptr && IsMode("LocalMode")) image->transform().sizeDelta = {28, 28};
            const GameObj::player& entry = GameObj::playerData[n - 1];
            const int colour = GameObj::GetColorIndex(entry.Color);
            if (ui::Image* picture = ImageOf(image); picture != nullptr && colour >= 0)
                picture->sprite = playersImage[colour];
            SetText(detail->Find("playerName"), entry.Name);
            Invoke("AdjustPlayerImage", 0.1f);
        }
    }
    tween::Scale(removePlayerPopup->transform(), Vector3{1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([] {
        ShowBanner();
        GameObj::screenName = "RemovePopupScreen";
    });
}

void GameController::AdjustPlayerImage() {
    GameObject* detail = removePlayerPopup != nullptr ? removePlayerPopup->Find("RemovePlayerDetail") : nullptr;
    if (detail == nullptr) return;
    GameObject* name = detail->Find("playerName");
    GameObject* image = detail->Find("playerImage");
    GameObject* ring = detail->Find("ring");
    if (name == nullptr || image == nullptr) return;
    const auto* text = name->GetComponent<ui::Text>();
    const float nameWidth = text != nullptr ? text->preferredWidth() : name->transform().sizeDelta.x;
    const float imageWidth = image->transform().sizeDelta.x;
    if (ring != nullptr) ring->transform().sizeDelta.x = (nameWidth + imageWidth) * 4.5f;
    image->transform().anchoredPosition.x = -0.5f * nameWidth - 0.5f * imageWidth;
}

void GameController::OnYesNoButtonClicked(const std::string& btnName) {
    Ios_iPad_BannerHide();
    if (btnName == "YesButton" && GameObj::isOnline) {
        tween::KillAll();
        engine::World::Current().LoadScene("GameSelection");
        return;
    }
    if (btnName == "YesButton") {
        const int n = SlotOf(removePlayerObj);
        // A second Yes while the popup closes names a seat already gone.
        if (n >= 1 && n <= match_->seats() && !match_->removed(n - 1)) {
            DimSlot(removePlayerObj);
            RemovePlayer(n, false);
        }
    }
    if (removePlayerPopup != nullptr)
        tween::Scale(removePlayerPopup->transform(), Vector3{0, 0, 0}, 0.25f)
            .SetEase(tween::Ease::InBack)
            .OnComplete([this] {
                // A match ended meanwhile keeps the results' screen name; the
                // remove-player screen still open takes the keys again.
                if (gameOverScreen != nullptr && gameOverScreen->activeSelf()) return;
                const MultiplayerController* mc = MultiplayerController::_instance;
                if (GameObj::isOnline && mc != nullptr && mc->isWinner)
                    GameObj::screenName = "GameoverScreen";
                else if (removePlayerScreen != nullptr && removePlayerScreen->activeSelf() &&
                         removePlayerScreen->transform().localScale.x > 0)
                    GameObj::screenName = "RemovePlayerScreen";
                else
                    GameObj::screenName = "LudoScreen";
            });
    if (totalPlayers <= 2) {
        SetActive(removePlayerBtn, false);
        SetActive(removePlayerScreen, false);
    }
    // Ended by removals: the finishers keep their places and the seats still
    // playing follow; no finishing time is read for them.
    if (IsMode("LocalMode") && match_->over() && (gameOverScreen == nullptr || !gameOverScreen->activeSelf())) {
        CompleteFinishOrder();
        ShowGameOverScreen("");
    }
}

void GameController::RemovePlayer(int pNum, bool) {
    if (pNum < 1 || pNum > 4) return;
    const int seat = pNum - 1;  // offline the slot is the seat's corner
    if (IsMode("LocalMode") && seat < static_cast<int>(isPlayerRemoved.size())) isPlayerRemoved[seat] = true;
    if (seat < match_->seats()) match_->RemoveSeat(seat);
    totalPlayers = match_->totalPlayers();
    const bool interrupted = animating_ != nullptr && animating_->playerNumber == pNum;
    ShowPlayerExitOnBoard(pNum);
    PlayerToRemoveFromBoard(tokenSet(pNum));
    if (isMoving_) {
        // The move phase waited for the removed seat: its move or tap, or
        // the walk back of its captured token. The phase ends here as that
        // move would have ended it; another seat's move runs to its end.
        if (interrupted || (seat == currentTurn && animating_ == nullptr)) {
            deactiveAllPlayers();
            changePlayer();
        }
        return;
    }
    if (seat == currentTurn && !checkForCurrentPlayerAllWin()) {
        // The turn start pending for the removed seat gives way to the next seat's.
        CancelInvoke("setDice");
        currentTurn = (currentTurn + 1) % numOfPlayer;
        setDice();
    }
}

void GameController::ShowPlayerExitOnBoard(int imageNum) {
    if (imageNum < 1 || imageNum > 4) return;
    const std::string n = std::to_string(imageNum);
    if (playerExitObject != nullptr) SetActive(playerExitObject->Find("Exit" + n), true);
    SetActive(bgHubs[imageNum - 1], false);
    if (GameObject* face = dices[imageNum - 1]) {
        face->SetActive(false);
        if (auto* dc = face->GetComponent<DiceController>()) SetActive(dc->animController, false);
    }
    SetActive(playerHistory[imageNum - 1], false);
    SetActive(playerIcons[imageNum - 1], false);
    SetActive(playerTimer[imageNum - 1], false);
    if (WinnerTrophy != nullptr) SetActive(WinnerTrophy->Find("Winner" + n), false);
    SetNameLabel(imageNum, "");
}

void GameController::PlayerToRemoveFromBoard(const TokenSet& player) {
    for (GameObject* token : player) {
        if (token == nullptr) continue;
        tween::Kill(*token);
        if (auto* p = token->GetComponent<PlayerController>()) playerToRemoveFromTile(p);
        token->SetActive(false);
    }
}

// ============================================================================
// token presentation

void GameController::CheckTilesContainsMorePlayer() {
    for (GameObject* tile : tiles) {
        auto* square = tile->GetComponent<TileController>();
        const auto& list = square->listOfPlayer;
        const int n = static_cast<int>(list.size());
        if (n == 0) continue;
        const Vector3 at = tile->transform().position();
        if (n == 1) {
            list[0]->transform().SetPosition(at);
            tween::Scale(list[0]->transform(), Vector3{1, 1, 1}, 0.f);
            continue;
        }
        const int a = 15 / n;
        const float scale = 1.f / n + 0.3f;
        for (int k = 0; k < n; ++k) {
            list[k]->transform().localScale = {scale, scale, 0};
            list[k]->transform().SetPosition({at.x - (2 * k + 1) * a, at.y, 0});
            if (k >= 1 && list[k]->transform().position().x < list[k - 1]->transform().position().x)
                list[k]->gameObject().SetSiblingIndex(list[k - 1]->gameObject().GetSiblingIndex() + 1);
        }
        for (PlayerController* p : list) {
            const Vector3 pos = p->transform().position();
            p->transform().SetPosition({pos.x + 15, at.y, 0});
        }
    }
}

void GameController::CheckUpwardDownwardTiles() {
    auto order = [this](const std::vector<std::vector<int>>& rows, bool upward) {
        for (const auto& row : rows) {
            for (size_t j = 0; j + 1 < row.size(); ++j) {
                auto& lower = tileAt(row[j])->listOfPlayer;
                auto& upper = tileAt(row[j + 1])->listOfPlayer;
                if (lower.empty() || upper.empty()) continue;
                for (PlayerController* A : lower) {
                    for (PlayerController* B : upper) {
                        GameObject& objA = A->gameObject();
                        GameObject& objB = B->gameObject();
                        const int a = objA.GetSiblingIndex();
                        const int b = objB.GetSiblingIndex();
                        // Both ends are clamped: index 0 less one stays 0.
                        if (upward) {
                            if (a < b) objA.SetSiblingIndex(b + 1);
                            else objB.SetSiblingIndex(std::max(0, a - 1));
                        } else {
                            if (a < b) objA.SetSiblingIndex(std::max(0, b - 1));
                            else objB.SetSiblingIndex(a + 1);
                        }
                    }
                }
            }
        }
    };
    order(upwardTiles, true);
    order(downwardTiles, false);
}

void GameController::ResizeActivePlayers(std::vector<PlayerController*>& movablePlayer) {
    sortArray(movablePlayer);
    activeMovablePlayer = movablePlayer;
    playerOldIndex.assign(activeMovablePlayer.size(), 0);
    playerOldScale.assign(activeMovablePlayer.size(), Vector2{});
    for (size_t i = 0; i < activeMovablePlayer.size(); ++i) {
        playerOldIndex[i] = activeMovablePlayer[i]->gameObject().GetSiblingIndex();
        const Vector3 s = activeMovablePlayer[i]->transform().localScale;
        playerOldScale[i] = {s.x, s.y};
    }
    for (PlayerController* p : activeMovablePlayer) {
        p->gameObject().SetSiblingIndex(highestIndex);
        p->transform().localScale = {1, 1, 1};
    }
}

void GameController::ResetToOldIndexAndScale() {
    // Put back lowest place first, so that each lands where it stood.
    std::vector<size_t> order(activeMovablePlayer.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) { return playerOldIndex[a] < playerOldIndex[b]; });
    for (size_t i : order) {
        activeMovablePlayer[i]->gameObject().SetSiblingIndex(playerOldIndex[i]);
        activeMovablePlayer[i]->transform().localScale = {playerOldScale[i].x, playerOldScale[i].y, 0};
    }
    playerOldIndex.clear();
    playerOldScale.clear();
    activeMovablePlayer.clear();
}

void GameController::AnimateIndicator(GameObject* _indicator) {
    tween::Kill(_indicator->transform());
    _indicator->transform().localRotationZ = 0;
    tween::Scale(_indicator->transform(), Vector3{1.5f, 1.5f, 1.5f}, 0.25f).SetLoops(-1, tween::LoopType::Yoyo);
    ShowIndicator(_indicator);
}

void GameController::ShowIndicator(GameObject* _indicator) {
    tween::LocalRotate(_indicator->transform(), -180.f, 0.5f).SetEase(tween::Ease::Linear).OnComplete([this, _indicator] {
        tween::LocalRotate(_indicator->transform(), 0.f, 0.5f).SetEase(tween::Ease::Linear).OnComplete([this, _indicator] {
            ShowIndicator(_indicator);
        });
    });
}

void GameController::StopIndicatorAnimation(GameObject* _indicator) {
    if (_indicator == nullptr) return;
    if (IsMode("LocalMode")) {
        GameObject* image = _indicator->parent() != nullptr ? _indicator->parent()->Find("Player") : nullptr;
        if (image == nullptr) return;
        tween::Kill(image->transform(), true);
        image->transform().localScale = {1, 1, 1};
        return;
    }
    tween::Kill(_indicator->transform());
    _indicator->transform().localRotationZ = 0;
    _indicator->transform().localScale = {1, 1, 1};
}

void GameController::deactiveAllPlayers() {
    KillAllTweens();
    for (int i = 0; i < 4; ++i) {
        for (const TokenSet* set : {&Player1, &Player2, &Player3, &Player4}) {
            GameObject* token = (*set)[i];
            if (token == nullptr) continue;
            token->GetComponent<PlayerController>()->SetEnabled(false);
            GameObject* pointer = token->Find("Indicator");
            StopIndicatorAnimation(pointer);
            SetActive(pointer, false);
        }
    }
}

void GameController::KillAllTweens() {
    if (Layout != nullptr) tween::Kill(Layout->transform());
    auto stop = [this](GameObject* token) {
        if (token == nullptr) return;
        if (isLastPlayerWon)
            StartCoroutine(KillTweensWithDelay(token));
        else
            tween::Kill(token->transform());
    };
    for (const TokenSet& set : _playerArray)
        for (GameObject* token : set) stop(token);
    for (int i = 0; i < 4; ++i) {
        for (const TokenSet* set : {&Player1, &Player2, &Player3, &Player4}) stop((*set)[i]);
        if (ui::Image* h = Highlighter(i + 1)) tween::Kill(*h);
    }
    isLastPlayerWon = false;
}

engine::Routine GameController::KillTweensWithDelay(GameObject* _killObj) {
    engine::Weak<GameObject> target(_killObj);
    co_await engine::WaitForSeconds(1);
    if (GameObject* obj = target.get()) tween::Kill(obj->transform());
}

void GameController::HideAllPlayers() {
    KillAllTweens();
    for (int i = 0; i < 4; ++i)
        for (const TokenSet* set : {&Player1, &Player2, &Player3, &Player4}) SetActive((*set)[i], false);
}


engine::Color GameController::DotColor(const std::string& _color) { return HexConverter::ColorStringToColor(_color); }
