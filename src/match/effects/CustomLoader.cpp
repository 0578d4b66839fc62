/*
 * Runs an endless loading animation in which dots slide to the middle one by one and then leave to
 * the right. TestRepeat sends one dot per tick, _location picks the direction, and the arrival of
 * dot 5 switches direction and starts the next round.
 */
#include "match/effects/CustomLoader.h"

#include <charconv>

#include "engine/GameObject.h"
#include "tween/Tweens.h"

void CustomLoader::Awake() { Method("TestRepeat", [this] { TestRepeat(); }); }

void CustomLoader::Start() { InvokeRepeating("TestRepeat", 0.5f, 0.25f); }

void CustomLoader::TestRepeat() {
    if (repeatCount < 5) {
        StartLoading(repeatCount);
        repeatCount += 1;
        return;
    }
    // The sixth tick ends the round. It comes 0.25 seconds after the fifth dot left, before that
    // dot's 0.5 second slide is over, so the count is back at 0 when the next round starts.
    CancelInvoke("TestRepeat");
    repeatCount = 0;
}

void CustomLoader::StartLoading(int _dotIndex) {
    if (_dotContainer == nullptr || _dotIndex >= _dotContainer->childCount()) return;
    engine::GameObject* dot = _dotContainer->GetChild(_dotIndex);
    if (_location == "center")
        MoveToCenter(dot);
    else if (_location == "right")
        MoveToRight(dot);
}

int CustomLoader::DotNumber(const engine::GameObject* dot) {
    const std::string& name = dot->name();
    int number = 0;
    // Skips a three-letter prefix, so "dot4" gives 4; a name without digits there gives 0.
    if (name.size() > 3) std::from_chars(name.data() + 3, name.data() + name.size(), number);
    return number;
}

void CustomLoader::MoveToCenter(engine::GameObject* _obj) {
    const int number = DotNumber(_obj);
    // Dots 1 to 5 stop at 80, 40, 0, -40 and -80.
    tween::LocalMoveX(*_obj, 120.f - 40.f * number, 0.5f).OnComplete([this, number] {
        if (number != 5) return;
        _location = "right";
        TestRepeat();
        InvokeRepeating("TestRepeat", 0.25f, 0.25f);
    });
}

void CustomLoader::MoveToRight(engine::GameObject* _obj) {
    const int number = DotNumber(_obj);
    tween::LocalMoveX(*_obj, 400, 0.5f).SetEase(tween::Ease::InCirc).OnComplete([this, number] {
        if (number != 5) return;
        _location = "center";
        // All dots return to the left edge together before the next round.
        for (int i = 0; i < _dotContainer->childCount(); ++i)
            _dotContainer->GetChild(i)->transform().anchoredPosition = {-400, 0};
        InvokeRepeating("TestRepeat", 0.5f, 0.25f);
    });
}

void CustomLoader::ResetToLeft(engine::GameObject* _obj) { tween::LocalMoveX(*_obj, -400, 0); }
