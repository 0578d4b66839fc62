/*
 * Runs tweens on image colours and canvas group alphas, and checks that values and completions
 * arrive on the right frame. The image and the group sit on one object next to its transform,
 * which lets the later tests show that the three are separate targets: killing or destroying one
 * leaves tweens of the others running.
 */
#include "TweenFixture.h"

#include "ui/CanvasGroup.h"
#include "ui/Image.h"

using namespace tween_test;
using engine::Color;
using tween::Ease;
using tween::LoopType;

namespace {
struct UiTweensTest : TweenFixture {
    ui::Image* image = obj->AddComponent<ui::Image>();
    ui::CanvasGroup* group = obj->AddComponent<ui::CanvasGroup>();
};
}  // namespace

TEST_F(UiTweensTest, AnImageFadeChangesOnlyTheAlphaAndYoyosBack) {
    image->color = Color(0.2f, 0.4f, 0.6f, 1);
    tween::Fade(*image, 0.5f, 0.4f).SetLoops(-1, LoopType::Yoyo);
    Run(24);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    Run(12);
    // Halfway through the loop back, the default ease stands at 0.75 of the range: 1 - 0.75 * 0.5
    // = 0.625.
    EXPECT_NEAR(image->color.a, 0.625f, 1e-5f);  // the way back mirrors the way out
    Run(12);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(image->color.WithAlpha(1), Color(0.2f, 0.4f, 0.6f, 1));

    // The endless yoyo would otherwise go on writing the alpha that the next fade sets.
    tween::Kill(*image);
    tween::Fade(*image, 0, 0).OnComplete(Note("hidden"));
    world.Frame();
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(events, (Events{{"hidden", 49}}));
}

TEST_F(UiTweensTest, AColourTweenReachesItsColourAlphaIncluded) {
    image->color = Color::White();
    const Color red = Color::FromBytes(230, 40, 40, 128);
    tween::Color(*image, red, 0.1f).SetEase(Ease::Linear);
    Run(3);
    // Halfway from white's 1 to 40 / 255, after 3 of 6 ticks.
    EXPECT_NEAR(image->color.g, (1 + 40 / 255.f) / 2, 1e-5f);
    Run(3);
    EXPECT_EQ(image->color, red);
}

TEST_F(UiTweensTest, ACanvasGroupFades) {
    group->alpha = 1;
    tween::Fade(*group, 0.5f, 0.25f).OnComplete(Note("faded"));
    Run(15);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(events, (Events{{"faded", 15}}));
}

TEST_F(UiTweensTest, EachKindOfTargetIsKilledSeparately) {
    tween::Scale(*obj, 2, 1).OnComplete(Note("transform"));
    tween::Color(*image, Color::Black(), 1).OnComplete(Note("image"));
    tween::Fade(*group, 0, 1).OnComplete(Note("group"));
    Run(10);
    tween::Kill(obj->transform());
    // Asking by object covers its transform tweens but not those of its components, which still
    // run here.
    EXPECT_FALSE(tween::IsTweening(*obj));
    EXPECT_TRUE(tween::IsTweening(*image));
    EXPECT_TRUE(tween::IsTweening(*group));
    tween::Kill(*image, true);
    EXPECT_EQ(image->color, Color::Black());
    EXPECT_FALSE(tween::IsTweening(*image));
    EXPECT_TRUE(tween::IsTweening(*group));
    Run(60);
    // The image completed at the kill in frame 10, the group at its natural end, and the transform
    // tween was killed without a callback.
    EXPECT_EQ(events, (Events{{"image", 10}, {"group", 60}}));
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(UiTweensTest, ATweenOfADestroyedComponentDiesAndItsObjectsTweensGoOn) {
    tween::Fade(*image, 0, 1).OnComplete(Note("image"));
    tween::Scale(*obj, 2, 1).OnComplete(Note("transform"));
    Run(10);
    engine::Destroy(image);
    Run(60);
    EXPECT_EQ(events, (Events{{"transform", 60}}));
    EXPECT_EQ(obj->GetComponent<ui::Image>(), nullptr);
    EXPECT_EQ(running(), 0u);
}
