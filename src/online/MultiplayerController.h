#pragma once
// The online table's controller in the board scene, and its data model. It
// hears the rooms client (room joined, players entering, the room left) and
// the turn manager while the scene lives, and answers remote calls for its
// view. Offline matches read its turn-clock stop, smiley layer, bot marks and
// finish counts.
//
// The roster (`playerList`) grows while the search runs: this device's record
// when the room is joined, then every other player from its published
// properties, one at a time, an uploaded picture downloaded first. When the
// search completes, SortPlayers fixes its order and ConstructIdSequence the
// seat tables (SeatMap.h) that every later operation uses; the mappings read
// this device's actor number from the client at each call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Value.h"
#include "match/rules/TurnMove.h"
#include "media/Sprite.h"
#include "online/PlayerDataStruct.h"
#include "online/SeatMap.h"
#include "online/TableState.h"
#include "rooms/ClientListener.h"
#include "rooms/TurnListener.h"

namespace engine {
class GameObject;
}
namespace rooms {
class TurnManager;
}

namespace ui {
class InputField;
class Text;
}

class MultiplayerController : public engine::Behaviour, public rooms::ClientListener, public rooms::TurnListener {
public:
    using PlayerDataStruct = online::PlayerDataStruct;
    static constexpr int kViewId = 1;

    static inline thread_local MultiplayerController* _instance = nullptr;

    ui::Text* localPlayerTxt = nullptr;
    std::vector<ui::Text*> remotePlayerTxt;
    engine::GameObject* profilePicture = nullptr;
    engine::GameObject* countryPicture = nullptr;
    engine::GameObject* coinInfo = nullptr;
    engine::GameObject* missedCounter = nullptr;
    std::array<media::SpritePtr, 2> heartImage;
    engine::GameObject *MessagePanel = nullptr, *MessagePops = nullptr, *sendMsgBtn = nullptr,
                       *chatReceived = nullptr;
    engine::GameObject *smileysBtns = nullptr, *SmileysPanel = nullptr, *messageRequest = nullptr,
                       *StatsPanel = nullptr;
    engine::GameObject *connectingPlayerScreen = nullptr, *connectingPlayersBackBtn = nullptr;
    bool connectingBackIsHidden = false;
    float connectBackHiddenTime = 7, connectBackHiddenCountDown = 7;
    ui::Text* winnerText = nullptr;
    bool isWinner = false;
    bool isMeWon = false;
    int currPlayerNumber = 0;
    float totalTurnTime = 20;
    float timeLeft = 0;
    bool isResettime = false;
    std::unique_ptr<rooms::TurnManager> turnManager;
    bool isWaiting = false;
    float waitingTime = 60, waitingTimeConstant = 60;
    bool isExtraTime = false;
    float extraWaitingTime = 15;
    ui::Text* waitingTimeText = nullptr;
    bool isTweening = false;
    bool rejoin = false, isReconnected = false, isMeReconnected = false;
    std::vector<PlayerDataStruct> playerList;
    engine::GameObject *_messageBox = nullptr, *_messageBoxContent = nullptr, *_chatStripe = nullptr,
                       *_smileysBox = nullptr, *_smileysBoxContent = nullptr;
    std::vector<int> idSequence;
    std::vector<int> photonIdSequence;
    std::vector<std::string> requestStatus;
    std::vector<std::vector<std::string>> userMsgs;
    std::string smileyPlayerNum;
    ui::InputField* _messageInputField = nullptr;
    engine::GameObject *_myMsgBox = nullptr, *_opMsgBox = nullptr, *messageHistoryParent = nullptr;
    std::vector<engine::GameObject*> _smileyObjects;
    // The smiley layer: it holds the twelve pair parents below.
    engine::GameObject* _smileyObjectParent = nullptr;
    engine::GameObject *_smileyObjectParent12 = nullptr, *_smileyObjectParent13 = nullptr,
                       *_smileyObjectParent14 = nullptr, *_smileyObjectParent21 = nullptr,
                       *_smileyObjectParent23 = nullptr, *_smileyObjectParent24 = nullptr,
                       *_smileyObjectParent31 = nullptr, *_smileyObjectParent32 = nullptr,
                       *_smileyObjectParent34 = nullptr, *_smileyObjectParent41 = nullptr,
                       *_smileyObjectParent42 = nullptr, *_smileyObjectParent43 = nullptr;
    std::array<engine::Vector2, 4> _smileyLocations = {
        engine::Vector2{-165, -260}, engine::Vector2{-165, 290}, engine::Vector2{165, 290},
        engine::Vector2{165, -260}};
    engine::GameObject* WinnerDetailScreen = nullptr;
    std::vector<media::SpritePtr> trophies;
    engine::GameObject *coinReturnedScreen = nullptr, *ConnectionCheck = nullptr, *TimeOutLoader = nullptr,
                       *connectionTimeoutScreen = nullptr, *Player2Timeout = nullptr;
    bool connectedStatusP1 = false, connectedStatusP2 = false, connectedStatusP3 = false, connectedStatusP4 = false;
    bool finishStatusP1 = false, finishStatusP2 = false, finishStatusP3 = false, finishStatusP4 = false;
    int rankStatusP1 = 0, rankStatusP2 = 0, rankStatusP3 = 0, rankStatusP4 = 0;
    int missedCountP1 = 0, missedCountP2 = 0, missedCountP3 = 0, missedCountP4 = 0;
    bool doRemoveP1 = false, doRemoveP2 = false, doRemoveP3 = false, doRemoveP4 = false;
    bool isRemovedP1 = false, isRemovedP2 = false, isRemovedP3 = false, isRemovedP4 = false;
    bool isMeTimedOut = false;
    bool isActiveP1 = false, isActiveP2 = false, isActiveP3 = false, isActiveP4 = false;
    int maxMissedCounter = 4;
    std::vector<int> offlineWinnerListByPhotonID;
    int offlinePlayerTimedOutCount = 0;
    bool isKicked = false;
    bool isNetworkGone = false;
    int connectionTimeoutTime = 0, connectionTimeoutLimit = 45;
    int dummyMultiplayerTimeLeft = 20, lastTimeLeftValue = 20;
    int dummyPlayerCount = 0;
    int dummyPhotonIdStart = 7;
    bool dummyPlayer7Added = false, dummyPlayer8Added = false, dummyPlayer9Added = false;
    std::array<bool, 4> isDummy{};
    bool isRoomJoined = false;
    int gameStuckTime = 0, gameStuckTimeLimit = 60;
    bool isMeMaster = false;
    int totalRealPlayersCount = 0, totalDummyPlayersCount = 0;
    bool allRealPlayersWon = false, allDummyPlayersWon = false;
    int realPlayersWonCount = 0, dummyPlayersWonCount = 0;
    std::vector<int> _dummyAvatarIndexes, _uniqueNumbers;
    int _maxDummyAvatars = 3, _currentAvatarNum = 0;
    // The first frame refused the search: the entry fee is more than the balance.
    bool notEnoughCoins = false;

