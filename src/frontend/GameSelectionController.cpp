/*
 * Runs the game-selection scene: a mode button opens its page, the count and colour buttons there
 * write to static fields of GameObj, and PlayGame loads the next scene. GameObj::screenName steers
 * much of this, since ModeSelected and SetBackToNormal use it to find the page they act on, so it
 * has to be set before either runs. Closing is finished in tween callbacks, which put the name
 * back to "GameSelection" and show the mode buttons again. The update popup uses isTweening as a
 * lock, so a call made during its animation is dropped, not queued.
 */
#include "frontend/GameSelectionController.h"

#include <algorithm>
#include <array>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/TextNumber.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/HexConverter.h"
#include "match/state/SaveData.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace {
// A colour's place here is also its index into playerSprite: "GREEN" is 1 and draws
// playerSprite[1]. Changing the order without reordering the sprites would show wrong colours.
const std::array<std::string, 4> kPickerOrder = {"RED", "GREEN", "BLUE", "YELLOW"};

ThirdPartyController* Settings() { return ThirdPartyController::_instance; }

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Accepts a null root so that lookups can be chained: a missing panel gives a missing child, and
// SetActive then ignores it.
engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    return root != nullptr ? root->Find(path) : nullptr;
}

// The page of a mode's screen name; null for any other name.
engine::GameObject* PageOf(const GameSelectionController& c, const std::string& screen) {
    if (screen == "ComputerMode") return c.computerMode;
    if (screen == "LocalMode") return c.localMode;
    if (screen == "OnlineMode") return c.onlineMode;
    if (screen == "ChallengeMode") return c.challengeMode;
    return nullptr;
}
}  // namespace

void GameSelectionController::Awake() {
    _instance = this;
    Method("AlignAvailableCoins", [this] { AlignAvailableCoins(); });
    Method("DelayJoinRoom", [this] { DelayJoinRoom(); });
    // The tween callbacks in this class capture raw pointers to the controller and its pages, so
    // running tweens are killed whenever a scene is loaded.
    engine::World::Current().SubscribeSceneLoaded(this, [](const std::string&) { tween::KillAll(); });
}

void GameSelectionController::OnDestroy() {
    engine::World::Current().UnsubscribeSceneLoaded(this);
    // Cleared only while it still points here, so a controller that has registered itself in the
    // meantime stays registered.
    if (_instance == this) _instance = nullptr;
}

void GameSelectionController::Start() {
    GameManager* manager = GameManager::_obj;
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isHasCountUpdated = false;
    if (manager != nullptr) manager->isGamePlayStarted = false;

    SetActive(computerMode, false);
    SetActive(localMode, false);
    SetActive(selectLobbyScreen, false);
    SetActive(challengeMode, false);
    SetActive(Child(joinRoomScreen, "previousRoomDetail"), true);
    SetActive(Child(joinRoomScreen, "playButton"), false);
    SetActive(Child(joinRoomScreen, "entryObject"), false);
    if (colorScheme != nullptr) {
        // Both hidden and shrunk to 0. HideSelectedColorScheme only shrinks the picker, so
        // ShowSelectedColorScheme restores the active flag and the scale alike.
        colorScheme->SetActive(false);
        colorScheme->transform().localScale = {0, 0, 0};
    }

    GameObj::screenName = "GameSelection";
    // Loading has to come first: a save before it would write the values in memory over the stored
    // ones before they were read.
    SaveData::LoadSavedData();
    SaveData::SaveLocalData();

    if (manager != nullptr && manager->ranOutOfChances) {
        // The flag is used up here, so one run out of chances leads to at most one interstitial,
        // and coming back to this scene does not repeat it. It is cleared even when there is no
        // ThirdPartyController to show the ad.
        manager->ranOutOfChances = false;
        if (Settings() != nullptr) Settings()->ShowInterstitial();
    }
    if (Settings() != nullptr) Settings()->ShowBanner();
    if (manager != nullptr) manager->videoAdsCounter = 0;
    if (_rewardSuccessfulScreen != nullptr) _rewardSuccessfulScreen->transform().localScale = {0, 0, 0};
    AssignPlayerCount();
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
    // Without a ThirdPartyController the guide button is hidden as well, not left in its earlier
    // state.
    SetActive(_userGuideBtn, Settings() != nullptr && Settings()->isShowVideoGuideline == 1);
}

