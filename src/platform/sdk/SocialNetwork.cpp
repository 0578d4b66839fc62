/*
 * Plays a social network from scripted fields and one local identity. Login, graph queries and app
 * requests each work out their result at once, log it, and then queue the callback through Post,
 * so state has already changed when the caller is told. Login state gates score posts, app
 * requests and the token's user id, while reads of the identity work without it. Graph queries are
 * first reduced to a relative form, which is both recorded and matched against the script.
 */
#include "sdk/SocialNetwork.h"


#include "engine/World.h"
#include "net/LenientJson.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"

namespace sdk {
namespace {

constexpr const char* kService = "social";

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    // The separator goes in only once there is text before it, so "a" and "b" give "a,b" and an
    // empty list gives an empty string.
    for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
    return out;
}

// A head and shoulders on a teal ground, the way a profile picture looks.
std::shared_ptr<media::Texture> DrawPortrait(int side) {
    auto picture = std::make_shared<media::Texture>(side, side);
    const float s = static_cast<float>(side);
    const engine::Color ground = engine::Color::FromBytes(38, 166, 154);
    const engine::Color skin = engine::Color::FromBytes(241, 194, 150);
    const engine::Color shirt = engine::Color::FromBytes(63, 81, 181);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distances are measured from the pixel's centre, hence the half.
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            const float hx = fx - 0.5f * s, hy = fy - 0.38f * s;
            // The shoulders are a circle centred just past the picture's edge, so only its cap
            // shows. With side 200 the head covers y 36 to 116 and the shoulders begin at y 120,
            // leaving a strip of ground between them.
            const float bx = fx - 0.5f * s, by = fy - 1.02f * s;
            engine::Color c = ground;
            if (bx * bx + by * by < 0.42f * s * 0.42f * s) c = shirt;
            if (hx * hx + hy * hy < 0.2f * s * 0.2f * s) c = skin;
            picture->SetPixel(x, y, c);
        }
    }
    return picture;
}

// The query without the graph address and a leading "/".
std::string Relative(const std::string& query) {
    std::string relative = query;
    const std::string graph = SocialNetwork::kGraphAddress;
    // A match at position 0 is a prefix test. The graph address followed by "me/scores",
    // "/me/scores" and "me/scores" itself all end as "me/scores", the form that Answer compares.
    if (relative.rfind(graph, 0) == 0) relative.erase(0, graph.size());
    if (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    return relative;
}

// Callers may pass an empty callback, which is dropped here. Otherwise callback and result are
// moved into the queued call, because the caller's locals are gone when it runs.
template <class Result>
void Post(std::function<void(const Result&)> answer, Result result) {
    if (answer) MainThreadQueue::Current().Post([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

}  // namespace

SocialNetwork::SocialNetwork() = default;

SocialNetwork& SocialNetwork::Current() { return engine::World::Current().Service<SocialNetwork>(); }

SocialIdentity SocialNetwork::TestIdentity() {
    return {"1000000000000001", "Riya Test", "riya.test@example.com", "female", DrawPortrait(200)};
}

void SocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    EventLog::Write(kService, "init");
    // Replaced on every call, even while a start is still queued; the check below only keeps a
    // second start out of the queue.
    onHideGame_ = std::move(onHideGame);
    if (initializing_) return;
    initializing_ = true;
    MainThreadQueue::Current().Post([this, done = std::move(onInitComplete)] {
        // Both flags change before the callback, so it sees IsInitialized() as true and may itself
        // call Init again.
        initialized_ = true;
        initializing_ = false;
        if (done) done();
    });
}

void SocialNetwork::ActivateApp() {
    ++activations_;
    EventLog::Write(kService, "activate app");
}

void SocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const LoginResult&)> answer) {
    LoginResult result;
    // Someone already logged in stays so whatever loginAnswer says; the script decides only after
    // a LogOut or before the first login.
    result.status = loggedIn_ ? LoginStatus::LoggedIn : loginAnswer;
    if (result.status == LoginStatus::Failed) result.error = "login failed";
    loggedIn_ = result.status == LoginStatus::LoggedIn;
    // Indexed by the status value, so the order must follow LoginStatus.
    static const char* kNames[] = {"logged in", "cancelled", "failed"};
    EventLog::Write(kService, "login " + Joined(permissions, ",") + " -> " + kNames[static_cast<int>(result.status)]);
    Post(std::move(answer), result);
}

std::string SocialNetwork::AccessTokenUserId() const { return loggedIn_ ? identity.id : ""; }

