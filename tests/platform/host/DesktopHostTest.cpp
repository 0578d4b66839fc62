/*
 * Builds small scenes, draws them in a desktop window, and checks pixels, counts of presented
 * frames and idle times; other tests run the game's binary and check its output and exit status. A
 * Scene joins a headless host, which steps the clock and takes taps, to a DesktopHost opened on
 * the same device. A drawing test therefore opens the window, places objects, steps, and only then
 * captures. Without LUDO_HAVE_DESKTOP none of this is compiled.
 */
#ifdef LUDO_HAVE_DESKTOP

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <filesystem>

#include "app/Toast.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "host/desktop/DesktopHost.h"
#include "media/Animator.h"
#include "media/AnimatorController.h"
#include "media/ImmediateGui.h"
#include "media/PngCodec.h"
#include "platform/host/UnderDisplay.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// One colour throughout, so scaling the sprite to any size leaves the colour at a probed point
// unchanged.
media::SpritePtr SolidSprite(Color c) {
    auto texture = std::make_shared<media::Texture>(4, 4);
    texture->Fill(c);
    return std::make_shared<const media::Sprite>("solid", texture);
}

// An image centred at `centre` from its parent's bottom left (the canvas's
// for a root).
ui::Image* Place(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size, Color color,
                 media::SpritePtr sprite = nullptr) {
    auto* object = GameObject::Create(name, parent);
    auto& t = object->transform();
    // With both anchors on one point, sizeDelta is the size itself and anchoredPosition counts
    // from that corner.
    t.anchorMin = t.anchorMax = {0, 0};
    t.sizeDelta = size;
    t.anchoredPosition = centre;
    auto* image = object->AddComponent<ui::Image>();
    image->color = color;
    // May be null: the image then shows as a flat rectangle of its colour, which the backgrounds
    // below rely on.
    image->sprite = std::move(sprite);
    return image;
}

// A 200 x 200 canvas in a 200 x 200 window: canvas units are pixels, the
// picture's row r is canvas y = 199 - r.
struct Scene {
    // Built by a lambda called on the spot, because the host needs its screen size when it is
    // constructed.
    host::HeadlessHost headless{[] {
        host::HostOptions o;
        o.screen.width = o.screen.height = 200;
        return o;
    }()};
    // Declared after the headless host, so it is destroyed first, while the device it was opened
    // on still exists.
    std::unique_ptr<host::DesktopHost> desktop;

    // On failure the test is already marked as failed, but it keeps running: the caller must
    // return on false, or it would use a null desktop.
    bool Open(bool redrawAlways = false) {
        std::string error;
        host::DesktopOptions options;
        options.windowWidth = options.windowHeight = 200;
        options.liveInput = false;
        options.sound = false;
        // Software rendering keeps the captured pixels independent of the machine's graphics card.
        options.renderDriver = "software";
        options.redrawAlways = redrawAlways;
        desktop = host::DesktopHost::Open(headless.device(), options, error);
        if (!desktop) ADD_FAILURE() << "no window under a display: " << error;
        return desktop != nullptr;
    }
};

// A GUI box of one colour, 20 x 20 at the canvas's top left corner.
class CornerBox : public media::ImmediateGui {
public:
    std::shared_ptr<const media::Texture> texture = SolidSprite(Color::FromBytes(0, 160, 160))->texture();
    // GUI coordinates count down from the top, so this box covers canvas y 180 to 200 and is
    // probed at (10, 190).
    void OnGUI(media::GuiContext& gui) override { gui.Box({0, 0, 20, 20}, texture); }
};

// Takes canvas points from 0 to 199 on both axes. Canvas y 160, for example, is picture row 39.
Color At(const media::Texture& frame, Vector2 canvas) {
    return frame.GetPixel(static_cast<int>(canvas.x), static_cast<int>(199 - canvas.y));
}

