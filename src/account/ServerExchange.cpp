/*
 * Builds signed requests to the game server and turns their outcome into a ServerReply. The Post
 * functions start a request, and Await polls it until it is done or the deadline passes.
 */
#include "account/ServerExchange.h"

#include "account/ServerSignature.h"
#include "engine/Time.h"
#include "net/Digest.h"
#include "net/HttpClient.h"

net::HttpRequestPtr ServerExchange::PostJson(const std::string& url, const net::Json& body) {
    // Written once, so the signed text and the sent text are the same bytes.
    const std::string text = net::LenientJson::Write(body);
    net::HttpOptions options;
    options.headers = ServerSignature::Headers(url, text);
    return net::HttpClient::Current().Post(url, text, "application/json", options);
}

net::HttpRequestPtr ServerExchange::PostPicture(const std::string& url, const std::string& uid,
                                                const std::string& png) {
    net::HttpOptions options;
    // The signature covers the uid, a line break and the picture's hash, not the multipart body.
    options.headers = ServerSignature::Headers(url, uid + "\n" + net::Digest::Sha256Hex(png));
    return net::HttpClient::Current().PostForm(
        url, {{"uid", uid, "", ""}, {"profile_pic", png, uid + ".png", "image/png"}}, options);
}

engine::Routine ServerExchange::Await(net::HttpRequestPtr request, ServerReply& reply) {
    const float deadline = engine::Time::unscaledTime() + kTimeoutSeconds;
    co_await engine::WaitUntil([&] { return request->isDone() || engine::Time::unscaledTime() >= deadline; });
    // On a timeout `ok` keeps the value the caller passed in, false for a fresh reply.
    if (!request->isDone()) {
        reply.error = "no answer within 15 s";
        co_return;
    }
    reply.ok = !request->isError();
    reply.error = request->error();
    reply.json = net::LenientJson::Parse(request->text());
    // Text that is not JSON leaves `ok` as it is, so callers can meet a successful reply whose
    // json is null.
    if (reply.json.is_discarded()) reply.json = nullptr;
}
