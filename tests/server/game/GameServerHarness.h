/*
 * Builds a GameServer over a database and a picture folder that share one scratch folder, and
 * turns short calls into the Request values its Handle takes. Register comes first for a player:
 * the Account it returns holds the key that signs later posts and uploads. The same manual clock
 * serves the server and dates the signatures, so a test that moves it moves both together. Find
 * reads the database directly, past the request handling, to check what was stored.
 */
#pragma once
// The game server's request handling on a scratch SQLite file and a clock the
// test moves, without HTTP: requests are handed in as the transport would.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "DocumentFolder.h"
#include "GameServer.h"
#include "PictureStore.h"
#include "SqliteStorage.h"
#include "fixtures/RequestSigner.h"
#include "fixtures/ScratchFolder.h"
#include "net/Sha1.h"

namespace game::testing {

class ManualClock : public Clock {
public:
    std::int64_t NowMicros() const override { return now; }
    // Microseconds: a test moves on one day by adding 86'400 * 1'000'000. The LL keeps the product
    // in 64 bits.
    std::int64_t now = 1'767'225'600LL * 1'000'000;  // 2026-01-01 00:00:00 UTC
};

struct Account {
    std::string uid, did, key;
    // The key follows the value with no separator: "+1" with key "k" hashes "+1k".
    std::string HashOf(const std::string& value) const { return net::Sha1::Hex(value + key); }
};

class GameServerHarness {
public:
    static constexpr const char* kPublicBase = "http://game.test/";

    // The comma expression creates the pictures folder before PictureStore receives its path.
    explicit GameServerHarness(const std::string& documents = LUDO_SOURCE_DATA_DIR "/server/documents")
        : storage(folder.File("game.sqlite3")),
          pictures((std::filesystem::create_directories(folder.File("pictures")), folder.File("pictures"))),
          documentFolder(documents, kPublicBase),
          server(storage, clock, pictures, documentFolder) {}

    // Signed by `by` when given (and it has a key).
    Reply Post(const std::string& path, const std::string& body, const Account* by = nullptr) {
        Request request{"POST", path, body, "", "", std::nullopt};
        if (by && !by->key.empty()) Sign(request, *by, body);
        return server.Handle(request);
    }
    nlohmann::json PostJson(const std::string& path, const nlohmann::ordered_json& body, const Account* by = nullptr) {
        return Json(Post(path, body.dump(), by));
    }
    // What is signed is the uid, a line break and the picture's SHA-256 in hex, not the empty
    // body.
    Reply Upload(const std::string& uid, const std::string& png, const Account* by) {
        Request request{"POST", GameServer::Path(net::GameServerPaths::kPictureUpload), "", "", "", Request::Upload{uid, png}};
        if (by) Sign(request, *by, uid + "\n" + RequestSignature::Sha256Hex(png));
        return server.Handle(request);
    }
    Reply Get(const std::string& path) { return server.Handle(Request{"GET", path, "", "", "", std::nullopt}); }

    // The signature covers request.path, so the path must be set before this call.
    void Sign(Request& request, const Account& by, const std::string& signedBody) {
        auto signature = signer.Next(by.key, request.path, signedBody, clock.now);
        request.time = signature.time;
        request.signature = signature.value;
    }

    // Sent unsigned, as there is no key yet. A refused registration throws here, because a missing
    // dId or key cannot convert to a string.
    Account Register(const std::string& uid, const std::string& name = "Player") {
        auto reply = PostJson(GameServer::Path(net::GameServerPaths::kRegister), {{"uid", uid},
                                                          {"pName", name},
                                                          {"platform", "android"},
                                                          {"country", "IN"},
                                                          {"language", "EN"},
                                                          {"logintype", "guest"}});
        return {uid, reply["data"]["dId"], reply["data"]["key"]};
    }

    std::optional<Player> Find(const std::string& uid) {
        std::optional<Player> player;
        storage.Transact([&](StorageTransaction& store) { player = store.PlayerByUid(uid); });
        return player;
    }

    // A body that is not JSON gives null instead of throwing, so comparing its "result" with true
    // or false fails the test.
    static nlohmann::json Json(const Reply& reply) {
        auto json = nlohmann::json::parse(reply.body, nullptr, false);
        return json.is_discarded() ? nlohmann::json() : json;
    }

    // Declared first because the members below keep files in it: it is built before them and
    // removed after them.
    fixtures::ScratchFolder folder;
    ManualClock clock;
    SqliteStorage storage;
    PictureStore pictures;
    DocumentFolder documentFolder;
    GameServer server;
    fixtures::RequestSigner signer;
};

}  // namespace game::testing