void ExpectNear(Color actual, Color expected, const char* what) {
    // Six of 255 levels per channel, to absorb rounding in tinting and blending. Alpha is not
    // compared.
    const float tolerance = 6 / 255.f;
    EXPECT_TRUE(std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
                std::fabs(actual.b - expected.b) <= tolerance)
        << what << ": got " << actual.r * 255 << "," << actual.g * 255 << "," << actual.b * 255 << " expected "
        << expected.r * 255 << "," << expected.g * 255 << "," << expected.b * 255;
}
}  // namespace

TEST(DesktopHost, DrawsSpritesTextsClippingAndFadedGroupsOnTheVirtualClock) {
    RUN_WITH_DISPLAY();
    Scene s;
    if (!s.Open()) return;
    const Color background = Color::FromBytes(20, 30, 60);
    // Created first, so that everything placed later is drawn over it.
    Place("Background", nullptr, {100, 100}, {200, 200}, background);
    // A red sprite, and a white sprite tinted green at half width by its fill.
    Place("Red", nullptr, {40, 160}, {40, 40}, Color::White(), SolidSprite(Color::FromBytes(220, 40, 40)));
    auto* fill = Place("Fill", nullptr, {120, 160}, {40, 40}, Color::FromBytes(40, 200, 90), SolidSprite(Color::White()));
    fill->type = ui::Image::Type::Filled;
    // The image spans x 100 to 140, and half of it is 100 to 120. The probe at 108 must show the
    // fill and the one at 132 the background.
    fill->fillAmount = 0.5f;
    // A mask 40 x 40 with a child three times as wide.
    auto* mask = Place("Mask", nullptr, {40, 40}, {40, 40}, background);
    // The mask spans x 20 to 60 and its child -20 to 100. The probe at x 70 is inside the child
    // but outside the mask, so it shows whether the child is clipped.
    mask->gameObject().AddComponent<ui::RectMask2D>();
    Place("Wide", &mask->gameObject(), {20, 20}, {120, 30}, Color::FromBytes(250, 210, 30));
    // A group at half alpha over the background.
    auto* group = GameObject::Create("Group");
    // Covers the whole canvas, so the child's position still counts from the canvas's corner.
    group->transform().StretchToParent();
    group->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    Place("Faded", group, {120, 40}, {30, 30}, Color::White());
    // A bar turned upright.
    Place("Bar", nullptr, {70, 100}, {50, 8}, Color::FromBytes(230, 90, 200))->transform().localRotationZ = 90;
    // An animated image shows its clip's frame, not its own sprite.
    auto* animated = Place("Animated", nullptr, {185, 185}, {20, 20}, Color::White(), SolidSprite(Color::Black()));
    media::AnimationClip clip("Glow", 1, true);
    // A single frame at time 0, so the picture does not depend on how far the clip has played.
    clip.frames.push_back({0, SolidSprite(Color::FromBytes(255, 120, 0))});
    auto controller = std::make_shared<media::AnimatorController>();
    controller->AddState("Glow", std::make_shared<const media::AnimationClip>(std::move(clip)));
    // The controller's one state plays without being asked for; the image's own black sprite would
    // show if it did not.
    animated->gameObject().AddComponent<media::Animator>(controller);
    GameObject::Create("Gui")->AddComponent<CornerBox>();
    // A text, white, large.
    auto* label = GameObject::Create("Label");
    auto& lt = label->transform();
    lt.anchorMin = lt.anchorMax = {0, 0};
    lt.anchoredPosition = {170, 100};
    lt.sizeDelta = {60, 50};
    auto* text = label->AddComponent<ui::Text>();
    text->text = "W";
    text->fontSize = 40;
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->color = Color::White();

    s.headless.Step();
    const auto frame = s.desktop->CaptureFrame();
    ASSERT_EQ(frame->width(), 200);
    ASSERT_EQ(frame->height(), 200);

    ExpectNear(At(*frame, {40, 160}), Color::FromBytes(220, 40, 40), "sprite");
    ExpectNear(At(*frame, {5, 100}), background, "background");
    ExpectNear(At(*frame, {108, 160}), Color::FromBytes(40, 200, 90), "filled half");
    ExpectNear(At(*frame, {132, 160}), background, "unfilled half");
    ExpectNear(At(*frame, {40, 40}), Color::FromBytes(250, 210, 30), "child inside its mask");
    ExpectNear(At(*frame, {70, 40}), background, "child outside its mask");
    // Turned by 90 degrees, the 50 x 8 bar covers x 66 to 74 and y 75 to 125. This point is on the
    // bar only if it was turned, and (88, 100) only if it was not.
    ExpectNear(At(*frame, {70, 118}), Color::FromBytes(230, 90, 200), "turned bar, along");
    ExpectNear(At(*frame, {88, 100}), background, "turned bar, across");
    ExpectNear(At(*frame, {185, 185}), Color::FromBytes(255, 120, 0), "animator frame");
    ExpectNear(At(*frame, {10, 190}), Color::FromBytes(0, 160, 160), "GUI box");
    // Equal parts of white and background: red, for example, is (255 + 20) / 2 = 137.5 of 255.
    const Color half{(1 + background.r) / 2, (1 + background.g) / 2, (1 + background.b) / 2};
    ExpectNear(At(*frame, {120, 40}), half, "faded group");
    // The text: some of its rectangle is lit, the rest is background, and it
    // was measured with the host's font.
    int lit = 0;
    // Scans 50 x 40 = 2000 pixels inside the label's rectangle. Background red is 20 of 255, far
    // under the 0.8 limit, so only strokes of the letter count. The two bounds below rule out both
    // an empty label and a filled block.
    for (int y = 80; y < 120; ++y)
        for (int x = 145; x < 195; ++x) lit += At(*frame, {float(x), float(y)}).r > 0.8f;
    EXPECT_GT(lit, 40);
    EXPECT_LT(lit, 1500);
    EXPECT_NE(text->preferredWidth(), ui::Text::Estimate("W", 40).x);

    // A test drives the scene through the headless host's interface: a tap
    // by path turns the red image blue.
    auto* red = GameObject::FindInScenes("Red");
    red->AddComponent<ui::Button>()->onClick.AddListener(
        [red] { red->GetComponent<ui::Image>()->color = Color::FromBytes(40, 40, 220); });
    // The new colour multiplies the sprite channel by channel: red 220 * 40 / 255 is about 35,
    // green 40 * 40 / 255 about 6, blue 40 * 220 / 255 about 35. The result is a dark purple, not
    // the listener's blue.
    ASSERT_TRUE(s.headless.Tap("Red"));
    s.headless.Step(2);
    // (220, 40, 40) tinted by (40, 40, 220).
    ExpectNear(At(*s.desktop->CaptureFrame(), {40, 160}), Color::FromBytes(35, 6, 35), "tapped sprite");

    // The picture follows the scene from frame to frame.
    mask->gameObject().SetActive(false);
    // Only the mask object was switched off; its child, which covered the probed point, has to
    // disappear with it.
    s.headless.Step();
    ExpectNear(At(*s.desktop->CaptureFrame(), {40, 40}), background, "hidden subtree");
}

