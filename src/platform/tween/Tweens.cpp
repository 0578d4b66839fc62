/*
 * Turns each public call into a driver plus a target object and kind, and hands both to the
 * current World's TweenManager, which returns the handle. Most properties go through ValueTween
 * with a getter and setter pair, while jumps and shakes bring drivers of their own. Nothing is
 * read through the getters here: the start value is taken when the tween starts, so the lambdas
 * hold pointers to the target and depend on the manager dropping tweens whose target is gone
 * before it advances them.
 */
#include "tween/Tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "tween/JumpDriver.h"
#include "tween/ShakeDriver.h"
#include "tween/TweenManager.h"
#include "tween/ValueDriver.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace tween {
namespace {
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The kind given here is what Kill and IsTweening match later, so it must agree with the one those
// overloads pass for the same object. An empty route leaves start and end as they are.
template <class T>
TweenHandle ValueTween(engine::Object& object, TargetKind kind, float duration, typename ValueDriver<T>::Getter get,
                       typename ValueDriver<T>::Setter set, T to, typename ValueDriver<T>::Route route = {}) {
    return TweenManager::Current().Add(
        {&object, kind}, std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), to, std::move(route)),
        duration);
}

// Files the tween under the GameObject, not the RectTransform, so one Kill on the object reaches
// its moves, scales and rotations alike.
template <class T>
TweenHandle TransformTween(TransformTarget target, float duration, typename ValueDriver<T>::Getter get,
                           typename ValueDriver<T>::Setter set, T to, typename ValueDriver<T>::Route route = {}) {
    return ValueTween<T>(target.object(), TargetKind::Transform, duration, std::move(get), std::move(set), to,
                         std::move(route));
}

// World or local position, read and written whole.
struct Space {
    Vector3 (*get)(const RectTransform&);
    void (*set)(RectTransform&, Vector3);
};
// Lambdas without captures convert to plain function pointers, so a Space can be a constant and be
// copied into each closure.
constexpr Space kWorld{[](const RectTransform& tr) { return tr.position(); },
                       [](RectTransform& tr, Vector3 p) { tr.SetPosition(p); }};
constexpr Space kLocal{[](const RectTransform& tr) { return tr.localPosition(); },
                       [](RectTransform& tr, Vector3 p) { tr.SetLocalPosition(p); }};

TweenHandle MoveIn(Space space, TransformTarget target, Vector3 to, float duration) {
    // Takes the pointer out first, because the lambdas outlive the `target` parameter.
    RectTransform* tr = &target.transform();
    return TransformTween<Vector3>(
        target, duration, [tr, space] { return space.get(*tr); }, [tr, space](const Vector3& p) { space.set(*tr, p); },
        to);
}

// One axis (0 x, 1 y); the other is left as it stands at each write.
TweenHandle MoveAxisIn(Space space, int axis, TransformTarget target, float to, float duration) {
    RectTransform* tr = &target.transform();
    return TransformTween<float>(
        target, duration, [tr, space, axis] { return axis == 0 ? space.get(*tr).x : space.get(*tr).y; },
        [tr, space, axis](const float& v) {
            // Reads the position afresh at each write, so an x and a y tween can run on one object
            // together, and movement made by other code on the other axes is kept.
            Vector3 p = space.get(*tr);
            (axis == 0 ? p.x : p.y) = v;
            space.set(*tr, p);
        },
        to);
}

// Brings an angle into [-180, 180) by taking off whole turns: 190 gives 190 - 360 * floor(370 /
// 360) = -170, and 180 itself gives -180.
float Wrap180(float degrees) { return degrees - 360.f * std::floor((degrees + 180.f) / 360.f); }

ValueDriver<float>::Route RouteFor(RotateMode mode) {
    // An empty route, so a turn from 0 to 360 stays a full turn.
    if (mode == RotateMode::AsGiven) return {};
    return [](float& start, float& end) {
        // The start is wrapped first, since the end is then built from it. From 350 to 10 the
        // start becomes -10 and the change 20, ending at 10. From 170 to -170 the change of -340
        // wraps to 20, so the end is 190: the final value may lie outside [-180, 180), which keeps
        // the path straight.
        start = Wrap180(start);
        end = start + Wrap180(end - start);
    };
}
}  // namespace

TweenHandle Move(TransformTarget target, Vector3 to, float duration) { return MoveIn(kWorld, target, to, duration); }
TweenHandle MoveX(TransformTarget target, float to, float duration) { return MoveAxisIn(kWorld, 0, target, to, duration); }
TweenHandle MoveY(TransformTarget target, float to, float duration) { return MoveAxisIn(kWorld, 1, target, to, duration); }

TweenHandle LocalMove(TransformTarget target, Vector3 to, float duration) {
    return MoveIn(kLocal, target, to, duration);
}
TweenHandle LocalMoveX(TransformTarget target, float to, float duration) {
    return MoveAxisIn(kLocal, 0, target, to, duration);
}
TweenHandle LocalMoveY(TransformTarget target, float to, float duration) {
    return MoveAxisIn(kLocal, 1, target, to, duration);
}

