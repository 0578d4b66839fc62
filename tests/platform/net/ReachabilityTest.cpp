/*
 * Checks host parsing, loopback detection and the order in which reachability is decided. An
 * override outranks the installed settings, a forced value in the settings outranks the look at
 * the servers, and the machine's network interfaces matter only when some server is not on
 * loopback.
 */
#include "net/Reachability.h"

#include <gtest/gtest.h>

#include "app/Settings.h"
#include "fixtures/ScratchFolder.h"

namespace {

using net::NetworkReachability;
using net::Reachability;

TEST(Reachability, HostsOfUrlsAndLoopback) {
    // Scheme, user, port, path and the brackets of an IPv6 address are stripped; a bare host
    // passes unchanged.
    const std::pair<const char*, const char*> hosts[] = {
        {"http://127.0.0.1:8080/", "127.0.0.1"}, {"https://user@example.org/x?y", "example.org"},
        {"http://[::1]:80/", "::1"},            {"localhost", "localhost"},
        {"127.0.0.5", "127.0.0.5"},             {"", ""},
    };
    for (auto [url, host] : hosts) EXPECT_EQ(Reachability::HostOf(url), host) << url;
    const std::pair<const char*, bool> loopback[] = {
        {"127.0.0.1", true}, {"127.9.9.9", true}, {"::1", true},         {"localhost", true},
        {"128.0.0.1", false}, {"10.0.0.1", false}, {"example.org", false}, {"::2", false},
    };
    for (auto [host, expected] : loopback) EXPECT_EQ(Reachability::IsLoopbackHost(host), expected) << host;
}

TEST(Reachability, SettingsForceItAndLoopbackServersAreReachable) {
    fixtures::ScratchFolder folder;
    struct Case {
        const char* file;
        NetworkReachability expected;
    };
    const Case forced[] = {
        {R"({"reachability": "off"})", NetworkReachability::NotReachable},
        {R"({"reachability": "on", "gameServerBaseAddress": "http://example.org/"})",
         NetworkReachability::ReachableViaLocalAreaNetwork},
        // The built-in servers are all on loopback.
        {R"({})", NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : forced) {
        SCOPED_TRACE(c.file);
        app::Settings settings;
        fixtures::ScratchFolder::Write(folder.File("s.json"), c.file);
        ASSERT_TRUE(settings.Load(folder.File("s.json")));
        app::Settings::Install(&settings);
        EXPECT_EQ(Reachability::Current(), c.expected);
        // Install is handed a pointer to a local that dies with this pass of the loop, so it must
        // be withdrawn first.
        app::Settings::Install(nullptr);
    }

    app::Settings remote;
    fixtures::ScratchFolder::Write(folder.File("r.json"), R"({"configDocumentUrl": "https://example.org/c.json"})");
    ASSERT_TRUE(remote.Load(folder.File("r.json")));
    EXPECT_FALSE(Reachability::AllServersOnLoopback(remote));
    app::Settings::Install(&remote);
    // With a remote server and nothing forced, the answer depends on the machine running the test,
    // so it is compared with the interface check instead of a fixed value.
    EXPECT_EQ(Reachability::Current() != NetworkReachability::NotReachable, Reachability::HasExternalInterface());

    Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The override and the installed settings outlast the test unless cleared, and would affect
    // later ones.
    Reachability::SetOverride(std::nullopt);
    app::Settings::Install(nullptr);
}

}  // namespace
