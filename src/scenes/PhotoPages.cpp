/*
 * Builds the picture-choosing pages of two screens from one set of parts: source buttons, an
 * avatar grid, a preview and the ringed picture. Each builder writes the objects its screen drives
 * later into the fields of the UserProfile or GuestLogin it is given. Presses go to
 * ButtonController, some of them with a flag that is true from the profile and false from the
 * guest screen. Panels are created out of view, and the order in which children are made counts,
 * since some are known by their position.
 */
#include "scenes/PhotoPages.h"

#include <string>

#include "account/GuestLogin.h"
#include "account/PhotoPage.h"
#include "account/ProfilePages.h"
#include "account/UserProfile.h"
#include "art/Palette.h"
#include "engine/GameObject.h"
#include "match/state/Utility.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

const Color kCard = Color::FromBytes(236, 240, 248);
const Color kHighlight = Color::FromBytes(255, 190, 40);
// The profile's source buttons are laid out in units 1.5 times smaller than
// the screen's (their layouts' positions), and so is the avatar list (its
// rows of 110).
constexpr float kSourceScale = 1.5f;
constexpr float kAvatarListScale = 1.35f;
constexpr float kAvatarCell = 100;
constexpr float kAvatarSpacing = 10;
constexpr int kAvatarColumns = 4;

// Binds the flag to a handler that takes one. The instance is looked up at each press, so a button
// may be built before the controller exists and does nothing while there is none.
std::function<void()> Pressed(void (ButtonController::*handler)(bool), bool isEdit) {
    return [handler, isEdit] {
        if (ButtonController::_instance != nullptr) (ButtonController::_instance->*handler)(isEdit);
    };
}

// A round source button with its icon and its name under it.
GameObject* SourceButton(const char* name, GameObject* parent, Vector2 position, float size, const char* colour,
                         const char* icon, const char* caption, std::function<void()> press) {
    GameObject* button =
        SceneKit::Button(name, parent, position, {size, size}, std::string("Button_Round_") + colour, "", std::move(press));
    SceneKit::Picture(SceneKit::Make("Icon", button, {0, size * 0.03f}, {size * 0.58f, size * 0.58f}), std::string("Icon_") + icon);
    // Hangs below the circle, outside the button's own square: at size 100 the caption's centre is
    // 50 + 24 = 74 under the button's, at size 150 it is 111. A row of sources needs that room
    // beneath it.
    SceneKit::Label(button, "Caption", caption, static_cast<int>(size * 0.24f), {0, -size * 0.5f - size * 0.24f},
                    {size * 1.45f, size * 0.36f}, SceneKit::kInk);
    return button;
}

// The social source, shown only while the social login is offered; its
// press belongs to the social-network account.
GameObject* SocialButton(GameObject* parent, Vector2 position, float size) {
    GameObject* button = SourceButton("photoOptionFB", parent, position, size, "Blue", "Friends", "SOCIAL",
                                      Handler(&ButtonController::OnFetchFbPhoto));
    button->AddComponent<ui::CanvasGroup>();
    return button;
}

// Sets the pair either side of the middle with 40 between them: at width 280 the centres are at
// -160 and 160. Only the save button is returned.
GameObject* TwoButtons(GameObject* parent, float y, float width, void (ButtonController::*back)(),
                       void (ButtonController::*save)()) {
    SceneKit::Button("BackButton", parent, {-width / 2 - 20, y}, {width, 100}, "Button_Blue", "BACK", Handler(back));
    return SceneKit::Button("SaveButton", parent, {width / 2 + 20, y}, {width, 100}, "Button_Green", "SAVE", Handler(save));
}

