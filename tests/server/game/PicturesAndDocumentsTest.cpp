// Pictures stored and served by uid with their checks, and the documents
// served from the shipped set.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameServerHarness.h"
#include "media/PngCodec.h"

using namespace game;
using namespace game::testing;

namespace {

// A blank picture of the given size. The sizes matter to these tests, not what is shown.
std::string Png(int width, int height) {
    media::Texture texture(width, height);
    auto bytes = media::PngCodec::Encode(texture);
    return {bytes.begin(), bytes.end()};
}

// The uid mixes a small and a capital letter, a digit, "-" and "_", all of which must work in the
// address as well as in the upload.
TEST(Pictures, AStoredPictureIsServedByUid) {
    GameServerHarness h;
    const Account a = h.Register("a-1_B");
    const std::string png = Png(100, 100);
    const Reply reply = h.Upload("a-1_B", png, &a);
    EXPECT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(GameServerHarness::Json(reply)["result"], true);

    const Reply served = h.Get("/pictures/a-1_B.png");
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.contentType, "image/png");
    EXPECT_EQ(served.body, png);

    // The second upload replaces the first under the same address, and the new bytes must be
    // served at once.
    const std::string second = Png(512, 512);
    EXPECT_EQ(h.Upload("a-1_B", second, &a).status, 200) << "512 x 512 is the largest taken";
    EXPECT_EQ(h.Get("/pictures/a-1_B.png").body, second);
}

// Stores one good picture and then runs every refusal against the same harness, so the checks
// after the loop cover what all the cases together left behind.
TEST(Pictures, RefusalsKeepTheStoredPicture) {
    GameServerHarness h;
    const Account a = h.Register("a");
    const Account other = h.Register("other");
    const std::string kept = Png(100, 100);
    ASSERT_EQ(h.Upload("a", kept, &a).status, 200);

    // Half of a real PNG still begins like one, so looking at the first bytes is not enough to
    // refuse it.
    std::string truncated = Png(100, 100);
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* name;
        std::string uid, png;
        const Account* by;
        int status;
    };
    // Each case is meant to fail for one reason: those about uids and signatures carry a small
    // valid picture. 513 is one pixel over the largest size. A bad picture or uid gets 400 and a
    // wrong signer 403, while an unknown player gets 200 with a false result.
    const Case cases[] = {
        {"not a PNG", "a", "GIF89a not a picture at all", &a, 400},
        {"broken PNG", "a", truncated, &a, 400},
        {"wider than 512", "a", Png(513, 10), &a, 400},
        {"taller than 512", "a", Png(10, 513), &a, 400},
        {"uid with a path", "../a", Png(10, 10), &a, 400},
        {"uid with a slash", "a/b", Png(10, 10), &a, 400},
        {"uid too long", std::string(65, 'a'), Png(10, 10), &a, 400},
        {"unsigned", "a", Png(10, 10), nullptr, 403},
        {"signed by another player", "a", Png(10, 10), &other, 403},
        {"unknown player", "nobody", Png(10, 10), &a, 200},
    };
    for (const auto& c : cases) {
        // Upload signs whatever uid the case gives, so the signature of "../a" matches its text
        // and the 400 is due to the uid.
        const Reply reply = h.Upload(c.uid, c.png, c.by);
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
        EXPECT_EQ(GameServerHarness::Json(reply)["result"], false) << c.name;
    }
    EXPECT_EQ(h.Get("/pictures/a.png").body, kept);
    EXPECT_FALSE(std::filesystem::exists(h.folder.File("pictures/nobody.png")));
    // "../a" joined to the pictures folder would land here, one level up. Names are compared by
    // their beginning because SQLite can keep journal files next to the database.
    for (const auto& entry : std::filesystem::directory_iterator(h.folder.path()))
        EXPECT_TRUE(entry.path().filename() == "pictures" || entry.path().filename().string().starts_with("game.sqlite3"))
            << "written beside the database and the pictures: " << entry.path();
}