    MultiplayerController();
    ~MultiplayerController() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // ---- connection ----
    // Identity and player properties (for a guest start), then connects.
    void OnConnectionWithPhoton();
    // The name a start goes by: the profile name, or "Guest" and five digits.
    static std::string PlayerName();
    void DisconnectPhoton();
    void OnLeftRoom() override;

    // ---- roster ----
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(const rooms::ActorInfo& player, bool rejoined) override;
    // Fetches the next player already in the room that the roster lacks.
    void RefreshUI();
    // Downloads a player's uploaded picture; `callback` gets the texture, or
    // the no-photo picture when the download or the picture fails.
    engine::Routine GetOtherPlayerImage(std::string _imageID,
                                        std::function<void(std::shared_ptr<media::Texture>)> callback);
    void SortPlayers();
    void ConstructIdSequence();

    // ---- player search ----
    void ShowConnectingPlayerScreen();
    void AssignPlayerCount();
    static std::string TrimmedName(const std::string& _str);
    void StartCountDown();
    void Show2PlayerAnimation();
    void Show3PlayerAnimation();
    void Show4PlayerAnimation();
    // The search's cancel button and back key; nothing once the cancel window has closed.
    void onHideConnectingPlayerScreen();
    // Ends the search without a table: toast, game selection, advertisement.
    void NoPlayersFound(std::string _msg);
    void AssignFoundPlayers();
    void SearchCompleted();
    // The master's start call, with the table's actors in seat order; taken
    // only from the room's current master.
    void StartCallByMaster(const engine::Value& actors, int sender);
    void ShowCoinAnimation();
    // Seats one bot and publishes it (master only).
    void StartAddingDummyPlayers();
    // The bot schedule: a bot is due once the seconds left have reached both
    // the time bots may come from and the time of the next bot.
    static bool BotDue(float secondsLeft, int botsFrom, int nextBotAt);

