// One frame of a device with the persistent services, the connectivity
// watcher probing every five seconds and one HTTP request in flight (to a
// local port that never answers the connection), against the
// same frame without the watcher and the request.

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "account/ServerRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "fixtures/TcpListener.h"
#include "host/HeadlessHost.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"

namespace {

// Both benchmarks run this body and differ only in `watching`, which picks the reachability
// override, adds the InternetChecker and starts the request. Everything above the state loop is
// set-up and is not timed.
void Frames(benchmark::State& state, bool watching) {
    fixtures::TcpListener gameServer;
    fixtures::TcpListener silent(fixtures::TcpListener::Mode::Silent);
    engine::SetLogLevel(engine::LogLevel::Error);
    // The process id keeps two runs at the same time from writing and deleting the same settings
    // file.
    std::string settings = "/tmp/ludo-bench-services-" + std::to_string(::getpid()) + ".json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the host is given its path.
    std::ofstream(settings) << "{\"gameServerBaseAddress\": \"" << gameServer.Url() << "\"}";
    host::HostOptions options;
    options.settingsFile = settings;
    host::HeadlessHost host(options);
    net::Reachability::SetOverride(watching ? net::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : net::NetworkReachability::NotReachable);
    auto* services = engine::GameObject::Create("Services");
    services->AddComponent<ThirdPartyController>();
    services->AddComponent<Utility>();
    services->AddComponent<GameManager>();
    services->AddComponent<ServerRequest>();
    net::HttpRequestPtr request;
    if (watching) {
        services->AddComponent<InternetChecker>();
        net::HttpOptions slow;
        // An hour, so that the request does not time out while frames are being measured.
        slow.timeoutSeconds = 3600;
        request = net::HttpClient::Current().Get(silent.Url() + "never", slow);
    }
    // The first step after the components are added stays outside the measurement.
    host.Step();
    for (auto _ : state) host.Step();
    // Had the request ended, the frames would no longer carry its cost, so the run is marked as an
    // error.
    if (request && request->isDone()) state.SkipWithError("the request was meant to stay in flight");
    state.counters["inFlight"] = static_cast<double>(net::HttpClient::Current().inFlight());
    // The override is static and outlives this host, so it is cleared for the next benchmark.
    net::Reachability::SetOverride(std::nullopt);
    ::unlink(settings.c_str());
}

void BM_ServicesFrame(benchmark::State& state) { Frames(state, false); }
void BM_ServicesFrameWithWatcherAndRequest(benchmark::State& state) { Frames(state, true); }

BENCHMARK(BM_ServicesFrame);
BENCHMARK(BM_ServicesFrameWithWatcherAndRequest);

}  // namespace
