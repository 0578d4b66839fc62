// Token presentation: shared squares, draw order, offered tokens, indicators and tween stops.

#include "match/GameController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "match/BoardHelpers.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "match/state/HexConverter.h"
#include "tween/Tweens.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace match;

// Every token still at the table where the rules have it, the squares' lists
// in the rules' arrival order, laid out.
void GameController::PlaceTokensFromRules() {
    // Every list is emptied before the first is refilled; otherwise a token that changed squares
    // would be listed on both.
    for (GameObject* tile : tiles) tile->GetComponent<TileController>()->listOfPlayer.clear();
    for (int square = 0; square < static_cast<int>(tiles.size()); ++square) {
        const rules::SquareTokens& on = match_->tokensOn(square);
        for (int i = 0; i < on.size(); ++i) {
            PlayerController* p = getPlayer(on[i].piece, playerColor[on[i].seat]);
            const int place = match_->place(on[i].seat, on[i].piece);
            p->activated = place != rules::kInBase;
            // A token in base gets score 0, so activated, not score, tells whether it is in base.
            p->score = p->activated ? place : 0;
            p->isAtFinalPath = place > rules::kLastLoopScore;
            p->atFinalHome = place == rules::kHomeScore;
            p->boardPoint = square;
            tileAt(square)->listOfPlayer.push_back(p);
        }
    }
    CheckTilesContainsMorePlayer();
}

// Positions are worked out from the square's own position each time, so calling this again doesn't
// make the tokens drift. Lists must be up to date first, because the count on a square decides
// both size and spacing.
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
        // The division is between whole numbers: two tokens give 7, three give 5, four give 3,
        // each then times boardScale. The scale on the next line is 0.8 for two tokens and 0.55
        // for four.
        const float a = static_cast<float>(15 / n) * boardScale;
        const float scale = 1.f / n + 0.3f;
        for (int k = 0; k < n; ++k) {
            list[k]->transform().localScale = {scale, scale, 0};
            list[k]->transform().SetPosition({at.x - static_cast<float>(2 * k + 1) * a, at.y, 0});
            // Each further token stands to the left of the one before and is put just after it in
            // sibling order, so that it overlaps its neighbour in a fixed way.
            if (k >= 1 && list[k]->transform().position().x < list[k - 1]->transform().position().x)
                list[k]->gameObject().SetSiblingIndex(list[k - 1]->gameObject().GetSiblingIndex() + 1);
        }
        // The row was laid out wholly left of the square, so it is moved back by 15 units. With
        // three tokens the offsets -5, -15 and -25 become 10, 0 and -10, centred on the square.
        for (PlayerController* p : list) {
            const Vector3 pos = p->transform().position();
            p->transform().SetPosition({pos.x + 15 * boardScale, at.y, 0});
        }
    }
}