    // ---- prize and statistics cards ----
    void ConstructPrizeScreen();
    void ShowPrizeDetails();
    void HidePrizeDetails();
    // `playerNum`: the board position 1..4 tapped.
    void ShowPlayerStats(int playerNum);
    void HidePlayerStats();
    void ResetIsTweening() { isTweening = false; }

    // ---- player panel and smileys (MultiplayerControllerSmileys.cpp) ----
    static constexpr int kSmileyCost = 10;
    void SmileysBtnVisibility();
    // `smileyPlayer`: the popup number "2".."4" of the seat.
    void OpenSmileyPanel(const std::string& smileyPlayer);
    void CloseSmileyPanel();
    void SendSmiley(const std::string& smileyNum);
    // Another player's smiley; `sender` is the calling actor.
    void SmileyMessage(int smileyNum, int destinationID, int sender);
    engine::Routine ShowSmileyAnimation(int senderID, int receiverID, int smileyNum, float delay);
    void DoAnimateSmiley(int smileyNum, engine::GameObject* smileyParent, int _senderPopup, int _receiverPopup);
    // The parent of the smileys thrown from popup `sender` at popup `receiver`; null for no such pair.
    engine::GameObject* SmileyParent(int sender, int receiver) const;

    // ---- table chat (MultiplayerControllerChat.cpp, ...PrivateChat.cpp) ----
    static constexpr int kChatRequestCost = 100;
    // Received phrases and typed messages are cut to these many characters.
    static constexpr std::size_t kMaxPhraseLength = 40, kMaxTypedLength = 100;
    void AddMessageContent();
    void ChatBtnVisibility();
    void OpenSendMsgPanel();
    void CloseSendMsgPanel();
    void SendMsg(const std::string& msgStr);
    // The remote call's handler: a phrase from actor `sender`, shown at its seat.
    void ChatMessage(const std::string& msgStr, int sender);
    void SendChatRequest(const std::string& customMessagePlayer);
    void ShowDummyResponse(const std::string& _senderName, int listIndex);
    // `btnName`: the pressed "Accept", "Reject" or "Block" of a request card.
    void MessageResponse(engine::GameObject* btnName);
    void OnBlockClicked(bool isChecked, const std::string& smileyPlayer);
    void SendCustomMessage(const std::string& customMessagePlayerNum);
    void EnableDisableCustomMsgBtns(int pIndex);
    void SetMsgsInHistory(int _playerIndex);
    void DestroyAllMsgs();
    // The remote calls' handlers; `sender` is the calling actor, `senderName` its nickname.
    void CustomMessageRequest(int sender);
    void CustomMessageRequestResponse(const std::string& status, int sender, const std::string& senderName);
    void SendTypedMessage(const std::string& _userMsg, int sender);

    // ---- seat mapping ----
    // Actor number of seat `_turnNumber`; -1 outside the table.
    int GetPhotonIdByTurn(int _turnNumber) const;
    int GetTurnIdByPhotonId(int photonID) const;
    int GetPopupIndexByPhotonId(int _photonID) const;
    // `boxNum` is "1".."4"; 0 outside the table, -1 at a three-seat table's empty position.
    int GetPhotonIdByPoupupNum(const std::string& boxNum) const;
    int GetListIdByPopupNumber(int _popupNum) const;
    int GetListIdByPhotonId(int _photonId) const;
    // Zero-based empty board position of a three-seat table, else -1.
    int skippableNum() const;
    const online::SeatMap& seats() const { return seats_; }

    // ---- turn protocol ----
    void LetsStartMultiplayer();
    // Taken once a match, from the room's master.
    void StartMasterCall(int sender);
    void StartTurn();
    void RestartAllTurns();
    void MakeTurn(bool isFinished, int diceValue, int piece, bool isDice, bool isPlayer, bool isWin);
    static std::string MoveText(int diceValue, int piece, bool isDice, bool isPlayer, bool isWin);
    void onPlayerClicked(engine::GameObject* player);
    void OnPlayerMove(int actor, int turn, const std::string& move) override;
    void OnPlayerFinished(int actor, int turn, const std::string& move) override;
    void OnTurnCompleted(int turn) override;
    // Refused moves reached no device: this one takes the tap or the time-out again.
    void OnMoveRefused(const std::string& move, bool finished) override;
    void ResetTime();
    void TimeoutPlayer();
    void CheckForKick(int pID);
    void ReflectHeartImages(int pID);
    void KickPlayer(int pID);
    void ResetAllMissedCounter();
    void ShowTimeOutLoading();
    void HideTimeOutLoading();
    // Applies the moves that came early once the turn has reached them (every change of the turn's stage).
    void RetryEarlyMoves();
    // The clock ring's phase (0..2) with `secondsLeft` left.
    static int ClockPhase(float secondsLeft);
    // This device's place (1..n) in the table's order, 0 outside a table.
    int OwnPlace() const;

