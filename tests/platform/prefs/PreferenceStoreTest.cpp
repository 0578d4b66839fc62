/*
 * Drives a preference store through its life on disk: load, change, flush, and load again by a
 * second store on the same path. Changes sit in memory and mark the store dirty until FlushIfDirty
 * writes them through a temporary file and a rename. The later tests damage or block the file and
 * check that the player's old data outlives a failed save or load. A fixed clock makes the names
 * of set-aside copies predictable, and captured log lines show what was reported and how often.
 */
#include "prefs/PreferenceStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/ScratchFolder.h"

using prefs::PreferenceStore;

namespace {

// Gives each test its own folder, so no preference file carries over. The folder must be declared
// before the path, which is built from it during construction. The log capture lives as long as
// the test, so counts of its lines cover the whole test unless it is cleared.
class PreferenceStoreTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder;
    std::string path = folder.File("prefs.txt");
    engine::LogCapture log;

    // What a restart sees.
    std::unique_ptr<PreferenceStore> Reloaded() {
        auto store = std::make_unique<PreferenceStore>(path);
        // Load also has to succeed, so a test that reloads fails if the save left a file the store
        // calls damaged.
        EXPECT_TRUE(store->Load());
        return store;
    }
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReloadWhateverBytesTheyHold) {
    // These strings could be mistaken for the file's own syntax: separators, line ends, "end", an
    // entry such as "i fake 1", and "%41 stays", which must not come back as "A stays". The one
    // with a NUL needs its length of 8 given, because a plain literal would stop at the NUL.
    const std::string awkward[] = {
        "",           "plain",          "with space",  "tab\there",      "line\nbreak\r\n",
        "quote\"'",   "a=b;c:d",        "100%",        "%41 stays",      "\xe0\xa4\xb2\xe0\xa5\x82\xe0\xa4\xa1\xe0\xa5\x8b",
        std::string("nul\0byte", 8),     "\xff\xfe not utf-8", "end",     "i fake 1",       "\x7f",
    };
    {
        PreferenceStore store(path);
        ASSERT_TRUE(store.Load());
        for (std::size_t i = 0; i < std::size(awkward); ++i) {
            // Each string is used both as a key and as the value of the key before it, so both
            // sides of an entry are tested. The remainder wraps the last of the 15, index 14,
            // round to index 0.
            store.SetString(awkward[i], awkward[(i + 1) % std::size(awkward)]);
        }
        // The ends of the int range must fit, while a number past them counts as damage when a
        // file is loaded.
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetInt("UserCoins as int", -25000);
        store.SetString("UserCoins", "25000");
        // The flush comes before the scope ends, so the reload below depends on an explicit save
        // and not on the destructor.
        ASSERT_TRUE(store.FlushIfDirty());
    }
    auto store = Reloaded();
    for (std::size_t i = 0; i < std::size(awkward); ++i) {
        EXPECT_TRUE(store->HasKey(awkward[i])) << i;
        EXPECT_EQ(store->GetString(awkward[i], "missing"), awkward[(i + 1) % std::size(awkward)]) << i;
    }
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetInt("UserCoins as int"), -25000);
    EXPECT_EQ(store->GetString("UserCoins"), "25000");
    EXPECT_FALSE(store->isDirty());
    // An ordinary save and load reports nothing, so any line here would mean the store found fault
    // with its own file.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherKindsReadTheFallback) {
    PreferenceStore store(path);
    ASSERT_TRUE(store.Load());  // no file yet: a fresh install
    EXPECT_EQ(store.GetInt("IsSound"), 0);
    EXPECT_EQ(store.GetInt("IsSound", 7), 7);
    EXPECT_EQ(store.GetString("m_pname"), "");
    EXPECT_EQ(store.GetString("m_pname", "Guest"), "Guest");
    EXPECT_FALSE(store.HasKey("IsSound"));

    // An int and a string under different keys are never converted into each other: the string "5"
    // read as an int gives -1, the fallback.
    store.SetInt("count", 5);
    store.SetString("name", "5");
    EXPECT_EQ(store.GetString("count", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("name", -1), -1);

    // Setting the other kind replaces the value.
    store.SetString("count", "five");
    // A key holds one value of one kind, so the earlier 5 must be gone and not merely hidden
    // behind the string.
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "five");
}

TEST_F(PreferenceStoreTest, DeletedKeysStayDeletedAfterAReload) {
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
        store.SetString("b", "two");
        store.SetInt("c", 3);
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        ASSERT_TRUE(store.FlushIfDirty());
    }
    {
        auto store = Reloaded();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetString("b"), "two");
        // Unlike the delete above, this one removes entries that came from the file, so the flush
        // has to replace what is on disk. The reload that follows must accept a store with no
        // entries.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_FALSE(store->HasKey("c"));
        ASSERT_TRUE(store->FlushIfDirty());
    }
    EXPECT_FALSE(Reloaded()->HasKey("c"));
}

