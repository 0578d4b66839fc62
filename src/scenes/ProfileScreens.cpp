/*
 * Builds the account screens around the intro: the country and language lists, the guest login and
 * the detailed profile. Each builder assembles its objects and stores those that are driven later
 * in the controllers passed in; others are known only by name or child position, so names and the
 * order of creation matter. The guest login and the profile share a two-page layout, a name page
 * and beside it a photo page filled by the builders of PhotoPages. List rows aren't made here:
 * each list gets a loader holding a row template and the parent for its rows.
 */
#include "scenes/ProfileScreens.h"

#include "account/CountryStripeDetail.h"
#include "account/GuestLogin.h"
#include "account/InputBox.h"
#include "account/LanguageStripe.h"
#include "account/LoginLocalisation.h"
#include "account/ProfilePages.h"
#include "account/ReadJSON.h"
#include "account/ReadLanguageJSON.h"
#include "account/UserProfile.h"
#include "art/FlagArt.h"
#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "frontend/ScrollExpander.h"
#include "match/effects/SwipeManager.h"
#include "scenes/PhotoPages.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace scenes {
namespace {

constexpr float kRowWidth = 760;
constexpr float kRowHeight = 110;
const Color kRowColor = Color::FromBytes(236, 240, 248);
const Color kHighlight = Color::FromBytes(255, 214, 90);
// The page dots, light sprites, on the light panels.
const Color kDots = Color::FromBytes(60, 110, 220);

// A full-screen list: its title, a close button and "scrollRect/list".
GameObject* ListScreen(const char* name, GameObject* parent, const char* title, void (ButtonController::*close)()) {
    GameObject* screen = SceneKit::Popup(name, parent, {900, 1500}, title);
    // The resting place is the controller's own constant, so the screen starts exactly where the
    // controller counts a list as hidden.
    screen->transform().anchoredPosition = IntroController::kListHidden;
    GameObject* frame = screen->Find("Frame");
    SceneKit::Button("CloseButton", frame, {415, 715}, {96, 96}, "Button_Round_Red", "", Handler(close));
    SceneKit::Picture(SceneKit::Make("Icon", frame->Find("CloseButton"), {}, {56, 56}), "Icon_Close");
    GameObject* view = SceneKit::Make("scrollRect", screen, {0, -50}, {kRowWidth + 40, 1260});
    view->AddComponent<ui::RectMask2D>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    GameObject* list = SceneKit::Make("list", view, {}, {kRowWidth + 40, 1260});
    auto* column = list->AddComponent<ui::VerticalLayoutGroup>();
    // Rows stand 124 apart. Ten take 10 * 110 + 9 * 14 + 20 of padding = 1246 and fit the window's
    // 1260; an eleventh goes beyond it.
    column->spacing = 14;
    column->padding.top = column->padding.bottom = 10;
    column->padding.left = 20;
    list->AddComponent<ScrollExpander>();
    scroll->content = &list->transform();
    return screen;
}

// A row template: highlight first, inactive until built into a list.
GameObject* RowTemplate(GameObject* screen, const char* name) {
    GameObject* row = SceneKit::Make(name, screen, {}, {kRowWidth, kRowHeight});
    SceneKit::Picture(row, "White", kRowColor);
    row->AddComponent<ui::Button>();
    // Created before the flag and the texts, so when it is switched on it covers the row's plain
    // background but lies under them. It has an active state of its own: activating the row
    // doesn't show it.
    GameObject* highlight = SceneKit::Make("highlighter", row, {}, {kRowWidth, kRowHeight});
    SceneKit::Picture(highlight, "White", kHighlight);
    highlight->SetActive(false);
    row->SetActive(false);
    return row;
}

void CountryList(GameObject* container, IntroController& intro, LoginLocalisation& login) {
    GameObject* screen = ListScreen("FlagScreen", container, "SELECT YOUR COUNTRY", &ButtonController::OnFlagBackButtonClicked);
    GameObject* row = RowTemplate(screen, "countryRow");
    SceneKit::Picture(SceneKit::Make("flag", row, {-300, 0}, {120, 80}), "White");
    SceneKit::Label(row, "name", "", 42, {80, 0}, {560, 90}, SceneKit::kInk)->alignment = ui::TextAnchor::MiddleLeft;
    row->AddComponent<CountryStripeDetail>();
    auto* loader = screen->AddComponent<ReadJSON>();
    loader->countryObj = row;
    // The path must match the names ListScreen gives. The template itself hangs on the screen,
    // outside this list, so the column leaves no room for it.
    loader->countryParent = screen->Find("scrollRect/list");
    // Both controllers hold the same screen, so a change made through one is seen by the other.
    intro._flagScreen = login._flagScreen = screen;
}

void LanguageList(GameObject* container, IntroController& intro, LoginLocalisation& login) {
    GameObject* screen =
        ListScreen("LanguageScreen", container, "SELECT LANGUAGE", &ButtonController::OnLanguageBackButtonClicked);
    GameObject* row = RowTemplate(screen, "languageRow");
    SceneKit::Label(row, "txt", "", 44, {}, {kRowWidth - 40, 90}, SceneKit::kInk);
    row->AddComponent<LanguageStripe>();
    auto* loader = screen->AddComponent<ReadLanguageJSON>();
    loader->languageDetailObj = row;
    loader->languageParent = screen->Find("scrollRect/list");
    intro._languageScreen = login._languageScreen = screen;
}

// A name field on a dark pill; its text is the field's.
ui::InputField* NameField(GameObject* parent, Vector2 position, int limit) {
    GameObject* field = SceneKit::Make("txt", parent, position, {720, 110});
    SceneKit::Picture(field, "Panel_Dark");
    auto* input = field->AddComponent<ui::InputField>();
    input->characterLimit = limit;
    ui::Text* text = SceneKit::Label(field, "Text", "", 46, {0, 0}, {660, 90});
    input->textComponent = text;
    // Selection and caret are children of the text, so they are placed in its coordinates and
    // drawn over it; the selection's alpha of 110 out of 255 keeps the letters readable. It starts
    // with no width, as nothing is selected.
    input->selectionHighlight =
        SceneKit::Fill(SceneKit::Make("Selection", &text->gameObject(), {}, {0, 58}), Color::FromBytes(80, 150, 255, 110));
    input->caret = SceneKit::Fill(SceneKit::Make("Caret", &text->gameObject(), {}, {4, 58}), Color::White());
    // Neither mark takes raycasts, so a press on them goes through to the field.
    input->selectionHighlight->raycastTarget = input->caret->raycastTarget = false;
    return input;
}

// A light pill that opens a list, with a small caption and an arrow.
GameObject* Pill(const char* name, GameObject* parent, Vector2 position, void (ButtonController::*press)()) {
    GameObject* pill = SceneKit::Button(name, parent, position, {720, 120}, "White", "", Handler(press));
    pill->GetComponent<ui::Image>()->color = kRowColor;
    return pill;
}
// Its left edge where the label's is.
void Caption(GameObject* pill, const char* caption, float left) {
    // A label is placed by its centre, so half of the 280 width is added to the left edge.
    // CountryChooser passes -180, the edge of its name label (60 - 480 / 2), and LanguageChooser
    // -300 (-60 - 480 / 2).
    SceneKit::Label(pill, "caption", caption, 26, {left + 140, 38}, {280, 40}, SceneKit::kInk)->alignment =
        ui::TextAnchor::MiddleLeft;
}
void Arrow(GameObject* pill) { SceneKit::Picture(SceneKit::Make("arrow", pill, {320, 0}, {46, 46}), "Icon_Play", SceneKit::kInk); }

// The country chooser: second child the flag, fourth child the country's name.
GameObject* CountryChooser(const char* name, GameObject* parent, Vector2 position, void (ButtonController::*press)()) {
    GameObject* pill = Pill(name, parent, position, press);
    // The order of these calls makes the child positions: arrow, flag, caption, name. A child
    // added in between would shift the flag or the name from its place.
    Arrow(pill);
    SceneKit::Picture(SceneKit::Make("flag", pill, {-280, -6}, {96, 64}), art::FlagArt::kNoCountry);
    Caption(pill, "COUNTRY", -180);
    SceneKit::Label(pill, "label", "Select Your Country", 40, {60, -12}, {480, 70}, SceneKit::kInk)->alignment =
        ui::TextAnchor::MiddleLeft;
    return pill;
}

// The language chooser: first child the language's name.
GameObject* LanguageChooser(const char* name, GameObject* parent, Vector2 position, void (ButtonController::*press)()) {
    GameObject* pill = Pill(name, parent, position, press);
    // The label goes in before the caption and the arrow, the opposite of the country pill, since
    // here the name has to be the first child.
    SceneKit::Label(pill, "label", "", 40, {-60, -12}, {480, 70}, SceneKit::kInk)->alignment = ui::TextAnchor::MiddleLeft;
    Caption(pill, "LANGUAGE", -300);
    Arrow(pill);
    return pill;
}

// The two dots under the pages.
GameObject* Pagination(GameObject* parent, Vector2 position) {
    GameObject* dots = SceneKit::Make("pagination", parent, position, {120, 40});
    // The first dot starts selected because both screens start on the name page.
    SceneKit::Picture(SceneKit::Make("dot0", dots, {-30, 0}, {28, 28}), "Dot_Selected", kDots);
    SceneKit::Picture(SceneKit::Make("dot1", dots, {30, 0}, {28, 28}), "Dot_Unselected", kDots);
    return dots;
}

// A message under a field, shown by its canvas group.
GameObject* Message(const char* name, GameObject* parent, Vector2 position, const char* text) {
    ui::Text* label = SceneKit::Label(parent, name, text, 32, position, {700, 50}, Color::FromBytes(214, 48, 49));
    label->gameObject().AddComponent<ui::CanvasGroup>();
    return &label->gameObject();
}

// Pages that slide inside a window: the name page and the photo page.
GameObject* Pages(GameObject* frame, Vector2 position, Vector2 size) {
    GameObject* window = SceneKit::Make("pages", frame, position, size);
    // The mask hides the page that lies beside the window; without it the photo page would show
    // next to the name page.
    window->AddComponent<ui::RectMask2D>();
    return window;
}

}  // namespace

