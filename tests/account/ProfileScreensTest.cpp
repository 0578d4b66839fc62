// The intro's account screens on the headless host against the test HTTP
// server: the country and language lists from the shipped or downloaded
// documents, a country and a language chosen, the language switching the
// intro's and the toast texts, the guest login's paths, the detailed
// profile's name edit and the pages paged by finger drags.
#include <gtest/gtest.h>

#include <functional>

#include "account/CountryStripeDetail.h"
#include "account/GuestLogin.h"
#include "account/ReadJSON.h"
#include "account/RegisterUserScreen.h"
#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "fixtures/FingerDrag.h"
#include "fixtures/TestHttpServer.h"
#include "frontend/IntroController.h"
#include "frontend/MenuFixture.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "net/HttpClient.h"
#include "app/Toast.h"
#include "sdk/Localisation.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

using fixtures::TestHttpServer;
using prefs::PlayerPrefs;

namespace {

const std::string kLogin = "Canvas/LoginContainer/";
const std::string kGuest = kLogin + "GuestLoginScreen/Frame/";
const std::string kGuestPage = kGuest + "pages/language_country/";
const std::string kProfilePage = "Canvas/DetailProfile/Frame/pages/language_country/";

// Constructed before the fixture's device, which reads the server's address.
struct WithServer {
    TestHttpServer http;
    // The addresses contain the port of the running test server, so this can be called only once
    // http exists.
    std::string Settings() const {
        return R"({"gameServerBaseAddress": ")" + http.Url("/") + R"(", "registerUserAddress": ")" +
               http.Url("/register.php") + R"(", "countriesDocumentUrl": ")" + http.Url("/countries.json") +
               R"(", "languagesDocumentUrl": ")" + http.Url("/languages.json") + R"("})";
    }
};

// Bases are constructed in the order they are listed here, whatever the initializer list says, so
// http exists when Settings() is evaluated for MenuFixture. Swapping the two would read a server
// that is not there yet. Destruction runs the other way, so the server also outlives the device.
class ProfileScreens : protected WithServer, public fixtures::MenuFixture {
protected:
    // These are the replies a test gets unless it sets its own: a registration that succeeds with
    // an empty name and no balance, and an update that succeeds.
    ProfileScreens() : MenuFixture(Settings()) {
        http.Serve("/register.php", {200, R"({"result":true,"data":{"key":"k","dId":"7","name":""}})"});
        http.Serve("/updateEntry.php", {200, R"({"result":true})"});
    }

    // The intro with its lists built (a second after its first frame).
    void OpenIntro() {
        ServerRequest::_obj->CancelInvoke("GetCount");  // its reports would share the update address
        Open("IntroScreen");
        Deliver();
        host.RunFor(1.2);
        Deliver();
    }
    // Waits for the requests under way, then runs a few frames so that the game can act on what
    // they brought. Checks on a reply's effects belong after this call.
    void Deliver() {
        net::HttpClient::Current().Settle(5.0);
        host.Step(3);
    }
    // The intro as a player without a name meets it: the guest login screen.
    void OpenGuestLogin() {
        // The name has to be gone before the boot, and the screen is asked for after the boot but
        // before the intro opens.
        PlayerPrefs::SetString("m_pname", "");
        Boot();
        UserChecker::_instance->showRegisterScreen = true;
        OpenIntro();
        Tap(kLogin + "RegisterScreen/GuestButton");
        // A failed ASSERT in a helper ends the helper and not the test that called it; the test's
        // own checks then fail after it.
        ASSERT_EQ(GameObj::screenName, "GuestLoginScreen");
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* o = Find(path);
        ui::Text* t = o != nullptr ? o->GetComponent<ui::Text>() : nullptr;
        return t != nullptr ? t->text : "<none>";
    }
    // A row's part by its path in the list, active or not.
    static engine::GameObject* InList(const char* screen, const std::string& path) {
        engine::GameObject* list = Find(kLogin + screen + "/scrollRect/list");
        return list != nullptr ? list->Find(path) : nullptr;
    }
    static int Rows(const char* screen) {
        engine::GameObject* list = Find(kLogin + screen + "/scrollRect/list");
        // -1 keeps a list that was not found apart from one that is there but empty.
        return list != nullptr ? list->childCount() : -1;
    }
    // The path has to exist and carry an input field; unlike Text, this does not check.
    static ui::InputField& Field(const std::string& path) { return *Find(path)->GetComponent<ui::InputField>(); }
    void OpenProfile() {
        Tap("Canvas/ProfileStrip");
        Settle();
        ASSERT_EQ(GameObj::screenName, "DetailProfileScreen");
    }
    void Drag(bool left, float y) { fixtures::DragAcross(host, left, y); }
    // The update requests that carried `member` (the timer's presence
    // reports go to the same address).
    std::size_t Updates(const std::string& member) {
        std::size_t count = 0;
        for (const auto& r : http.receivedAt("/updateEntry.php"))
            count += r.body.find("\"" + member + "\":") != std::string::npos ? 1 : 0;
        // Requests are told apart by the quoted member name with its colon in the body, so a value
        // that happens to contain the same word is not counted.
        return count;
    }
    std::string LastRegisteredName() {
        const auto sent = http.receivedAt("/register.php");
        if (sent.empty()) return "<none>";
        return net::LenientJson::Text(net::LenientJson::Parse(sent.back().body), "pName");
    }
};