void GameSelectionController::AssignPlayerCount() {
    ServerRequest* server = ServerRequest::_obj;
    if (modeBtn == nullptr || server == nullptr) return;
    // Pairs each mode button's name under modeBtn with a pointer to the server's string, so
    // nothing is copied. The names must match the scene objects: "LocalMode" leads to the badge at
    // "LocalMode/playerCount".
    const std::array<std::pair<const char*, const std::string*>, 4> counts = {{
        {"ComputerMode", &server->compCountString},
        {"LocalMode", &server->localCountString},
        {"OnlineMode", &server->multiCountString},
        {"ChallengeMode", &server->privateCountString},
    }};
    for (const auto& [mode, count] : counts) {
        engine::GameObject* badge = modeBtn->Find(std::string(mode) + "/playerCount");
        if (badge == nullptr) continue;
        // An empty count means there is nothing to show, so the badge disappears instead of
        // standing there blank.
        badge->SetActive(!count->empty());
        if (engine::GameObject* label = badge->Find("count"))
            if (auto* text = label->GetComponent<ui::Text>()) text->text = *count;
    }
}

// ---- mode pages ---------------------------------------------------------------------

void GameSelectionController::MarkCount(engine::GameObject* page, const std::string& prefix, int first, int last,
                                        int chosen) {
    if (page == nullptr) return;
    // All marks go off before the chosen one goes on, because the chosen number normally lies
    // within the same range. With "OnlineP", 2, 4 and chosen 3, the images of OnlineP2 to OnlineP4
    // are hidden and that of OnlineP3 is then shown. A chosen number without a button leaves no
    // mark.
    for (int n = first; n <= last; ++n) SetActive(page->Find(prefix + std::to_string(n) + "/Image"), false);
    SetActive(page->Find(prefix + std::to_string(chosen) + "/Image"), true);
}

void GameSelectionController::onComputerModeSelected() {
    GameObj::screenName = "ComputerMode";
    GameObj::isComputerMode = true;
    setModeAnimation(computerMode);
    GameObj::modeSelected = "ComputerMode";
    // Computer mode keeps its own count, numOfComPlayers, so a choice made here does not alter the
    // count shown on the other pages until PlayGame converts it.
    MarkCount(computerMode, "ComP", 1, 3, GameObj::numOfComPlayers);
}

void GameSelectionController::onLocalModeSelected() {
    GameObj::screenName = "LocalMode";
    GameObj::isComputerMode = false;
    setModeAnimation(localMode);
    GameObj::modeSelected = "LocalMode";
    SetLocalPlayerDetails();
}

void GameSelectionController::OnOnlineModeSelected() {
    GameObj::screenName = GameObj::modeSelected = "OnlineMode";
    setModeAnimation(onlineMode);
    GameObj::isWorldWide = true;
    // numOfPlayers is shared by the local, online and challenge pages, so a count picked on one of
    // them is already marked when another is opened.
    MarkCount(onlineMode, "OnlineP", 2, 4, GameObj::numOfPlayers);
}

void GameSelectionController::OnChallengeModeSelected() {
    GameObj::screenName = GameObj::modeSelected = "ChallengeMode";
    GameObj::isWorldWide = false;
    setModeAnimation(challengeMode);
    MarkCount(challengeMode, "ChallengeP", 2, 4, GameObj::numOfPlayers);
}

