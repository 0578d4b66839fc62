/*
 * Covers the settings store from its built-in values, through loading a JSON file over them, to
 * the lookup of the settings current on a thread. A load that succeeds overlays its accepted
 * values on what the object already holds, while a file that cannot be read or parsed changes
 * nothing. Single bad entries do not fail the load: they are logged and skipped. The tests
 * therefore check the return value, the log lines and the resulting values together.
 */
#include "app/Settings.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/ScratchFolder.h"

using app::Settings;

namespace {

// Each test gets its own folder, log capture and settings object. The capture is declared before
// the settings, so it is already listening when they are constructed.
class SettingsTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder;
    engine::LogCapture log;
    Settings settings;

    // Writes the text over the same file each time and loads it into the same object, so a second
    // call in one test shows how a later file combines with an earlier one.
    bool LoadText(const std::string& text) {
        fixtures::ScratchFolder::Write(folder.File("settings.json"), text);
        return settings.Load(folder.File("settings.json"));
    }
    void ExpectDefaults() {
        EXPECT_EQ(settings.GetString("gameServerBaseAddress"), "http://127.0.0.1:8080/");
        EXPECT_EQ(settings.GetString("roomsServerHost"), "127.0.0.1");
        EXPECT_EQ(settings.GetInt("roomsServerPort"), 5055);
        // The fallback "x" would come back if the key were unknown, so this also proves that the
        // key has a built-in value.
        EXPECT_EQ(settings.GetString("configDocumentUrl", "x"), "");
        EXPECT_EQ(settings.GetString("reachability"), "auto");
    }
};

TEST_F(SettingsTest, BuiltInValuesStayOnThisMachine) {
    ExpectDefaults();
    EXPECT_EQ(settings.GetString("referDocumentUrl", "x"), "");
}

TEST_F(SettingsTest, FileValuesReplaceDefaults) {
    ASSERT_TRUE(LoadText(R"({
        "gameServerBaseAddress": "http://10.0.0.2:9000/",
        "roomsServerPort": 6000,
        "reachability": "off",
        "storePageAddress": "https://store.test/app?id=",
        "configDocumentUrl": ""
    })"));
    EXPECT_EQ(settings.GetString("gameServerBaseAddress"), "http://10.0.0.2:9000/");
    EXPECT_EQ(settings.GetInt("roomsServerPort"), 6000);
    EXPECT_EQ(settings.GetString("reachability"), "off");
    EXPECT_EQ(settings.GetString("roomsServerHost"), "127.0.0.1");
    EXPECT_EQ(settings.GetString("storePageAddress"), "https://store.test/app?id=");
    // Reading a value as another kind gives the fallback.
    EXPECT_EQ(settings.GetInt("gameServerBaseAddress", -1), -1);
    // The port is stored as a number, so asking for it as text or as a flag yields the caller's
    // fallback and no conversion such as "6000".
    EXPECT_EQ(settings.GetString("roomsServerPort", "none"), "none");
    EXPECT_FALSE(settings.GetBool("roomsServerPort", false));
    EXPECT_EQ(settings.GetInt("missing", 9), 9);
    // Neither the good file nor the mismatched reads above may log anything: a read of the wrong
    // kind is settled by the fallback alone.
    EXPECT_TRUE(log.lines().empty());
}