    // ---- table state in room properties ----
    void SetCurrentTurnInRoomProperties(int turnNumber);
    void SetPositionsInRoom();
    void SetConnectStatusInRoom();
    void SetMissedTurnStatusInRoom();
    void SetFinishStatusInRoom();
    void RemovePlayerFromRoomByID(int photonID);
    void ViewAndAssignRoomProperties();
    void GetMissedCountStatusAfterReconnect();
    void GetTurnAndConnectStatusAfterReconnect();

    // ---- connection recovery (MultiplayerControllerRecovery.cpp) ----
    void OnConnectionFailed(rooms::DisconnectCause cause) override;
    void OnDisconnected(rooms::DisconnectCause cause) override;
    // `disconnectCause`: the name of the failure's cause.
    void OnConnectionFail2(const std::string& disconnectCause);
    void ReJoinServer();
    void RejoinLogic();
    // Reads "FinishStatus" into the restored finisher list; the finished and unfinished seats are counted.
    void ReadFinishStatus(int& finished, int& unfinished);
    void Show2PlayerOpponentLeft();
    void ShowCoinReturnedScreen();
    void connectionTimeoutOccurs();
    void ShowConnectionCheck();
    void HideConnectionCheck();
    void HideConnectionTimeout();
    // Pays this match's ending once; false (nothing paid) after the first.
    bool PayEnding(double coins);
    // This device's match has ended (an ending screen, the results, a removal): no other ending runs.
    void EndMatch() { matchEnded_ = true; }

    // ---- departures and stalls (MultiplayerControllerDepartures.cpp) ----
    void OnPlayerLeftRoom(const rooms::ActorInfo& player, bool inactive) override;
    // A player gone from the room: its seat is taken out, or this device is the last at the table.
    void RemoveDepartedPlayer(int actor);
    void SinglePlayerRemaining();
    // Every online turn start: the watchdog counts again from 0.
    void RestartStallWatchdog();
    void GameStuckTimerStart();
    void GameStuckLogic();
    // The master's call; taken only from the room's current master.
    void UpdateGameStuckState(int sender);
    void StuckLogic();
    // A turn move was taken: the table is not stalled at that seat.
    void NoteTableMoved() { stalledSeat_ = -1; }
    // Rebuilds the board at the first turn start another seat's device announces
    // (a new "turnID" value) after a rejoin, when the room holds a whole move.
    void OnTurnIdWritten(int actor);
    void DropEarlyMoves() { earlyMoves_.clear(); }

    // ---- bots ----
    void GenerateRandomDummyIndexList();
    PlayerDataStruct GetRandomDummyPlayers();
    void AddDummyPlayerToRoomProperties(const PlayerDataStruct& _player);
    void OnRoomPropertiesUpdate(const engine::ValueMap& changed) override;
    void CheckPreviouslyAddedDummyPlayers();
    void AddDummyPlayersToList(const std::string& _dummyPlayer);
    void MakeDummyTurn(bool isFinished, int diceValue, int piece, bool isDice, bool isPlayer, bool isWin);
    void OnDummyPlayerMove(const std::string& move, bool isFinished, int sender);
    // A refused bot move reached no device: the master's bot plays that step again.
    void OnCallRefused(const std::string& method, const engine::ValueArray& args) override;

    void WinPlayerRecords(bool isDummyWon);
    // The per-actor fields of actor 1..4, null for any other id.
    template <class T>
    static T* PerActor(T& p1, T& p2, T& p3, T& p4, int actor) {
        switch (actor) {
            case 1: return &p1;
            case 2: return &p2;
            case 3: return &p3;
            case 4: return &p4;
            default: return nullptr;
        }
    }
    int* MissedCount(int actor) { return PerActor(missedCountP1, missedCountP2, missedCountP3, missedCountP4, actor); }
    const int* MissedCount(int actor) const {
        return PerActor(missedCountP1, missedCountP2, missedCountP3, missedCountP4, actor);
    }
    // The per-actor racing flag of actor 1..4; other ids do nothing.
    void SetActorActive(int _photonID, bool active);

private:
    static int Me();
    // Appends a peer's record now, or once its picture has arrived.
    void AddPlayer(const rooms::ActorInfo& player);
    bool Knows(int actor) const;
    static media::SpritePtr Picture(const std::shared_ptr<media::Texture>& texture);
    // The table in seat order: the real players' actors ascending, then the bot seats' numbers.
    std::vector<int> TableActors() const;