void GameSelectionController::setModeAnimation(engine::GameObject* page) {
    if (page == nullptr) return;
    // These are names of the page objects in the scene, not the values of screenName. Renaming
    // such an object would silently stop the picker from opening; a page with any other name
    // leaves the picker as it is.
    const std::string& name = page->name();
    if (name == "ComputerScreen" || name == "OnlineModeScreen")
        ShowSelectedColorScheme(false);
    else if (name == "ChallengeModeScreen")
        ShowSelectedColorScheme(true);
    // The mode buttons stay hidden for as long as a page is up; OnAnimCompleted brings them back.
    SetActive(modeBtn, false);
    page->SetActive(true);
    page->transform().localScale = {0, 0, 0};
    tween::Scale(*page, 1.0f, 0).SetEase(tween::Ease::OutBack);
}

void GameSelectionController::ModeSelected(const std::string& text) {
    const std::string& screen = GameObj::screenName;
    engine::GameObject* page = PageOf(*this, screen);
    // Any screen that is not a mode page, such as the update popup, ends here, so a late button
    // click cannot change a count.
    if (page == nullptr) return;
    // Counts out of range would size the board's seats wrongly: such a
    // button changes nothing.
    const auto count = TextNumber::Parse(text);
    // Computer mode counts opponents (1 to 3), the other modes count seats (2 to 4). So "1" is
    // accepted here but refused on the online page, while "4" is refused here and means four seats
    // there. Text that does not parse as a number is refused in both cases.
    if (screen == "ComputerMode") {
        if (!count || *count < 1 || *count > 3) return;
        GameObj::numOfComPlayers = *count;
        MarkCount(page, "ComP", 1, 3, *count);
        return;
    }
    if (!count || *count < 2 || *count > 4) return;
    GameObj::numOfPlayers = *count;
    // The local page has a separate seat panel for each count, so it is rebuilt as a whole; moving
    // the mark alone would leave the old panel on display.
    if (screen == "LocalMode")
        SetLocalPlayerDetails();
    else
        MarkCount(page, screen == "OnlineMode" ? "OnlineP" : "ChallengeP", 2, 4, *count);
}

// ---- pass-and-play seats ------------------------------------------------------------

engine::GameObject* GameSelectionController::LocalPanel() const {
    // The name is built from the count at the moment of the call: 3 seats give "LocalTxtPanel3".
    // Once numOfPlayers changes, the helpers that use this work on another panel, so
    // SetLocalPlayerDetails has to follow to hide the old one.
    return Child(localMode, "LocalTxtPanel" + std::to_string(GameObj::numOfPlayers));
}

// Seats count from 1 here, as in the object names "txtPlayer1" onwards, while playerData counts
// from 0.
void GameSelectionController::ShowSeatColor(int seat, const std::string& color) {
    auto* icon = Child(LocalPanel(), "txtPlayer" + std::to_string(seat) + "/Player");
    auto* image = icon != nullptr ? icon->GetComponent<ui::Image>() : nullptr;
    if (image == nullptr) return;
    const int index = getColorIndex(color);
    // The sprite is used when the colour is known and playerSprite is long enough. Otherwise, with
    // index -1 or a short list, the icon keeps its sprite and is tinted instead.
    if (index >= 0 && index < static_cast<int>(playerSprite.size()))
        image->sprite = playerSprite[index];
    else
        image->color = HexConverter::ColorStringToColor(color);
}

void GameSelectionController::SetColorButton(int number, bool offered) {
    engine::GameObject* button = Child(LocalPanel(), "ColorSelection/pColor" + std::to_string(number));
    if (button == nullptr) return;
    if (auto* control = button->GetComponent<ui::Button>()) control->interactable = offered;
    // The dimming goes on the first child's image, not on the button's own, and the child count is
    // checked first because a button may have no children.
    if (button->childCount() > 0)
        if (auto* image = button->GetChild(0)->GetComponent<ui::Image>()) image->color.a = offered ? 1.0f : 0.4f;
}