// The shipped documents, with 26 countries and 16 languages, step in for a failed request, for a
// body that is not JSON and also for valid JSON with an empty list. A download that can be used
// replaces them entirely: two entries give two rows, not 28.
TEST_F(ProfileScreens, TheListsComeFromTheDownloadOrElseTheShippedDocuments) {
    struct Case {
        const char* what;
        TestHttpServer::Reply reply;
        int countries, languages;
    };
    // One document serves both lists. "fr" is written small to test the flag search, and XX is a
    // code that has no flag.
    const std::string two = R"({"result":[{"shortName":"fr","longName":"France"},{"shortName":"XX","longName":"Atlantis"}]})";
    for (const Case& c : {Case{"a download", {200, two}, 2, 2}, Case{"not found", {404, "{}"}, 26, 16},
                          Case{"not JSON", {200, "<html>", "text/html"}, 26, 16},
                          Case{"an empty list", {200, R"({"result":[]})"}, 26, 16}}) {
        SCOPED_TRACE(c.what);
        http.Serve("/countries.json", c.reply);
        http.Serve("/languages.json", c.reply);
        // The lists are built when the intro starts, so each reply needs a start of its own.
        Boot();
        OpenIntro();
        EXPECT_EQ(Rows("FlagScreen"), c.countries);
        EXPECT_EQ(Rows("LanguageScreen"), c.languages);
    }
    // The downloaded rows: a flag found whatever the letter case, none for a
    // country without one (its index 0).
    http.Serve("/countries.json", {200, two});
    Boot();
    OpenIntro();
    engine::GameObject* france = Find(kLogin + "FlagScreen/scrollRect/list/country_0");
    engine::GameObject* atlantis = Find(kLogin + "FlagScreen/scrollRect/list/country_1");
    ASSERT_NE(france, nullptr);
    ASSERT_NE(atlantis, nullptr);
    // The download said "fr" and the sprite is named "FR", so the letter case was ignored.
    EXPECT_EQ(france->GetChild(1)->GetComponent<ui::Image>()->sprite->name(), "FR");
    EXPECT_EQ(atlantis->GetComponent<CountryStripeDetail>()->_index, 0);
    EXPECT_FALSE(atlantis->GetChild(1)->GetComponent<ui::Image>()->enabled()) << "no flag: no empty box";
}