void BuildListScreens(GameObject* container, IntroController& intro) {
    // The container must already carry a LoginLocalisation: it is dereferenced here, before either
    // list is built.
    LoginLocalisation& login = *container->GetComponent<LoginLocalisation>();
    CountryList(container, intro, login);
    LanguageList(container, intro, login);
}

void BuildGuestLogin(GameObject* container, UserProfile& profile, IntroController& intro) {
    GameObject* screen = SceneKit::Layer("GuestLoginScreen", container, false);
    SceneKit::Picture(screen, "Background");
    screen->transform().anchoredPosition = {0, GuestLogin::kHiddenY};
    SceneKit::Label(screen, "Title", "LUDO", 140, {0, 810}, {900, 170});
    auto* guest = screen->AddComponent<GuestLogin>();
    screen->AddComponent<SwipeManager>()->minSwipeLength = 120;
    // The same sprites as in Pagination, so a dot redrawn from these looks like the ones first
    // built.
    guest->paginationActiveDot = art::Sprites::Get("Dot_Selected");
    guest->paginationInactiveDot = art::Sprites::Get("Dot_Unselected");
    GameObject* frame = SceneKit::Make("Frame", screen, {0, -80}, {900, 1180});
    SceneKit::Picture(frame, "Panel");
    SceneKit::Label(frame, "Title", "YOUR PROFILE", 60, {0, 500}, {700, 90}, SceneKit::kInk);
    guest->backBtn = SceneKit::Button("BackButton", frame, {-370, 500}, {96, 96}, "Button_Round_Blue", "",
                                      Handler(&ButtonController::OnGuestLoginBackButtonClicked));
    SceneKit::Picture(SceneKit::Make("Icon", guest->backBtn, {}, {56, 56}), "Icon_Back");

    // The window runs from 450 down to -330 in the frame, which keeps the title above it and the
    // dots and the Continue button below it out of the pages' sliding.
    GameObject* pages = Pages(frame, {0, 60}, {860, 780});
    GameObject* namePage = SceneKit::Make("language_country", pages, {}, {860, 780});
    SceneKit::Label(namePage, "NameHeading", "Your name", 38, {0, 320}, {720, 60}, SceneKit::kInk);
    guest->_enteredName = NameField(namePage, {0, 230}, 20);
    guest->_warning = Message("warning", namePage, {0, 150}, "Please enter your name");
    guest->_error = Message("error", namePage, {0, 150}, "Your name needs at least 3 letters");
    // Both messages lie at the same spot, so only one may show at a time; this one starts
    // inactive.
    guest->_error->SetActive(false);
    // The country chooser is kept by the profile and the language chooser by the intro, though
    // both stand on the guest screen. The detailed profile has choosers of its own with other
    // handlers.
    profile._guestCountry = CountryChooser("CountryButton", namePage, {0, 30}, &ButtonController::OnFlagButtonClicked);
    intro._selectedLanguage =
        LanguageChooser("LanguageButton", namePage, {0, -120}, &ButtonController::OnLanguageButtonClicked);
    SceneKit::Label(namePage, "SwipeHint", "Swipe left for your picture", 32, {0, -260}, {720, 60}, SceneKit::kInk);

    // Waits one page width to the right, so a swipe to the left brings it in.
    GameObject* photoPage = SceneKit::Make("photo_options", pages, {ProfilePages::kPageWidth, 0}, {860, 780});
    photoPage->AddComponent<ui::CanvasGroup>();

    Pagination(frame, {0, -360});
    SceneKit::Button("ContinueButton", frame, {0, -470}, {560, 130}, "Button_Green", "CONTINUE",
                     Handler(&ButtonController::OnGuestLoginContinueClicked));
    // Comes last: it adds its overlay to the frame, and as the latest child that is drawn over the
    // title, the pages and the Continue button.
    BuildGuestPhotoPage(photoPage, frame, *guest);
}