    // ---- player search ----
    void RefuseWithoutCoins();
    engine::GameObject* SearchPanel(int seats) const;
    void SlideIn(engine::GameObject* panel, int slot, engine::Vector2 from, engine::Vector2 to);
    void SearchStep(float deltaTime);
    void TimeOut(float deltaTime);
    // The master's table once its roster holds a record for every seat of the room's players.
    bool RosterWhole() const;
    void SendStartCall();
    // Completes once this device holds a record of every actor of the master's table.
    void TryStart();
    void ShowOnSeatPanel(int position, const PlayerDataStruct& record);

    // ---- smileys and chat ----
    void RegisterChatCalls();
    // The panel is open and no tween of it runs.
    bool PanelSettled() const;
    // The seat at popup `popup` (1..4), when a paid smiley or request can reach
    // it: at the table, still there and connected, and not blocked here.
    bool Reachable(int popup) const;
    // Pays `cost` from the balance; without enough coins (the check toasts) the panel closes instead.
    bool PayFromPanel(int cost);
    // The popup of a calling actor when it sits at this table, else 0.
    int PopupOfSender(int actor) const;
    // The list index of popup `popup` when it is a seat with chat state, else -1.
    int ChatIndex(int popup) const;
    bool IsBotSeat(int popup) const;
    void ShowOwnBalance();
    void ShowBubble(int popup, const std::string& phrase);
    engine::Routine HideBubblesLater(engine::GameObject* bubble);
    engine::Routine GrowBubble(engine::GameObject* bubble);
    engine::Routine BotAnswer(std::string name, int listIndex);
    void ShowAnswer(const std::string& status, const std::string& name, int listIndex);
    void BlinkMark(int popup, bool on);
    // ---- turn protocol ----
    // The sender plays the seat to move: its actor, or for a bot seat the master.
    bool SenderMoves(int actor, bool botMove) const;
    bool Admits(int actor, const rules::TurnMove& move, bool botMove) const;
    void ApplyMove(int actor, const rules::TurnMove& move, bool botMove);
    // This device's own seat is to move and may send.
    bool MoverIsHere() const;
    void TurnClock(float deltaTime);
    void SetHeart(int position, int chance, const media::SpritePtr& sprite);
    std::vector<online::SeatStatus> SeatStatuses() const;
    void ReadTurnFromRoom();
    // Moves that came before this device reached their part of the turn, oldest first.
    struct EarlyMove {
        int actor;
        rules::TurnMove move;
        bool botMove;
    };
    static constexpr std::size_t kEarlyMoves = 4;
    std::vector<EarlyMove> earlyMoves_;

    // ---- bots ----
    // The bot records published in the room, by bot number.
    std::map<int, std::string> PublishedBots() const;
    int BotSeats() const;

    // ---- cards ----
    void OpenCard(engine::GameObject* card, const std::string& screenName);
    void CloseCard(engine::GameObject* card, std::function<void()> closed);

    // ---- recovery ----
    static bool IsTimeOutCause(const std::string& cause);
    static void SetDisconnected(bool gone);
    // This device's seat was taken out by the others while it was away.
    bool OwnSeatRemovedInRoom() const;
    void ShowRemovedLoss();
    // Back in the room with nobody else at the table: the opponent-left win or the refund.
    void EndAlone();
    void SpinLoader(engine::GameObject* spinner);
    static void StopLoader(engine::GameObject* spinner);
    // The table's count as the room sees it: its active players and the bot seats.
    int TableCount() const;
    bool matchEnded_ = false;
    bool endingPaid_ = false;
    int lastTurnId_ = 0;
    bool rebuildAtTurnStart_ = false;  // the rejoin's readers ran; the rebuild waits for the next seat's turn
    int stalledSeat_ = -1;  // the seat to move at the last stall recovery, until a move is taken

    online::SeatMap seats_;
    std::map<int, PlayerDataStruct> awaitingPicture_;  // records waiting for their pictures, by actor
    engine::GameObject* shownPanel_ = nullptr;
    bool searchEnded_ = false;
    bool startSent_ = false;
    std::vector<int> startTable_;  // the master's call, until this device holds its records
    float startCallAt_ = 0;
    std::set<int> askedActors_;     // chat requests sent and not yet answered
    std::uint64_t bubbleTimer_ = 0;  // the one timer of the quick-chat bubbles
    int startMaster_ = 0;  // the master that began play
    int shownPhase_ = 0;   // the clock ring's colour phase
};
