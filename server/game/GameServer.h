#pragma once
// The game server's request handling, without the HTTP transport: a request
// in, its reply out. JSON requests run in one storage transaction each and
// are answered after it has committed; a refused request (400, 403, 413, ...)
// changes nothing. Safe to call from many threads.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "DocumentFolder.h"
#include "Exchange.h"
#include "PictureStore.h"
#include "RequestContext.h"
#include "SignatureTimes.h"
#include "Storage.h"
#include "net/GameServerPaths.h"

namespace game {

class GameServer {
public:
    // "/" + a path of net::GameServerPaths.
    static std::string Path(const char* path) { return std::string("/") + path; }

    GameServer(Storage& storage, const Clock& clock, const PictureStore& pictures, const DocumentFolder& documents);

    Reply Handle(const Request& request);

private:
    using Handler = std::function<nlohmann::ordered_json(RequestContext&)>;

    Reply HandleJson(const Request& request, const Handler& handler);
    Reply UploadPicture(const Request& request);
    Reply Get(const Request& request) const;

    Storage& storage_;
    const Clock& clock_;
    const PictureStore& pictures_;
    const DocumentFolder& documents_;
    SignatureTimes signatureTimes_;
    std::map<std::string, Handler> jsonRoutes_;
};

}  // namespace game
