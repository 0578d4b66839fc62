#pragma once
// The board scene's controller: the turn cycle, the dice, the moves, the
// computer's moves, the offline seating, the results, the menus and the token
// presentation. It owns the match's rules model (match()), which takes every
// decision; the tokens' and squares' fields are the presentation's copy,
// changed step by step as a move is played back, and equal to the model's at
// every turn start and at the game over.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "match/rules/Match.h"
#include "match/rules/TurnMove.h"
#include "match/state/GameObj.h"
#include "media/Sprite.h"
#include "online/TableState.h"

namespace ui {
class Image;
}

namespace engine {
class GameObject;
}
class GenericAlgorithm;
class MultiplayerController;
class PlayerController;
class TileController;

class GameController : public engine::Behaviour {
public:
    using TokenSet = std::array<engine::GameObject*, 4>;
    using Corners = std::array<engine::GameObject*, 4>;
    using ColorSprites = std::array<media::SpritePtr, 4>;

    static inline thread_local GameController* _instance = nullptr;

    // ---- board model and turn cycle ----
    int numOfPlayer = 0;
    TokenSet Player1{}, Player2{}, Player3{}, Player4{};
    std::vector<engine::GameObject*> tiles;
    Corners dices{};
    Corners bgHubs{};
    engine::GameObject* Layout = nullptr;
    std::vector<TokenSet> _playerArray;
    bool isComputer = false;
    int currentTurn = 0;
    int diceNum = 0;
    std::vector<std::string> playerColor;
    std::vector<std::string> playColor;
    GenericAlgorithm* genericAlgo = nullptr;
    int totalPlayers = 0;
    std::vector<GameObj::player> winnerList;
    std::vector<int> winnerTurnList;
    std::vector<bool> isPlayerRemoved;
    int playerLastBoardPoint = 0;
    bool fastSoundBool = true;
    bool doVibrate = false;
    float _jumpTime = 0.25f;
    bool startTimerP1 = false, startTimerP2 = false, startTimerP3 = false, startTimerP4 = false;
    bool showTimer = false;
    float tokenWidthHeight = 46;
    float tokenOnBoardWidthHeight = 32;
    float tokenXPos = 0;
    float tokenYPos = -25;
    bool isClicked = false;

    // ---- dice ----
    std::vector<int> diceArray;
    bool isDiceCheatOn = false;
    engine::GameObject* diceCheat = nullptr;
    std::array<std::array<int, 3>, 4> playerHistoryArray{};
    Corners playerHistory{};

    // ---- finishing ----
    engine::GameObject* WinnerTrophy = nullptr;
    std::array<media::SpritePtr, 4> winTrophy{};

    // ---- set-up ----
    Corners playerIcons{};
    engine::GameObject* playerNames = nullptr;
    engine::GameObject* playerExitObject = nullptr;
    Corners playerTimer{};
    // The clock shown for each seat (its corner's), by seat.
    Corners playerTimerDisplay{};
    float playerTimerP1 = 0, playerTimerP2 = 0, playerTimerP3 = 0, playerTimerP4 = 0;
    engine::GameObject* gameTimer = nullptr;
    bool isComputerModeFirstTime = false;
    bool isLocalModeFirstTime = false;
    engine::GameObject* GameLoadingScreen = nullptr;
    ColorSprites layout{};
    ColorSprites playersImage{};
    ColorSprites loaclModePlayersImage{};
    ColorSprites indicator{};
    // A corner's start square, home-column squares and centre triangle, by
    // colour index: dressed with the corner's art.
    ColorSprites startSquare{};
    ColorSprites homeSquare{};
    ColorSprites homeTriangle{};
    engine::GameObject* pauseBtn = nullptr;
    engine::GameObject* returnBtn = nullptr;
    engine::GameObject* winnerDetailsBtn = nullptr;
    engine::GameObject* removePlayerBtn = nullptr;
    engine::GameObject* tapDisablePatch = nullptr;
    engine::GameObject* _toastObj = nullptr;
    engine::GameObject* pauseScreen = nullptr;
    engine::GameObject* gameOverScreen = nullptr;
    engine::GameObject* removePlayerScreen = nullptr;
    engine::GameObject* removePlayerPopup = nullptr;
    engine::GameObject* RateUsScreen = nullptr;
    engine::GameObject* GameOverSS = nullptr;
    engine::GameObject* WinCup = nullptr;
    // Places 1, 2, 3 and the last place.
    std::array<media::SpritePtr, 4> trophy{};
    std::vector<engine::GameObject*> ImageObjects;

    // ---- menus ----
    engine::GameObject* removePlayerObj = nullptr;

