/*
 * Works out what is on screen from the times stored in the last record alone, so a toast needs no
 * per-frame update.
 */
#include "app/Toast.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/World.h"

namespace app {

Toast& Toast::Current() { return engine::World::Current().Service<Toast>(); }

void Toast::Show(const std::string& text) {
    const auto& clock = engine::World::Current().clock();
    Current().Show(text, static_cast<double>(clock.ticks) * engine::Time::kStep);
}

void Toast::Show(std::string text, double now) {
    // With a toast shown at 10 and due to end at 12.4, a successor at 11 cuts it to 11, while one
    // at 15 leaves 12.4.
    if (!shown_.empty()) shown_.back().until = std::min(shown_.back().until, now);
    shown_.push_back({std::move(text), now, now + kLifeSeconds});
}

std::optional<double> Toast::NextChange(double now) const {
    if (shown_.empty() || now >= shown_.back().until) return std::nullopt;
    const Shown& last = shown_.back();
    const double fadeOut = last.until - kFadeSeconds;
    // For a toast from 10, a call at 11 gives 12.2, where the fade-out starts.
    return now >= last.from + kFadeSeconds && now < fadeOut ? fadeOut : now;
}

std::optional<Toast::Visible> Toast::VisibleAt(double now) const {
    if (shown_.empty()) return std::nullopt;
    const Shown& last = shown_.back();
    if (now < last.from || now >= last.until) return std::nullopt;
    const double in = (now - last.from) / kFadeSeconds;
    const double out = (last.until - now) / kFadeSeconds;
    // The smaller ramp wins: 0.1 s after the start, in is 0.5 and out is 11.5, so alpha is 0.5.
    return Visible{last.text, static_cast<float>(std::clamp(std::min(in, out), 0.0, 1.0))};
}

}  // namespace app