// A named player's choice travels with a background registration, and that leaves the watcher
// nothing to do. Without a proper name no registration is made, and the watcher sends the country
// in an update instead. In both cases the choice is stored first and IsCountryChanged falls to 0
// once it has been sent.
TEST_F(ProfileScreens, ACountryChosenIsStoredMarkedAndRegisteredInTheBackgroundOnce) {
    // With the download refused the shipped list is used, whose first rows are India, the United
    // States and Great Britain; the row numbers below rely on that.
    http.Serve("/countries.json", {404, "{}"});
    PlayerPrefs::SetInt("FlagIndex", 3);  // the third country (GB) highlighted at build time
    Boot();
    OpenIntro();
    const std::string list = kLogin + "FlagScreen/scrollRect/list/";
    EXPECT_TRUE(InList("FlagScreen", "country_2/highlighter")->activeSelf());
    EXPECT_FALSE(InList("FlagScreen", "country_0/highlighter")->activeSelf());
    OpenProfile();
    Tap(kProfilePage + "countryFlag");
    EXPECT_EQ(GameObj::screenName, "FlagScreen");
    // The list remembers the screen it was opened from, returns there when a row is tapped and
    // then clears the name. The guest screen uses the same list, so the way back cannot be fixed.
    EXPECT_EQ(GameObj::prevScreenName, "DetailProfileScreen");
    Tap(list + "country_1");  // United States
    Deliver();
    EXPECT_EQ(PlayerPrefs::GetString("CountryShortName"), "US");
    EXPECT_EQ(PlayerPrefs::GetString("CountryLongName"), "United States");
    EXPECT_EQ(PlayerPrefs::GetInt("FlagIndex"), ReadJSON::FlagIndex("US"));
    EXPECT_EQ(GameObj::screenName, "DetailProfileScreen") << "the list closed";
    EXPECT_TRUE(GameObj::prevScreenName.empty());
    EXPECT_TRUE(InList("FlagScreen", "country_1/highlighter")->activeSelf());
    // The old row must lose its mark as the new one gains it, or two countries would look chosen.
    EXPECT_FALSE(InList("FlagScreen", "country_2/highlighter")->activeSelf());
    EXPECT_EQ(Text(kProfilePage + "countryFlag/label"), "United States");
    EXPECT_FALSE(PlayerPrefs::GetString("SAVED_FLAG_PATH").empty());
    const auto registrations = http.receivedAt("/register.php");
    // ASSERT, because the next line reads the first registration.
    ASSERT_EQ(registrations.size(), 1u) << "a named player registers in the background";
    EXPECT_NE(registrations[0].body.find(R"("country":"US")"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("IsCountryChanged"), 0) << "the registration took it";
    EXPECT_EQ(Updates("country"), 0u) << "so the watcher has nothing to send";

    // Without a name: stored and marked, nothing sent; the watcher's update
    // goes once even when asked again while it is on its way.
    PlayerPrefs::SetString("m_pname", "ab");
    // The reply is held back for half a second so that the two direct calls below are made while
    // the watcher's update may still be on its way.
    http.Queue("/updateEntry.php", TestHttpServer::Reply{200, R"({"result":true})", "application/json", 0.5});
    Tap(kProfilePage + "countryFlag");
    Tap(list + "country_0");
    // Still the one registration from the first half: "ab" is too short to count as a name.
    EXPECT_EQ(http.receivedAt("/register.php").size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("IsCountryChanged"), 1);
    ServerRequest::_obj->UpdateCountryToServer();
    ServerRequest::_obj->UpdateCountryToServer();
    Deliver();
    // This second gives the watcher time to look again. If the flag were still 1 after the reply,
    // another update would go out and the count below would be 2.
    host.RunFor(1);
    Deliver();
    EXPECT_EQ(Updates("country"), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("IsCountryChanged"), 0);
    EXPECT_TRUE(ServerRequest::_obj->isCountryUpdated);
}

// Choosing a row stores the language, retranslates the texts already on screen and closes the
// list, with no restart. IsLanguageChanged goes to 1 and stays there, and no request carries the
// language.
TEST_F(ProfileScreens, ALanguageChosenSwitchesTheIntroAndTheToastTextsAndSendsNothing) {
    http.Serve("/languages.json", {404, "{}"});
    Boot();
    OpenIntro();
    EXPECT_EQ(PlayerPrefs::GetString("LanguageShortName"), "EN") << "set at the intro's start";
    EXPECT_EQ(Text(kGuestPage + "LanguageButton/label"), "English");
    OpenProfile();
    const std::string list = kLogin + "LanguageScreen/scrollRect/list/";
    EXPECT_TRUE(InList("LanguageScreen", "languageDetail_0")->GetChild(0)->activeSelf()) << "row 0 while none was chosen";
    // The Hindi row has its own font, because its name is shown in its own script whichever
    // language is active.
    EXPECT_EQ(InList("LanguageScreen", "languageDetail_1/txt")->GetComponent<ui::Text>()->font,
              GameManager::_obj->_hindiFont);
    struct Case {
        int row;
        const char* shortName;
        const char* play;
        const char* noRoom;
    };
    // The rows are taken out of order so that each choice changes something. Arabic follows Hindi:
    // the texts must fall back to English there and not stay in Hindi. English comes last and is
    // chosen explicitly.
    for (const Case& c : {Case{4, "ES", "JUGAR", "No hay ninguna sala disponible"},
                          Case{1, "HI", "खेलें", "कोई कमरा उपलब्ध नहीं"},
                          Case{2, "AR", "PLAY", "No Room Available"},  // no terms for it: English
                          Case{0, "EN", "PLAY", "No Room Available"}}) {
        SCOPED_TRACE(c.shortName);
        Tap(kProfilePage + "languageButton");
        Tap(list + "languageDetail_" + std::to_string(c.row));
        EXPECT_EQ(PlayerPrefs::GetString("LanguageShortName"), c.shortName);
        // The row number is what is stored, so the order of the list matters: index 4 means
        // Spanish because Spanish is the fifth row.
        EXPECT_EQ(PlayerPrefs::GetInt("GetLanguageIndex"), c.row);
        EXPECT_EQ(PlayerPrefs::GetInt("IsLanguageChanged"), 1);
        EXPECT_EQ(Text("Canvas/Menu/PlayButton/Label"), c.play);
        // The toast texts are kept as strings in GameManager, so they have to be replaced when the
        // language changes; a label's translation does not reach them.
        EXPECT_EQ(GameManager::_obj->noRoomText, c.noRoom);
        EXPECT_TRUE(InList("LanguageScreen", "languageDetail_" + std::to_string(c.row))->GetChild(0)->activeSelf());
        EXPECT_EQ(GameObj::screenName, "DetailProfileScreen");
        EXPECT_EQ(Text(kProfilePage + "languageButton/label"), PlayerPrefs::GetString("LanguageLongName"));
    }
    Deliver();
    EXPECT_EQ(Updates("language"), 0u) << "the watcher sends it";
    // The next start comes up in the chosen language.
    Tap(kProfilePage + "languageButton");
    // Row 5 is French, as the check after the restart shows.
    Tap(list + "languageDetail_5");
    Boot();
    Open("IntroScreen");
    EXPECT_EQ(sdk::Localisation::CurrentLanguage(), "French");
    EXPECT_EQ(Text("Canvas/Menu/RulesButton/Label"), "RÈGLES");
    // The language is reached through static calls and is not held by this fixture, so the test
    // puts English back itself.
    sdk::Localisation::SetCurrentLanguage("English");
}

// A typed text left empty means that the field is not touched, so the guest name already in it is
// used. A stored value of "<guest>" means whatever that name turns out to be.
struct GuestCase {
    const char* what;
    std::function<void(ProfileScreens&)> before;
    std::string typed;
    std::string stored;  // "" when nothing is stored
    bool online = true;
};

// An accepted name is stored, shown on the intro's profile strip and, when online, registered. A
// refused one leaves the player on the guest screen with nothing stored or sent.
TEST_F(ProfileScreens, TheGuestLoginChecksTheNameAndRegisters) {
    const std::vector<GuestCase> cases = {
        {"the guest name as it stands", {}, "", "<guest>"},
        {"a name of three letters", {}, "Ada", "Ada"},
        {"the prompt text", {}, GuestLogin::kPrompt, ""},
        {"two letters", {}, "Al", ""},
        {"a forbidden word replaced by its pair, the first one only", {}, "badcat and dog", "goodcat and dog"},
        {"three leading blanks", {}, "   Ann", "???"},
        {"two leading blanks kept", {}, "  Ann", "  Ann"},
        {"offline: the default balance", {}, "Mira", "Mira", false},
    };
    for (const GuestCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetInternet(c.online);
        PlayerPrefs::SetString("UserCoins", "");
        OpenGuestLogin();
        RegisterUserScreen::_obj->BadWords = {"", "bad", "dog"};
        // The lists are paired by position, so "bad" becomes "good" and "dog" would become "cat".
        // They must stay equally long and in the same order.
        RegisterUserScreen::_obj->addNaughtyWords = {"x", "good", "cat"};
        const std::size_t before = http.receivedAt("/register.php").size();
        if (!c.typed.empty()) Field(kGuestPage + "txt").SetText(c.typed);
        // The guest name is not known beforehand, so it is read from the field before the tap that
        // leaves the screen.
        const std::string guest = Field(kGuestPage + "txt").text();
        Tap(kGuest + "ContinueButton");
        Deliver();
        const std::string expected = c.stored == "<guest>" ? guest : c.stored;
        if (expected.empty()) {
            EXPECT_EQ(GameObj::screenName, "GuestLoginScreen");
            EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "");
            EXPECT_EQ(http.receivedAt("/register.php").size(), before);
            // The two messages exclude each other: the prompt left as it was brings the warning, a
            // name that is too short the error.
            const bool prompt = c.typed == GuestLogin::kPrompt;
            EXPECT_EQ(GuestLogin::_obj->_warning->activeSelf(), prompt);
            EXPECT_EQ(GuestLogin::_obj->_error->activeSelf(), !prompt);
            continue;
        }
        EXPECT_EQ(PlayerPrefs::GetString("m_pname"), expected);
        EXPECT_EQ(GameObj::screenName, "IntroScreen");
        // Online the balance is left to the server, and the test's reply carries none, so it stays
        // empty. Offline there is no reply to wait for and 25000 is stored at once.
        EXPECT_EQ(PlayerPrefs::GetString("UserCoins"), c.online ? "" : "25000");
        if (c.online) {
            EXPECT_EQ(LastRegisteredName(), expected);
        }
        // The strip shows a shortened name while the preference keeps the whole one.
        EXPECT_EQ(Text("Canvas/ProfileStrip/userName"), Utility::TrimText(expected, 18));
    }
    SetInternet(true);
}

