// The prize card (the prize of each finishing place) and a player's
// statistics card, both opened and closed by scale tweens under one guard.

#include <cstdlib>
#include <string>

#include "engine/GameObject.h"
#include "match/BoardHelpers.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "online/PrizeTable.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector2;
using match::Child;
using match::SetActive;
using match::SetText;

namespace {

void SetSize(GameObject* o, Vector2 size) {
    if (o != nullptr) o->transform().sizeDelta = size;
}

// False also when there is no GameManager, so callers need no null check of their own.
bool MatchUnderWay() { return GameManager::_obj != nullptr && GameManager::_obj->isGameStarted; }

}  // namespace

// Rows beyond the player count are hidden and the prize table is stored in the GameManager before
// the range check, so both happen even for a count the card has no layout for.
void MultiplayerController::ConstructPrizeScreen() {
    const int n = GameObj::numOfPlayers;
    GameManager* gm = GameManager::_obj;
    const double entry = gm != nullptr ? gm->selectedLobbyAmount : 0;
    GameObject* prizes = Child(WinnerDetailScreen, "winningPrizes");
    for (int k = 1; k <= 4; ++k) SetActive(Child(prizes, "winner" + std::to_string(k)), k <= n);
    const std::vector<double> table = online::Prizes(n, entry);
    if (gm != nullptr) gm->winningPrize = table;
    // The rest indexes the prize table and the trophy list by place, and is laid out for two to
    // four players only.
    if (n < 2 || n > 4) return;
    for (int k = 1; k <= n; ++k) SetText(Child(prizes, "winner" + std::to_string(k) + "/amount"), online::CoinText(table[k - 1]));
    // Each player beyond two adds 80 to the height: 230 for two, 310 for three, 390 for four.
    const Vector2 size{420, 230.f + 80.f * static_cast<float>(n - 2)};
    SetSize(prizes, size);
    SetSize(Child(prizes, "Frame"), size);
    // The last place always shows the last trophy.
    const std::vector<int> cups = n == 2 ? std::vector<int>{0, 3} : n == 3 ? std::vector<int>{0, 1, 3} : std::vector<int>{0, 1, 2, 3};
    // With three players, place 3 reads cups[2], which is 3, so it shows trophies[3] and skips
    // trophies[2]. A trophy list too short for the index leaves the sprite as it was.
    for (int k = 1; k <= n; ++k) {
        GameObject* row = Child(prizes, "winner" + std::to_string(k));
        if (ui::Image* trophy = match::ChildImage(row, "trophy"))
            if (cups[k - 1] < static_cast<int>(trophies.size())) trophy->sprite = trophies[cups[k - 1]];
        // With two or three players the last row loses its line; with four, every row keeps it.
        SetActive(Child(row, "line"), !(k == n && n < 4));
    }
}

// Callers test isTweening first; this only raises it. The flag drops when the 0.25 s tween
// completes, and screenName changes only then, so until that moment it still names the previous
// screen.
void MultiplayerController::OpenCard(GameObject* card, const std::string& screenName) {
    isTweening = true;
    Invoke("ResetIsTweening", 1.f);
    tween::Scale(card->transform(), 1.f, 0.25f).SetEase(tween::Ease::OutBack).OnComplete([this, screenName] {
        isTweening = false;
        GameObj::screenName = screenName;
    });
}

// The flag is cleared before closed runs, so closed already sees the guard open. The callback is
// moved into the tween because it has to outlive this call.
void MultiplayerController::CloseCard(GameObject* card, std::function<void()> closed) {
    isTweening = true;
    Invoke("ResetIsTweening", 1.f);
    tween::Scale(card->transform(), 0.f, 0.25f).SetEase(tween::Ease::InBack).OnComplete([this, closed = std::move(closed)] {
        isTweening = false;
        closed();
    });
}

// The parent panel is activated and put back to full scale first, because HidePrizeDetails leaves
// it inactive at scale zero and the card inside could not be seen growing. During a running tween
// the panel is still shown, but no second tween starts.
void MultiplayerController::ShowPrizeDetails() {
    GameObject* prizes = Child(WinnerDetailScreen, "winningPrizes");
    if (prizes == nullptr) return;
    WinnerDetailScreen->SetActive(true);
    WinnerDetailScreen->transform().localScale = {1, 1, 1};
    if (!isTweening) OpenCard(prizes, "WinningPrizeScreen");
}

