// The game executable as a player starts it: its exit statuses, its messages
// and what it keeps in its data folder.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "host/DataFolderLock.h"
#include "platform/host/UnderDisplay.h"

namespace {

// Every test starts with a scratch folder of its own. The data path inside it is only a name at
// first: the fixture does not create it, so a test can leave it absent, lock it or put a plain
// file there before the game runs.
class GameExecutable : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder;
    // Declared after folder because its initialiser calls folder.File, and members are initialised
    // in the order they are declared.
    std::string data = folder.File("data");
    // Set by each capture. The starting -1 matches none of the statuses the tests expect (0, 2, 3
    // and 4), so a check made before a run cannot pass by accident.
    int status = -1;

    // Output of a short headless run with `args` (stdout and stderr).
    std::string Run(const std::string& args) {
        // The arguments go after the fixed options, so a case such as "--seconds -1" puts a second
        // --seconds behind the 0.2 one and relies on the later one being checked too.
        return fixtures::Capture(std::string(LUDO_BINARY) + " --headless --seconds 0.2 " + args, status);
    }
    // The leading space lets the result be appended straight to other arguments, and the quotes
    // keep a path with spaces in one piece.
    std::string InData() { return " --data-dir '" + data + "'"; }

    static std::size_t Count(const std::string& text, const std::string& fragment) {
        // Overlapping hits count, since the search resumes one character after the last hit: "aa"
        // is found twice in "aaa".
        std::size_t n = 0;
        for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
        return n;
    }
};

TEST_F(GameExecutable, RunsHeadlessForTheGivenSecondsAndLogsItsFirstScene) {
    // Built by hand and not through Run, which fixes the run at 0.2 seconds.
    const std::string out =
        fixtures::Capture(std::string(LUDO_BINARY) + " --headless --seconds 5" + InData(), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("scene loaded: "), std::string::npos) << out;
}

TEST_F(GameExecutable, RefusesAnUnknownOption) {
    const std::string out = Run("--no-such-option");
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("unknown option \"--no-such-option\""), std::string::npos) << out;
}

TEST_F(GameExecutable, EachLaunchSeedsItsDiceAfreshAndLogsTheSeedForAReplay) {
    // The \1 refers back to the captured number, so the replay hint must repeat the very seed that
    // was used: "seeded with 42 (--seed 42 replays it)" matches, and a hint naming another number
    // does not.
    const std::regex seeded("random generator seeded with ([0-9]+) \\(--seed \\1 replays it\\)");
    std::smatch first, second;
    // The match results point into the searched strings, so the outputs are kept in named
    // variables that live as long as the matches are read.
    const std::string a = Run("--verbose" + InData()), b = Run("--verbose" + InData());
    ASSERT_TRUE(std::regex_search(a, first, seeded)) << a;
    ASSERT_TRUE(std::regex_search(b, second, seeded)) << b;
    EXPECT_NE(first[1].str(), second[1].str());

    std::smatch given;
    const std::string c = Run("--verbose --seed 42" + InData());
    ASSERT_TRUE(std::regex_search(c, given, seeded)) << c;
    EXPECT_EQ(given[1].str(), "42");
    // Without --verbose the seed line must stay out of the output.
    EXPECT_EQ(Run(InData()).find("seeded"), std::string::npos) << "a debug line";
}

TEST_F(GameExecutable, ASecondCopyOnTheSameDataFolderSaysItIsInUseAndExitsThree) {
    // This process holds the lock until the test body ends, so the launched game meets a folder
    // that is already taken. If the lock were not held, the run would meet no rival and the checks
    // below would mean nothing.
    host::DataFolderLock running(data);
    ASSERT_EQ(running.state(), host::DataFolderLock::State::Held);
    const std::string out = Run(InData());
    EXPECT_EQ(status, 3) << out;
    // The whole output is compared, so one extra line before or after the message fails the test.
    EXPECT_EQ(out, "ludo: the data folder " + data + " is in use by another copy of the game\n");
    // The refused copy must leave no preferences behind in a folder that another copy is using.
    EXPECT_FALSE(std::filesystem::exists(data + "/prefs.txt"));
}

TEST_F(GameExecutable, AnUnusableDataFolderIsSaidOnceAndTheRunEndsWithFour) {
    // A plain file at that path means the folder can be neither opened nor created there.
    fixtures::ScratchFolder::Write(data, "a file where the folder should be");
    const std::string out = Run(InData());
    EXPECT_EQ(status, 4) << out;
    // Counting the path rather than the sentence also catches a second message that reports the
    // same folder in other words.
    EXPECT_EQ(Count(out, data), 1u) << out;
    EXPECT_NE(out.find("the data folder " + data + " cannot be used"), std::string::npos) << out;
    // The file that was in the way keeps its contents.
    EXPECT_EQ(fixtures::ScratchFolder::Read(data), "a file where the folder should be");
}

TEST_F(GameExecutable, BadCommandLinesAndSettingsSayWhatIsWrongAndExitTwo) {
    // The text stops after the colon, so the object has neither a value nor a closing brace.
    fixtures::ScratchFolder::Write(folder.File("broken.json"), "{\"reachability\": ");
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {"--seconds -1", "--seconds needs a number of seconds from 0 to 1.5e17, not \"-1\""},
        {"--data-dir ''", "--data-dir needs a folder, not an empty name"},
        {"--settings '" + folder.File("broken.json") + "'", " is not a JSON object"},
        {"--settings '" + folder.path().string() + "'", " is a folder, not a settings file"},
        {"--settings '" + folder.File("absent.json") + "'", "cannot read the settings file"},
    };
    // InData comes after the case's own arguments, so in the --data-dir '' case the option appears
    // twice, and the empty name must be refused although a usable folder follows it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string out = Run(c.args + InData());
        EXPECT_EQ(status, 2) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        // A fatal mistake must not also be reported as one that the game works around with its
        // defaults.
        EXPECT_EQ(out.find("keeping the built-in values"), std::string::npos) << out;
    }
    // A settings file that cannot be used stops the game, and says so.
    EXPECT_NE(Run("--settings '" + folder.File("broken.json") + "'" + InData()).find("the game does not start"),
              std::string::npos);
}

TEST_F(GameExecutable, AScreenshotIntoAMissingFolderIsRefusedBeforeTheGameStarts) {
    const std::string shot = folder.File("no-such-folder/out.png");
    // Run would add --headless, which this command line leaves out.
    const std::string out = fixtures::Capture(std::string(LUDO_BINARY) + " --seconds 0.2 --screenshot '" + shot +
                                                  "'" + InData(),
                                              status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("the folder " + folder.File("no-such-folder") + " does not exist"), std::string::npos) << out;
    // The refusal must not create the missing folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder.File("no-such-folder")));
}

TEST_F(GameExecutable, TheSettingsFileWarnsOncePerValueItCannotTake) {
    // One known key with a value it cannot take and one key that is not known. Both are warnings:
    // the game still runs and exits with 0.
    fixtures::ScratchFolder::Write(folder.File("s.json"), R"({"reachability": "sometimes", "colour": "red"})");
    const std::string out = Run("--settings '" + folder.File("s.json") + "'" + InData());
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(Count(out, "\"reachability\""), 1u) << out;
    EXPECT_EQ(Count(out, "unknown key \"colour\""), 1u) << out;
}

}  // namespace