// The country is chosen before there is a name, and then the player goes back and enters again.
// The choice has to survive that detour and travel with the registration that "Ravi" finally
// causes.
TEST_F(ProfileScreens, TheGuestLoginWithACountryBackAndTheNotice) {
    OpenGuestLogin();
    Tap(kGuestPage + "CountryButton");
    EXPECT_EQ(GameObj::screenName, "FlagScreen");
    Tap(kLogin + "FlagScreen/scrollRect/list/country_0");  // India
    EXPECT_EQ(GameObj::screenName, "GuestLoginScreen") << "back to the guest screen";
    EXPECT_EQ(Text(kGuestPage + "CountryButton/label"), "India");
    EXPECT_TRUE(http.receivedAt("/register.php").empty()) << "no name yet: no registration";
    Back();
    EXPECT_EQ(GameObj::screenName, "RegisterScreen");
    Tap(kLogin + "RegisterScreen/GuestButton");
    Field(kGuestPage + "txt").SetText("Ravi");
    Tap(kGuest + "ContinueButton");
    Deliver();
    EXPECT_EQ(LastRegisteredName(), "Ravi");
    const auto body = http.receivedAt("/register.php").back().body;
    EXPECT_NE(body.find(R"("country":"IN")"), std::string::npos) << body;
    // A missing picture does not stop the login; the player is told and goes on.
    EXPECT_EQ(app::Toast::Current().shown().back().text, "Proceeding without Profile Pic");
}