void GameSelectionController::SetLocalPlayerDetails() {
    // Clears all three layouts, since the count shown before is not known here. The selection ring
    // is hidden along with its panel; otherwise it would reappear at an old seat when that count
    // is picked again.
    for (int n = 2; n <= 4; ++n) {
        SetActive(Child(localMode, "LocalP" + std::to_string(n) + "/Image"), false);
        engine::GameObject* panel = Child(localMode, "LocalTxtPanel" + std::to_string(n));
        SetActive(Child(panel, "SelectionRing"), false);
        SetActive(panel, false);
    }
    SetActive(Child(localMode, "LocalP" + std::to_string(GameObj::numOfPlayers) + "/Image"), true);
    SetActive(LocalPanel(), true);
    // Capped by the number of stored players, so a count larger than playerData cannot read past
    // its end.
    const int seats = std::min<int>(GameObj::numOfPlayers, static_cast<int>(GameObj::playerData.size()));
    for (int i = 0; i < seats; ++i) {
        engine::GameObject* field = Child(LocalPanel(), "txtPlayer" + std::to_string(i + 1));
        // Filling the field without notifying keeps a redraw from being handled as if the player
        // had typed the name.
        if (auto* input = field != nullptr ? field->GetComponent<ui::InputField>() : nullptr)
            input->SetTextWithoutNotify(GameObj::playerData[i].Name);
        ShowSeatColor(i + 1, GameObj::playerData[i].Color);
    }
    // No seat is being edited after a redraw, so the colour buttons start dim; SetColorForPlayers
    // is what lights those on offer.
    DisableColorForPlayers();
}

void GameSelectionController::ShowLocalSelectionRing(float y) {
    engine::GameObject* ring = Child(LocalPanel(), "SelectionRing");
    if (ring == nullptr) return;
    // A visible ring slides to the new seat. A hidden one is put in place before it is shown, so
    // it does not glide in from wherever it was last.
    if (ring->activeSelf()) {
        tween::LocalMoveY(*ring, y, 0.15f);
    } else {
        ring->transform().anchoredPosition.y = y;
        ring->SetActive(true);
    }
}

void GameSelectionController::HideLocalSelectionRing() { SetActive(Child(LocalPanel(), "SelectionRing"), false); }

// Entries of playerData past the current count are not seated but still hold colours, and those
// are the ones on offer. With 2 players and four entries, the colours of entries 0 and 1 are
// dimmed and those of 2 and 3 are lit; with 4 players none is lit.
void GameSelectionController::SetColorForPlayers() {
    for (int i = 0; i < static_cast<int>(GameObj::playerData.size()); ++i) {
        // This is GameObj's lookup, not getColorIndex: the buttons follow the shared colour order,
        // and they are numbered from 1, hence the added 1 below.
        const int index = GameObj::GetColorIndex(GameObj::playerData[i].Color);
        if (index >= 0) SetColorButton(index + 1, i >= GameObj::numOfPlayers);
    }
}

void GameSelectionController::DisableColorForPlayers() {
    for (int number = 1; number <= 4; ++number) SetColorButton(number, false);
}

void GameSelectionController::PlayerColorSelected(int k) {
    // selectedPlayer counts from 1 and starts at 0, so with no seat chosen yet this is -1 and the
    // click is ignored.
    const int seat = selectedPlayer - 1;
    if (k < 1 || k > static_cast<int>(GameObj::COLORS.size()) || seat < 0 ||
        seat >= static_cast<int>(GameObj::playerData.size()))
        return;
    const std::string newColor = GameObj::COLORS[k - 1];
    const std::string oldColor = GameObj::playerData[seat].Color;
    // A swap, so that no two entries end up with the same colour. If the seat is RED and picks
    // BLUE, the entry that held BLUE takes RED and the seat then becomes BLUE. Picking the colour
    // the seat already has changes nothing.
    for (GameObj::player& entry : GameObj::playerData)
        if (entry.Color == newColor) entry.Color = oldColor;
    HideLocalSelectionRing();
    DisableColorForPlayers();
    GameObj::playerData[seat].Color = newColor;
    // Redrawing this one seat is enough for a colour that SetColorForPlayers offered: its former
    // holder is not seated and has no icon on this panel.
    ShowSeatColor(selectedPlayer, newColor);
    SaveData::SaveLocalData();
}

