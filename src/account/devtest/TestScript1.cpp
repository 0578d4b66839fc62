/*
 * A collection of independent experiments: random draws, list rotation, tweened markers, an
 * animator, a seat layout and a downloaded list of chat phrases. Awake registers the methods that
 * are later invoked by name, and Start clears the number lists and schedules the random draw two
 * seconds on. The hop animations keep themselves going by invoking their own name again. The chat
 * part runs as a chain, from download through the list without duplicates to one row per phrase.
 */
#include "account/devtest/TestScript1.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frontend/ScrollExpander.h"
#include "media/Animator.h"
#include "net/HttpClient.h"
#include "net/LenientJson.h"
#include "online/RoomsClient.h"
#include "tween/Tweens.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace {
// Ten times pi. Update feeds 10 * counter to sine and cosine, so at this value the angle is 100
// pi, or 50 whole turns, and resetting the counter to 0 causes no visible jump in the pulse.
constexpr float kPulsePeriod = 31.415928f;
}  // namespace

void TestScript1::Awake() {
    Method("RandomNumLogic", [this] { RandomNumLogic(); });
    Method("AnimatePlayer", [this] { AnimatePlayer(); });
    Method("AnimatePlayer1", [this] { AnimatePlayer1(); });
    Method("AnimatePlayer2", [this] { AnimatePlayer2(); });
    Method("HideAnim", [this] { HideAnim(); });
}

void TestScript1::Start() {
    uniqueNumbers.clear();
    finishedList.clear();
    Invoke("RandomNumLogic", 2);
}

void TestScript1::Update() {
    if (!doAnim) return;
    counter += 0.01f;
    // Sine runs from -1 to 1, so the scale stays between 1 and 1.1 and never falls below the
    // normal size.
    playerScaleX = 1 + 0.05f * (1 + std::sin(10 * counter));
    playerScaleY = 1 + 0.05f * (1 + std::cos(10 * counter));
    if (player1 != nullptr) player1->transform().localScale = {playerScaleX, playerScaleX, 1};
    if (counter > kPulsePeriod) counter = 0;
}

void TestScript1::Tes() {
    for (int n : {9, 19, 29}) _tes.push_back(n);
}

void TestScript1::GenerateRandomList() {
    for (int n = 0; n < maxNumbers; ++n) uniqueNumbers.push_back(n);
    // Draws up to three values, moving each from uniqueNumbers to finishedList so that it can't be
    // picked again. The loop ends early when the numbers run out: starting from an empty list,
    // maxNumbers of 2 gives two draws.
    for (int draw = 0; draw < 3 && !uniqueNumbers.empty(); ++draw) {
        const int value = uniqueNumbers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(uniqueNumbers.size())))];
        uniqueNumbers.erase(std::find(uniqueNumbers.begin(), uniqueNumbers.end(), value));
        finishedList.push_back(value);
        DisplayRandNum();
    }
}

void TestScript1::DoSort() {
    if (_t == nullptr) return;
    int number = 0;
    try {
        // std::stoi reads leading digits, so "12abc" counts as 12. Text without a number and a
        // value too large for an int both throw, and both end here quietly.
        number = std::stoi(_t->text());
    } catch (const std::exception&) {
        return;  // not a number: nothing to sort
    }
    if (std::find(_pid.begin(), _pid.end(), number) != _pid.end()) SortMethod(number);
}

// Rotates rather than sorts: the order of _pid is kept but starts at _num, wrapping round at the
// end. With _pid 4, 2, 3, 1 and _num 3, start is 2 and _newPid becomes 3, 1, 4, 2. _newPid must
// already have its size, since only existing slots are filled.
void TestScript1::SortMethod(int _num) {
    const auto at = std::find(_pid.begin(), _pid.end(), _num);
    if (at == _pid.end()) return;
    const std::size_t start = static_cast<std::size_t>(at - _pid.begin());
    for (std::size_t i = 0; i < _newPid.size() && i < _pid.size(); ++i) _newPid[i] = _pid[(start + i) % _pid.size()];
}

void TestScript1::ClearInput() {
    if (_t != nullptr) _t->SetText("");
}

