/*
 * Turns one Request into one Reply. Handle sorts by method and path: GET serves documents and
 * pictures, one POST path takes a picture upload, and the others go through a route table to
 * static handlers. Refusals are thrown as RequestError from any depth and become JSON error
 * replies in Handle. Both kinds of POST do their work inside a storage transaction and build the
 * final reply after it returns.
 */
#include "GameServer.h"

#include "EngagementRequests.h"
#include "PlayerRequests.h"
#include "RequestError.h"
#include "engine/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

Reply JsonReply(int status, const Json& body) { return Reply{status, body.dump(), "application/json"}; }

Reply ErrorReply(int status, const std::string& message) {
    return JsonReply(status, Json{{"result", false}, {"error", message}});
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

GameServer::GameServer(Storage& storage, const Clock& clock, const PictureStore& pictures,
                       const DocumentFolder& documents)
    : storage_(storage), clock_(clock), pictures_(pictures), documents_(documents), signatureTimes_(clock.NowMicros()) {
    using Paths = net::GameServerPaths;
    // Filled once here and only looked up afterwards, so threads can share the map without a lock.
    jsonRoutes_ = {
        {Path(Paths::kPlayersCount), PlayerRequests::PlayersCount},
        {Path(Paths::kUpdateEntry), PlayerRequests::UpdateEntry},
        {Path(Paths::kScore), PlayerRequests::Score},
        {Path(Paths::kLeaderboard), PlayerRequests::Leaderboard},
        {Path(Paths::kRegister), PlayerRequests::Register},
        {Path(Paths::kSocialDetails), PlayerRequests::SocialDetails},
        {Path(Paths::kDailyRewards), EngagementRequests::DailyReward},
        {Path(Paths::kInviteCheck), EngagementRequests::InviteCheck},
    };
}

Reply GameServer::Handle(const Request& request) {
    try {
        if (request.method == "GET") return Get(request);
        if (request.method != "POST") throw RequestError(405, "only GET and POST are served");
        // Tested before the table, because an upload brings form fields instead of a JSON body and
        // has no route there.
        if (request.path == Path(net::GameServerPaths::kPictureUpload)) return UploadPicture(request);
        auto route = jsonRoutes_.find(request.path);
        if (route == jsonRoutes_.end()) throw RequestError(404, "no such request");
        return HandleJson(request, route->second);
    } catch (const RequestError& e) {
        return ErrorReply(e.status(), e.what());
    } catch (const std::exception& e) {
        engine::LogError("game server: ", request.path, ": ", e.what());
        return ErrorReply(500, "the server could not handle the request");
    }
}

Reply GameServer::HandleJson(const Request& request, const Handler& handler) {
    if (request.body.size() > kMaxJsonBody) throw RequestError(413, "the body is larger than 64 KiB");
    // Built before the transaction starts, so an exception thrown here does not reach the storage.
    const JsonBody body(request.body);
    Json reply;
    storage_.Transact([&](StorageTransaction& store) {
        RequestContext context{request, body, store, clock_.NowMicros(), signatureTimes_};
        reply = handler(context);
    });
    return JsonReply(200, reply);
}

Reply GameServer::UploadPicture(const Request& request) {
    if (!request.upload || !request.upload->uid || !request.upload->picture)
        throw RequestError(400, "the upload needs the form fields \"uid\" and \"profile_pic\"");
    const std::string& uid = *request.upload->uid;
    const std::string& png = *request.upload->picture;
    // The uid goes into the text to authenticate and selects the stored picture, so its form is
    // checked before either use.
    if (!PictureStore::ValidUid(uid)) throw RequestError(400, "\"uid\" must be 1 to 64 of A-Z, a-z, 0-9, _ and -");
    if (png.size() > kMaxUploadBody) throw RequestError(413, "the picture is larger than 256 KiB");
    if (auto problem = PictureStore::CheckPng(png); !problem.empty()) throw RequestError(400, problem);
    // RequestContext needs a JSON body and an upload has none, so it gets an empty object.
    const JsonBody noBody("{}");
    Json reply;
    storage_.Transact([&](StorageTransaction& store) {
        RequestContext context{request, noBody, store, clock_.NowMicros(), signatureTimes_};
        auto player = store.PlayerByUid(uid);
        if (!player) {
            reply = RequestContext::UnknownPlayer();
            return;
        }
        // The content to authenticate is the uid, a line feed and the picture's hash, so other
        // picture bytes give another text.
        context.Authenticate(*player, uid + "\n" + RequestSignature::Sha256Hex(png));
        std::string error;
        // Saved only after authentication, so a refused upload leaves the stored picture as it
        // was. A failed save ends as a 500 reply.
        if (!pictures_.Save(uid, png, error)) throw std::runtime_error("cannot store the picture: " + error);
        reply = RequestContext::Done();
    });
    return JsonReply(200, reply);
}

Reply GameServer::Get(const Request& request) const {
    const std::string& path = request.path;
    // The added slash ends the match at a path segment, so a longer name with the same beginning
    // does not count.
    const std::string documents = Path(net::GameServerPaths::kDocuments) + "/";
    const std::string pictures = Path(net::GameServerPaths::kPictures) + "/";
    if (StartsWith(path, documents)) {
        if (auto document = documents_.Find(path.substr(documents.size()))) return *document;
    } else if (StartsWith(path, pictures) && path.ends_with(".png")) {
        // The prefix ends in a slash and ".png" holds none, so the two cannot overlap and the
        // length cannot wrap below zero. The prefix followed by "ab.png" gives "ab".
        const auto uid = path.substr(pictures.size(), path.size() - pictures.size() - 4);
        if (PictureStore::ValidUid(uid))
            if (auto png = pictures_.Load(uid)) return Reply{200, *png, "image/png"};
    }
    throw RequestError(404, "not found");
}

}  // namespace game
