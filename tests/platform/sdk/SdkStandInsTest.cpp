#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "host/HeadlessHost.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"
#include "sdk/NativeAnalytics.h"
#include "sdk/PushService.h"
#include "sdk/SessionAnalytics.h"

namespace {

TEST(MainThreadQueue, CallsPostedFromOtherThreadsRunOnTheDeviceThreadInOrder) {
    host::HeadlessHost host;
    auto poster = sdk::MainThreadQueue::Current().poster();
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            poster->Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // After the join all three posts are queued. The vectors need no lock, because the posted
    // calls touch them only inside Step on this thread.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the next frame";
    host.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(PushService, ContinuationArrivesOnTheDeviceThread) {
    host::HeadlessHost host;
    auto& push = sdk::PushService::Current();
    std::vector<sdk::DependencyStatus> results;
    std::thread::id calledOn;
    for (auto scripted : {sdk::DependencyStatus::Available, sdk::DependencyStatus::Missing}) {
        // The result is scripted anew before each call, so the two answers must differ; one read
        // only at delivery would give Missing twice.
        push.checkResult = scripted;
        push.CheckAndFixDependenciesAsync([&](sdk::DependencyStatus s) {
            results.push_back(s);
            calledOn = std::this_thread::get_id();
        });
    }
    push.WaitForWorkers();
    EXPECT_TRUE(results.empty());
    host.Step();
    std::sort(results.begin(), results.end());  // the two workers race
    EXPECT_EQ(results, (std::vector<sdk::DependencyStatus>{sdk::DependencyStatus::Available,
                                                           sdk::DependencyStatus::Missing}));
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST(EventLog, StandInsWriteTheirCallsToTheDataFolder) {
    host::HeadlessHost host;
    // An event logged before Initialise must leave no line, which is why the expected list starts
    // with the initialise entry.
    sdk::NativeAnalytics::Current().LogEvent("before start");
    sdk::NativeAnalytics::Current().Initialise();
    sdk::NativeAnalytics::Current().LogEvent("Game Started");
    sdk::SessionAnalytics::Current().StartSession("secret-key");
    // The line break in the event name becomes a space in the log, which keeps one call on one
    // line.
    sdk::SessionAnalytics::Current().LogEvent("Velora : Play\nClicked");
    sdk::SessionAnalytics::Current().EndSession();
    sdk::PushService::Current().status = sdk::DependencyStatus::Missing;
    sdk::PushService::Current().GetDependencyStatus();
    EXPECT_EQ(sdk::EventLog::Read(host.dataDir().string()),
              (std::vector<std::string>{"analytics\tinitialise", "analytics\tevent Game Started", "session\tstart",
                                        "session\tevent Velora : Play Clicked", "session\tend",
                                        "push\tdependency status missing"}));
}

}  // namespace