// The grid's panel: a title, the avatar list in a scrolling window and its
// two buttons; parked below the page.
GameObject* AvatarPanel(GameObject* header, Vector2 size, bool isEdit, GameObject*& avatarParent,
                        void (ButtonController::*back)(), void (ButtonController::*save)()) {
    GameObject* panel = SceneKit::Make("AvatarPanel", header, {0, PhotoPage<UserProfile>::kPanelAway}, size);
    SceneKit::Picture(panel, "Panel", kCard);
    SceneKit::Label(panel, "Title", "Choose an avatar", 40, {0, size.y / 2 - 45}, {size.x - 80, 60}, SceneKit::kInk);
    // Four cells of 100, three gaps of 10 and 10 to spare make 440 in the list's own units. The
    // window isn't scaled, so it is made 440 * 1.35 = 594 wide and no column is cut off.
    const float listWidth = kAvatarColumns * kAvatarCell + (kAvatarColumns - 1) * kAvatarSpacing + 10;
    GameObject* view = SceneKit::Make("scrollRect", panel, {0, 20}, {listWidth * kAvatarListScale, size.y - 200});
    view->AddComponent<ui::RectMask2D>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    GameObject* list = SceneKit::Make("AvatarParent", view, {}, {listWidth, 10});
    auto& t = list->transform();
    // Anchored and pivoted at the top middle, so the scaling below spreads evenly to the sides and
    // downwards, and the list's top edge stays at the window's.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1};
    t.localScale = {kAvatarListScale, kAvatarListScale, 1};
    auto* grid = list->AddComponent<ui::GridLayoutGroup>();
    grid->cellSize = {kAvatarCell, kAvatarCell};
    grid->spacing = {kAvatarSpacing, kAvatarSpacing};
    grid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kAvatarColumns;
    grid->padding.top = 10;
    grid->childAlignment = ui::TextAnchor::UpperCenter;
    scroll->content = &t;
    // The conditional yields a temporary copy that the reference keeps alive, so the grid shows
    // the sprites as they are at build time. Without a Utility object there are none and the grid
    // is left empty.
    const auto& avatars = Utility::_obj != nullptr ? Utility::_obj->AvatarSprites : std::vector<media::SpritePtr>{};
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        // Its own image is its highlight; its name ends in its position.
        GameObject* button = SceneKit::Make("avatar" + std::to_string(i), list, {}, {kAvatarCell, kAvatarCell});
        // The circle is 14 wider than the face, so switching its image on shows a rim of 7 round
        // the avatar.
        SceneKit::Picture(button, "Circle", kHighlight)->SetEnabled(false);
        auto* face = SceneKit::Make("pic", button, {}, {kAvatarCell - 14, kAvatarCell - 14})->AddComponent<ui::Image>();
        face->sprite = avatars[i];
        button->AddComponent<ui::Button>()->onClick.AddListener(Pressed(&ButtonController::OnAvatarClicked, isEdit));
    }
    avatarParent = list;
    TwoButtons(panel, -size.y / 2 + 70, 280, back, save);
    return panel;
}

// The preview: a card (its first child), a title, the frame whose first
// child shows the picked picture, and its two buttons; parked below.
GameObject* PreviewPanel(GameObject* parent, Vector2 size, Vector2 cardSize, float cardY, float frame,
                         void (ButtonController::*back)(), void (ButtonController::*save)()) {
    GameObject* preview = SceneKit::Make("ExternalImageScreen", parent, {0, PhotoPage<UserProfile>::kPanelAway}, size);
    GameObject* card = SceneKit::Make("card", preview, {0, cardY}, cardSize);
    // A card as wide as its panel, the guest's, is white; the profile's, 800 in a page of 860, is
    // tinted. The exact comparison holds because the guest passes the same size for both.
    SceneKit::Picture(card, "Panel", cardSize.x == size.x ? Color::White() : kCard);
    // The title and the frame hang from the card's top, and the buttons stand on its bottom. For
    // the profile's card the top is -110 + 330 = 220, the frame's centre 220 - 110 - 190 = -80 and
    // the buttons are at -365.
    const float top = cardY + cardSize.y / 2;
    SceneKit::Label(preview, "Title", "Your new picture", 44, {0, top - 55}, {cardSize.x - 200, 70}, SceneKit::kInk);
    PictureRing("frame", preview, {0, top - 110 - frame / 2}, frame);
    TwoButtons(preview, cardY - cardSize.y / 2 + 75, 280, back, save);
    return preview;
}