void MultiplayerController::HidePrizeDetails() {
    GameObject* prizes = Child(WinnerDetailScreen, "winningPrizes");
    if (prizes == nullptr || isTweening) return;
    // The panel is collapsed only after the card has shrunk; doing it earlier would cut the
    // animation off. If the player has not won and no match is running, screenName stays
    // unchanged.
    CloseCard(prizes, [this] {
        WinnerDetailScreen->transform().localScale = {0, 0, 0};
        WinnerDetailScreen->SetActive(false);
        if (isWinner)
            GameObj::screenName = "GameoverScreen";
        else if (MatchUnderWay())
            GameObj::screenName = "LudoScreen";
    });
}

void MultiplayerController::ShowPlayerStats(int playerNum) {
    GameObject* card = Child(StatsPanel, "StatsObject");
    if (card == nullptr || isTweening) return;
    struct Corner {
        Vector2 pivot, position;
    };
    // Pivot and position go together, so the card scales out of its own corner: popup 1 uses pivot
    // {0, 0} at {-175, -275}, popup 3 the opposite {1, 1} at {175, 275}. Any other number falls
    // back to zeros.
    static const Corner kCorners[] = {{{0, 0}, {-175, -275}}, {{0, 1}, {-175, 275}}, {{1, 1}, {175, 275}},
                                      {{1, 0}, {175, -275}}};
    const Corner at = playerNum >= 1 && playerNum <= 4 ? kCorners[playerNum - 1] : Corner{};
    // A popup number is not an index into playerList and must be translated. Without a valid
    // record the card still opens, with the texts it already held.
    const int list = GetListIdByPopupNumber(playerNum);
    if (list >= 0 && list < static_cast<int>(playerList.size())) {
        const PlayerDataStruct& r = playerList[list];
        GameObject* stats = Child(card, "Stats");
        if (ui::Image* img = match::ChildImage(stats, "profilePic/img")) img->sprite = r.PROFILE_IMAGE;
        SetText(Child(stats, "PhaseNumber/value"), std::to_string(r.PHASE));
        SetText(Child(stats, "name"), r.NAME);
        // Popup 1 reads its coins from the stored preferences instead of the record. Text that is
        // empty or not a number becomes 0 through atof.
        const std::string coins = playerNum == 1 ? prefs::PlayerPrefs::GetString("UserCoins") : r.COINS;
        SetText(Child(stats, "Other/Coins/t2/value"), online::CoinText(std::atof(coins.c_str())));
        SetText(Child(stats, "Other/Country/t2/name"), r.COUNTRY);
        SetText(Child(stats, "Other/GameWins/t2/value"), std::to_string(r.WIN) + " / " + std::to_string(r.MATCHES));
        SetText(Child(stats, "Other/WinRate/t2/value"), online::WinRateText(r.WIN, r.MATCHES));
        SetText(Child(stats, "Other/2PlayerWins/t2/value"), std::to_string(r.WIN2P));
        SetText(Child(stats, "Other/3PlayerWins/t2/value"), std::to_string(r.WIN3P));
        SetText(Child(stats, "Other/4PlayerWins/t2/value"), std::to_string(r.WIN4P));
    }
    // Scale, pivot and position are set before the panel is activated, so the card never appears
    // at full size or in the previous popup's corner.
    card->transform().localScale = {0, 0, 0};
    card->transform().pivot = at.pivot;
    card->transform().anchoredPosition = at.position;
    StatsPanel->SetActive(true);
    OpenCard(card, "PlayerStats");
}

// The panel is deactivated in the callback, after the shrink has played. A call during another
// tween is dropped, not queued.
void MultiplayerController::HidePlayerStats() {
    GameObject* card = Child(StatsPanel, "StatsObject");
    if (card == nullptr || isTweening) return;
    CloseCard(card, [this] {
        GameObj::screenName = isWinner ? "GameoverScreen" : "LudoScreen";
        StatsPanel->SetActive(false);
    });
}
