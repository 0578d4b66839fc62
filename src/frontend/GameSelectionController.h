#pragma once
// The game-selection scene's controller: the mode pages, the count buttons,
// the colour picker, the pass-and-play seats (names and colour swaps), the
// start of play and the scene's update popup. The choices go to the board
// through GameObj (and the preference store, SaveData).
//
// Two colour orders: the picker's (RED 0, GREEN 1, BLUE 2, YELLOW 3, used by
// playerSprite) and the shared one of GameObj::COLORS, which the seat colour
// buttons "pColor1".."pColor4" follow.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "media/Sprite.h"

namespace engine {
class GameObject;
}

class GameSelectionController : public engine::Behaviour {
public:
    static inline thread_local GameSelectionController* _instance = nullptr;

    engine::GameObject* buttonHandler = nullptr;

    engine::GameObject* modeBtn = nullptr;
    engine::GameObject* computerMode = nullptr;
    engine::GameObject* localMode = nullptr;
    engine::GameObject* onlineMode = nullptr;
    engine::GameObject* challengeMode = nullptr;
    engine::GameObject* createRoomScreen = nullptr;
    engine::GameObject* joinRoomScreen = nullptr;
    engine::GameObject* selectLobbyScreen = nullptr;
    engine::GameObject* moreCoinsScreen = nullptr;
    engine::GameObject* _rewardSuccessfulScreen = nullptr;
    engine::GameObject* _gameSelectUpdateScreen = nullptr;
    engine::GameObject* backBtn = nullptr;
    engine::GameObject* colorScheme = nullptr;
    std::vector<media::SpritePtr> colorSprite;
    std::vector<media::SpritePtr> playerSprite;
    int selectedPlayer = 0;
    bool isTweening = false;
    engine::GameObject* _userGuideBtn = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void onComputerModeSelected();
    void onLocalModeSelected();
    void OnOnlineModeSelected();
    void OnChallengeModeSelected();
    void setModeAnimation(engine::GameObject* page);
    void ModeSelected(const std::string& text);
    void SetLocalPlayerDetails();
    void ShowLocalSelectionRing(float y);
    void HideLocalSelectionRing();
    void SetColorForPlayers();
    void DisableColorForPlayers();
    void PlayerColorSelected(int k);
    void ShowSelectedColorScheme(bool lower);
    void SelectedColor();
    void HideSelectedColorScheme();
    void CompColorSelected(const std::string& name);
    static int getColorIndex(const std::string& name);
    // The picker's colour of `index`; "" outside 0..3.
    static std::string getColorName(int index);
    // Fades the object's canvas group in (from 0, the object shown) or out
    // (the object hidden once it is out) over `time` seconds.
    void FadeInOut(engine::GameObject* object, bool show, float time);
    void SetBackToNormal();
    void OnAnimCompleted(engine::GameObject* page);
    void PlayGame();
    void AssignPlayerCount();
    void ShowUpdateScreen();
    void HideUpdateScreen();

    // ---- the coins panel (GameSelectionControllerCoins.cpp) ----
    // "MoreCoinsScreen" once open, its reward popup "InGameRewardSuccessScreen";
    // a close of a panel that is not open does nothing.
    void UpdateMoreCoinsScreen();
    void ShowMoreCoinsScreen();
    void HideMoreCoinsScreen();
    void ShowRewardSuccessfulPopup(int reward, int nextReward);
    void HideRewardSuccessfulPopup();

    // ---- online tables (GameSelectionControllerLobby.cpp) ----
    void onShowLobbyScreen();
    void DisplayAvailableCoins();
    void AlignAvailableCoins();
    void onHideLobbyScreen();
    void ShowInsufficientCoins();
    void HideInsufficientCoins();
    // Closes the not-enough-coins popup; nothing while it is hidden.
    void HideLowCoinPopup();
    // The first prize shown for a table with `entry` at `players` seats ("" for another count).
    static std::string PrizeText(double entry, int players);
    // ---- private rooms (GameSelectionControllerRooms.cpp) ----
    // Eight digits, the first not 0: a code as the game draws them.
    static bool IsRoomCode(const std::string& text);
    // The typed code on the join screen; true when play may start.
    bool CheckForJoinedRoomCode();
    // `name`: "CreateRoom" or "JoinRoom".
    void OnCreateAndJoinRoomSelected(const std::string& name);
    void ShowCreateJoinRoomAnim(engine::GameObject* screen);
    // A fresh code whose room is not listed, or the saved one.
    double GetRoomCode(bool fresh);
    void JoinLastSavedRoom();
    void DelayJoinRoom();
    void HideCreateJoinRoomScreen();
    // The saved code when it is one the game could have drawn, else "".
    static std::string SavedRoomCode();

private:
    // A title bound to the term of the player count ("2 PLAYERS" ...).
    void ShowPlayersTitle(engine::GameObject* title);
    bool LowCoinPopupShown() const;
    void MovePicker(float y);
    // The seat panel of the current player count.
    engine::GameObject* LocalPanel() const;
    // Moves the "Image" mark of `prefix` + first..last to `prefix` + chosen.
    void MarkCount(engine::GameObject* page, const std::string& prefix, int first, int last, int chosen);
    // Colour button `number` (1..4) of the current seat panel, dim or lit.
    void SetColorButton(int number, bool offered);
    void ShowChosenColor(bool shown);
    // The seat icon of seat `seat` (1..4) for colour `color`.
    void ShowSeatColor(int seat, const std::string& color);
};