// Every row is a one-entry file loaded into a new object, so exactly one warning must appear and
// no value can carry over from the row before. The load itself still reports success, as the file
// is well-formed JSON.
TEST_F(SettingsTest, EachValueAKeyCannotTakeAndEachUnknownKeyIsWarnedAboutOnceAndIgnored) {
    const struct {
        const char* entry;
        const char* says;
    } cases[] = {
        {R"("reachability": "sometimes")", "\"reachability\" in "},
        {R"("gameServerBaseAddress": "127.0.0.1:8080")", "needs an http:// or https:// address"},
        {R"("configDocumentUrl": "ftp://files.test/config.json")", "needs an http:// or https:// address"},
        {R"("storePageAddress": "https:///no-host")", "needs an http:// or https:// address"},
        {R"("roomsServerPort": 0)", "needs a port from 1 to 65535"},
        {R"("roomsServerPort": 70000)", "needs a port from 1 to 65535"},
        {R"("gameServerAddress": "http://10.0.0.2/")", "unknown key \"gameServerAddress\""},
    };
    for (const auto& c : cases) {
        log.Clear();
        Settings fresh;
        // Puts braces around the entry, giving for example {"roomsServerPort": 0}.
        fixtures::ScratchFolder::Write(folder.File("case.json"), std::string("{") + c.entry + "}");
        ASSERT_TRUE(fresh.Load(folder.File("case.json"))) << c.entry;
        ASSERT_EQ(log.lines().size(), 1u) << c.entry;
        EXPECT_TRUE(log.Contains(c.says)) << c.entry << ": " << log.lines()[0];
        EXPECT_TRUE(log.Contains("[warning] settings:")) << c.entry;
        EXPECT_EQ(fresh.GetString("reachability"), "auto");
        EXPECT_EQ(fresh.GetString("gameServerBaseAddress"), "http://127.0.0.1:8080/");
        EXPECT_EQ(fresh.GetInt("roomsServerPort"), 5055);
        // An unknown key is dropped and not stored, so a misspelt name cannot be read back later.
        EXPECT_FALSE(fresh.HasKey("gameServerAddress"));
    }
}

TEST_F(SettingsTest, WrongTypesAreLoggedAndIgnoredWithoutTheirValues) {
    ASSERT_TRUE(LoadText(R"({
        "gameServerBaseAddress": 8080,
        "roomsServerPort": "5056-secret",
        "roomsServerHost": null,
        "reachability": ["on"],
        "referDocumentUrl": "http://127.0.0.2/refer.json"
    })"));
    EXPECT_EQ(settings.GetString("gameServerBaseAddress"), "http://127.0.0.1:8080/");
    EXPECT_EQ(settings.GetInt("roomsServerPort"), 5055);
    EXPECT_EQ(settings.GetString("roomsServerHost"), "127.0.0.1");
    EXPECT_EQ(settings.GetString("reachability"), "auto");
    EXPECT_EQ(settings.GetString("referDocumentUrl"), "http://127.0.0.2/refer.json");
    // Five entries, four of them of the wrong type, give four lines. The fifth is valid and takes
    // effect beside its faulty neighbours.
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_TRUE(log.Contains("\"roomsServerPort\""));
    // The log names the key but must not repeat the refused value, which could be something
    // private typed in the wrong place.
    EXPECT_FALSE(log.Contains("secret"));

    log.Clear();
    // 4294967296 is 2^32, one more than 32 bits can hold. Cut down to 32 bits it would turn into
    // port 0, so the entry has to be refused with the default left in place.
    ASSERT_TRUE(LoadText(R"({"roomsServerPort": 4294967296, "configDocumentUrl": 1.5})"));
    EXPECT_EQ(settings.GetInt("roomsServerPort"), 5055);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(SettingsTest, MalformedFilesLeaveTheValuesAsTheyWere) {
    // The array and the bare string are valid JSON but not objects. The text with the trailing
    // comma holds a usable port before its error, so finding 5055 afterwards shows that nothing is
    // applied from a file that fails part way.
    const char* malformed[] = {"", "{", "[1, 2]", "\"text\"", "{\"roomsServerPort\": 6000,}", "{\"a\": 1} trailing"};
    for (const char* text : malformed) {
        log.Clear();
        EXPECT_FALSE(LoadText(text)) << text;
        EXPECT_TRUE(log.Contains("[error] settings:")) << text;
        ExpectDefaults();
    }
}

TEST_F(SettingsTest, AMissingFileOrAFolderIsAClearError) {
    EXPECT_FALSE(settings.Load(folder.File("absent.json")));
    EXPECT_TRUE(log.Contains("[error] settings: cannot read the settings file " + folder.File("absent.json")));
    EXPECT_FALSE(settings.Load(folder.path().string()));
    EXPECT_TRUE(log.Contains("[error] settings: " + folder.path().string() + " is a folder, not a settings file"));
    // A path that cannot be read must be reported as such, not as a parsing problem with its
    // contents.
    EXPECT_FALSE(log.Contains("JSON"));
    ExpectDefaults();
}

// Installation is per thread: the port of 7000 installed here is not seen by a second thread,
// which reads the default 5055.
TEST_F(SettingsTest, EachThreadReadsItsInstalledSettingsOrTheDefaults) {
    ASSERT_TRUE(LoadText(R"({"roomsServerPort": 7000})"));
    Settings::Install(&settings);
    EXPECT_EQ(Settings::Current().GetInt("roomsServerPort"), 7000);
    int otherPort = 0;
    // Joining at once makes the write to the captured variable finish before it is checked.
    std::thread([&] { otherPort = Settings::Current().GetInt("roomsServerPort"); }).join();
    EXPECT_EQ(otherPort, 5055);

    // Destroying installed settings must also end their installation, or the current pointer would
    // dangle. The thread then reads the default 5055 and does not go back to the 7000 installed
    // before.
    auto shortLived = std::make_unique<Settings>();
    Settings::Install(shortLived.get());
    shortLived.reset();
    // With nothing installed, repeated calls must return the same defaults object, so references
    // to it stay comparable.
    EXPECT_EQ(&Settings::Current(), &Settings::Current());
    EXPECT_EQ(Settings::Current().GetInt("roomsServerPort"), 5055);
    Settings::Install(nullptr);
}


// Addresses that no file names are built from the base at hand, with one slash between the parts
// whether or not the base ends in one. A file that names an address pins it.
TEST_F(SettingsTest, GameServerAddressesFollowTheBaseUnlessAFileNamesThem) {
    EXPECT_EQ(settings.GetString("playersCountAddress"), "http://127.0.0.1:8080/PlayersCount.php");
    EXPECT_EQ(settings.GetString("pictureFolderAddress"), "http://127.0.0.1:8080/pictures");
    EXPECT_EQ(settings.GetString("chatMessagesDocumentUrl", "x"), "");
    ASSERT_TRUE(LoadText(R"({"gameServerBaseAddress": "http://10.0.0.2:9000", "scoreAddress": "http://s/score"})"));
    EXPECT_EQ(settings.GetString("leaderboardAddress"), "http://10.0.0.2:9000/getLeaderBoard.php");
    EXPECT_EQ(settings.GetString("inviteCheckAddress"), "http://10.0.0.2:9000/inviteCheck.php");
    EXPECT_EQ(settings.GetString("scoreAddress"), "http://s/score");
    // Only the base changes in this second load. The score address named by the first file stays,
    // while the unnamed update address moves to 10.0.0.3.
    ASSERT_TRUE(LoadText(R"({"gameServerBaseAddress": "http://10.0.0.3/"})"));
    EXPECT_EQ(settings.GetString("scoreAddress"), "http://s/score") << "a named address stays named";
    EXPECT_EQ(settings.GetString("updateEntryAddress"), "http://10.0.0.3/updateEntry.php");
}

}  // namespace