TEST(DesktopHost, DrawsTheToastAboveTheBottomOnUnscaledTimeAndFadesItOut) {
    RUN_WITH_DISPLAY();
    Scene s;
    if (!s.Open()) return;
    const Color background = Color::FromBytes(20, 120, 200);
    Place("Background", nullptr, {100, 100}, {200, 200}, background);
    s.headless.Step();
    engine::Time::SetTimeScale(0);  // a pause does not hold the toast
    app::Toast::Show("Hi");
    // The plate's lower edge is 15% of the height above the bottom.
    const Vector2 plate{100, 33}, below{100, 27};
    // Measures how much blue the plate takes from the background's 200 of 255, about 0.78. The two
    // probes lie 3 units either side of the plate's lower edge at 0.15 * 200 = 30.
    const auto darkness = [&](Vector2 at) { return background.b - At(*s.desktop->CaptureFrame(), at).b; };
    s.headless.RunFor(0.1);
    const float fadingIn = darkness(plate);
    s.headless.RunFor(1);
    const float shown = darkness(plate);
    EXPECT_GT(shown, 0.5f);
    // After 0.1 s the toast is midway through fading in, so it darkens the background about half
    // as much as when fully shown.
    EXPECT_NEAR(fadingIn, shown / 2, 0.1f);
    ExpectNear(At(*s.desktop->CaptureFrame(), below), background, "below the plate");
    // The three runs add up to 2.5 s, just past the toast's 2.4 s, all with scaled time standing
    // still.
    s.headless.RunFor(1.4);
    ExpectNear(At(*s.desktop->CaptureFrame(), plate), background, "gone after 2.4 s");
    engine::Time::SetTimeScale(1);
}