// The overlay's header: the back button, the picture being considered, the
// status, a heading, then the grid's panel as its fifth child.
GameObject* Header(GameObject* overlay, Vector2 size, void (ButtonController::*back)(), float pictureY) {
    GameObject* header = SceneKit::Make("header", overlay, {}, size);
    GameObject* button = SceneKit::Button("BackButton", header, {-size.x / 2 + 80, size.y / 2 - 80}, {90, 90},
                                          "Button_Round_Blue", "", Handler(back));
    SceneKit::Picture(SceneKit::Make("Icon", button, {}, {52, 52}), "Icon_Back");
    PictureRing("userProfilePic", header, {0, pictureY}, 190);
    return header;
}

}  // namespace

GameObject* PictureRing(const char* name, GameObject* parent, Vector2 position, float size) {
    GameObject* holder = SceneKit::Make(name, parent, position, {size, size});
    // Inside the frame's rounded corners: a square photo shows whole.
    const float inside = size * 0.74f;
    // Made before the ring, which is then drawn over it. At size 300 the picture is 222 wide, 39
    // in from each side. To show another photo, change this child and not the holder that is
    // returned.
    SceneKit::Picture(SceneKit::Make("pic", holder, {}, {inside, inside}), "Icon_User", ProfilePages::kDefaultPictureTint);
    SceneKit::Picture(SceneKit::Make("ring", holder, {}, {size, size}), "Frame_Ring", SceneKit::kInk);
    return holder;
}

void BuildProfilePhotoPage(GameObject* photoPage, UserProfile& profile) {
    // The page must have its size already: the overlay, its header and the preview are laid out
    // from it.
    const Vector2 page = photoPage->transform().sizeDelta;
    PictureRing("photoPic", photoPage, {0, 320}, 300);
    SceneKit::Label(photoPage, "Caption", "Choose your picture", 40, {0, 115}, {720, 70}, SceneKit::kInk);
    // Divided by the scale so that the row still spans the page once enlarged: 860 / 1.5 = 573.3.
    // Inside it a button of 100 shows as 150 and a step of 150 as 225.
    GameObject* sources = SceneKit::Make("sources", photoPage, {0, -75}, {page.x / kSourceScale, 200});
    sources->transform().localScale = {kSourceScale, kSourceScale, 1};
    profile.photoOptionAvatar = SourceButton("photoOptionAvatar", sources, {-150, 15}, 100, "Orange", "User", "AVATAR",
                                             Pressed(&ButtonController::OnAvatarBtnClicked, true));
    profile.photoOptionGallery = SourceButton("photoOptionGallery", sources, {0, 15}, 100, "Green", "Gallery",
                                              "GALLERY", Handler(&ButtonController::OnGalleryButtonClicked));
    profile.photoOptionCamera = SourceButton("photoOptionCamera", sources, {150, 15}, 100, "Red", "Camera", "CAMERA",
                                             Handler(&ButtonController::OnCameraButtonClicked));
    profile.photoOptionFB = SocialButton(sources, {180, 15}, 100);
    // Replaces the whole list, so anything else that depends on the social login has to be added
    // after this.
    profile.fbRelatedObjects = {profile.photoOptionFB};
    SceneKit::Button("removepic", photoPage, {0, -340}, {460, 110}, "Button_Red", "REMOVE PHOTO",
                     Pressed(&ButtonController::OnRemovePhotoClicked, true))
        ->AddComponent<ui::CanvasGroup>();

    GameObject* overlay = SceneKit::Make("PhotoEdit", photoPage, {0, PhotoPage<UserProfile>::kOverlayAway}, page);
    SceneKit::Fill(overlay, art::Palette::Paper());
    GameObject* header = Header(overlay, page, &ButtonController::OnPhotoEditBackClicked, 380);
    SceneKit::Label(header, "photoStatus", "", 36, {0, 245}, {720, 50}, SceneKit::kInk);
    SceneKit::Label(header, "heading", "YOUR PICTURE", 44, {0, 500}, {520, 70}, SceneKit::kInk);
    // The grid has a back handler of its own, while the preview's back button shares the header's.
    // Both save buttons end in OnProfilePicFinalised, whichever way the picture was picked.
    AvatarPanel(header, {800, 660}, true, profile.AvatarParent, &ButtonController::OnAvatarBackBtnClicked,
                &ButtonController::OnProfilePicFinalised);
    profile.ExternalImageScreen = PreviewPanel(overlay, page, {800, 660}, -110, 380, &ButtonController::OnPhotoEditBackClicked,
                                               &ButtonController::OnProfilePicFinalised);
    profile.PhotoEdit = overlay;
}

