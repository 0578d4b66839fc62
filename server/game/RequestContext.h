#pragma once
// A JSON request on its way through its handler, inside its transaction.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Exchange.h"
#include "JsonBody.h"
#include "Player.h"
#include "RequestSignature.h"
#include "SignatureTimes.h"
#include "Storage.h"

namespace game {

struct RequestContext {
    const Request& request;
    const JsonBody& body;
    StorageTransaction& store;
    std::int64_t nowMicros;
    SignatureTimes& signatureTimes;

    // A player who has a key must have signed the request (403 otherwise);
    // true when it was signed. A time ahead of the clock is stored as the
    // player's mark, in the request's transaction.
    bool Authenticate(Player& player, std::string_view signedBody) const {
        if (player.key.empty()) return false;
        if (RequestSignature::Verify(request, signedBody, player, nowMicros, signatureTimes))
            store.SaveSignedTime(player);
        return true;
    }
    bool Authenticate(Player& player) const { return Authenticate(player, request.body); }

    // The reply to a request that names no known player.
    static nlohmann::ordered_json UnknownPlayer() { return {{"result", false}, {"error", "unknown player"}}; }
    static nlohmann::ordered_json Done() { return {{"result", true}}; }
};

}  // namespace game