TEST_F(PreferenceStoreTest, WritesOnlyWhenSomethingChanged) {
    PreferenceStore store(path);
    ASSERT_TRUE(store.Load());
    // Having nothing to save counts as success, so callers can flush at any time without checking
    // isDirty first.
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(path)) << "an untouched store wrote a file";

    store.SetInt("IsMusic", 1);
    EXPECT_TRUE(store.isDirty());
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_TRUE(std::filesystem::exists(path));

    // Writing the same values, or deleting what is not there, changes nothing.
    std::filesystem::remove(path);
    // The file was removed by hand just before, so if it exists again at the end, one of these
    // calls caused a needless write.
    store.SetInt("IsMusic", 1);
    store.DeleteKey("never set");
    EXPECT_FALSE(store.isDirty());
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PreferenceStoreTest, FileIsPrivateToTheUser) {
    PreferenceStore store(path);
    store.SetString("m_key", "secret");
    ASSERT_TRUE(store.FlushIfDirty());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferenceStoreTest, SaveInterruptedBeforeTheRenameKeepsTheOldFile) {
    {
        PreferenceStore store(path);
        store.SetString("UserCoins", "25000");
        ASSERT_TRUE(store.FlushIfDirty());

        store.SetString("UserCoins", "24900");
        std::string seenTemp;
        // The hook runs once the temporary file is written and before it replaces the real one.
        // Returning false stops the save there, which leaves the disk as a crash at that moment
        // would.
        store.SetBeforeRenameHook([&](const std::string& temp) {
            seenTemp = temp;
            return false;
        });
        EXPECT_FALSE(store.FlushIfDirty());
        // The new value is not in the real file yet, so the store must stay dirty for a later
        // flush to try again.
        EXPECT_TRUE(store.isDirty());
        EXPECT_EQ(seenTemp, prefs::AtomicFile::TempPath(path));
        EXPECT_TRUE(std::filesystem::exists(seenTemp)) << "the crash should leave its temp file";
        // The temporary file has to sit beside the real one, because a rename replaces its target
        // atomically only within one file system.
        EXPECT_EQ(std::filesystem::path(seenTemp).parent_path(), folder.path());
    }
    // The next run reads the old value and ignores the stale temporary file.
    auto store = Reloaded();
    EXPECT_EQ(store->GetString("UserCoins"), "25000");

    store->SetString("UserCoins", "24800");
    ASSERT_TRUE(store->FlushIfDirty());
    // The next complete save reuses the same temporary name and renames it away, so leftovers of a
    // crash do not pile up.
    EXPECT_FALSE(std::filesystem::exists(prefs::AtomicFile::TempPath(path)));
    EXPECT_EQ(Reloaded()->GetString("UserCoins"), "24800");
}

TEST_F(PreferenceStoreTest, FailedWritesStayDirtyAndAreLoggedOnce) {
    // A plain file stands where the path needs a folder, so opening fails for any user. Taking
    // away permissions would not stop a test run as root.
    fixtures::ScratchFolder::Write(folder.File("not-a-folder"), "x");
    PreferenceStore store(folder.File("not-a-folder/prefs.txt"));
    store.SetInt("IsSound", 1);
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_TRUE(store.isDirty());
    // Two flushes failed but one line is logged, so a store that is flushed again and again does
    // not flood the log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[error] preferences: not saved"));
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndTheEntriesBeforeTheDamageAreSavedAtOnce) {
    const struct {
        const char* name;
        std::string contents;
        std::vector<std::string> kept;  // int entries that survive
        const char* says;
    } cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n", {}, "is not a preference file of this game"},
        {"empty file", "", {}, "is not a preference file of this game"},
        {"another version", "ludo-prefs 9\ni a 1\nend\n", {}, "is not a preference file of this game"},
        {"truncated", "ludo-prefs 1\ni a 1\ni b 2\n", {"a", "b"}, "kept the 2 entries before the damage, lost 0"},
        {"cut mid line", "ludo-prefs 1\ni a 1\ns b tw", {"a"}, "kept the 1 entries before the damage, lost 1"},
        {"int beyond 32 bits", "ludo-prefs 1\ni a 4294967296\ni b 2\nend\n", {}, "lost 2 line(s)"},
        {"int with junk", "ludo-prefs 1\ni a 1\ni b 12x\ni c 3\nend\n", {"a"}, "lost 2 line(s)"},
        {"bad escape", "ludo-prefs 1\ni a 1\ns b %G1\nend\n", {"a"}, "bad or repeated entry on line 3"},
        {"short escape", "ludo-prefs 1\ns b %4\nend\n", {}, "is damaged"},
        {"unescaped space", "ludo-prefs 1\ns b x y\nend\n", {}, "is damaged"},
        {"unknown kind", "ludo-prefs 1\ni a 1\nf b 1.5\nend\n", {"a"}, "is damaged"},
        {"repeated key", "ludo-prefs 1\ni a 1\ns a x\nend\n", {"a"}, "is damaged"},
        {"text after end", "ludo-prefs 1\ni a 1\nend\ni b 2\n", {"a"}, "text after the end line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the log and the folder are reset for each. With the
        // clock fixed, the copy set aside by the last case would otherwise have the very name this
        // one needs.
        log.Clear();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        fixtures::ScratchFolder::Write(path, c.contents);
        PreferenceStore store(path);
        store.SetClock([] { return std::time_t{1767000000}; });  // 2025-12-29 09:20:00 UTC
        // False means the file was damaged, not that the store is empty: entries from before the
        // damage can be read straight away.
        EXPECT_FALSE(store.Load());
        for (const char* key : {"a", "b", "c"}) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), key) != c.kept.end();
            EXPECT_EQ(store.HasKey(key), kept) << key;
        }
        // The copy must hold the damaged bytes unchanged, including the lines the store gave up
        // on.
        EXPECT_EQ(fixtures::ScratchFolder::Read(path + ".bad-20251229-092000"), c.contents);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.says)) << log.lines()[0];
        EXPECT_TRUE(log.Contains("kept as " + path + ".bad-20251229-092000")) << log.lines()[0];

        // What was kept is on disk already, and the store works on.
        EXPECT_EQ(Reloaded()->HasKey("a"), !c.kept.empty());
        store.SetInt("a", 2);
        ASSERT_TRUE(store.FlushIfDirty());
        EXPECT_EQ(Reloaded()->GetInt("a"), 2);
    }
}

