/*
 * Builds a chain of two nested groups above an image and changes one setting at a time, checking
 * how the groups' alpha and interactable flags combine for the leaf.
 */
#include "ui/CanvasGroup.h"

#include "UiFixture.h"
#include "ui/Image.h"

using engine::GameObject;

namespace {

using CanvasGroupTest = UiFixture;

TEST_F(CanvasGroupTest, NestedGroupsCombineUpToOneThatIgnoresItsParents) {
    GameObject* outer = Box("Outer");
    GameObject* middle = Box("Middle", outer);
    GameObject* leaf = Box("Leaf", middle);
    auto* image = leaf->AddComponent<ui::Image>();
    image->color = engine::Color(1, 0, 0, 0.5f);
    auto* a = outer->AddComponent<ui::CanvasGroup>();
    auto* b = middle->AddComponent<ui::CanvasGroup>();
    a->alpha = 0.5f;
    b->alpha = 0.4f;
    // The groups multiply, 0.5 * 0.4 = 0.2, and the image's own alpha of 0.5 then brings the drawn
    // alpha to 0.1.
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(*leaf), 0.2f);
    EXPECT_FLOAT_EQ(image->DrawnColor().a, 0.1f);
    EXPECT_EQ(image->DrawnColor().r, 1);

    a->interactable = false;
    EXPECT_FALSE(ui::CanvasGroup::AllowsInteraction(*leaf));

    // Cuts off the outer group, both its alpha and its refusal of interaction, leaving 0.4.
    b->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(*leaf), 0.4f);
    EXPECT_TRUE(ui::CanvasGroup::AllowsInteraction(*leaf));

    b->SetEnabled(false);  // a disabled group counts for nothing, its flag included
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
    EXPECT_FALSE(ui::CanvasGroup::AllowsInteraction(*leaf));

    // The inner group is still disabled, so the result is the outer alpha limited to 1.
    a->alpha = 7;  // read clamped
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(*leaf), 1);
}

}  // namespace
