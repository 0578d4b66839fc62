// A real `ludo-game-server` over loopback HTTP: what the transport adds to
// the request handling (headers, multipart, limits, the log, many threads).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SqliteStorage.h"
#include "fixtures/GameServerProcess.h"
#include "media/PngCodec.h"
#include "net/Sha1.h"

using fixtures::GameServerProcess;

namespace {

// A blank square picture, with the encoded bytes put in a std::string because request bodies are
// strings.
std::string Png(int side) {
    auto bytes = media::PngCodec::Encode(media::Texture(side, side));
    return {bytes.begin(), bytes.end()};
}

// One player's session from registering to reading the log. The order matters: the leaderboard
// must show the coins and the name changed just before it, and the log is searched for all of them
// at the end.
TEST(GameServerProcess, ServesAPlayersSignedRequestsPicturesAndDocuments) {
    GameServerProcess server;
    const auto a = server.Register("device-a", "Ann");

    const auto coins = server.Signed(a, "/updateEntry.php", R"({"uid":"device-a","pCoins":"25500"})");
    EXPECT_EQ(coins.status, 200) << coins.body;
    EXPECT_EQ(coins.json["result"], true);
    // Any Content-Type is taken.
    const std::string name = R"({"uid":"device-a","pName":"Annie"})";
    // The headers are built by hand so that Content-Type can be replaced, and kept because the log
    // check below looks for the signature in them.
    auto headers = server.SignatureHeaders(a, "/updateEntry.php", name);
    headers["Content-Type"] = "text/plain";
    EXPECT_EQ(server.Post("/updateEntry.php", name, headers).status, 200);

    // This request carries its own hash of dId and key inside the body. The same body sent without
    // signature headers still gets 403, so that hash does not stand in for the signature.
    const std::string board = R"({"uid":"device-a","dId":")" + a.did + R"(","hash":")" + net::Sha1::Hex(a.did + a.key) + R"("})";
    const auto leaderboard = server.Signed(a, "/getLeaderBoard.php", board);
    EXPECT_EQ(leaderboard.json["data"]["position"][0]["coins"], "25500");
    EXPECT_EQ(leaderboard.json["data"]["position"][0]["name"], "Annie");
    EXPECT_EQ(server.Post("/getLeaderBoard.php", board).status, 403) << "unsigned";

    const std::string png = Png(100);
    EXPECT_EQ(server.UploadPicture(a, "device-a", png).json["result"], true);
    EXPECT_EQ(server.UploadPicture({}, "device-a", png).status, 403);
    // The signature belongs to the right account, but a uid containing a path gets 400, not 403.
    EXPECT_EQ(server.UploadPicture(a, "../device-a", png).status, 400);
    // The two refused uploads must have left the first picture in place, byte for byte.
    EXPECT_EQ(server.Get("/pictures/device-a.png").body, png);

    const auto config = server.Get("/documents/config.json");
    EXPECT_EQ(config.status, 200);
    // The icon address must start with the address this process was really started on, which
    // differs with its port.
    EXPECT_EQ(config.json["result"]["androidMoreGames"][0]["icon"], server.BaseUrl() + "documents/game-icon-1.png");

    const std::string log = server.process().Log();
    EXPECT_NE(log.find("POST /updateEntry.php 200"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /getLeaderBoard.php 403"), std::string::npos) << log;
    // The log names method, path and status, but must not hold the key, the signature or values
    // sent in a body.
    for (const std::string& secret : {a.key, std::string("25500"), std::string("Annie"), headers["X-Ludo-Signature"]})
        EXPECT_EQ(log.find(secret), std::string::npos) << "the log shows " << secret;
}

TEST(GameServerProcess, OversizedAndUnreadableBodiesGetJsonErrors) {
    GameServerProcess server;
    const auto a = server.Register("device-a");
    const auto json = server.Signed(a, "/updateEntry.php", R"({"uid":"device-a","pName":")" + std::string(70'000, 'x') + R"("})");
    EXPECT_EQ(json.status, 413);
    EXPECT_EQ(json.json["result"], false);
    // 300 * 1024 is 307,200 bytes. The post is unsigned and still gets 413, so its size is judged
    // before its signature.
    const auto huge = server.Post("/updateEntry.php", std::string(300 * 1024, ' '));
    EXPECT_EQ(huge.status, 413);
    EXPECT_EQ(huge.json["result"], false) << huge.body;
    // These bytes are no PNG either, but the size decides first: 413, not 400.
    const auto picture = server.UploadPicture(a, "device-a", std::string(300 * 1024, 'x'));
    EXPECT_EQ(picture.status, 413);
    EXPECT_EQ(server.Post("/updateEntry.php", "{").json["error"], "the body is not a JSON object");
}

// Eight threads send 25 reports each for one account, and the answers are tallied and compared
// with the stored results.
TEST(GameServerProcess, ScoreReportsFromManyThreadsCountExactlyTheAnsweredOnes) {
    GameServerProcess server;
    const auto a = server.Register("device-a");
    const std::string body = R"({"uid":"device-a","dId":")" + a.did + R"(","hash":")" + net::Sha1::Hex("+1" + a.key) +
                             R"(","score":"+1","matchType":"4p","pName":"A","platform":"android"})";
    // Each reply raises exactly one of these. Anything that is neither a success nor a 403 lands
    // in `other`, which must stay 0, so an unexpected error cannot hide among the refusals.
    std::atomic<int> answered = 0, refused = 0, other = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                const auto reply = server.Signed(a, "/updateScore.php", body);
                // A request overtaken by a newer one on another thread is refused as a replay.
                (reply.status == 200 && reply.json["result"] == true ? answered : reply.status == 403 ? refused : other)++;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(other, 0);
    EXPECT_GT(answered, 0);
    // 8 * 25 = 200. How they split depends on timing: 150 answered and 50 refused is as good as
    // 190 and 10.
    EXPECT_EQ(answered + refused, 200);

    server.Stop();
    game::SqliteStorage storage(server.dataDir() + "/game.sqlite3");
    storage.Transact([&](game::StorageTransaction& store) {
        // Equality works both ways: a higher count would mean a refused report was stored, a lower
        // one that an answered report was lost.
        EXPECT_EQ(store.ResultCount(store.PlayerByUid("device-a")->id, "4p", true), answered.load());
    });
}

}  // namespace
