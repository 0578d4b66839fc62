/*
 * Drives InputState by hand and checks what a reader sees of keys, touches, mouse, scroll and
 * typed text. Tests feed events such as KeyDown or TouchBegin, read the state, then call
 * BeginFrame, which ends one-frame signals and brings out releases that were held back. The order
 * of events and BeginFrame calls is therefore what is under test: a press and release read
 * differently inside one frame and across two. KeyView and Frame gather the answers so that one
 * comparison covers a moment. The last test goes through the static Input functions, which reach
 * the state installed on the calling thread.
 */
#include "input/InputState.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "input/Input.h"

using input::Input;
using input::InputState;
using input::KeyCode;
using input::Touch;
using input::TouchPhase;
using engine::Vector2;

namespace {

// The three answers about one key or button, compared as a whole, so a test also fails when a flag
// it did not think about is wrong.
struct KeyView {
    bool held, down, up;
    friend bool operator==(const KeyView&, const KeyView&) = default;
};
// Found by argument-dependent lookup, so a failed EXPECT_EQ prints the flags by name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyView& k) {
    return out << "{held " << k.held << ", down " << k.down << ", up " << k.up << "}";
}
KeyView Key(const InputState& state, KeyCode key) {
    return {state.GetKey(key), state.GetKeyDown(key), state.GetKeyUp(key)};
}
KeyView Mouse(const InputState& state, int button) {
    return {state.GetMouseButton(button), state.GetMouseButtonDown(button), state.GetMouseButtonUp(button)};
}

constexpr KeyView kIdle{false, false, false};
// The frame of a press reports held and down together; the frame of a release reports up with held
// already false.
constexpr KeyView kWentDown{true, true, false};
constexpr KeyView kHeld{true, false, false};
constexpr KeyView kWentUp{false, false, true};

TEST(InputState, KeyDownAndUpLastExactlyOneFrame) {
    InputState state;
    state.KeyDown(KeyCode::Escape);
    EXPECT_EQ(Key(state, KeyCode::Escape), kWentDown);
    EXPECT_EQ(Key(state, KeyCode::Home), kIdle);
    state.BeginFrame();
    EXPECT_EQ(Key(state, KeyCode::Escape), kHeld);
    state.KeyDown(KeyCode::Escape);  // key repeat is not a new press
    EXPECT_EQ(Key(state, KeyCode::Escape), kHeld);
    state.KeyUp(KeyCode::Escape);
    // The press was seen in an earlier frame, so the release shows at once rather than waiting for
    // BeginFrame.
    EXPECT_EQ(Key(state, KeyCode::Escape), kWentUp);
    state.BeginFrame();
    EXPECT_EQ(Key(state, KeyCode::Escape), kIdle);
    state.KeyUp(KeyCode::Escape);  // releasing a released key does nothing
    EXPECT_EQ(Key(state, KeyCode::Escape), kIdle);
}

// PressKey is a press with its release queued: the next BeginFrame turns it into an up, with no
// KeyUp call.
TEST(InputState, PressedKeyIsDownThisFrameAndUpTheNext) {
    InputState state;
    state.PressKey(KeyCode::Menu);
    EXPECT_EQ(Key(state, KeyCode::Menu), kWentDown);
    state.BeginFrame();
    EXPECT_EQ(Key(state, KeyCode::Menu), kWentUp);
    state.BeginFrame();
    EXPECT_EQ(Key(state, KeyCode::Menu), kIdle);

    // Pressed again before the release shows: the key simply stays down.
    state.PressKey(KeyCode::D);
    // This second press cancels the queued release; without it the next frame would read kWentUp,
    // as Menu did above.
    state.KeyDown(KeyCode::D);
    state.BeginFrame();
    EXPECT_EQ(Key(state, KeyCode::D), kHeld);

    // Codes that are not keys are ignored.
    state.PressKey(KeyCode::None);
    state.PressKey(KeyCode::Count);
    EXPECT_FALSE(state.GetKeyDown(KeyCode::None));
    EXPECT_FALSE(state.GetKey(KeyCode::Count));
}