void BuildDetailProfile(GameObject* canvas, UserProfile& profile) {
    GameObject* popup = SceneKit::Layer("DetailProfile", canvas, true);
    popup->AddComponent<ui::CanvasGroup>();
    popup->AddComponent<SwipeManager>()->minSwipeLength = 120;
    profile.DetailProfile = popup;
    profile.paginationActiveDot = art::Sprites::Get("Dot_Selected");
    profile.paginationInactiveDot = art::Sprites::Get("Dot_Unselected");
    GameObject* frame = SceneKit::Make("Frame", popup, {0, -40}, {900, 1400});
    SceneKit::Picture(frame, "Panel");
    SceneKit::Label(frame, "Title", "PROFILE", 60, {0, 610}, {600, 90}, SceneKit::kInk);
    GameObject* close = SceneKit::Button("CloseButton", frame, {370, 610}, {96, 96}, "Button_Round_Red", "",
                                         Handler(&ButtonController::HideDetailProfile));
    SceneKit::Picture(SceneKit::Make("Icon", close, {}, {56, 56}), "Icon_Close");

    GameObject* pages = Pages(frame, {0, -30}, {860, 1120});
    GameObject* namePage = SceneKit::Make("language_country", pages, {}, {860, 1120});
    // The picture opens the photo page.
    PictureRing("userProfilePic", namePage, {0, 400}, 220)->AddComponent<ui::Button>()->onClick.AddListener([] {
        if (ButtonController::_instance != nullptr) ButtonController::_instance->OnPhotoEditClicked(true);
    });
    // The social login's state beside the picture: "Login" or "Logout".
    GameObject* loginStatus = SceneKit::Button("fbLoginStatus", namePage, {280, 400}, {220, 84}, "Button_Blue",
                                               "Login", Handler(&ButtonController::FbButtonClickedOnProfile));
    // This holder puts the field one level deeper than on the guest's page: "name/txt" here, plain
    // "txt" there.
    GameObject* name = SceneKit::Make("name", namePage, {0, 220}, {720, 110});
    ui::InputField* field = NameField(name, {}, 20);
    auto* box = popup->AddComponent<InputBox>();
    // The listener passes on the field itself and ignores the text it is handed. It captures plain
    // pointers to two components that both live under the popup and go with it; moving either one
    // elsewhere would break that.
    field->onEndEdit.AddListener([box, field](const std::string&) { box->OnEndEdit(*field); });
    box->detailScreenRequiredText = Message("required", namePage, {0, 140}, "Your name needs at least 3 letters");
    box->_detailScreenWarningText = Message("warning", namePage, {0, 140}, "Please choose another name");

    GameObject* coins = SceneKit::Make("coins", namePage, {0, 50}, {720, 90});
    // The amount's box starts at 150 - 300 / 2 = 0 and is left-aligned, so a longer number grows
    // to the right, away from the coin, whose edge is at -5.
    SceneKit::Label(coins, "amount", "0", 44, {150, 0}, {300, 80}, SceneKit::kInk)->alignment = ui::TextAnchor::MiddleLeft;
    SceneKit::Picture(SceneKit::Make("Coin", coins, {-40, 0}, {70, 70}), "Icon_Coin");
    CountryChooser("countryFlag", namePage, {0, -70}, &ButtonController::ShowFlagScreenOnProfile);
    LanguageChooser("languageButton", namePage, {0, -210}, &ButtonController::ShowLanguageScreenOnProfile);

    GameObject* winLose = SceneKit::Make("winlose", namePage, {0, -370}, {720, 170});
    GameObject* headings = SceneKit::Make("headings", winLose, {0, 50}, {720, 60});
    SceneKit::Label(headings, "wins", "WINS", 34, {-150, 0}, {280, 60}, SceneKit::kInk);
    SceneKit::Label(headings, "losses", "LOSSES", 34, {150, 0}, {280, 60}, SceneKit::kInk);
    // The counts reuse the headings' names "wins" and "losses", so a lookup has to go through
    // "counts" to reach the numbers.
    GameObject* counts = SceneKit::Make("counts", winLose, {0, -20}, {720, 80});
    SceneKit::Label(counts, "wins", "0", 56, {-150, 0}, {240, 80}, SceneKit::kInk);
    SceneKit::Label(counts, "losses", "0", 56, {150, 0}, {240, 80}, SceneKit::kInk);
    SceneKit::Fill(SceneKit::Make("divider", winLose, {0, -20}, {4, 70}), SceneKit::kInk);
    SceneKit::Label(winLose, "offline", "You are offline", 30, {0, -85}, {600, 50}, Color::FromBytes(214, 48, 49))
        ->gameObject()
        .SetActive(false);

    GameObject* photoPage = SceneKit::Make("photo_options", pages, {ProfilePages::kPageWidth, 0}, {860, 1120});
    photoPage->AddComponent<ui::CanvasGroup>();
    // The page needs its size by now, as the builder reads it. The overlay goes inside the page,
    // so unlike the guest's it is clipped by the pages window.
    BuildProfilePhotoPage(photoPage, profile);
    // Offered only with the social login, as the photo page's social source.
    profile.fbRelatedObjects.push_back(loginStatus);

    Pagination(frame, {0, -620});
}

}  // namespace scenes
