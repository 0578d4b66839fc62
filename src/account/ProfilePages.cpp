/*
 * Finds named parts of a screen and sets how they look: the player's picture, a button's state,
 * the page dots and the slide between two pages. It keeps no state of its own; each function works
 * on the objects handed to it, and a missing object or component means that step is skipped.
 */
#include "account/ProfilePages.h"

#include <deque>

#include "engine/GameObject.h"
#include "match/state/Utility.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace {
constexpr float kSlideSeconds = 0.25f;

void SetSprite(engine::GameObject* object, media::SpritePtr sprite) {
    if (auto* image = object != nullptr ? object->GetComponent<ui::Image>() : nullptr) image->sprite = std::move(sprite);
}

tween::TweenHandle SlideX(engine::GameObject& page, float x) {
    return tween::AnchorPos(page, {x, page.transform().anchoredPosition.y}, kSlideSeconds);
}
}  // namespace

engine::GameObject* ProfilePages::Part(const engine::GameObject* screen, std::string_view path) {
    if (screen == nullptr) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // A path without a slash, such as "Header", leaves the rest empty, and the found object itself
    // is the answer.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::deque<engine::GameObject*> queue;
    for (engine::GameObject* child : screen->children()) queue.push_back(child);
    while (!queue.empty()) {
        engine::GameObject* at = queue.front();
        queue.pop_front();
        // The search settles on the first match: "Panel/Title" takes the nearest "Panel" and looks
        // for "Title" below that one, so a deeper "Panel" is not tried when this one lacks it.
        if (at->name() == first) return rest.empty() ? at : at->Find(rest);
        for (engine::GameObject* child : at->children()) queue.push_back(child);
    }
    return nullptr;
}

void ProfilePages::ShowPicture(engine::GameObject* holder, const std::shared_ptr<media::Texture>& picture) {
    if (picture) ShowPicture(holder, std::make_shared<media::Sprite>("userPic", picture));
}

void ProfilePages::ShowPicture(engine::GameObject* holder, const media::SpritePtr& picture) {
    if (holder == nullptr || holder->childCount() == 0 || !picture) return;
    auto* image = holder->GetChild(0)->GetComponent<ui::Image>();
    if (image == nullptr) return;
    image->sprite = picture;
    // Compared by texture, not by sprite, so a new sprite made around the default picture is
    // tinted too. Any other picture sets white again, which clears a tint left from before.
    const bool standIn = Utility::_obj != nullptr && picture->texture() == Utility::_obj->noPhotoSelected;
    image->color = standIn ? kDefaultPictureTint : engine::Color::White();
}

void ProfilePages::SetPressable(engine::GameObject* button, bool pressable) {
    if (button == nullptr) return;
    if (auto* control = button->GetComponent<ui::Button>()) control->interactable = pressable;
    if (auto* group = button->GetComponent<ui::CanvasGroup>()) group->alpha = pressable ? 1.0f : 0.45f;
}

void ProfilePages::ShowDots(engine::GameObject* pagination, int page, const media::SpritePtr& active,
                            const media::SpritePtr& inactive) {
    if (pagination == nullptr || pagination->childCount() < 2 || (page != 0 && page != 1)) return;
    SetSprite(pagination->GetChild(0), page == 0 ? active : inactive);
    SetSprite(pagination->GetChild(1), page == 0 ? inactive : active);
}

void ProfilePages::Slide(engine::GameObject* namePage, engine::GameObject* photoPage, bool toPhoto,
                         std::function<void()> then) {
    // Without both pages nothing moves and `then` is not called.
    if (namePage == nullptr || photoPage == nullptr) return;
    SlideX(*namePage, toPhoto ? -kPageWidth : 0);
    SlideX(*photoPage, toPhoto ? 0 : kPageWidth).OnComplete(std::move(then));
}