struct Frame {
    int count;
    TouchPhase phase;  // of the first touch, when there is one
    Vector2 position;
};

// The ASSERT leaves only this helper, not the calling test, so later frames are still checked; the
// trace tells which frame failed.
void ExpectFrame(const InputState& state, const Frame& expected, int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_EQ(state.touchCount(), expected.count);
    // With no touches the expected phase and position are not looked at, which is why such frames
    // are written {0, {}, {}}.
    if (expected.count == 0) return;
    Touch touch = state.GetTouch(0);
    EXPECT_EQ(touch.phase, expected.phase);
    EXPECT_EQ(touch.position, expected.position);
}

TEST(InputState, TouchPhasesAcrossFrames) {
    InputState state;
    const Frame frames[] = {
        {1, TouchPhase::Began, {10, 20}},   // begin
        {1, TouchPhase::Stationary, {10, 20}},
        {1, TouchPhase::Moved, {15, 25}},   // move
        {1, TouchPhase::Stationary, {15, 25}},
        {1, TouchPhase::Ended, {16, 26}},   // end
        {0, {}, {}},
    };
    // BeginFrame comes before the frame's event, so an event at index i is read in frame i. Frames
    // 1 and 5 get no event: the first turns Began into Stationary, the last drops the ended touch.
    for (int i = 0; i < static_cast<int>(std::size(frames)); ++i) {
        if (i > 0) state.BeginFrame();
        if (i == 0) state.TouchBegin(7, {10, 20});
        if (i == 2) state.TouchMove(7, {15, 25});
        if (i == 3) state.TouchMove(7, {15, 25});  // no change is no move
        if (i == 4) state.TouchEnd(7, {16, 26});
        ExpectFrame(state, frames[i], i);
    }
}

// The end is held back because Began has not been seen for a frame yet. Only the phase waits: the
// position is already that of the end, (7, 7), while the phase still says Began.
TEST(InputState, ATapWithinOneFrameStillShowsBeganThenEnded) {
    InputState state;
    state.TouchBegin(1, {5, 5});
    state.TouchMove(1, {6, 6});  // a move in the first frame keeps Began
    state.TouchEnd(1, {7, 7});
    state.TouchMove(1, {8, 8});  // nothing moves after the end
    ExpectFrame(state, {1, TouchPhase::Began, {7, 7}}, 0);
    state.BeginFrame();
    ExpectFrame(state, {1, TouchPhase::Ended, {7, 7}}, 1);
    state.BeginFrame();
    ExpectFrame(state, {0, {}, {}}, 2);
}

TEST(InputState, FingersAreTrackedApartAndCanceled) {
    InputState state;
    state.TouchBegin(1, {1, 1});
    state.TouchBegin(2, {2, 2});
    state.TouchBegin(2, {3, 3});  // a repeated begin is a move of the same finger
    ASSERT_EQ(state.touchCount(), 2);
    EXPECT_EQ(state.GetTouch(1).fingerId, 2);
    EXPECT_EQ(state.GetTouch(1).position, (Vector2{3, 3}));
    state.BeginFrame();
    state.TouchCancel(1);
    state.TouchMove(2, {4, 4});
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Moved);
    state.BeginFrame();
    // The canceled touch was shown for one frame and then removed, so finger 2 slid from index 1
    // to index 0. An index names a finger only within a frame; follow a finger by its fingerId.
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).fingerId, 2);
    // The same finger id can begin again once its touch ended.
    state.TouchEnd(2, {4, 4});
    // The new touch takes the place of the one that ended in this same frame: the count stays 1
    // and Ended is never seen.
    state.TouchBegin(2, {9, 9});
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
}