// ---- colour picker ------------------------------------------------------------------

void GameSelectionController::ShowSelectedColorScheme(bool lower) {
    if (colorScheme == nullptr) return;
    colorScheme->transform().anchoredPosition = lower ? engine::Vector2{0, -300} : engine::Vector2{0, -90};
    colorScheme->SetActive(true);
    tween::Scale(*colorScheme, 1.0f, 0);
    // The patches and tokens are refreshed on every opening, because the colour may have been
    // loaded or changed since the picker was last drawn.
    SelectedColor();
    ShowChosenColor(false);
}

void GameSelectionController::SelectedColor() {
    // All patches go off before the selected one goes on, so the earlier choice does not stay
    // marked.
    for (const std::string& name : kPickerOrder) SetActive(Child(colorScheme, "Color" + name + "/Patch"), false);
    SetActive(Child(colorScheme, "Color" + GameObj::SelectedColor + "/Patch"), true);
    const int index = getColorIndex(GameObj::SelectedColor);
    // The token is updated on all three pages, not just the open one, because the colour is common
    // to them and any may be opened next. The local page is left out, as it has a colour for each
    // seat.
    for (engine::GameObject* page : {computerMode, onlineMode, challengeMode})
        if (auto* token = Child(page, "ChosenColor/Token"); token != nullptr && index >= 0 &&
                                                             index < static_cast<int>(playerSprite.size()))
            if (auto* image = token->GetComponent<ui::Image>()) image->sprite = playerSprite[index];
}

// Where the picker was, the colour it left chosen, while the picker is away.
void GameSelectionController::ShowChosenColor(bool shown) {
    for (engine::GameObject* page : {computerMode, onlineMode, challengeMode}) SetActive(Child(page, "ChosenColor"), shown);
}

void GameSelectionController::HideSelectedColorScheme() {
    // Shrinks the picker but leaves it active, so its active flag does not tell whether it can be
    // seen.
    if (colorScheme != nullptr) colorScheme->transform().localScale = {0, 0, 0};
    ShowChosenColor(true);
}

void GameSelectionController::CompColorSelected(const std::string& name) {
    if (getColorIndex(name) < 0) return;  // the board knows only the four colours
    GameObj::SelectedColor = name;
    SelectedColor();
    SaveData::SaveLocalData();
}

// The comparison is exact, including case: "BLUE" gives 2 and "blue" gives -1. Callers rely on the
// -1 to refuse a colour or to skip the sprite, so it must be tested before it is used as an index.
int GameSelectionController::getColorIndex(const std::string& name) {
    for (int i = 0; i < static_cast<int>(kPickerOrder.size()); ++i)
        if (kPickerOrder[i] == name) return i;
    return -1;
}

std::string GameSelectionController::getColorName(int index) {
    return index >= 0 && index < static_cast<int>(kPickerOrder.size()) ? kPickerOrder[index] : "";
}

void GameSelectionController::FadeInOut(engine::GameObject* object, bool show, float time) {
    auto* group = object != nullptr ? object->GetComponent<ui::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    if (show) {
        // Made transparent before it is activated, so the object does not flash at its old alpha
        // ahead of the fade.
        group->alpha = 0;
        object->SetActive(true);
        tween::Fade(*group, 1.f, time);
    } else {
        tween::Fade(*group, 0.f, time).OnComplete([object] { object->SetActive(false); });
    }
}

// ---- leaving a page and starting play -----------------------------------------------

void GameSelectionController::SetBackToNormal() {
    GameObj::isWorldWide = false;
    const std::string& screen = GameObj::screenName;
    engine::GameObject* page = PageOf(*this, screen);
    // Behind the update popup screenName no longer names a page, so the mode chosen last tells
    // which one to close. Only the online and challenge pages are handled; any other mode gives
    // null and no page is closed.
    if (screen == "GameSelectUpdateScreen")
        page = GameObj::modeSelected == "OnlineMode"      ? onlineMode
               : GameObj::modeSelected == "ChallengeMode" ? challengeMode
                                                          : nullptr;
    // The page is captured by value because screenName, from which it was found, is changed by the
    // callback. Without a page OnAnimCompleted does not run, so neither the name nor the mode
    // buttons change.
    if (page != nullptr)
        tween::Scale(*page, 0.0f, 0).SetEase(tween::Ease::InBack).OnComplete([this, page] { OnAnimCompleted(page); });
    HideSelectedColorScheme();
}