void SocialNetwork::API(const std::string& query, GraphMethod method, std::function<void(const GraphResult&)> answer,
                        const std::map<std::string, std::string>& form) {
    const std::string relative = Relative(query);
    // Recorded before it is answered, so failed and cancelled queries appear in queries() as well.
    queries_.push_back(relative);
    std::string fields;
    for (const auto& [name, value] : form) fields += " " + name + "=" + value;
    // The answer reflects the script and login state at the time of the call, not at delivery. It
    // is logged before Post, which moves it away.
    GraphResult result = Answer(relative, method);
    EventLog::Write(kService, std::string("graph ") + (method == GraphMethod::Get ? "GET " : "POST ") + relative +
                                  fields + " -> " +
                                  (result.cancelled ? "cancelled" : result.error.empty() ? "ok" : result.error));
    Post(std::move(answer), std::move(result));
}

GraphResult SocialNetwork::Answer(const std::string& relative, GraphMethod method) const {
    GraphResult result;
    // Cancellation is tested first, so a query that matches both scripts is cancelled and carries
    // no error.
    for (const std::string& key : cancelledQueries)
        if (relative.find(key) != std::string::npos) {
            result.cancelled = true;
            return result;
        }
    // The map is walked in key order; when several keys occur in the query, the first in that
    // order supplies the error.
    for (const auto& [key, error] : failingQueries)
        if (relative.find(key) != std::string::npos) {
            result.error = error;
            return result;
        }
    if (method == GraphMethod::Post) {
        if (relative == "me/scores" && loggedIn_)
            result.rawResult = R"({"success":true})";
        else
            result.error = "not allowed";
        return result;
    }
    // Without a "?" find returns npos and substr keeps the whole text, so "<id>/picture?width=200"
    // and "<id>/picture" give the same path.
    const std::string path = relative.substr(0, relative.find('?'));
    const std::string self = identity.id;
    if (path == self + "/picture") {
        // The caller gets a Texture object of its own instead of sharing the identity's.
        result.texture = identity.picture ? std::make_shared<media::Texture>(*identity.picture) : nullptr;
        if (!result.texture) result.error = "no picture";
        return result;
    }
    if (path != self) {
        result.error = "unknown user";
        return result;
    }
    const std::string asked = relative.find("fields=") == std::string::npos ? "" : relative.substr(relative.find("fields=") + 7);
    net::Json answer = net::Json::object();
    // A field counts as asked for when its name occurs anywhere after "fields=", so sub-options do
    // no harm: "id,name,picture.width(100)" yields name and picture. The id is added below whether
    // asked for or not.
    auto wanted = [&](const char* field) { return asked.find(field) != std::string::npos; };
    if (wanted("name")) answer["name"] = identity.name;
    if (wanted("email")) answer["email"] = identity.email;
    if (wanted("gender")) answer["gender"] = identity.gender;
    if (wanted("age_range")) answer["age_range"] = {{"min", 21}};
    if (wanted("picture"))
        answer["picture"] = {{"data", {{"url", std::string(kGraphAddress) + self + "/picture"}}}};
    answer["id"] = self;
    result.rawResult = answer.dump();
    return result;
}

void SocialNetwork::AppRequest(const AppRequestOptions& options, std::function<void(const AppRequestResult&)> answer) {
    appRequests_.push_back(options);
    AppRequestResult result;
    std::string outcome;
    // Being logged out takes precedence over the scripted answer, and the error text tells the two
    // cases apart.
    if (!loggedIn_ || inviteAnswer == InviteAnswer::Failed) {
        result.error = loggedIn_ ? "app request failed" : "not logged in";
        outcome = result.error;
    } else if (inviteAnswer == InviteAnswer::Cancelled) {
        result.cancelled = true;
        outcome = "cancelled";
    } else {
        std::vector<std::string> to = inviteFriends;
        // Keeps the first friends up to the limit: three friends with a limit of 2 send to two,
        // while no limit or 0 sends to all three.
        if (options.maxRecipients.value_or(0) > 0 && static_cast<int>(to.size()) > *options.maxRecipients)
            to.resize(static_cast<std::size_t>(*options.maxRecipients));
        // The request was appended above, so the first id is 100001; cancelled and failed requests
        // use up a number too.
        net::Json raw{{"request", std::to_string(100000 + appRequests_.size())}};
        if (!to.empty()) raw["to"] = Joined(to, ",");
        result.rawResult = raw.dump();
        outcome = "sent to " + std::to_string(to.size());
    }
    EventLog::Write(kService, "app request \"" + options.message + "\" filters=" + Joined(options.filters, ",") +
                                  " -> " + outcome);
    Post(std::move(answer), std::move(result));
}

void SocialNetwork::LogOut() {
    loggedIn_ = false;
    EventLog::Write(kService, "logout");
}

// Calls the handler directly, not through the queue, and does nothing until Init has supplied one.
void SocialNetwork::HideGame(bool isGameShown) {
    if (onHideGame_) onHideGame_(isGameShown);
}

}  // namespace sdk
