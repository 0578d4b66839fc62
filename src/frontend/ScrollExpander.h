#pragma once
// Fits the height of a scroll list's content to the rows added at run time:
// every row counts as tall as the first, plus the layout group's spacing and
// its top and bottom insets.

#include "engine/Behaviour.h"

class ScrollExpander : public engine::Behaviour {
public:
    static inline thread_local ScrollExpander* _obj = nullptr;

    float initialHeight = 0;

    void Awake() override {
        _obj = this;
        Method("ResizeGrid", [this] { ResizeGrid(); });
    }
    void OnDestroy() override {
        if (_obj == this) _obj = nullptr;
    }

    // A list laid out by a vertical layout group; its top edge stays put
    // (for a content pivoted in its middle). No rows: unchanged.
    void Resize();
    // A list laid out by a grid layout group, one row per child.
    void ResizeGrid();
};