void GameSelectionController::OnAnimCompleted(engine::GameObject* page) {
    GameObj::screenName = "GameSelection";
    SetActive(modeBtn, true);
    SetActive(page, false);
}

void GameSelectionController::PlayGame() {
    // The computer page stores opponents only, so the person playing is added here: 3 opponents
    // make 4 seats. This must happen before the scene is requested and before the save below.
    if (!GameObj::isOnline && GameObj::screenName == "ComputerMode")
        GameObj::numOfPlayers = GameObj::numOfComPlayers + 1;
    // A fresh user is sent to the info scene once; the flag is dropped at the same time, so the
    // next start goes to the board. Online play skips this and leaves the flag as it was.
    if (!GameObj::isOnline && GameObj::isFreshUser) {
        GameObj::isFreshUser = false;
        engine::SceneManager::LoadScene("InfoScreen");
    } else {
        engine::SceneManager::LoadScene("LudoBoard");
    }
    SaveData::SaveLocalData();
}

// ---- update popup -------------------------------------------------------------------

void GameSelectionController::ShowUpdateScreen() {
    engine::GameObject* frame = Child(_gameSelectUpdateScreen, "Frame");
    if (frame == nullptr || isTweening) return;
    isTweening = true;
    if (engine::GameObject* message = frame->Find("message"))
        if (auto* text = message->GetComponent<ui::Text>()) {
            // English takes its text from ThirdPartyController, every other language from
            // GameManager. If the one needed is absent, the message is emptied, so an old text
            // does not remain.
            const bool english = prefs::PlayerPrefs::GetString("LanguageShortName") == "EN";
            text->text = english ? (Settings() != nullptr ? Settings()->gameSelectUpdateText : "")
                                 : (GameManager::_obj != nullptr ? GameManager::_obj->gameSelectUpdateText : "");
        }
    // HideUpdateScreen leaves the popup's root at scale 0, so it is set back to 1 here; without
    // that the growing frame would stay invisible.
    _gameSelectUpdateScreen->transform().localScale = {1, 1, 1};
    _gameSelectUpdateScreen->SetActive(true);
    frame->transform().localScale = {0, 0, 0};
    tween::Scale(*frame, 1.0f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this] {
        isTweening = false;
        const std::string screen = GameObj::screenName;
        // The lobby or room screen beneath is put away only once the popup has fully opened, so it
        // does not vanish while the frame is still growing.
        if (screen == "SelectLobbyScreen") SetActive(selectLobbyScreen, false);
        if (screen == "CreateRoomScreen" || screen == "JoinRoomScreen") {
            GameObj::isJoining = false;
            HideCreateJoinRoomScreen();
        }
        // Set last, because the tests above need the name of the screen the popup covered.
        // SetBackToNormal later recognises the popup by this name.
        GameObj::screenName = "GameSelectUpdateScreen";
    });
}

void GameSelectionController::HideUpdateScreen() {
    engine::GameObject* frame = Child(_gameSelectUpdateScreen, "Frame");
    if (frame == nullptr || isTweening) return;
    isTweening = true;
    // Must run while screenName is still "GameSelectUpdateScreen", the value by which it finds the
    // page to close. The callback below resets the name, so calling it from there after the reset
    // would leave the page open.
    SetBackToNormal();
    tween::Scale(*frame, 0.0f, 0.25f).SetEase(tween::Ease::InBack).OnComplete([this] {
        isTweening = false;
        GameObj::screenName = "GameSelection";
        _gameSelectUpdateScreen->transform().localScale = {0, 0, 0};
        _gameSelectUpdateScreen->SetActive(false);
    });
}
