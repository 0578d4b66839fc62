// The stand-ins of the social network, the share sheet and the e-mail
// composer: what they answer, that the answers come in the next frame on the
// device's thread, what reaches the event log and the mail program.
#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/Application.h"
#include "app/Toast.h"
#include "host/HeadlessHost.h"
#include "net/LenientJson.h"
#include "sdk/EventLog.h"
#include "sdk/MailComposer.h"
#include "sdk/ShareSheet.h"
#include "sdk/SocialNetwork.h"

namespace {

sdk::AppRequestOptions Invite() {
    sdk::AppRequestOptions options;
    options.message = "Play";
    return options;
}

// Compares whole lines, including the tab after the channel name, so a line with anything extra
// does not count. The log is read afresh on each call.
bool Logged(const std::string& line) {
    for (const std::string& l : sdk::EventLog::Read())
        if (l == line) return true;
    return false;
}

TEST(MailComposer, OnlyOneAddressIsComposedTo) {
    struct Case {
        const char* recipient;
        bool address;
    };
    // The accepted form has one @, a dotted domain without empty labels or a leading hyphen, and
    // no spaces or display name. The comma and "?cc=" cases each carry a second recipient, and the
    // last case shows that the whole string must match, down to a trailing line break.
    for (const Case& c : {Case{"support@example.com", true}, Case{"first.last+ludo@mail.example.co.in", true},
                          Case{"", false}, Case{"support", false}, Case{"@example.com", false},
                          Case{"support@localhost", false}, Case{"a@b@example.com", false},
                          Case{"a@example.com,b@example.com", false}, Case{"a@example.com?cc=b@example.com", false},
                          Case{"Help <help@example.com>", false}, Case{"a..b@example.com", false},
                          Case{"a@-example.com", false}, Case{"a@example..com", false},
                          Case{"a b@example.com", false}, Case{"a@example.com\n", false}})
        EXPECT_EQ(sdk::MailComposer::IsAddress(c.recipient), c.address) << c.recipient;
}

TEST(MailComposer, HandsAnEncodedMailtoToTheMailProgramAndAnswersInTheNextFrame) {
    host::HeadlessHost host;
    auto& composer = sdk::MailComposer::Current();
    std::vector<sdk::MailResult> answers;
    auto answer = [&](sdk::MailResult r) { answers.push_back(r); };

    // The subject and body hold spaces, an ampersand and a line break on purpose: in the link they
    // become %20, %26 and %0A, so the ampersand in the body cannot be taken for the start of
    // another field.
    composer.Compose({"Ludo Feedback - Version 1.0", "Hi & bye\nLanguage: English", "help@example.com"}, answer);
    EXPECT_TRUE(answers.empty());
    host.Step();
    ASSERT_EQ(answers, (std::vector<sdk::MailResult>{sdk::MailResult::Sent})) << "a handed-over mail counts as sent";
    ASSERT_EQ(app::Application::Context().openedUrls.size(), 1u);
    EXPECT_EQ(app::Application::Context().openedUrls[0],
              "mailto:help%40example.com?subject=Ludo%20Feedback%20-%20Version%201.0&body=Hi%20%26%20bye%0ALanguage%3A%20English");
    // The log holds the fields unencoded, with the line break turned into a space.
    EXPECT_TRUE(Logged("mail\tto=help@example.com subject=Ludo Feedback - Version 1.0 body=Hi & bye Language: English"));

    // The scripted answer serves one mail only: the next Compose is cancelled and the one after it
    // is back to Sent.
    composer.nextAnswer = sdk::MailResult::Cancelled;
    composer.Compose({"s", "b", "help@example.com"}, answer);
    composer.Compose({"s", "b", "help@example.com"}, answer);
    composer.Compose({"s", "b", "not an address"}, answer);
    // A single step delivers all three waiting answers in the order of the calls, the refused
    // recipient's included.
    host.Step();
    EXPECT_EQ(answers, (std::vector<sdk::MailResult>{sdk::MailResult::Sent, sdk::MailResult::Cancelled,
                                                     sdk::MailResult::Sent, sdk::MailResult::Failed}));
    // One mail from before plus two with a valid recipient make three. The cancelled one counts
    // and opens its link as well; the refused one is neither recorded nor opened.
    EXPECT_EQ(composer.composed().size(), 3u);
    EXPECT_EQ(app::Application::Context().openedUrls.size(), 3u) << "nothing opens for a refused recipient";
}

TEST(ShareSheet, LogsWhatIsSharedAndToastsWhereTheFileIs) {
    host::HeadlessHost host;
    sdk::ShareSheet::Current().Share({"/tmp/x/shared img.png", "Sharing Ludo", "Subject", "Come and play"});
    sdk::ShareSheet::Current().ShareText("Title", "Just text");
    EXPECT_TRUE(Logged("share\tfile=/tmp/x/shared img.png title=Sharing Ludo subject=Subject text=Come and play"));
    EXPECT_TRUE(Logged("share\ttitle=Title text=Just text"));
    // Each share shows a toast of its own, and the first must name the file's path.
    ASSERT_EQ(app::Toast::Current().shown().size(), 2u);
    EXPECT_NE(app::Toast::Current().shown()[0].text.find("/tmp/x/shared img.png"), std::string::npos);
    EXPECT_EQ(sdk::ShareSheet::Current().opened().size(), 2u);
}

TEST(SocialNetwork, LogsInAsTheTestIdentityAndAnswersGraphQueriesFromIt) {
    host::HeadlessHost host;
    auto& network = sdk::SocialNetwork::Current();
    int inits = 0;
    network.Init([&] { ++inits; }, {});
    EXPECT_FALSE(network.IsInitialized()) << "the start takes a frame";
    host.Step();
    EXPECT_TRUE(network.IsInitialized());
    EXPECT_EQ(inits, 1);

    // The answer is changed between two logins with no step in between, yet the results must be
    // Cancelled and then LoggedIn. So the answer is taken when the login is called, not when it is
    // delivered.
    network.loginAnswer = sdk::LoginStatus::Cancelled;
    std::vector<sdk::LoginStatus> logins;
    network.LogInWithReadPermissions({"public_profile"}, [&](const sdk::LoginResult& r) { logins.push_back(r.status); });
    network.loginAnswer = sdk::LoginStatus::LoggedIn;
    network.LogInWithReadPermissions({"public_profile"}, [&](const sdk::LoginResult& r) { logins.push_back(r.status); });
    host.Step();
    EXPECT_EQ(logins, (std::vector<sdk::LoginStatus>{sdk::LoginStatus::Cancelled, sdk::LoginStatus::LoggedIn}));
    EXPECT_EQ(network.AccessTokenUserId(), network.identity.id);

    std::vector<sdk::GraphResult> answers;
    auto keep = [&](const sdk::GraphResult& r) { answers.push_back(r); };
    const std::string graph = sdk::SocialNetwork::kGraphAddress;
    const std::string id = network.identity.id;
    // The five queries cover a picture, profile fields, a foreign id, a post and a scripted
    // failure. They are answered together in one step and checked by their position, so their
    // order here matters.
    network.API(graph + id + "/picture?type=large", sdk::GraphMethod::Get, keep);
    network.API(graph + id + "?fields=name,email,gender,age_range,picture,location.fields(location)",
                sdk::GraphMethod::Get, keep);
    // Only the test identity is known, so any other id, such as 42, gets an error instead of a
    // profile.
    network.API(graph + "42?fields=name", sdk::GraphMethod::Get, keep);
    network.API("/me/scores", sdk::GraphMethod::Post, keep, {{"score", "10000"}});
    // The key is a piece of the query text. It is set after two earlier queries that contain the
    // same piece, and those must not receive this error.
    network.failingQueries["fields=name"] = "graph down";
    network.API(graph + id + "?fields=name", sdk::GraphMethod::Get, keep);
    EXPECT_TRUE(answers.empty());
    host.Step();
    ASSERT_EQ(answers.size(), 5u);
    ASSERT_NE(answers[0].texture, nullptr);
    EXPECT_EQ(answers[0].texture->width(), 200);
    // Equal pixels show that the answer carries the identity's own picture, not just one of the
    // right width.
    EXPECT_EQ(answers[0].texture->pixels(), network.identity.picture->pixels());
    const net::Json details = net::LenientJson::Parse(answers[1].rawResult);
    EXPECT_EQ(details["name"], "Riya Test");
    EXPECT_EQ(details["email"], "riya.test@example.com");
    EXPECT_EQ(details["gender"], "female");
    EXPECT_EQ(details["id"], id);
    EXPECT_EQ(answers[2].error, "unknown user");
    EXPECT_TRUE(answers[3].error.empty());
    EXPECT_EQ(answers[4].error, "graph down");
    EXPECT_TRUE(Logged("social\tlogin public_profile -> cancelled"));
    // The query was given as "/me/scores"; the log shows it without the leading slash, followed by
    // its form fields and the outcome.
    EXPECT_TRUE(Logged("social\tgraph POST me/scores score=10000 -> ok"));
}

TEST(SocialNetwork, AppRequestsAnswerWithTheFriendsPickedOrCancelledOrAnError) {
    host::HeadlessHost host;
    auto& network = sdk::SocialNetwork::Current();
    std::vector<sdk::AppRequestResult> answers;
    auto keep = [&](const sdk::AppRequestResult& r) { answers.push_back(r); };
    // All four requests wait for the one step below, but each is judged by the state at its own
    // place in the order: this one fails even though a login follows before the step.
    network.AppRequest(Invite(), keep);  // nobody logged in
    network.LogInWithReadPermissions({"public_profile"}, {});
    network.inviteFriends = {"7", "8"};
    network.AppRequest(Invite(), keep);
    // The list is cleared before any answer is delivered, and the second request must still report
    // "7,8", so the friends are taken at the call.
    network.inviteFriends.clear();
    network.AppRequest(Invite(), keep);
    network.inviteAnswer = sdk::InviteAnswer::Cancelled;
    network.AppRequest(Invite(), keep);
    host.Step();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[0].error.empty());
    EXPECT_EQ(net::LenientJson::Parse(answers[1].rawResult)["to"], "7,8");
    // With no friends picked the result has no "to" entry at all, rather than an empty one.
    EXPECT_EQ(net::LenientJson::Find(net::LenientJson::Parse(answers[2].rawResult), "to"), nullptr);
    EXPECT_TRUE(answers[3].cancelled);
    // Every request is recorded, the failed and the cancelled one included.
    EXPECT_EQ(network.appRequests().size(), 4u);
}

}  // namespace
