#pragma once
// The platform's short toast, one per World: a line of text near the bottom
// of the screen, one at a time, a newer one replacing the one shown. It fades
// in over kFadeSeconds, stays kShownSeconds and fades out over kFadeSeconds,
// on unscaled time, so it runs on under a pause. The desktop host draws
// VisibleAt(now); every host keeps the record of what was shown and when.

#include <optional>
#include <string>
#include <vector>

namespace app {

class Toast {
public:
    static constexpr double kFadeSeconds = 0.2;
    static constexpr double kShownSeconds = 2.0;
    static constexpr double kLifeSeconds = kFadeSeconds + kShownSeconds + kFadeSeconds;

    // The current World's toast.
    static Toast& Current();
    // Shows `text` on the current World from its unscaled time now.
    static void Show(const std::string& text);

    void Show(std::string text, double now);

    struct Visible {
        std::string text;
        float alpha = 0;
    };
    std::optional<Visible> VisibleAt(double now) const;
    // When the shown toast next looks different: `now` while it fades, the
    // end of its stay, none when there is no toast.
    std::optional<double> NextChange(double now) const;

    // Each toast shown, in order, with the unscaled seconds it came and went
    // (a replaced toast goes when its successor comes).
    struct Shown {
        std::string text;
        double from = 0;
        double until = 0;
    };
    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::vector<Shown> shown_;
};

}  // namespace app