// Walks each row in neighbouring pairs and reorders the siblings of the tokens on them. In
// upwardTiles rows the token on the earlier square ends up later in sibling order; in
// downwardTiles rows it is the other way round.
void GameController::CheckUpwardDownwardTiles() {
    auto order = [this](const std::vector<std::vector<int>>& rows, bool upward) {
        for (const auto& row : rows) {
            // Written as j + 1 < size because size - 1 would wrap round on an empty row.
            for (size_t j = 0; j + 1 < row.size(); ++j) {
                auto& lower = tileAt(row[j])->listOfPlayer;
                auto& upper = tileAt(row[j + 1])->listOfPlayer;
                if (lower.empty() || upper.empty()) continue;
                for (PlayerController* A : lower) {
                    for (PlayerController* B : upper) {
                        GameObject& objA = A->gameObject();
                        GameObject& objB = B->gameObject();
                        // Indexes are read afresh for each pair, since every SetSiblingIndex may
                        // shift other tokens.
                        const int a = objA.GetSiblingIndex();
                        const int b = objB.GetSiblingIndex();
                        // Both ends are clamped: index 0 less one stays 0.
                        if (upward) {
                            // Going upward with a = 2 and b = 5, A moves to 6; with a = 5 and b =
                            // 2, B moves to 4. Either way A follows B.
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

// Brings the tokens on offer to the front at full size, after noting how they stood in arrays that
// run parallel to activeMovablePlayer. ResetToOldIndexAndScale must come before the next call, or
// the raised index and size would be saved as the old ones.
void GameController::ResizeActivePlayers(std::vector<PlayerController*>& movablePlayer) {
    sortArray(movablePlayer);
    activeMovablePlayer = movablePlayer;
    playerOldIndex.assign(activeMovablePlayer.size(), 0);
    playerOldScale.assign(activeMovablePlayer.size(), Vector2{});
    // All indexes are saved before any token is raised, because raising one shifts the others.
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
    // Only positions are sorted, so the three parallel arrays stay matched: old indexes 7, 3, 5
    // give the order 1, 2, 0.
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) { return playerOldIndex[a] < playerOldIndex[b]; });
    for (size_t i : order) {
        activeMovablePlayer[i]->gameObject().SetSiblingIndex(playerOldIndex[i]);
        activeMovablePlayer[i]->transform().localScale = {playerOldScale[i].x, playerOldScale[i].y, 0};
    }
    // With the lists empty, a second call changes nothing.
    playerOldIndex.clear();
    playerOldScale.clear();
    activeMovablePlayer.clear();
}

void GameController::AnimateIndicator(GameObject* _indicator) {
    // Earlier tweens are killed first, so that a second call doesn't stack another endless loop on
    // the same indicator.
    tween::Kill(_indicator->transform());
    _indicator->transform().localRotationZ = 0;
    tween::Scale(_indicator->transform(), Vector3{1.5f, 1.5f, 1.5f}, 0.25f).SetLoops(-1, tween::LoopType::Yoyo);
    ShowIndicator(_indicator);
}

// Turns the indicator half round and back in one second, then calls itself from the last
// completion. The loop has no end of its own; it stops when the tween is killed. The callbacks
// hold a plain pointer, so the indicator must outlive them.
void GameController::ShowIndicator(GameObject* _indicator) {
    tween::LocalRotate(_indicator->transform(), -180.f, 0.5f).SetEase(tween::Ease::Linear).OnComplete([this, _indicator] {
        tween::LocalRotate(_indicator->transform(), 0.f, 0.5f).SetEase(tween::Ease::Linear).OnComplete([this, _indicator] {
            ShowIndicator(_indicator);
        });
    });
}

void GameController::StopIndicatorAnimation(GameObject* _indicator) {
    if (_indicator == nullptr) return;
    // In LocalMode the tween to stop is on the "Player" object beside the indicator, and the
    // indicator itself is left alone.
    if (IsMode("LocalMode")) {
        GameObject* image = _indicator->parent() != nullptr ? _indicator->parent()->Find("Player") : nullptr;
        if (image == nullptr) return;
        tween::Kill(image->transform(), true);
        image->transform().localScale = {1, 1, 1};
        return;
    }
    tween::Kill(_indicator->transform());
    // A killed tween leaves its target wherever it had got to, so rotation and scale are put back
    // by hand.
    _indicator->transform().localRotationZ = 0;
    _indicator->transform().localScale = {1, 1, 1};
}

void GameController::deactiveAllPlayers() {
    KillAllTweens();
    for (int i = 0; i < 4; ++i) {
        // All four sets are walked rather than _playerArray, so corners without a seat are
        // switched off too.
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

// Stops the tweens of the layout, tokens and highlighters. After the last win the tokens get one
// more second through KillTweensWithDelay, while layout and highlighters stop at once. The flag is
// cleared at the end, so the delay serves one call.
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
    // The token may be destroyed during the wait; the weak reference then gives null and nothing
    // is killed.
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