    // ---- online: the table state read back from the room, by seat key "pID<actor>" ----
    std::map<std::string, online::SeatPlaces> playerPositions;
    std::map<std::string, int> missedCountJSON;
    std::map<std::string, bool> connectStatus;
    std::map<std::string, online::table_state::FinishEntry> playerFinishedJSON;

    // ---- token presentation ----
    std::vector<std::vector<int>> upwardTiles;
    std::vector<std::vector<int>> downwardTiles;
    int highestIndex = 15;
    // Board units per unit of the rules' 40-unit square: the shared-square
    // spread and the pass-and-play sizes grow with the board.
    float boardScale = 1;
    std::vector<PlayerController*> activeMovablePlayer;
    std::vector<int> playerOldIndex;
    std::vector<engine::Vector2> playerOldScale;
    bool isLastPlayerWon = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- turn cycle ----
    void setDice();
    void turn();
    void playerAnimationCompleted(PlayerController* player);
    void changePlayer();
    void CheckForVibrateOnTurn();
    PlayerController* getPlayer(int pieceNumber, const std::string& COLOR) const;
    int GetCurrentPlayerNumber() const;

    // ---- dice ----
    void GetDiceNumber();
    void checkForRandomDiceNumber(int curr_turn);
    static std::vector<PlayerController*>& sortArray(std::vector<PlayerController*>& listOfPlayer);
    void onDiceClicked();
    // Rolls the seat to move's die for a throw that came over the network.
    void playDiceAnim(bool isLocal);
    // The waiting die takes a tap again (its throw was refused on the way).
    void ReleaseDie();
    void RearrangePlayerHistory(int _currentTurn, int _diceNum);
    void AssignHistoryText();

    // ---- moves ----
    void movePlayerViaPlayer();
    bool checkAutomaticMove(const std::vector<PlayerController*>& movablePlayer);
    void showActivePlayers(std::vector<PlayerController*> movablePlayer);
    void onPlayerClicked(engine::GameObject* player);
    void moveOriginalPlayer(PlayerController* player);
    void setPlayerToOrigin(PlayerController* player);
    void playAnimationToOrigin(PlayerController* player);
    void calculatePlayerScore(PlayerController* player, int currMovePt);
    void playAnimationOfMove(PlayerController* p, int currBoardPt, int currPt, int prevBoardPoint);
    PlayerController* playerToRemoveFromTile(PlayerController* currPlayer);
    bool checkForWin(PlayerController* player);
    bool CheckForPlayerWin(bool isCompPlayer);
    bool checkForCurrentPlayerAllWin() const;
    bool checkPlayerKillOtherPlayer(PlayerController* p);
    void playAnimationBackToHome(PlayerController* player);
    void ReflectActiveStatus(int _photonID);

    // ---- computer player ----
    void DiceAnimation();
    int SelectPieceViaGA(const std::string& color);
    bool movePlayerViaComputer(int pieceNum, int number, const std::string& color);
    // A bot seat, played by the room's master.
    void BotMove();
    void BotDiceAnimation();
    void MoveDummyPlayer();
    int DummyPlayerSelect();
    int SelectGenericDummyPlayerViaGA(int pieceNum, int number, const std::string& color);

    // ---- set-up ----
    void OnSceneLoaded();
    void initPlayers();
    void ShowGameLoadingScreen();
    void Ios_iPad_BannerHide();
    void IOS_Modification();
    void HideGameLoadingScreen();
    bool IsFirstTime() const;
    void FastMoveChanged();
    void SetFirstTimeValue();
    void SetDummyAllObjects();
    void setLudoBoardForCompMode();
    void setLudoBoardForLocalMode();
    void ShowActiveNonOnlineBoxes();
    void DressCorner(int corner, int colorIndex);
    void DressTokens(int corner, int colorIndex);
    void SetNameLabel(int corner, const std::string& text);
    void AdjustLocalHUD();
    void LayOutLocalCorner(int corner);

    // ---- online seat set-up ----
    void setOnlinePlayers();
    void CollectInArray();
    // Zero-based empty corner of a three-seat online table, else -1.
    int skippableNum() const;
    // The online start watchdog: back to game selection when the table has not started.
    void CheckForStuck();
    // The seat to move let its turn run out.
    void PassTurnOnTimeOut();
    // This device's player was removed: it leaves the table.
    void DoDisconnectMeAfterTimeOut();
    // The entry fee this match took, 0 before the table was seated.
    double EntryFeePaid() const { return entryFeeTaken_ ? entryFee_ : 0; }

    // ---- rebuild from the room (GameControllerRebuild.cpp) ----
    void ApplyReconnectState();
    // Places one token at `_score` (or its base) without animation.
    void CalculateRepositionPlayerScore(PlayerController* player, bool isActivated, int _score);
    // The finishers the room ranks that this device has not recorded.
    void CheckOfflineWin();

