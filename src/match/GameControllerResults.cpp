// Results: the game-over screen, the prize and statistics, the rating popup and the results' buttons.

#include "match/GameController.h"

#include <algorithm>
#include <functional>
#include <string>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "frontend/ButtonController.h"
#include "match/BoardHelpers.h"
#include "match/DiceController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameManager.h"
#include "match/state/SaveData.h"
#include "online/MultiplayerController.h"
#include "online/OnlineTexts.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using prefs::PlayerPrefs;
using namespace match;

// Ends play, then fills the results screen in one of three ways: against the computer, online or
// on one device. After that it counts the match, decides whether the rating popup is due and
// saves. Taps stay blocked while an ad is asked for after 1.5 seconds; EnableTap releases them
// after 2 and may queue the popup. GameObj::screenName carries the state between these steps:
// empty during changes, "GameoverScreen" once taps work, "RateUsPopUp" while the popup is open.
// The button handlers leave by loading another scene.
void GameController::ShowGameOverScreen(const std::string& gameOverType) {
    // No turn starts once the match is over, and no die waits for a throw.
    CancelInvoke("setDice");
    for (GameObject* face : dices)
        if (auto* dc = face != nullptr ? face->GetComponent<DiceController>() : nullptr) SetActive(dc->animController, false);
    deactiveAllPlayers();
    GameManager* gm = GameManager::_obj;
    if (gm != nullptr) gm->isGameFinished = true;
    // A second sweep a second later also stops token and highlighter tweens started in the
    // meantime.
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
        // Hidden for every kind of result; ShowComputerResult shows it again on a win.
        SetActive(gameOverScreen->Find("CompPrize"), false);
    }
    if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->isResettime = true;
    // Any count other than 3 or 4 is reported as "2p".
    const std::string matchType = numOfPlayer == 3 ? "3p" : numOfPlayer == 4 ? "4p" : "2p";

    // The computer match is tested first, so it takes precedence over the online flag.
    if (isComputer)
        ShowComputerResult(matchType);
    else if (GameObj::isOnline)
        ShowOnlineResult(gameOverType, matchType);
    else
        ShowLocalResult();

    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->LeaderboardRequest();
    const int played = PlayerPrefs::GetInt("TOTAL_GAMEPLAY") + 1;
    PlayerPrefs::SetInt("TOTAL_GAMEPLAY", played);
    const int every = gm != nullptr ? gm->ratePopupOccurance : 2;
    // With ratePopupOccurance at 3, the popup is due after match 6 but not after match 7. The test
    // for every > 0 keeps a zero setting from dividing by zero, and an app already rated is not
    // asked about again.
    ratePopupDue_ = PlayerPrefs::GetInt("APP_RATED") == 0 && every > 0 && played % every == 0;
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
    SaveData::SaveLocalData();
    // The patch goes up before the delayed calls are started, so it covers the time in which the
    // ad is asked for.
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
    // Seat 0 is this device's player, and currentTurn must still be the winner's seat when the
    // results are shown.
    const bool won = currentTurn == 0;
    SetActive(gameOverScreen->Find("Frame/coumputerWinTitle"), won);
    SetActive(gameOverScreen->Find("Frame/coumputerLoseTitle"), !won);
    if (won) {
        SetActive(WinCup, true);
        if (Audio() != nullptr) Audio()->PlayWinSound();
        // A win counts once for each computer opponent, so beating three adds 3, while a defeat
        // adds 1.
        GameObj::winCount += GameObj::numOfComPlayers;
        // Without the ThirdPartyController the prize is 0, and the screen shows that same number.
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

// This device's place and prize at an online table; the prize is paid once.
void GameController::ShowOnlineResult(const std::string& gameOverType, const std::string& matchType) {
    SetActive(gameOverScreen->Find("CompWin"), true);
    SetActive(gameOverScreen->Find("CompLose"), true);
    SetActive(gameOverScreen->Find("WinnerList"), false);
    // This is a position in winnerTurnList, not a seat. On equal times the earlier finisher keeps
    // it. For an empty list it stays 0, and the test for the bonus checks for that before using
    // it.
    int fastest = 0;
    for (int i = 1; i < static_cast<int>(winnerTurnList.size()); ++i)
        if (SeatTime(winnerTurnList[i]) < SeatTime(winnerTurnList[fastest])) fastest = i;
    const auto own = std::find(winnerTurnList.begin(), winnerTurnList.end(), 0);
    // With finishers 2, 0, 1 this device's place is 1, shown as "2" and "nd". A winner who isn't
    // in the list, as when isWinner alone decides, counts as first.
    const int place = own == winnerTurnList.end() ? 0 : static_cast<int>(own - winnerTurnList.begin());
    MultiplayerController* mc = MultiplayerController::_instance;
    // The result is settled before EndMatch is called, so nothing EndMatch does to the controller
    // can change it.
    const bool won = match_->finished(0) || (mc != nullptr && mc->isWinner);
    if (mc != nullptr) mc->EndMatch();
    ServerRequest* server = ServerRequest::_obj;
    GameManager* gm = GameManager::_obj;
    GameObject* details = gameOverScreen->Find("WinningDetails");
    SetActive(details, won);
    SetActive(WinCup, won);
    SetActive(gameOverScreen->Find("Frame/onlineWinTitle"), won);
    SetActive(gameOverScreen->Find("Frame/onlineLoseTitle"), !won);
    if (won) {
        if (numOfPlayer == 4) GameObj::user4PWins += 1;
        if (numOfPlayer == 3) GameObj::user3PWins += 1;
        if (numOfPlayer == 2) GameObj::user2PWins += 1;
        if (Audio() != nullptr) Audio()->PlayWinSound();
        if (server != nullptr) server->UpdateScoreRequest("+1", matchType);
        static const char* const kSuffix[] = {"st", "nd", "rd"};
        SetText(details->Find("winningRank"), std::to_string(place + 1));
        SetText(details->Find("winningRank/appo"), place < 3 ? kSuffix[place] : "");
        // A place beyond the prize list pays 0.
        const double prize = gm != nullptr && place < static_cast<int>(gm->winningPrize.size()) ? gm->winningPrize[place] : 0;
        SetText(details->Find("winningCoins/coinText"), online::CoinText(prize));
        // When the match ended through a disconnection, the rank gives way to the "opponentLeft"
        // label and no speed bonus is given.
        const bool disconnected = gameOverType == "disconnected";
        SetActive(details->Find("winningRank"), !disconnected);
        SetActive(details->Find("opponentLeft"), disconnected);
        // The bonus needs seat 0 to have the shortest time among the listed finishers.
        const bool fast = !disconnected && !winnerTurnList.empty() && winnerTurnList[fastest] == 0;
        const int bonus = ThirdPartyController::_instance != nullptr ? ThirdPartyController::_instance->fasterWinCoins : 0;
        SetActive(details->Find("fastPlayCoins"), fast);
        if (fast) {
            ShowClock(details->Find("fastPlayCoins/gameTime"), static_cast<int>(playerTimerP1), "mm", "ss");
            SetText(details->Find("fastPlayCoins/coinText"), std::to_string(bonus));
        }
        // Prize and bonus go out in one payment: 100 with a bonus of 20 is paid as 120. The
        // coinText labels show the two separately.
        if (MultiplayerController::_instance != nullptr) MultiplayerController::_instance->PayEnding(prize + (fast ? bonus : 0));
    } else {
        GameObj::loseCount += 1;
        if (Audio() != nullptr) Audio()->PlayGameOverSound();
        if (server != nullptr) server->UpdateScoreRequest("-1", matchType);
    }
    if (GameObject* frame = gameOverScreen->Find("Frame")) frame->transform().sizeDelta = {480, won ? 500.f : 360.f};
    if (WinCup != nullptr) WinCup->transform().anchoredPosition = {0, won ? 130.f : -10.f};
    SetText(gameOverScreen->Find("CompWin/WinCount"), std::to_string(GameObj::winCount));
    SetText(gameOverScreen->Find("CompLose/LoseCount"), std::to_string(GameObj::loseCount));
    // The connection is dropped last, after the payment has been handed to the controller.
    GameManager::DisconnectPhoton();
}

// Seats count from 0 and the timers from 1, so seat 2 reads playerTimerP3. A number outside the
// table gives 0.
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
    // The seats' times are added as fractions and cut to whole seconds once, so the total can be a
    // little more than the sum of the times shown.
    const int total = static_cast<int>(playerTimerP1 + playerTimerP2 + playerTimerP3 + playerTimerP4);
    ShowClock(list->Find("gameTime"), total, "mm", "ss");
    // This is a position in winnerTurnList, or -1 when nobody finished, which matches no row
    // below.
    int crowned = -1;
    for (size_t i = 0; i < winnerTurnList.size(); ++i)
        if (crowned < 0 || SeatTime(winnerTurnList[i]) < SeatTime(winnerTurnList[crowned])) crowned = static_cast<int>(i);
    const int n = static_cast<int>(winnerList.size());
    if (Audio() != nullptr) Audio()->PlayWinSound();
    // Rows are numbered from 1 and the lists from 0, hence k - 1 throughout. At most four rows are
    // filled.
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
        // A colour that isn't found leaves the row's picture as it is, since a negative index
        // can't be used.
        const int colour = GameObj::GetColorIndex(who.Color);
        if (ui::Image* image = ChildImage(entry, "PlayerImage"); image != nullptr && colour >= 0)
            image->sprite = playersImage[colour];
        // With four in the list the cups are 0, 1, 2 and 3; with two they are 0 and 3, so the last
        // place always has its own. A single entry gets cup 0.
        ui::Image* cup = ChildImage(entry, "Trophy");
        // The last row never shows a time, and neither does a row beyond the recorded finishers.
        // With four rows and two finishers, rows 1 and 2 are timed.
        const bool timed = k < n && k - 1 < static_cast<int>(winnerTurnList.size());
        // The last place's cup; a match left with one player shows a winner.
        if (cup != nullptr) cup->sprite = trophy[k < n || n == 1 ? std::min(k - 1, 2) : 3];
        if (timed) {
            ShowClock(clock, static_cast<int>(SeatTime(winnerTurnList[k - 1])), "mm", "ss");
            // The crowned row's time is moved 10 lower while its crown is shown; other timed rows
            // stay at height 0.
            if (k - 1 == crowned) {
                SetActive(clock->Find("crown"), true);
                parts(-10, true);
            }
        } else {
            parts(0, false);
        }
        entry->SetActive(true);
    }
    // Frame, cup and list sizes go together by number of rows. Any count other than 2 or 3 takes
    // the four-row sizes.
    const float frame = n == 2 ? 350.f : n == 3 ? 425.f : 500.f;
    const float cup = n == 2 ? -20.f : n == 3 ? 55.f : 130.f;
    const float rows = n == 2 ? 180.f : n == 3 ? 250.f : 320.f;
    if (GameObject* f = gameOverScreen->Find("Frame")) f->transform().sizeDelta = {480, frame};
    list->transform().sizeDelta = {450, rows};
    if (WinCup != nullptr) WinCup->transform().anchoredPosition = {0, cup};
}