// Each step: what it changes, and whether the window shows a new frame for it.
TEST(DesktopHost, ShowsAFrameOnlyWhenSomethingOnScreenChanged) {
    RUN_WITH_DISPLAY();
    Scene s;
    if (!s.Open()) return;
    auto* image = Place("Square", nullptr, {100, 100}, {40, 40}, Color::White(), SolidSprite(Color::White()));
    auto* hidden = Place("Hidden", nullptr, {20, 20}, {10, 10}, Color::White(), SolidSprite(Color::White()));
    hidden->gameObject().SetActive(false);
    auto* label = GameObject::Create("Label");
    auto* text = label->AddComponent<ui::Text>();
    text->text = "1";
    text->fontSize = 20;
    const struct {
        const char* what;
        // The changes build on one another, so the order matters: "the same colour again" needs
        // the colour set just before it, and the hidden object is recoloured before it is shown.
        // The step that edits a sprite's pixels leaves the image component alone, so the texture's
        // content must be noticed too.
        std::function<void()> change;
        bool shown;
    } steps[] = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"a colour", [&] { image->color = Color::FromBytes(200, 0, 0); }, true},
        {"the same colour again", [&] { image->color = Color::FromBytes(200, 0, 0); }, false},
        {"a position", [&] { image->transform().anchoredPosition.x += 1; }, true},
        {"a sprite's pixels", [&] { image->sprite->texture()->SetPixel(0, 0, Color::Black()); }, true},
        {"a text", [&] { text->text = "2"; }, true},
        {"an inactive object's colour", [&] { hidden->color = Color::Black(); }, false},
        {"an object shown", [&] { hidden->gameObject().SetActive(true); }, true},
        {"a toast", [] { app::Toast::Show("toast"); }, true},
    };
    for (const auto& step : steps) {
        step.change();
        // Taken after the change and before the step, so the difference belongs to this step's
        // frame alone.
        const auto before = s.desktop->framesPresented();
        s.headless.Step();
        EXPECT_EQ(s.desktop->framesPresented() - before, step.shown ? 1u : 0u) << step.what;
    }
    // A toast shows while it fades in and out, and not while it stays.
    s.headless.RunFor(0.5);
    // Half a second in, the toast is fully visible, and it still is a second later, so the count
    // must stand still between the two readings.
    const auto staying = s.desktop->framesPresented();
    s.headless.RunFor(1);
    EXPECT_EQ(s.desktop->framesPresented(), staying);
}

TEST(DesktopHost, RedrawsEveryFrameWhenAskedTo) {
    RUN_WITH_DISPLAY();
    Scene s;
    if (!s.Open(true)) return;
    Place("Square", nullptr, {100, 100}, {40, 40}, Color::White());
    // Nothing moves in this scene; without the option only the first of the five frames would be
    // presented.
    s.headless.Step(5);
    EXPECT_EQ(s.desktop->framesPresented(), 5u);
}

// Between frames the window may sleep through the frames that show nothing
// new: none while something moves or has just changed, or when every frame
// is drawn; else up to the next invocation, the toast's next change, at most
// a quarter of a second.
namespace {
// Its method does nothing, so an invocation of it is due work that leaves the picture as it was.
// The window still has to wake for it.
class Waiter : public engine::Behaviour {
public:
    void Awake() override { Method("Wake", [] {}); }
};
}  // namespace

