// The lobby of online tables: a row per entry fee with its first prize, the
// balance, and the not-enough-coins popup of a table the player cannot pay.

#include <string>

#include "engine/GameObject.h"
#include "frontend/GameSelectionController.h"
#include "frontend/NumberFormat.h"
#include "match/BoardHelpers.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "sdk/Localize.h"
#include "tween/Tweens.h"
#include "ui/Text.h"

using engine::GameObject;

using match::Child;
using match::SetText;

// The first prize depends on the table size: two or three players win twice the entry, four win
// three times it. An entry of 500 gives 1000 for two or three players and 1500 for four. Any other
// count gives an empty string instead of a number.
std::string GameSelectionController::PrizeText(double entry, int players) {
    if (players == 2 || players == 3) return NumberFormat::Grouped(entry + entry);
    if (players == 4) return NumberFormat::Grouped(3 * entry);
    return "";
}

// A title bound to the term of the player count: "2 PLAYERS" and so on.
void GameSelectionController::ShowPlayersTitle(GameObject* title) {
    if (title == nullptr) return;
    auto* binding = title->GetComponent<sdk::Localize>();
    // An existing binding is reused, so opening a screen again does not pile up Localize
    // components on the same title.
    if (binding == nullptr) binding = title->AddComponent<sdk::Localize>();
    binding->SetTerm(std::to_string(GameObj::numOfPlayers) + " PLAYERS");
}

void GameSelectionController::onShowLobbyScreen() {
    if (selectLobbyScreen == nullptr) return;
    GameObj::screenName = "SelectLobbyScreen";
    selectLobbyScreen->SetActive(true);
    ShowPlayersTitle(Child(selectLobbyScreen, "Frame/playerNumberTitle"));
    // Only a popup that is really closing holds the guard; else a row press at once would find it set.
    if (!isTweening && LowCoinPopupShown()) {
        // The guard is taken here because HideLowCoinPopup does not take it; the end of its tween
        // releases it.
        isTweening = true;
        HideLowCoinPopup();
    }
    DisplayAvailableCoins();
    const GameManager* gm = GameManager::_obj;
    if (gm == nullptr) return;
    GameObject* rows = Child(selectLobbyScreen, "ScrollView/Viewport/Content");
    // Rows are named from 1 while the list counts from 0, so "lobby3" shows lobbyEntryAmount[2].
    for (std::size_t n = 1; n <= gm->lobbyEntryAmount.size(); ++n) {
        GameObject* row = Child(rows, "lobby" + std::to_string(n));
        const double entry = gm->lobbyEntryAmount[n - 1];
        SetText(Child(row, "entryAmount/entryValue"), NumberFormat::Grouped(entry));
        SetText(Child(row, "winAmount/winValue"), PrizeText(entry, GameObj::numOfPlayers));
    }
}

void GameSelectionController::DisplayAvailableCoins() {
    SetText(Child(selectLobbyScreen, "availableCoins/coins"), NumberFormat::Grouped(GameManager::ReadBalance()));
    // The alignment runs a moment later instead of at once, since it measures the width of the
    // text that has just been replaced.
    Invoke("AlignAvailableCoins", 0.05f);
}

// Centres icon and amount as one pair: each moves aside by half the other's width. With a text of
// 120 and an icon of 40, the icon goes to -60 and the text to 20, so with centred pivots they meet
// at -40 and span -80 to 80. The ring's width becomes 160 * 4.75 = 760.
void GameSelectionController::AlignAvailableCoins() {
    GameObject* coins = Child(selectLobbyScreen, "availableCoins/coins");
    GameObject* icon = Child(selectLobbyScreen, "availableCoins/img");
    GameObject* ring = Child(selectLobbyScreen, "availableCoins/ring");
    if (coins == nullptr || icon == nullptr || ring == nullptr) return;
    const float w1 = coins->transform().rect().width, w2 = icon->transform().rect().width;
    ring->transform().sizeDelta.x = (w1 + w2) * 4.75f;
    icon->transform().anchoredPosition.x = -0.5f * w1;
    coins->transform().anchoredPosition.x = 0.5f * w2;
}

void GameSelectionController::onHideLobbyScreen() {
    if (selectLobbyScreen != nullptr) selectLobbyScreen->SetActive(false);
    GameObj::screenName = "OnlineMode";
}

void GameSelectionController::ShowInsufficientCoins() {
    GameObject* popup = Child(selectLobbyScreen, "LowCoinScreens");
    if (isTweening || popup == nullptr) return;
    // Held until the popup has fully grown, so a close pressed during the opening is ignored by
    // HideInsufficientCoins.
    isTweening = true;
    GameObj::screenName = "NoEnoughCoinScreen";
    popup->SetActive(true);
    popup->transform().localScale = {0, 0, 0};
    tween::Scale(*popup, 1.f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this] { isTweening = false; });
}

// The popup must be known to show before the guard is taken. HideLowCoinPopup returns early for a
// hidden one, and then no tween would end and release isTweening.
void GameSelectionController::HideInsufficientCoins() {
    if (isTweening || !LowCoinPopupShown()) return;
    isTweening = true;
    HideLowCoinPopup();
}

// The closing tween deactivates the popup at its end, so a popup that is still shrinking counts as
// shown.
bool GameSelectionController::LowCoinPopupShown() const {
    const GameObject* popup = Child(selectLobbyScreen, "LowCoinScreens");
    return popup != nullptr && popup->activeSelf();
}

void GameSelectionController::HideLowCoinPopup() {
    // A balance refresh while the popup is hidden leaves the screen and the guard alone.
    if (!LowCoinPopupShown()) return;
    GameObject* popup = Child(selectLobbyScreen, "LowCoinScreens");
    tween::Scale(*popup, 0.f, 0.25f).SetEase(tween::Ease::InBack).OnComplete([this, popup] {
        isTweening = false;
        GameObj::screenName = "SelectLobbyScreen";
        popup->SetActive(false);
    });
}