    // ---- results ----
    void ShowGameOverScreen(const std::string& gameOverType);
    void CaptureGameScreenshot();
    engine::Routine CallFunctionWithDelay(float timeToDelay, std::function<void()> method);
    void ShowVideoAdWithDelay();
    void EnableTap();
    void ShowAppRatingPopup();
    void HideAppRatingPopup();
    void OnGameOverScreenButtonClick(engine::GameObject* btnObj);
    void RestartGame();

    // ---- menus ----
    void ShowPauseScreen();
    void HidePauseScreen();
    void OnPauseScreenButtonClick(engine::GameObject* btnObj);
    void ShowRemoveButtonScreen();
    void HideRemovePlayerScreen();
    void ShowRemovePopup(engine::GameObject* removePObj);
    void AdjustPlayerImage();
    void OnYesNoButtonClicked(const std::string& btnName);
    void RemovePlayer(int pNum, bool isOnlineOfflineRemove);
    void ShowPlayerExitOnBoard(int imageNum);
    void PlayerToRemoveFromBoard(const TokenSet& player);
    // For a scene binding: "YesButton" in an online match leaves for the game selection.
    void OnRemovePanelCompleted(const std::string& btnName);

    // ---- token presentation ----
    void PlaceTokensFromRules();
    void CheckTilesContainsMorePlayer();
    void CheckUpwardDownwardTiles();
    void ResizeActivePlayers(std::vector<PlayerController*>& movablePlayer);
    void ResetToOldIndexAndScale();
    void AnimateIndicator(engine::GameObject* _indicator);
    void ShowIndicator(engine::GameObject* _indicator);
    void StopIndicatorAnimation(engine::GameObject* _indicator);
    void deactiveAllPlayers();
    void KillAllTweens();
    engine::Routine KillTweensWithDelay(engine::GameObject* _killObj);
    void HideAllPlayers();
    static engine::Color DotColor(const std::string& _color);

    // The rules of this match, from the seating on.
    bool hasMatch() const { return match_.has_value(); }
    rules::Match& match() { return *match_; }
    const rules::Match& match() const { return *match_; }
    // The square numbered `number`.
    TileController* tileAt(int number) const;
    // Where the seat to move stands in its turn.
    rules::TurnStage turnStage() const { return stage_; }
    // The four token objects of board corner 1..4.
    const TokenSet& tokenSet(int corner) const;

private:
    // The animated die of the seat to move, if its corner has one.
    engine::GameObject* CurrentDie() const;
    // The corners of the seats, seat 0 first; none for a three-seat online table outside a room.
    std::vector<int> SeatedCorners() const;
    void ShowComputerResult(const std::string& matchType);
    void ShowLocalResult();
    void RunClocks();
    float SeatTime(int seat) const;
    bool IsFastMove() const;
    bool IsSeatSkipped();
    void PulseHighlighter(int corner);
    ui::Image* Highlighter(int corner) const;
    void StepBack();
    // Commits the seat to move's move of `token` (none: the throw moves
    // nothing) and starts playing it back.
    void CommitMove(PlayerController* token);
    void CommitNoMove();
    void CompleteFinishOrder();
    void ShowTrophy(int corner, int rank);
    const GameObj::player& SeatEntry(int seat) const;
    std::optional<rules::Match> match_;
    rules::TurnStage stage_ = rules::TurnStage::Idle;
    // The online bookkeeping of a removal; false when the seat was already taken out.
    bool MarkOnlineRemoval(MultiplayerController& mc, int position, bool isOnlineOfflineRemove);
    void RollOwnDie(bool isDummy);
    void ShowOnlineResult(const std::string& gameOverType, const std::string& matchType);
    // Online: the end of a move on the mover's device; false elsewhere.
    bool ReportMoveEnd();
    void OnlineTurnStart();
    bool entryFeeTaken_ = false;
    double entryFee_ = 0;
    // The committed move being played back.
    rules::MoveResult move_;
    // Consecutive seats passed over by the turn start.
    int skippedSeats_ = 0;
    // The results asked for the rating popup; it follows the tap release.
    bool ratePopupDue_ = false;
    // From the start of a move phase (`turn`) to the turn change.
    bool isMoving_ = false;
    // The token whose animation the move phase waits for: the mover, then a
    // captured token walking back; null while a choice is awaited.
    PlayerController* animating_ = nullptr;
    // The slot number of a remove-player button ("RemovePlayer" + n), else 0.
    static int SlotOf(const engine::GameObject* button);
    void DimSlot(engine::GameObject* slot);
};