TEST(DesktopHost, SleepsOnlyThroughFramesThatShowNothingNew) {
    RUN_WITH_DISPLAY();
    // Both modes go through the same steps; with redrawAlways the expected answer is 1 throughout,
    // whatever the step says.
    for (const bool redrawAlways : {false, true}) {
        Scene s;
        if (!s.Open(redrawAlways)) return;
        auto* image = Place("Square", nullptr, {100, 100}, {40, 40}, Color::White(), SolidSprite(Color::White()));
        auto* waiter = image->gameObject().AddComponent<Waiter>();
        const auto idle = [&](const char* what, std::int64_t expected) {
            EXPECT_EQ(s.desktop->IdleFrames(), redrawAlways ? 1 : expected) << what;
        };
        s.headless.Step();
        idle("the first frame", 1);
        s.headless.Step();
        // The cap of a quarter of a second, 15 frames at 60 a second.
        idle("nothing due", 15);
        // 0.1 s is 6 frames, which is nearer than the cap of 15 and so decides the answer.
        waiter->Invoke("Wake", 0.1f);
        idle("an invocation in 0.1 s", 6);
        // One frame more than the invocation needs, so it is no longer pending when the next cases
        // are checked.
        s.headless.Step(7);
        image->color = Color::FromBytes(200, 0, 0);
        s.headless.Step();
        idle("a change shown", 1);
        tween::Fade(*image, 0, 1);
        s.headless.Step(2);
        idle("a tween", 1);
        // Outlasts the tween's one second, after which only the cap limits the sleep again.
        s.headless.RunFor(1.2);
        idle("the tween ended", 15);
        app::Toast::Show("toast");
        // The tick at which the toast starts to fade out, counted from the tick at which it was
        // shown. That is its next visible change once it has faded in.
        const auto fadingOut = s.headless.device().world().clock().ticks +
                               static_cast<std::int64_t>(engine::Time::SecondsToTicks(app::Toast::kFadeSeconds +
                                                                                      app::Toast::kShownSeconds));
        s.headless.Step();
        idle("a toast fading in", 1);
        // Stops roughly 0.1 s before the fade-out. What remains is then less than the 15-frame
        // cap, and the expected value is read from the clock, so rounding in RunFor does not
        // matter.
        s.headless.RunFor(app::Toast::kFadeSeconds + app::Toast::kShownSeconds - 0.1);
        idle("a toast staying", fadingOut - s.headless.device().world().clock().ticks);
    }
}

TEST(DesktopHost, AWindowedStartWithoutASoundCardSaysSoInOneLine) {
    RUN_WITH_DISPLAY();
    fixtures::ScratchFolder data;
    int status = 0;
    const std::string out =
        fixtures::Capture(std::string(LUDO_BINARY) + " --seconds 0.2 --data-dir '" + data.path().string() + "'", status);
    EXPECT_EQ(status, 0) << out;
    // The first and last occurrence are the same when the word appears once, and also when it does
    // not appear, as both searches then give npos.
    EXPECT_EQ(out.find("ALSA"), out.rfind("ALSA")) << "at most the game's own line: " << out;
    // The sound library starts its own messages with "ALSA lib", so this catches them getting
    // through to the output.
    EXPECT_EQ(out.find("lib"), std::string::npos) << out;
}

// A 16 x 16 red frame, 4 pixels wide, round a blue middle.
media::SpritePtr FramedSprite() {
    auto texture = std::make_shared<media::Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Columns and rows 0 to 3 and 12 to 15 are red, which leaves an 8 x 8 blue middle.
            const bool edge = x < 4 || y < 4 || x >= 12 || y >= 12;
            texture->SetPixel(x, y, edge ? Color::FromBytes(220, 40, 40) : Color::FromBytes(40, 40, 220));
        }
    // The border equals the painted frame, so a sliced image shows red 4 units wide wherever there
    // is room for it.
    return std::make_shared<const media::Sprite>("framed", texture, media::SpriteBorder{4, 4, 4, 4});
}

