#include "prefs/PreferenceStore.h"

#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/ScratchFolder.h"

using prefs::PreferenceStore;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder;
    std::string path = folder.File("prefs.txt");
    engine::LogCapture log;

    // What a restart sees.
    std::unique_ptr<PreferenceStore> Reloaded() {
        auto store = std::make_unique<PreferenceStore>(path);
        EXPECT_TRUE(store->Load());
        return store;
    }
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReloadWhateverBytesTheyHold) {
    const std::string awkward[] = {
        "",           "plain",          "with space",  "tab\there",      "line\nbreak\r\n",
        "quote\"'",   "a=b;c:d",        "100%",        "%41 stays",      "\xe0\xa4\xb2\xe0\xa5\x82\xe0\xa4\xa1\xe0\xa5\x8b",
        std::string("nul\0byte", 8),     "\xff\xfe not utf-8", "end",     "i fake 1",       "\x7f",
    };
    {
        PreferenceStore store(path);
        ASSERT_TRUE(store.Load());
        for (std::size_t i = 0; i < std::size(awkward); ++i) {
            store.SetString(awkward[i], awkward[(i + 1) % std::size(awkward)]);
        }
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetInt("UserCoins as int", -25000);
        store.SetString("UserCoins", "25000");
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

    store.SetInt("count", 5);
    store.SetString("name", "5");
    EXPECT_EQ(store.GetString("count", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("name", -1), -1);

    // Setting the other kind replaces the value.
    store.SetString("count", "five");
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
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(path)) << "an untouched store wrote a file";

    store.SetInt("IsMusic", 1);
    EXPECT_TRUE(store.isDirty());
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_TRUE(std::filesystem::exists(path));

    // Writing the same values, or deleting what is not there, changes nothing.
    std::filesystem::remove(path);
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
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferenceStoreTest, SaveInterruptedBeforeTheRenameKeepsTheOldFile) {
    {
        PreferenceStore store(path);
        store.SetString("UserCoins", "25000");
        ASSERT_TRUE(store.FlushIfDirty());

        store.SetString("UserCoins", "24900");
        std::string seenTemp;
        store.SetBeforeRenameHook([&](const std::string& temp) {
            seenTemp = temp;
            return false;
        });
        EXPECT_FALSE(store.FlushIfDirty());
        EXPECT_TRUE(store.isDirty());
        EXPECT_EQ(seenTemp, prefs::AtomicFile::TempPath(path));
        EXPECT_TRUE(std::filesystem::exists(seenTemp)) << "the crash should leave its temp file";
        EXPECT_EQ(std::filesystem::path(seenTemp).parent_path(), folder.path());
    }
    // The next run reads the old value and ignores the stale temporary file.
    auto store = Reloaded();
    EXPECT_EQ(store->GetString("UserCoins"), "25000");

    store->SetString("UserCoins", "24800");
    ASSERT_TRUE(store->FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(prefs::AtomicFile::TempPath(path)));
    EXPECT_EQ(Reloaded()->GetString("UserCoins"), "24800");
}

TEST_F(PreferenceStoreTest, FailedWritesStayDirtyAndAreLoggedOnce) {
    fixtures::ScratchFolder::Write(folder.File("not-a-folder"), "x");
    PreferenceStore store(folder.File("not-a-folder/prefs.txt"));
    store.SetInt("IsSound", 1);
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_TRUE(store.isDirty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[error] preferences: not saved"));
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n"},
        {"empty file", ""},
        {"unknown header", "ludo-prefs 9\nend\n"},
        {"truncated", "ludo-prefs 1\ni a 1\n"},
        {"cut mid line", "ludo-prefs 1\ni a 1\ns b tw"},
        {"int beyond 32 bits", "ludo-prefs 1\ni a 4294967296\nend\n"},
        {"int with junk", "ludo-prefs 1\ni a 12x\nend\n"},
        {"bad escape", "ludo-prefs 1\ns a %G1\nend\n"},
        {"short escape", "ludo-prefs 1\ns a %4\nend\n"},
        {"unescaped space", "ludo-prefs 1\ns a b c\nend\n"},
        {"unknown kind", "ludo-prefs 1\nf a 1.5\nend\n"},
        {"repeated key", "ludo-prefs 1\ni a 1\ns a x\nend\n"},
        {"text after end", "ludo-prefs 1\nend\ni a 1\n"},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        log.Clear();
        fixtures::ScratchFolder::Write(path, contents);
        PreferenceStore store(path);
        EXPECT_FALSE(store.Load());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(fixtures::ScratchFolder::Read(path + ".bad"), contents);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(log.Contains("[warning] preferences:"));

        // The store works on: a save writes a sound file.
        store.SetInt("a", 2);
        ASSERT_TRUE(store.FlushIfDirty());
        EXPECT_EQ(Reloaded()->GetInt("a"), 2);
    }
}

}  // namespace

TEST_F(PreferenceStoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverSavedOver) {
    const std::string damaged = "ludo-prefs 1\ni UserCoins 25";  // cut short
    fixtures::ScratchFolder::Write(path, damaged);
    // A folder in the way makes the move aside fail.
    std::filesystem::create_directories(path + ".bad/taken");
    PreferenceStore store(path);
    EXPECT_FALSE(store.Load());
    EXPECT_TRUE(log.Contains("could not be moved aside"));
    store.SetInt("UserCoins", 0);
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_TRUE(store.isDirty());
    EXPECT_TRUE(log.Contains("[error] preferences: not saved"));
    EXPECT_EQ(fixtures::ScratchFolder::Read(path), damaged);

    // Once the way is clear, a fresh load moves it aside and saves work again.
    std::filesystem::remove_all(path + ".bad");
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(fixtures::ScratchFolder::Read(path + ".bad"), damaged);
    store.SetInt("UserCoins", 0);
    EXPECT_TRUE(store.FlushIfDirty());
}
