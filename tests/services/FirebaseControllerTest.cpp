/*
 * Checks that push and analytics come on in two stages: worker threads find out whether the
 * dependencies are there, and the flag and the callbacks change when the device's thread next
 * steps. The event log in the device's data directory shows the result, since events get a session
 * line in either state but an analytics line only when the flag is set. The push service is one
 * shared object, so each test waits for its workers before stepping.
 */
#include "services/FirebaseController.h"

#include <gtest/gtest.h>

#include "fixtures/ServicesDevice.h"
#include "sdk/EventLog.h"
#include "sdk/PushService.h"

namespace {

std::vector<std::string> Log(fixtures::ServicesDevice& device) {
    return sdk::EventLog::Read(device.host.dataDir().string());
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(FirebaseController, ReadyCallbacksRunInOrderOnTheDeviceThreadThenTheServiceIsAvailable) {
    fixtures::ServicesOptions options = fixtures::Offline();
    options.firebase = true;
    fixtures::ServicesDevice device(options);
    FirebaseController& firebase = *device.firebase;
    std::vector<std::string> order;
    bool availableInCallback = true;
    int marker = 0;
    firebase.RegisterFireBaseInitedCallback({&marker, "first", [&] {
                                                 // This callback removes itself while the list is
                                                 // being run, and "second" must still be reached
                                                 // after it.
                                                 order.push_back("first");
                                                 availableInCallback = firebase.isFirebaseAvailable;
                                                 device.record->LogEvents("Game Started");
                                                 firebase.UnRegisterFireBaseInitedCallback(&marker, "first");
                                             }});
    firebase.RegisterFireBaseInitedCallback({&marker, "gone", [&] { order.push_back("gone"); }});
    firebase.RegisterFireBaseInitedCallback({&marker, "second", [&] { order.push_back("second"); }});
    firebase.UnRegisterFireBaseInitedCallback(&marker, "gone");
    // Removing a name that was not registered must leave the other entries alone; the size check
    // below would show a loss.
    firebase.UnRegisterFireBaseInitedCallback(&marker, "never added");

    device.record->LogEvents("Early");
    // With the workers finished, a flag that is still false can't just be a slow answer.
    sdk::PushService::Current().WaitForWorkers();
    EXPECT_FALSE(firebase.isFirebaseAvailable) << "the answer waits for the device's thread";
    device.host.Step();
    EXPECT_TRUE(firebase.isFirebaseAvailable);
    EXPECT_FALSE(availableInCallback);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // Of the three added here "gone" and "first" have left, which leaves "second" beside the
    // controller's own.
    EXPECT_EQ(firebase.firebaseInited.size(), 2u) << "its own callback and the second one stay";

    device.record->LogEvents("Play Clicked");
    auto log = Log(device);
    EXPECT_TRUE(Has(log, "session\tevent Velora : Early"));
    EXPECT_TRUE(Has(log, "session\tevent Velora : Game Started"));
    EXPECT_FALSE(Has(log, "analytics\tevent Game Started")) << "logged before the flag was set";
    EXPECT_FALSE(Has(log, "analytics\tevent Early"));
    EXPECT_TRUE(Has(log, "analytics\tinitialise"));
    EXPECT_TRUE(Has(log, "analytics\tevent Play Clicked"));
    EXPECT_TRUE(Has(log, "session\tevent Velora : Play Clicked"));
    EXPECT_EQ(sdk::PushService::Current().subscriberCount(), 2) << "token and message events";
}

TEST(FirebaseController, MissingDependenciesLeaveTheServiceOff) {
    // Each pair has one Missing beside one Available, so either value alone must keep the service
    // off.
    for (auto [status, check] : {std::pair{sdk::DependencyStatus::Missing, sdk::DependencyStatus::Available},
                                 std::pair{sdk::DependencyStatus::Available, sdk::DependencyStatus::Missing}}) {
        fixtures::ServicesDevice device(fixtures::Offline());
        auto& push = sdk::PushService::Current();
        push.status = status;
        push.checkResult = check;
        auto* firebase = device.services->AddComponent<FirebaseController>();
        // Linked by hand, because without the controller a missing analytics line would say
        // nothing about its flag.
        device.record->_firebaseManager = firebase;
        push.WaitForWorkers();
        device.host.Step(3);
        EXPECT_FALSE(firebase->isFirebaseAvailable);
        device.record->LogEvents("Play Clicked");
        auto log = Log(device);
        EXPECT_FALSE(Has(log, "analytics\tevent Play Clicked"));
        EXPECT_TRUE(Has(log, "session\tevent Velora : Play Clicked"));
    }
}

}  // namespace
