#pragma once
// One request to the game server and its outcome. Bodies go as compact UTF-8
// JSON with their keys in the order built, signed (ServerSignature) once a
// key is stored. A request has failed on a transport error, a status of 400
// or more, or no answer within 15 s of the game's unscaled clock; a late
// answer is then ignored.
//
//   ServerReply reply;
//   co_await ServerExchange::Await(ServerExchange::PostJson(url, body), reply);
//   if (reply.ok) ...

#include <string>

#include "engine/Routine.h"
#include "net/HttpRequest.h"
#include "net/LenientJson.h"

struct ServerReply {
    bool ok = false;
    std::string error;  // why it failed
    net::Json json;     // the answer; null when it is not JSON

    // Answered, and its "result" reads as true.
    bool Result() const { return ok && net::LenientJson::Bool(json, "result"); }
};

class ServerExchange {
public:
    static constexpr float kTimeoutSeconds = 15;

    static net::HttpRequestPtr PostJson(const std::string& url, const net::Json& body);
    // The multipart form of a picture: "uid" and the PNG as "profile_pic".
    static net::HttpRequestPtr PostPicture(const std::string& url, const std::string& uid, const std::string& png);

    // Waits for `request` and fills `reply`; `reply` must outlive the wait.
    static engine::Routine Await(net::HttpRequestPtr request, ServerReply& reply);
};