// The final board, at 0.9 of its size, in the results screen's frame.
void GameController::CaptureGameScreenshot() {
    // No picture is taken: the board's own objects are moved under the results frame, and scaling
    // the frame scales them all. They are not moved back here, so the board can't be played on
    // afterwards.
    if (GameOverSS == nullptr) return;
    GameObject* frame = GameOverSS->Find("ss");
    if (frame == nullptr) return;
    for (GameObject* o : ImageObjects)
        if (o != nullptr) o->SetParent(frame);
    frame->transform().anchoredPosition = {0, 250};
    frame->transform().localScale = {0.9f, 0.9f, 1};
    GameOverSS->SetActive(true);
}

// The wait runs in real time, so a changed time scale doesn't stretch it. The function is taken by
// value because the routine must still own it after the wait; an empty one is skipped.
engine::Routine GameController::CallFunctionWithDelay(float timeToDelay, std::function<void()> method) {
    co_await engine::WaitForSecondsRealtime(timeToDelay);
    if (method) method();
}

void GameController::ShowVideoAdWithDelay() {
    const int c = PlayerPrefs::GetInt("VIDEO_AD_COUNTER");
    if (ThirdPartyController* ads = ThirdPartyController::_instance) {
        // Every third call asks for the video ad, starting with the first: counts 0 and 3 give the
        // video, 1, 2 and 4 the interstitial. The count goes up even when there is no ads
        // controller.
        if (c % 3 != 0) {
            // The flag is set before the call, so that it already holds while the interstitial is
            // being shown.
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
    // ShowAppRatingPopup checks for this name, so it must be set before the popup is queued.
    GameObj::screenName = "GameoverScreen";
    // The popup needs the released results screen; it follows the release.
    if (ratePopupDue_) Invoke("ShowAppRatingPopup", 0.5f);
    // Cleared once used, so another release doesn't queue the popup again.
    ratePopupDue_ = false;
}

void GameController::ShowAppRatingPopup() {
    // The player may have moved on during the half second before this runs; the name then differs
    // and the popup stays away.
    if (GameObj::screenName != "GameoverScreen" || RateUsScreen == nullptr) return;
    // HideAppRatingPopup leaves the whole screen at scale 0, so it is put back here, while the
    // frame alone starts from 0 and grows.
    RateUsScreen->transform().localScale = {1, 1, 1};
    RateUsScreen->SetActive(true);
    // The name stays empty until the opening tween completes, so neither the results screen nor
    // the popup counts as current while it moves.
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
    // The click flag is cleared before the 1000 coins are given, so closing the popup again
    // without a new click pays nothing. APP_RATED is what keeps ShowGameOverScreen from making the
    // popup due again.
    if (GameManager* gm = GameManager::_obj; gm != nullptr && gm->isRateClicked) {
        gm->isRateClicked = false;
        PlayerPrefs::SetInt("APP_RATED", 1);
        gm->CoinTransaction(1000);
    }
    GameObj::screenName = "";
    GameObject* frame = RateUsScreen != nullptr ? RateUsScreen->Find("Frame") : nullptr;
    if (frame == nullptr) return;
    // The screen is switched off only after the frame has shrunk; doing it earlier would cut the
    // animation short. Only then does the results screen become current again.
    tween::Scale(frame->transform(), Vector3{0, 0, 0}, 0.25f).SetEase(tween::Ease::InBack).OnComplete([this] {
        GameObj::screenName = "GameoverScreen";
        RateUsScreen->transform().localScale = {0, 0, 0};
        RateUsScreen->SetActive(false);
    });
}

void GameController::OnGameOverScreenButtonClick(GameObject* btnObj) {
    // A slowed or paused time scale would otherwise carry over into the next scene.
    engine::Time::SetTimeScale(1);
    // An online match is disconnected whichever button was pressed, even before the button is
    // checked for null.
    if (GameObj::isOnline) GameManager::DisconnectPhoton();
    if (btnObj == nullptr) return;
    const std::string& name = btnObj->name();
    if (name == "ShareButton") {
        if (ButtonController::_instance != nullptr) ButtonController::_instance->OnShareGamesClicked("gameover");
    } else if (name == "RestartButton") {
        RestartGame();
    } else if (name == "MenuButton") {
        // Tweens are killed before the scene changes, because they act on objects of the scene
        // being left.
        tween::KillAll();
        engine::World::Current().LoadScene("IntroScreen");
    }
}

void GameController::RestartGame() {
    tween::KillAll();
    // An online match can't simply be replayed on the same board, as its connection is dropped, so
    // the player goes back to GameSelection; other matches reload the board directly.
    engine::World::Current().LoadScene(GameObj::isOnline ? "GameSelection" : "LudoBoard");
}