TEST(DesktopHost, SlicedImagesKeepTheirBorderAtAnySizeAndMissingSpritesAreLoggedOnce) {
    RUN_WITH_DISPLAY();
    Scene s;
    if (!s.Open()) return;
    const Color red = Color::FromBytes(220, 40, 40), blue = Color::FromBytes(40, 40, 220);
    // 120 x 60: stretched whole, the frame would be 30 units wide at the sides.
    Place("Wide", nullptr, {100, 150}, {120, 60}, Color::White(), FramedSprite())->type = ui::Image::Type::Sliced;
    // 6 x 6, narrower than the two borders: they shrink to 3 each and meet.
    Place("Small", nullptr, {20, 20}, {6, 6}, Color::White(), FramedSprite())->type = ui::Image::Type::Sliced;
    // Marked as a plain colour on purpose, so its missing sprite is not reported, unlike that of
    // "Forgotten".
    Place("Plain", nullptr, {100, 60}, {20, 20}, Color::FromBytes(0, 200, 0))->solidColor = true;
    Place("Forgotten", nullptr, {150, 60}, {20, 20}, Color::White());
    // In place before the first step, because the report is made while the scene is drawn.
    engine::LogCapture logs;
    s.headless.Step();
    const auto frame = s.desktop->CaptureFrame();
    // Another frame before the reports are counted; the number must still be 1.
    s.headless.Step();

    // The rectangle spans x 40..160, y 120..180.
    ExpectNear(At(*frame, {42, 150}), red, "left border");
    ExpectNear(At(*frame, {158, 150}), red, "right border");
    ExpectNear(At(*frame, {100, 178}), red, "top border");
    ExpectNear(At(*frame, {100, 122}), red, "bottom border");
    ExpectNear(At(*frame, {42, 178}), red, "corner");
    // Ten units in from the left edge at 40: blue past a 4-unit border, but red if the frame had
    // been stretched to 30 units.
    ExpectNear(At(*frame, {50, 150}), blue, "stretched middle, left");
    ExpectNear(At(*frame, {150, 130}), blue, "stretched middle, right");
    // The image spans 17 to 23 on both axes. Two borders of 3 use up all 6 units, so no blue is
    // left even at its centre.
    ExpectNear(At(*frame, {20, 20}), red, "meeting borders");

    int reports = 0;
    for (const std::string& line : logs.lines()) reports += line.find("no sprite") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(logs.Contains("Forgotten"));
    EXPECT_FALSE(logs.Contains("Plain"));
}

TEST(DesktopHost, GameWritesAScreenshotOfItsFirstScene) {
    RUN_WITH_DISPLAY();
    // Each run its own folders: a copy of the game holds its data folder.
    fixtures::ScratchFolder scratch;
    const auto path = scratch.path() / "shot.png";
    const auto dataDir = scratch.path() / "data";
    int status = 0;
    const std::string out = fixtures::Capture(std::string(LUDO_BINARY) + " --seconds 0.2 --screenshot '" +
                                                  path.string() + "' --data-dir '" + dataDir.string() + "'",
                                              status);
    EXPECT_EQ(status, 0) << out;
    auto picture = media::PngCodec::ReadFile(path.string());
    // An assertion that ends the test, as the lines below dereference the picture.
    ASSERT_TRUE(picture) << out;
    EXPECT_GT(picture->width(), 0);
    // Portrait: the reference canvas is taller than wide.
    EXPECT_GT(picture->height(), picture->width());
}

TEST(DesktopHost, GameSaysWhyItCannotDrawAndExitsNonZero) {
    // No display is needed here. The display variables are removed from the command's environment,
    // so the outcome is the same on a desktop and on a build machine. Each row pairs the arguments
    // with a piece of advice the output must contain.
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--seconds 0.1", "--headless"},                    // no display
        {"--headless --seconds 0.1 --screenshot x.png", "leave out --headless"},
    };
    // Both runs can share this folder: Capture returns with the exit status, so the first process
    // has ended, and its hold on the folder with it, before the second starts.
    fixtures::ScratchFolder data;
    for (const auto& c : cases) {
        int status = 0;
        const std::string out = fixtures::Capture("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                                      std::string(LUDO_BINARY) + " " + c.args + " --data-dir '" +
                                                      data.path().string() + "'",
                                                  status);
        EXPECT_NE(status, 0) << c.args;
        EXPECT_NE(out.find(c.says), std::string::npos) << c.args << ": " << out;
    }
}

#endif
