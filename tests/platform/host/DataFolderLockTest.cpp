/*
 * Takes the lock on paths in a scratch folder and checks the three outcomes: held, in use, and
 * unavailable.
 */
#include "host/DataFolderLock.h"

#include <gtest/gtest.h>

#include "fixtures/ScratchFolder.h"

using host::DataFolderLock;

TEST(DataFolderLock, OneHolderPerFolderUntilItLetsGo) {
    fixtures::ScratchFolder folder;
    const std::string data = folder.File("data");  // made by the lock
    {
        // Lives until the inner scope closes, which is what frees the folder for the lock taken
        // after it.
        DataFolderLock first(data);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        // Refused even though the holder is in this same process.
        EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::InUse);
        EXPECT_EQ(DataFolderLock(folder.File("other")).state(), DataFolderLock::State::Held);
    }
    EXPECT_EQ(DataFolderLock(data).state(), DataFolderLock::State::Held);
    fixtures::ScratchFolder::Write(folder.File("a-file"), "x");
    EXPECT_EQ(DataFolderLock(folder.File("a-file")).state(), DataFolderLock::State::Unavailable);
}