TEST_F(PreferenceStoreTest, OnlyTheNewestFiveDamagedCopiesAreKept) {
    // Each round damages the file anew and moves the clock on by one second, so the seven copies
    // get names ending in 092000 to 092006.
    for (int second = 0; second < 7; ++second) {
        fixtures::ScratchFolder::Write(path, "damaged " + std::to_string(second));
        PreferenceStore store(path);
        store.SetClock([second] { return std::time_t{1767000000 + second}; });
        EXPECT_FALSE(store.Load());
    }
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        copies.push_back(entry.path().filename().string());
    // Directory order is unspecified. The time stamp in the name has a fixed width, so sorting by
    // name also sorts by age.
    std::sort(copies.begin(), copies.end());
    const std::vector<std::string> newest = {"prefs.txt.bad-20251229-092002", "prefs.txt.bad-20251229-092003",
                                             "prefs.txt.bad-20251229-092004", "prefs.txt.bad-20251229-092005",
                                             "prefs.txt.bad-20251229-092006"};
    // The listing holds everything in the folder, so this also shows that no new prefs.txt is
    // written when nothing could be kept. Copies 092000 and 092001 are the two that had to go.
    EXPECT_EQ(copies, newest);
    EXPECT_EQ(fixtures::ScratchFolder::Read(folder.File(newest.back())), "damaged 6");
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheFileIsSaidSoAndNeverSavedOver) {
    // The subfolder makes the folder non-empty, so its survival shows that neither the load nor
    // the save cleared the way by deleting.
    std::filesystem::create_directories(path + "/inside");
    PreferenceStore store(path);
    EXPECT_FALSE(store.Load());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(path + " is a folder, not a preference file")) << log.lines()[0];
    store.SetInt("UserCoins", 10);
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
}

}  // namespace

TEST_F(PreferenceStoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverSavedOver) {
    // The cut falls inside a number: 25 may be the start of 25000. This file is the only record of
    // it, so it must not be overwritten.
    const std::string damaged = "ludo-prefs 1\ni UserCoins 25";  // cut short
    fixtures::ScratchFolder::Write(path, damaged);
    // A copy of the same second in the way makes the move aside fail.
    const std::string bad = path + ".bad-20251229-092000";
    std::filesystem::create_directories(bad + "/taken");
    PreferenceStore store(path);
    store.SetClock([] { return std::time_t{1767000000}; });
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    store.SetInt("UserCoins", 0);
    // The damaged file still stands at the real path, so the save is refused. The value stays in
    // memory and the store stays dirty.
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_TRUE(store.isDirty());
    EXPECT_TRUE(log.Contains("[error] preferences: not saved"));
    EXPECT_EQ(fixtures::ScratchFolder::Read(path), damaged);

    // Once the way is clear, a fresh load moves it aside and saves work again.
    std::filesystem::remove_all(bad);
    // The file is still damaged, so Load returns false again. What differs is that the move aside
    // now succeeds, which frees the path for saving.
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(fixtures::ScratchFolder::Read(bad), damaged);
    store.SetInt("UserCoins", 0);
    EXPECT_TRUE(store.FlushIfDirty());
}
