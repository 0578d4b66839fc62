#pragma once
// Stand-in for the social network's SDK. Nothing leaves the machine: the
// network is one local test identity (an id, a name, an e-mail address, a
// gender and a drawn picture) that the player logs in as, or the login is
// cancelled or fails as scripted. Graph queries are answered from the
// identity: its picture ("<id>/picture..."), its fields ("<id>?fields=...")
// and a score post ("/me/scores"); a query for anyone else fails. An app
// request (invite) answers with the scripted friends' ids, or cancelled, or
// an error.
//
// Every answer reaches its callback on the device's thread, in the next
// frame (MainThreadQueue); the SDK's start takes one frame too. Each call is
// written to the event log as "social". The fields under "the script" are
// what tests set. One per World.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "media/Texture.h"

namespace sdk {

enum class LoginStatus { LoggedIn, Cancelled, Failed };
enum class InviteAnswer { Sent, Cancelled, Failed };
enum class GraphMethod { Get, Post };

struct LoginResult {
    LoginStatus status = LoginStatus::Failed;
    std::string error;  // empty unless it failed
};

// A graph query's answer: an error text (empty on success), a cancelled
// flag, the raw JSON text and, for a picture, the picture.
struct GraphResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    std::shared_ptr<media::Texture> texture;
};

struct AppRequestResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;  // {"request": id, "to": "id,id,..."}
};

struct AppRequestOptions {
    std::string message;
    std::vector<std::string> to;
    std::vector<std::string> filters;  // empty: everyone
    std::vector<std::string> excludeIds;
    std::optional<int> maxRecipients;  // none or 0: no limit
    std::string data;
    std::string title;
};

struct SocialIdentity {
    std::string id;
    std::string name;
    std::string email;
    std::string gender;
    std::shared_ptr<media::Texture> picture;
};

class SocialNetwork {
public:
    // Where the graph queries go, ending in "/"; a reserved name that no
    // resolver answers, so an address built from it leads nowhere.
    static constexpr const char* kGraphAddress = "https://graph.social.invalid/";

    SocialNetwork();
    static SocialNetwork& Current();
    // The built-in test identity, with its drawn 200 x 200 picture.
    static SocialIdentity TestIdentity();

    // ---- the script ----
    SocialIdentity identity = TestIdentity();
    LoginStatus loginAnswer = LoginStatus::LoggedIn;
    // Queries containing a key fail with its error text, or are cancelled.
    std::map<std::string, std::string> failingQueries;
    std::set<std::string> cancelledQueries;
    InviteAnswer inviteAnswer = InviteAnswer::Sent;
    // The friends the player picks in the invite dialog; none: an answer
    // without "to".
    std::vector<std::string> inviteFriends{"2000000000000001", "2000000000000002", "2000000000000003"};

    // ---- the SDK ----
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame);
    bool IsInitialized() const { return initialized_; }
    bool IsLoggedIn() const { return loggedIn_; }
    void ActivateApp();
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> answer);
    // Empty while nobody is logged in.
    std::string AccessTokenUserId() const;
    // `query` is relative ("me/scores") or starts with kGraphAddress.
    void API(const std::string& query, GraphMethod method, std::function<void(const GraphResult&)> answer,
             const std::map<std::string, std::string>& form = {});
    void AppRequest(const AppRequestOptions& options, std::function<void(const AppRequestResult&)> answer);
    void LogOut();

    // ---- the player ----
    // The SDK's notice that its dialog hides the game (false) or shows it again.
    void HideGame(bool isGameShown);

    // ---- what tests read ----
    const std::vector<std::string>& queries() const { return queries_; }
    const std::vector<AppRequestOptions>& appRequests() const { return appRequests_; }
    int activations() const { return activations_; }

private:
    GraphResult Answer(const std::string& relative, GraphMethod method) const;

    bool initialized_ = false;
    bool initializing_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideGame_;
    std::vector<std::string> queries_;
    std::vector<AppRequestOptions> appRequests_;
};

}  // namespace sdk