TweenHandle AnchorPos(TransformTarget target, Vector2 to, float duration) {
    RectTransform* tr = &target.transform();
    return TransformTween<Vector2>(
        target, duration, [tr] { return tr->anchoredPosition; }, [tr](const Vector2& v) { tr->anchoredPosition = v; },
        to);
}

TweenHandle Jump(TransformTarget target, Vector3 to, float power, int jumps, float duration) {
    // Uses the same object and kind as the other transform tweens, so Kill(target) and
    // IsTweening(target) find the jump too.
    return TweenManager::Current().Add({&target.object(), TargetKind::Transform},
                                       std::make_unique<JumpDriver>(target.transform(), to, power, jumps), duration);
}

TweenHandle Scale(TransformTarget target, float to, float duration) { return Scale(target, {to, to, to}, duration); }

TweenHandle Scale(TransformTarget target, Vector3 to, float duration) {
    RectTransform* tr = &target.transform();
    return TransformTween<Vector3>(
        target, duration, [tr] { return tr->localScale; }, [tr](const Vector3& s) { tr->localScale = s; }, to);
}

TweenHandle ShakeScale(TransformTarget target, float duration, float strength, int vibrato, float randomness,
                       bool fadeOut) {
    // The ease is set before the handle is returned, so a SetEase chained by the caller comes
    // later and replaces it.
    return TweenManager::Current()
        .Add({&target.object(), TargetKind::Transform},
             std::make_unique<ShakeDriver>(target.transform(), strength, vibrato, randomness, fadeOut), duration)
        .SetEase(Ease::Linear);
}

TweenHandle LocalRotate(TransformTarget target, float z, float duration, RotateMode mode) {
    RectTransform* tr = &target.transform();
    return TransformTween<float>(
        target, duration, [tr] { return tr->localRotationZ; }, [tr](const float& v) { tr->localRotationZ = v; }, z,
        RouteFor(mode));
}

TweenHandle Rotate(TransformTarget target, float z, float duration, RotateMode mode) {
    RectTransform* tr = &target.transform();
    // The difference between the world and local angles is what must be taken off a world angle to
    // get a local one: with world 50 and local 20, writing world 90 stores 90 - 30 = 60. It is
    // worked out at each write, so a parent that turns during the tween is allowed for.
    return TransformTween<float>(
        target, duration, [tr] { return tr->eulerZ(); },
        [tr](const float& v) { tr->localRotationZ = v - (tr->eulerZ() - tr->localRotationZ); }, z, RouteFor(mode));
}

TweenHandle SizeDelta(TransformTarget target, Vector2 to, float duration) {
    RectTransform* tr = &target.transform();
    return TransformTween<Vector2>(
        target, duration, [tr] { return tr->sizeDelta; }, [tr](const Vector2& v) { tr->sizeDelta = v; }, to);
}

void Kill(TransformTarget target, bool complete) {
    TweenManager::Current().Kill(target.object(), TargetKind::Transform, complete);
}

// True during the delay as well, since the manager asks only whether a matching tween is not dead.
bool IsTweening(TransformTarget target) {
    return TweenManager::Current().IsTweening(target.object(), TargetKind::Transform);
}

// Writes alpha alone and leaves red, green and blue to other code. Color writes all four, so if
// both run on one image, the one made later decides the alpha in each pass.
TweenHandle Fade(ui::Image& image, float alpha, float duration) {
    ui::Image* im = &image;
    return ValueTween<float>(
        image, TargetKind::Image, duration, [im] { return im->color.a; }, [im](const float& a) { im->color.a = a; },
        alpha);
}

TweenHandle Color(ui::Image& image, engine::Color to, float duration) {
    ui::Image* im = &image;
    return ValueTween<engine::Color>(
        image, TargetKind::Image, duration, [im] { return im->color; },
        [im](const engine::Color& c) { im->color = c; }, to);
}

TweenHandle Fade(ui::CanvasGroup& group, float alpha, float duration) {
    ui::CanvasGroup* g = &group;
    return ValueTween<float>(
        group, TargetKind::CanvasGroup, duration, [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; },
        alpha);
}

// Stops Fade and Color tweens alike, as both are filed under the Image kind.
void Kill(ui::Image& image, bool complete) { TweenManager::Current().Kill(image, TargetKind::Image, complete); }
void Kill(ui::CanvasGroup& group, bool complete) {
    TweenManager::Current().Kill(group, TargetKind::CanvasGroup, complete);
}
bool IsTweening(ui::Image& image) { return TweenManager::Current().IsTweening(image, TargetKind::Image); }
bool IsTweening(ui::CanvasGroup& group) {
    return TweenManager::Current().IsTweening(group, TargetKind::CanvasGroup);
}

// Marks the tweens dead at once; the manager takes them off its list at the end of a tween pass.
void KillAll() { TweenManager::Current().KillAll(); }

}  // namespace tween