void BuildGuestPhotoPage(GameObject* photoPage, GameObject* frame, GuestLogin& guest) {
    PictureRing("userProfilePic", photoPage, {0, 250}, 240);
    SceneKit::Label(photoPage, "Caption", "Choose your picture", 36, {0, 85}, {720, 60}, SceneKit::kInk);
    GameObject* sources = SceneKit::Make("sources", photoPage, {0, -90}, {860, 150});
    // The row places the buttons, hence their empty positions. They are built at 150 without
    // scaling, the size the profile's reach after theirs; four take 4 * 150 + 3 * 36 = 708 of the
    // 860.
    auto* row = sources->AddComponent<ui::HorizontalLayoutGroup>();
    row->spacing = 36;
    row->childAlignment = ui::TextAnchor::MiddleCenter;
    SourceButton("photoOptionAvatar", sources, {}, 150, "Orange", "User", "AVATAR",
                 Pressed(&ButtonController::OnAvatarBtnClicked, false));
    SourceButton("photoOptionGallery", sources, {}, 150, "Green", "Gallery", "GALLERY",
                 Handler(&ButtonController::OnGalleryButtonClicked));
    SourceButton("photoOptionCamera", sources, {}, 150, "Red", "Camera", "CAMERA",
                 Handler(&ButtonController::OnCameraButtonClicked));
    guest.fbRelatedObjects = {SocialButton(sources, {}, 150)};
    SceneKit::Button("removepic", photoPage, {0, -310}, {420, 100}, "Button_Red", "REMOVE PHOTO",
                     Pressed(&ButtonController::OnRemovePhotoClicked, false))
        ->AddComponent<ui::CanvasGroup>();

    const Vector2 size = frame->transform().sizeDelta;
    // Belongs to the frame and not to the photo page, so it isn't moved or clipped with the
    // sliding pages.
    GameObject* overlay = SceneKit::Make("PhotoOption", frame, {}, size);
    SceneKit::Picture(overlay, "Panel");
    overlay->AddComponent<ui::RectMask2D>();  // the parked panels wait below, out of sight
    // Unlike the profile's overlay it waits in place, shrunk to nothing, so opening it means
    // scaling it up.
    overlay->transform().localScale = {0, 0, 0};
    GameObject* header = Header(overlay, size, &ButtonController::OnGuestPhotoEditBackClicked, 385);
    SceneKit::Label(header, "heading", "YOUR PICTURE", 48, {0, 510}, {520, 70}, SceneKit::kInk);
    AvatarPanel(header, {820, 660}, false, guest.AvatarParent, &ButtonController::OnGuestPhotoEditBackClicked,
                &ButtonController::OnGuestPicFinalised);
    guest.ExternalImageScreen = PreviewPanel(header, size, size, 0, 560, &ButtonController::OnGuestPhotoEditBackClicked,
                                             &ButtonController::OnGuestPicFinalised);
    guest.PhotoEdit = overlay;
}

}  // namespace scenes