// Button 0 feeds both the mouse queries and a touch with the id MouseFingerId. Moving without that
// button held makes no touch.
TEST(InputState, MouseLeftButtonIsOneFinger) {
    InputState state;
    state.MouseMove({50, 60});
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_EQ(state.mousePosition(), (Vector2{50, 60}));

    state.MouseDown(0, {100, 200});
    EXPECT_EQ(Mouse(state, 0), kWentDown);
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).fingerId, InputState::MouseFingerId);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);

    state.BeginFrame();
    state.MouseMove({110, 210});
    EXPECT_EQ(Mouse(state, 0), kHeld);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(state.GetTouch(0).position, (Vector2{110, 210}));

    state.MouseDown(1, {110, 210});  // other buttons are not fingers
    EXPECT_EQ(state.touchCount(), 1);
    EXPECT_EQ(Mouse(state, 1), kWentDown);

    state.BeginFrame();
    state.MouseUp(0, {120, 220});
    EXPECT_EQ(Mouse(state, 0), kWentUp);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    // The release brings its own position, which updates the mouse position without a MouseMove.
    EXPECT_EQ(state.mousePosition(), (Vector2{120, 220}));
    state.BeginFrame();
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_EQ(Mouse(state, 0), kIdle);
    // Button 1 was never released, so it is still held two frames after its press.
    EXPECT_EQ(Mouse(state, 1), kHeld);

    // A click within one frame, like a key press.
    state.MouseDown(0, {1, 1});
    // The release waits a frame for the button and its touch alike, so both views of the click
    // stay in step.
    state.MouseUp(0, {1, 1});
    EXPECT_EQ(Mouse(state, 0), kWentDown);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Began);
    state.BeginFrame();
    EXPECT_EQ(Mouse(state, 0), kWentUp);
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);

    // Buttons beyond the three are ignored.
    state.MouseDown(7, {1, 1});
    EXPECT_FALSE(state.GetMouseButton(7));
    EXPECT_FALSE(state.GetMouseButtonDown(-1));
}

// Within a frame scroll deltas add up, here (0, 1) + (0.5, 2) = (0.5, 3), and text is appended,
// with a backspace kept as a character.
TEST(InputState, ScrollAndTypedTextHoldOneFrame) {
    InputState state;
    state.Scroll({0, 1});
    state.Scroll({0.5f, 2});
    state.TypeText("Gu");
    state.TypeText("est\b");
    EXPECT_EQ(state.mouseScrollDelta(), (Vector2{0.5f, 3}));
    EXPECT_EQ(state.inputString(), "Guest\b");
    state.BeginFrame();
    EXPECT_EQ(state.mouseScrollDelta(), (Vector2{}));
    EXPECT_EQ(state.inputString(), "");
}

// GetTouch takes an index, not a finger id: finger 3 is at index 0, so index 1 is out of range. A
// bad index gives a Canceled touch and logs one error per call.
TEST(InputState, TouchIndexOutsideTheRangeIsRefused) {
    engine::LogCapture log;
    InputState state;
    state.TouchBegin(3, {1, 1});
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_EQ(state.GetTouch(-1).phase, TouchPhase::Canceled);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.Contains("[error] input: no touch 1"));
}

TEST(Input, ReadsTheStateInstalledOnThisThread) {
    EXPECT_EQ(Input::touchCount(), 0);  // nothing installed: no input
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));

    // On the heap so that the test can destroy it midway; Install gets a plain pointer and the
    // test stays the owner.
    auto state = std::make_unique<InputState>();
    Input::Install(state.get());
    state->PressKey(KeyCode::Escape);
    state->TouchBegin(0, {3, 4});
    state->MouseDown(2, {3, 4});
    state->Scroll({0, -1});
    state->TypeText("a");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // Button 2 went down as well, yet only the finger counts as a touch.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{3, 4}));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_FALSE(Input::GetMouseButtonUp(2));
    EXPECT_EQ(Input::mousePosition(), (Vector2{3, 4}));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -1}));
    EXPECT_EQ(Input::inputString(), "a");

    // Starts at -1 so that a 0 proves the thread ran and found no state of its own. The join comes
    // before the read, so the two threads do not race.
    int otherCount = -1;
    std::thread([&] { otherCount = Input::touchCount(); }).join();
    EXPECT_EQ(otherCount, 0);

    state.reset();  // a destroyed state is no longer reachable
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