void TestScript1::DoZoomInOut() {
    const std::pair<engine::GameObject*, tween::Ease> markers[] = {
        {player1, tween::Ease::Linear},  {player11, tween::Ease::InBack},  {player2, tween::Ease::InBounce},
        {player22, tween::Ease::InCirc}, {player3, tween::Ease::InCubic}, {player33, tween::Ease::InElastic},
    };
    for (auto [marker, ease] : markers)
        if (marker != nullptr) tween::Scale(*marker, 1.1f, 0.5f).SetEase(ease).SetLoops(-1, tween::LoopType::Yoyo);
}

void TestScript1::DoShake() {
    if (player3 != nullptr) tween::ShakeScale(*player3, 1, 1, 10, 90, true);
    if (player33 != nullptr) tween::ShakeScale(*player33, 1, 1, 10, 90, false);
}

// The rise and the bounce take 0.3 seconds each, and the next hop is timed from the start of this
// one, which leaves about 0.4 seconds of rest on the ground.
void TestScript1::AnimatePlayer() {
    if (_player == nullptr) return;
    tween::LocalMove(*_player, {-120, 25, 0}, 0.3f).OnComplete([this] {
        tween::LocalMove(*_player, {-120, 0, 0}, 0.3f).SetEase(tween::Ease::OutBounce);
    });
    Invoke("AnimatePlayer", 1);
}

// Unlike AnimatePlayer, this repeats from the end of the landing, so hops follow one another
// without a rest and a new one can't begin before the last is done.
void TestScript1::AnimatePlayer1() {
    if (_player1 == nullptr) return;
    tween::LocalMove(*_player1, {0, 25, 0}, 0.2f).OnComplete([this] {
        tween::LocalMove(*_player1, {0, 0, 0}, 0.2f).OnComplete([this] { Invoke("AnimatePlayer1", 0); });
    });
}

void TestScript1::AnimatePlayer2() {
    if (_player2 == nullptr) return;
    tween::LocalMove(*_player2, {120, 25, 0}, 0.25f).OnComplete([this] {
        tween::LocalMove(*_player2, {120, 0, 0}, 0.25f).SetEase(tween::Ease::OutBounce).OnComplete([this] {
            Invoke("AnimatePlayer2", 0);
        });
    });
}

// Killing the tween can leave the marker in mid-air, so only its height is put back to 0; x and z
// stay where they were.
void TestScript1::StopHops(engine::GameObject* player) {
    if (player == nullptr) return;
    tween::Kill(*player);
    engine::Vector3 at = player->transform().localPosition();
    at.y = 0;
    player->transform().SetLocalPosition(at);
}

void TestScript1::ConnectionCheck() {
    if (engine::GameObject* loader = _connectionCheck != nullptr ? _connectionCheck->Find("loader") : nullptr) Spin(*loader);
}

// Turns to -180 and back to 0, one second each way, then starts itself again from the last
// completion. The loader is held by reference across the tweens, so it must outlive them.
void TestScript1::Spin(engine::GameObject& loader) {
    tween::LocalRotate(loader, -180, 1, tween::RotateMode::AsGiven).SetEase(tween::Ease::Linear).OnComplete([this, &loader] {
        tween::LocalRotate(loader, 0, 1, tween::RotateMode::AsGiven).SetEase(tween::Ease::Linear).OnComplete([this, &loader] {
            Spin(loader);
        });
    });
}

void TestScript1::ShowAnim() {
    auto* animator = _animObject != nullptr ? _animObject->GetComponent<media::Animator>() : nullptr;
    if (animator == nullptr) return;
    animator->SetBool("idle", false);
    animator->SetBool("anim", true);
    // The animation gets three seconds before HideAnim ends it and destroys the object, so it can
    // be shown once per object.
    Invoke("HideAnim", 3);
}

void TestScript1::HideAnim() {
    auto* animator = _animObject != nullptr ? _animObject->GetComponent<media::Animator>() : nullptr;
    if (animator == nullptr) return;
    animator->SetBool("anim", false);
    animator->SetBool("idle", true);
    engine::Destroy(&animator->gameObject());
    // Cleared so that a later ShowAnim or HideAnim finds no object and returns early instead of
    // using a destroyed one.
    _animObject = nullptr;
}

