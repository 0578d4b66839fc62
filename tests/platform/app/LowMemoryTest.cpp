/*
 * Raises the low memory notice by hand and watches who reacts. The first test follows plain
 * listeners, each tied to an owning game object, through subscription, destruction and removal.
 * The second checks the listener that frees pictures, using the log and the identity of a held
 * sprite as evidence. Both need the device fixture first, since the objects and services live in
 * its host.
 */
#include "app/LowMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fixtures/ServicesDevice.h"

namespace {

TEST(LowMemory, ListenersRunInOrderUntilTheirOwnerGoes) {
    fixtures::ServicesDevice device(fixtures::Offline());
    std::vector<std::string> heard;
    engine::GameObject* first = engine::GameObject::Create("First");
    engine::GameObject* second = engine::GameObject::Create("Second");
    engine::GameObject* third = engine::GameObject::Create("Third");
    app::LowMemory::Subscribe(*first, [&] { heard.push_back("first"); });
    app::LowMemory::Subscribe(*second, [&] { heard.push_back("second"); });
    app::LowMemory::Subscribe(*third, [&] { heard.push_back("third"); });
    app::LowMemory::Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));

    heard.clear();
    // Two ways for a listener to go are tried together: the second loses its owner, the third is
    // unsubscribed while its owner lives on. The step lets the pending destruction take place
    // before the notice is raised again.
    engine::Destroy(second);
    app::LowMemory::Unsubscribe(*third);
    device.host.Step();
    app::LowMemory::Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
    // The remaining listener refers to the local list, which is destroyed before the device, so it
    // is removed while that reference still holds.
    app::LowMemory::Unsubscribe(*first);
}

// The settings record's start registers it: the raised notice lets go of the
// pictures nobody holds and keeps the ones in use.
TEST(LowMemory, TheSettingsRecordUnloadsUnusedPictures) {
    fixtures::ServicesDevice device(fixtures::Offline());
    // The listener is registered in a start callback, so one step has to run before the notice can
    // reach it.
    device.host.Step();
    const media::SpritePtr held = art::Sprites::Get("Panel_Dark");
    art::Sprites::Get("Button_Round_Gray");  // drawn, then held by nobody
    engine::LogCapture log;
    app::LowMemory::Raise();
    EXPECT_TRUE(log.Contains("unused pictures unloaded"));
    // The log line carries a count. Ruling out zero proves that at least the round button picture
    // was let go.
    EXPECT_FALSE(log.Contains("low memory: 0 unused"));
    EXPECT_EQ(art::Sprites::Get("Panel_Dark").get(), held.get()) << "a picture in use stays";
}

}  // namespace
