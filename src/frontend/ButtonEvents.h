#pragma once
// A press fade for buttons: the pressed (selected) object's canvas group
// fades to half on press and back on release, over 0.15 s.

#include "engine/Behaviour.h"

namespace TessalyMedia::KR {

class ButtonEvents : public engine::Behaviour {
public:
    static inline thread_local ButtonEvents* _obj = nullptr;

    void Awake() override { _obj = this; }
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    void OnPointerDown();
    void OnPointerUp();

private:
    static void FadeSelected(float alpha);
};

}  // namespace TessalyMedia::KR