void TestScript1::SetConnectStatusInRoom() {
    photonIdSequence = {4, 2, 3, 1};
    connectedStatusP1 = false;
    connectedStatusP2 = true;
    connectedStatusP3 = true;
    connectedStatusP4 = false;
    const bool seats[] = {connectedStatusP1, connectedStatusP2, connectedStatusP3, connectedStatusP4};
    net::Json layout = net::Json::object();
    // Seats are looked up by actor number, not by place in the sequence: actor 4 comes first but
    // reads seats[3]. The entries pID1 and pID4 are false, pID2 and pID3 true.
    for (int actor : photonIdSequence)
        layout["pID" + std::to_string(actor)]["isConnected"] = seats[static_cast<std::size_t>(actor - 1)];
    // Built and dropped: nothing is sent or stored.
}

// Mirrors the local actor number in a three-player game: 1 gives 3, 2 gives 2 and 3 gives 1. Any
// other player count or actor number gives -1.
int TestScript1::skippableNum() const {
    if (totalPlayers != 3) return -1;
    const int actor = online::RoomsClient().LocalActor();
    return actor >= 1 && actor <= 3 ? 4 - actor : -1;
}

// Keeps the first occurrence of each value and the original order; no alphabetical sorting takes
// place.
std::vector<std::string> TestScript1::GetUniqueValues() const {
    std::vector<std::string> unique;
    for (const std::string& value : stringArray)
        if (std::find(unique.begin(), unique.end(), value) == unique.end()) unique.push_back(value);
    return unique;
}

// Pairs each distinct value with the index of its first occurrence in stringArray: "b", "b", "a"
// gives the values "b", "a" and the indexes 0, 2.
void TestScript1::SortArray() {
    sortedStringArray = GetUniqueValues();
    sortedPlayerIndex.clear();
    for (const std::string& value : sortedStringArray)
        sortedPlayerIndex.push_back(static_cast<int>(std::find(stringArray.begin(), stringArray.end(), value) - stringArray.begin()));
}

engine::Routine TestScript1::GetChatMessageList() {
    auto request = net::HttpClient::Current().Get(_link);
    co_await request;
    if (request->isError()) co_return;
    const net::Json document = net::LenientJson::Parse(request->text());
    const net::Json* phrases = document.is_discarded() ? nullptr : net::LenientJson::Find(document, "ChatMessages");
    // A transport error, unreadable JSON or a missing or empty list ends the routine before
    // anything changes, so isChatMessagesFetched turns true only when there are entries to read.
    if (phrases == nullptr || !phrases->is_array() || phrases->empty()) co_return;
    isChatMessagesFetched = true;
    for (const net::Json& entry : *phrases) {
        // An entry may be an object with a "msg" field or a plain value; a phrase already in
        // ChatMessages is not added again.
        const std::string text = entry.is_object() ? net::LenientJson::Text(entry, "msg") : net::LenientJson::TextOf(entry);
        if (std::find(ChatMessages.begin(), ChatMessages.end(), text) == ChatMessages.end()) ChatMessages.push_back(text);
    }
    AddMessageContent();
}

void TestScript1::AddMessageContent() {
    if (_messageBoxContent == nullptr || _chatStripe == nullptr) return;
    int count = 0;
    for (const std::string& phrase : ChatMessages) {
        engine::GameObject* row = engine::Instantiate(*_chatStripe, _messageBoxContent);
        // Row names count from 1, so the first phrase becomes "msg_1".
        row->SetName("msg_" + std::to_string(++count));
        row->transform().anchoredPosition = {0, 0};
        row->transform().localScale = {1, 1, 1};
        if (row->childCount() > 0)
            if (auto* text = row->GetChild(0)->GetComponent<ui::Text>()) text->text = phrase;
    }
    // Has to come after the loop, so that the resize sees all the new rows.
    if (auto* expander = _messageBoxContent->GetComponent<ScrollExpander>()) expander->ResizeGrid();
}