TEST(Pictures, OnlyPlainUidsAreLookedUp) {
    GameServerHarness h;
    // The file lies directly above the pictures folder, so "/pictures/../secret.png" would reach
    // it if the path were simply joined. The other paths try the same with encoded dots, an empty
    // uid, a uid without a picture and a missing ".png".
    fixtures::ScratchFolder::Write(h.folder.File("secret.png"), "not to be served");
    for (const char* path : {"/pictures/../secret.png", "/pictures/%2e%2e/secret.png", "/pictures/.png",
                             "/pictures/nobody.png", "/pictures/a"})
        EXPECT_EQ(h.Get(path).status, 404) << path;
}

// Uses a small document folder of its own, apart from the harness's scratch folder, so the exact
// text served can be compared.
TEST(Documents, ServedWithThePublicBaseInPlaceOfTheMarker) {
    fixtures::ScratchFolder documents;
    // The marker appears twice to show that every occurrence is replaced, not just the first. The
    // base ends in a slash, so the path follows the marker without one.
    fixtures::ScratchFolder::Write(documents.File("list.json"), R"({"icon":"${BASE}documents/i.png","b":"${BASE}"})");
    fixtures::ScratchFolder::Write(documents.File("i.png"), "png bytes");
    // This file and the hidden one really exist, so their 404 comes from their names and not from
    // a missing file.
    fixtures::ScratchFolder::Write(documents.File("notes.txt"), "not served");
    fixtures::ScratchFolder::Write(documents.File(".hidden.json"), "{}");
    GameServerHarness h(documents.path().string());

    const Reply list = h.Get("/documents/list.json");
    EXPECT_EQ(list.body, R"({"icon":"http://game.test/documents/i.png","b":"http://game.test/"})");
    EXPECT_EQ(list.contentType, "application/json");
    EXPECT_EQ(h.Get("/documents/i.png").contentType, "image/png");
    for (const char* path : {"/documents/notes.txt", "/documents/.hidden.json", "/documents/../game.sqlite3",
                             "/documents/missing.json", "/documents/"})
        EXPECT_EQ(h.Get(path).status, 404) << path;
}

// The harness takes its default folder here, which holds the documents in the source tree. A
// document that is removed, emptied or points to a picture that is not served fails this test.
TEST(Documents, TheShippedSetIsCompleteAndNamesOnlyServedPictures) {
    GameServerHarness h;
    struct Document {
        const char* name;
        const char* member;  // a member every client of it reads
    };
    for (const auto& d : {Document{"config.json", "result"}, Document{"refer.json", "result"},
                          Document{"badwords.json", "Badwords"}, Document{"countries.json", "result"},
                          Document{"languages.json", "result"}, Document{"chatmessages.json", "ChatMessages"},
                          Document{"girlsnames.json", "result"}, Document{"boysnames.json", "result"}}) {
        const auto json = GameServerHarness::Json(h.Get(std::string("/documents/").append(d.name)));
        ASSERT_TRUE(json.is_object()) << d.name;
        EXPECT_FALSE(json[d.member].empty()) << d.name;
    }
    const auto config = GameServerHarness::Json(h.Get("/documents/config.json"))["result"];
    EXPECT_EQ(config["success"], true);
    EXPECT_EQ(GameServerHarness::Json(h.Get("/documents/refer.json"))["result"]["success"], true);
    // Gathers the picture addresses from three lists. The first two keep them in "icon", the last
    // in "imageLink".
    std::vector<std::string> pictures;
    for (const auto& entry : config["androidMoreGames"]) pictures.push_back(entry["icon"]);
    for (const auto& entry : config["installApps"]) pictures.push_back(entry["icon"]);
    for (const auto& entry : config["androidPromotionalGames"]) pictures.push_back(entry["imageLink"]);
    ASSERT_FALSE(pictures.empty());
    const std::string base = GameServerHarness::kPublicBase;
    for (const auto& address : pictures) {
        // rfind with position 0 matches only at the start. It has to hold before the base is cut
        // off below.
        ASSERT_EQ(address.rfind(base, 0), 0u) << address;
        // Cutting one character less than the base keeps its final slash: the base has 17
        // characters, so the path starts at index 16, as "/documents/...".
        const Reply picture = h.Get(address.substr(base.size() - 1));
        EXPECT_EQ(picture.status, 200) << address;
        // CheckPng returns its objection as text, so empty means the picture passes.
        EXPECT_TRUE(PictureStore::CheckPng(picture.body).empty()) << address;
    }
}

}  // namespace
