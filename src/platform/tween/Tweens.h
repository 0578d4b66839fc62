#pragma once
// The tweening library: timed animations of transforms, images and canvas
// groups, run in the World's tween phase (World.h), after routines.
//
//   tween::Fade(*image, 0.5f, 0.4f).SetLoops(-1, tween::LoopType::Yoyo);
//   tween::Move(token->gameObject(), target, 0.1f).SetEase(tween::Ease::Linear).OnComplete([this] { ... });
//   tween::Kill(popup->transform());   tween::Kill(*image, /*complete*/ true);   tween::KillAll();
//
// Semantics:
//  - Time. Each tween pass advances a tween by the frame's scaled ticks
//    (timeScale of a tick), or by one tick when it is unscaled. Timing is
//    counted in ticks with the engine's tolerance: a 0.1 s tween made in Update
//    (or between frames) completes in the 6th tween pass, counting that frame's
//    as the 1st. Durations keep their fractions: a 0.07 s tween (4.2 ticks)
//    completes in the 5th pass, and loops shorter than a tick run several
//    times per pass. Time scale 0 freezes scaled tweens, not unscaled ones.
//  - Start. A tween made before the tween pass (in Update, an invocation, a
//    routine, between frames) gets that pass; one made during the pass (in a
//    tween callback) gets the next. Its start value is read when it starts:
//    in the pass that reaches the end of its delay (delays add to the time: a
//    0.5 s delay and a 0.1 s tween complete in pass 36).
//  - A zero-length tween applies its end value (after all its loops) and
//    completes in its first pass once its delay is over, even at time scale 0.
//  - Eases shape each loop; without SetEase the ease is kDefaultEase.
//  - Loops. SetLoops(n, type) with n >= 1 or -1 (endless). Restart runs each
//    loop from the start; Yoyo runs every second loop backwards (so an even
//    count ends on the start value); Incremental adds the whole change again
//    each loop (a move by +10 looped 3 times ends at +30).
//  - Order. Tweens run in the order they were made; their callbacks run
//    within their own advance, so completions within a pass come in that
//    order. Tweens of one property run independently (the last to write in a
//    pass wins).
//  - Targets. Every tween has a target object and kind: transform (the
//    GameObject), image, canvas group. Kill and IsTweening match both, so
//    killing an object's transform tweens leaves its image's tweens running.
//  - Kill(target) stops its tweens where they stand, with no callbacks.
//    Kill(target, true) completes them: each jumps to its final value and runs
//    OnComplete, in the order they were made (one still in its delay reads
//    its start value first and runs OnStart). An endless tween completes at
//    the end of a forward loop: Restart and Yoyo at their end value,
//    Incremental at the end of the loop it is in. Tweens that those callbacks
//    start are not killed by the same call.
//  - A tween whose target has been destroyed dies silently: no callback.
//  - Killing (any tween, its own included, with or without completing) and
//    making tweens inside any callback is safe.
//  - Rotations take RotateMode::Shortest unless told: the change is the end
//    minus the start, wrapped into [-180, 180) (a half turn goes clockwise,
//    negative), with the start first wrapped into [-180, 180); AsGiven turns
//    by end minus start as they stand (360 turns once).

#include "engine/Math.h"
#include "tween/Ease.h"
#include "tween/TransformTarget.h"
#include "tween/Tween.h"
#include "tween/TweenHandle.h"

namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui

namespace tween {

enum class RotateMode { Shortest, AsGiven };

// ---- transforms ----
// World position (RectTransform::position), whole or one axis.
TweenHandle Move(TransformTarget target, engine::Vector3 to, float duration);
TweenHandle MoveX(TransformTarget target, float to, float duration);
TweenHandle MoveY(TransformTarget target, float to, float duration);
// Local position (RectTransform::localPosition), whole or one axis.
TweenHandle LocalMove(TransformTarget target, engine::Vector3 to, float duration);
TweenHandle LocalMoveX(TransformTarget target, float to, float duration);
TweenHandle LocalMoveY(TransformTarget target, float to, float duration);
TweenHandle AnchorPos(TransformTarget target, engine::Vector2 to, float duration);
// To a world position in `jumps` hops `power` high (JumpDriver.h).
TweenHandle Jump(TransformTarget target, engine::Vector3 to, float power, int jumps, float duration);
TweenHandle Scale(TransformTarget target, float to, float duration);
TweenHandle Scale(TransformTarget target, engine::Vector3 to, float duration);
// Shakes the local scale and returns it to its start (ShakeDriver.h); the
// shake's ease is Linear unless set.
TweenHandle ShakeScale(TransformTarget target, float duration, float strength = 1, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
// Local or world z rotation, degrees.
TweenHandle LocalRotate(TransformTarget target, float z, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle Rotate(TransformTarget target, float z, float duration, RotateMode mode = RotateMode::Shortest);
// The rectangle's size delta (RectTransform::sizeDelta).
TweenHandle SizeDelta(TransformTarget target, engine::Vector2 to, float duration);

void Kill(TransformTarget target, bool complete = false);
bool IsTweening(TransformTarget target);

// ---- images and canvas groups ----
// The image's colour alpha, or its whole colour.
TweenHandle Fade(ui::Image& image, float alpha, float duration);
TweenHandle Color(ui::Image& image, engine::Color to, float duration);
TweenHandle Fade(ui::CanvasGroup& group, float alpha, float duration);

void Kill(ui::Image& image, bool complete = false);
void Kill(ui::CanvasGroup& group, bool complete = false);
bool IsTweening(ui::Image& image);
bool IsTweening(ui::CanvasGroup& group);

// Every tween of the current World, killed without completing.
void KillAll();

}  // namespace tween
