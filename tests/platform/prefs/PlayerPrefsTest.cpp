/*
 * Exercises the static preference calls, which forward to whichever store the current thread has
 * installed. A test installs a store, works through the static interface and then checks the store
 * itself. With nothing installed, reads give their fallbacks and writes go nowhere.
 */
#include "prefs/PlayerPrefs.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "fixtures/ScratchFolder.h"
#include "prefs/PreferenceStore.h"

using prefs::PlayerPrefs;
using prefs::PreferenceStore;

namespace {

TEST(PlayerPrefs, ReachesTheInstalledStoreAndSavesAtOnce) {
    fixtures::ScratchFolder folder;
    PreferenceStore store(folder.File("prefs.txt"));
    PlayerPrefs::Install(&store);
    PlayerPrefs::SetInt("IsVibration", 1);
    PlayerPrefs::SetString("m_pname", "Guest123456");
    EXPECT_EQ(PlayerPrefs::GetInt("IsVibration"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("m_pname"), "Guest123456");
    // The key holds an int, so a string read gets the fallback, not "1".
    EXPECT_EQ(PlayerPrefs::GetString("IsVibration", "x"), "x");
    EXPECT_TRUE(PlayerPrefs::HasKey("m_pname"));
    PlayerPrefs::Save();
    EXPECT_FALSE(store.isDirty());

    PlayerPrefs::DeleteKey("m_pname");
    EXPECT_FALSE(PlayerPrefs::HasKey("m_pname"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("IsVibration"));
    // Leaves the thread without a store, so the next test starts from none.
    PlayerPrefs::Install(nullptr);
}

TEST(PlayerPrefs, WithoutAStoreReadsFallbacksAndLogsOnce) {
    engine::LogCapture log;
    PlayerPrefs::Install(nullptr);
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("a", "f"), "f");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();
    // Six calls found no store, yet only one line may be logged.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[error] preferences: no store installed"));
}

TEST(PlayerPrefs, EachThreadHasItsOwnStoreAndADestroyedStoreUninstalls) {
    fixtures::ScratchFolder folder;
    auto store = std::make_unique<PreferenceStore>(folder.File("a.txt"));
    PlayerPrefs::Install(store.get());
    PlayerPrefs::SetInt("device", 1);

    PreferenceStore other(folder.File("b.txt"));
    std::thread([&] {
        // Installing here must not replace the store of the outer thread, which is still a.txt.
        PlayerPrefs::Install(&other);
        PlayerPrefs::SetInt("device", 2);
        PlayerPrefs::Install(nullptr);
    }).join();
    EXPECT_EQ(PlayerPrefs::GetInt("device"), 1);
    EXPECT_EQ(other.GetInt("device"), 2);

    // Destroying the installed store must clear the thread's pointer, or later calls would reach a
    // dead object.
    store.reset();
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
}

}  // namespace