// Here stored is the name expected after the edit, which for a refused one is the name from the
// case before.
struct EditCase {
    const char* what;
    std::string typed;
    std::string stored;
    bool sent;
};

// The cases build on each other, so their order matters. "Priya Sharma" is new in the first case
// and unchanged in the second, and the refused edits after it must bring that same name back.
TEST_F(ProfileScreens, TheDetailedProfilesNameEditStoresAndSendsOnlyAGoodName) {
    PlayerPrefs::SetString("m_pname", "Priya");
    Boot();
    OpenIntro();
    // Unlike on the guest screen, a forbidden word is not replaced here: the edit is refused as a
    // whole.
    RegisterUserScreen::_obj->BadWords = {"bad"};
    Tap("Canvas/ProfileStrip");
    Settle();
    EXPECT_EQ(GameObj::screenName, "DetailProfileScreen");
    ui::InputField& field = Field(kProfilePage + "name/txt");
    EXPECT_EQ(field.text(), "Priya");
    // The cut counts letters and not bytes. "Zoë Ångström Øre Åsa" has exactly 20 letters, blanks
    // included, but 25 bytes in UTF-8. A cut at 20 bytes would lose part of the name and could
    // split a letter.
    const std::vector<EditCase> cases = {
        {"a good name", "Priya Sharma", "Priya Sharma", true},
        {"the same name again", "Priya Sharma", "Priya Sharma", false},
        {"a forbidden word", "the bad one", "Priya Sharma", false},
        {"two letters", "Pr", "Priya Sharma", false},
        {"too long: cut at 20 letters", "Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst", true},
        {"letters beyond ASCII, counted as letters", "Zoë Ångström Øre Åsa Ülkü", "Zoë Ångström Øre Åsa", true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = Updates("pName");
        field.SetText(c.typed);
        // Setting the text does not end the edit, so the event is raised by hand. It passes on
        // what the field now holds.
        field.onEndEdit.Invoke(field.text());
        Deliver();
        EXPECT_EQ(PlayerPrefs::GetString("m_pname"), c.stored);
        EXPECT_EQ(Updates("pName"), before + (c.sent ? 1 : 0));
        // After a refusal the field must go back to the stored name, or the player would believe
        // the rejected one was accepted.
        EXPECT_EQ(field.text(), Utility::TrimText(c.stored, 30)) << "the field shows the stored name";
        EXPECT_EQ(Text("Canvas/ProfileStrip/userName"), Utility::TrimText(c.stored, 18));
        if (c.sent) {
            EXPECT_EQ(PlayerPrefs::GetInt("IsNameChanged"), 0) << "the reply took it";
        }
    }
    // A refused edit's message fades 3 s later.
    field.SetText("x");
    field.onEndEdit.Invoke("x");
    auto* required = Find(kProfilePage + "required")->GetComponent<ui::CanvasGroup>();
    EXPECT_EQ(required->alpha, 1);
    // At 2.9 s the message must still be fully visible; at 3.6 s in all it must be gone, which
    // leaves the fade itself at most 0.6 s.
    host.RunFor(2.9);
    EXPECT_EQ(required->alpha, 1);
    host.RunFor(0.7);
    EXPECT_EQ(required->alpha, 0);
}

// A drag to the left goes to the next page and one to the right goes back. The page number, the
// screen name and the pagination dot have to change together, since the back key depends on which
// screen is current.
TEST_F(ProfileScreens, ThePagesTurnByFingerDrags) {
    PlayerPrefs::SetString("m_pname", "Priya");
    Boot();
    OpenIntro();
    Tap("Canvas/ProfileStrip");
    Settle();
    UserProfile& profile = *UserProfile::_obj;
    // Drags over the texts under the choosers (pixels from the top).
    Drag(false, 1400);
    EXPECT_EQ(profile._currentPage, 0) << "right on the first page: nothing";
    Drag(true, 1400);
    EXPECT_EQ(profile._currentPage, 1);
    EXPECT_EQ(GameObj::screenName, "PhotoEditScreen");
    // The dots are numbered like the pages, so child 1 belongs to the photo page.
    EXPECT_EQ(Find("Canvas/DetailProfile/Frame/pagination")->GetChild(1)->GetComponent<ui::Image>()->sprite,
              profile.paginationActiveDot);
    // On the second page the back key turns back to the first and does not close the profile;
    // closing takes another press, as the two presses further down show.
    Back();
    Settle(0.5);
    EXPECT_EQ(profile._currentPage, 0);
    EXPECT_EQ(GameObj::screenName, "DetailProfileScreen");
    // A list opened from the profile stops the paging until it closes.
    Tap(kProfilePage + "languageButton");
    EXPECT_EQ(GameObj::screenName, "LanguageScreen");
    // The same drag that turned the page before must do nothing now, and must work again after the
    // list has closed. If closing the list did not switch paging back on, the profile would stay
    // stuck on its first page.
    Drag(true, 1400);
    EXPECT_EQ(profile._currentPage, 0);
    Back();
    EXPECT_EQ(GameObj::screenName, "DetailProfileScreen");
    Drag(true, 1400);
    EXPECT_EQ(profile._currentPage, 1);
    Back();
    Settle(0.5);
    Back();
    Settle();
    EXPECT_EQ(GameObj::screenName, "IntroScreen");
    Drag(true, 1400);
    // The profile object outlives its screen, so a drag on the intro could still move its pages;
    // the page number has to stay 0 for the next opening.
    EXPECT_EQ(profile._currentPage, 0) << "closed: no paging";

    // The guest screen's pages, with its back button once the photo page was seen.
    OpenGuestLogin();
    GuestLogin& guest = *GuestLogin::_obj;
    // The guest screen has a layout of its own, so the finger goes across at another height than
    // on the profile.
    Drag(true, 1240);
    EXPECT_EQ(guest._currentPage, 1);
    EXPECT_EQ(Utility::_obj->currentScreen, "GuestPhotoEditScreen");
    Drag(false, 1240);
    EXPECT_EQ(guest._currentPage, 0);
    EXPECT_EQ(Utility::_obj->currentScreen, "GuestLoginScreen");
    EXPECT_TRUE(guest.backBtn->activeSelf()) << "the social login is offered";
}

}  // namespace
