/*
 * Exercises the HTTP client against a local test server, with a headless host stepping the frames.
 * A request passes through two stages: the transfer finishes on the wire, which Settle waits for,
 * and a later host.Step() marks it done and runs its callbacks. Tests that care about the gap call
 * the two apart; the others use Deliver.
 */
#include "net/HttpClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "fixtures/TestHttpServer.h"
#include "host/HeadlessHost.h"
#include "net/LenientJson.h"

namespace {

using fixtures::TestHttpServer;

class HttpClientTest : public ::testing::Test {
protected:
    // Lets the transfers finish on the wire, then runs the frame that
    // completes them.
    void Deliver() {
        // A fatal gtest check returns only from the function it stands in, so a timeout here ends
        // Deliver and the calling test goes on.
        ASSERT_TRUE(http().Settle(5.0));
        host.Step();
    }
    net::HttpClient& http() { return net::HttpClient::Current(); }

    // Members are destroyed in reverse order, so the server outlives the host.
    TestHttpServer server;
    host::HeadlessHost host;
};

TEST_F(HttpClientTest, RepliesAndErrorsByStatusAndTransport) {
    server.Serve("/ok", {200, "hello", "text/plain"});
    server.Serve("/missing", {404, "nope", "text/plain"});
    server.Serve("/broken", {500, "{\"result\":false}"});
    struct Case {
        std::string url;
        bool error;
        long status;
        std::string errorStart;
        std::string body;
    };
    // A reply with an error status keeps its code and body. When no HTTP reply arrives, as with a
    // closed port or a file URL, the status is 0 and the body empty.
    const Case cases[] = {
        {server.Url("/ok"), false, 200, "", "hello"},
        {server.Url("/missing"), true, 404, "HTTP 404", "nope"},
        {server.Url("/broken"), true, 500, "HTTP 500", "{\"result\":false}"},
        {"http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/", true, 0, "transport:", ""},
        {"file:///etc/passwd", true, 0, "transport:", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = http().Get(c.url);
        // Even a request that is bound to fail is not done on return; errors too are delivered by
        // a frame.
        EXPECT_FALSE(request->isDone());
        Deliver();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->isError(), c.error);
        EXPECT_EQ(request->responseCode(), c.status);
        // rfind with position 0 tests for a prefix. The empty prefix of the first row matches any
        // text, so that row relies on isError.
        EXPECT_EQ(request->error().rfind(c.errorStart, 0), 0u) << request->error();
        EXPECT_EQ(request->text(), c.body);
    }
    EXPECT_EQ(http().inFlight(), 0u);
}

TEST_F(HttpClientTest, SlowReplyTimesOut) {
    server.Serve("/slow", {200, "late", "text/plain", 0.3});
    net::HttpOptions options;
    // The reply is held back for 0.3 s, six times this limit.
    options.timeoutSeconds = 0.05;
    auto request = http().Get(server.Url("/slow"), options);
    Deliver();
    EXPECT_TRUE(request->isError());
    EXPECT_EQ(request->error(), "timed out");
}

TEST_F(HttpClientTest, CompletionWaitsForTheNetworkPhase) {
    server.Serve("/ok", {200, "x", "text/plain"});
    auto request = http().Get(server.Url("/ok"));
    ASSERT_TRUE(http().Settle(5.0));
    EXPECT_FALSE(request->isDone()) << "finished on the wire, but not yet delivered";
    std::thread::id calledOn;
    // Registered after the transfer has finished, yet still called, because delivery waits for the
    // Step. A default thread id matches no running thread, so the last check also proves that the
    // callback ran.
    request->OnDone([&](const net::HttpRequest&) { calledOn = std::this_thread::get_id(); });
    host.Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, PostKeepsTheBodyAndItsKeyOrder) {
    server.Serve("/post", {200, "{\"result\":true}"});
    // The keys are deliberately out of alphabetical order: a sorting writer would put "a" first.
    net::Json body;
    body["uid"] = "abc";
    body["coins"] = 25000;
    body["a"] = "z";
    auto request = http().Post(server.Url("/post"), net::LenientJson::Write(body));
    Deliver();
    ASSERT_FALSE(request->isError()) << request->error();
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].contentType, "application/json");
    EXPECT_EQ(got[0].body, R"({"uid":"abc","coins":25000,"a":"z"})");
}

TEST_F(HttpClientTest, MultipartFormCarriesFieldsAndTheFile) {
    server.Serve("/upload", {200, "{}"});
    std::string png(1000, '\x89');
    // An empty file name marks a plain field. The server reports a file as name:filename:size and
    // a field as name=value, and its list need not follow the order of sending, as the file comes
    // first here.
    auto request = http().PostForm(server.Url("/upload"),
                                   {{"uid", "abc", "", ""}, {"file", png, "abc.png", "image/png"}});
    Deliver();
    ASSERT_FALSE(request->isError()) << request->error();
    auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].formParts, (std::vector<std::string>{"file:abc.png:1000", "uid=abc"}));
}

TEST_F(HttpClientTest, ConnectOnlyOpensAConnection) {
    auto open = http().Connect(server.Url("/"));
    // Nothing listens on this port, so the pair shows that Connect tells an open port from a
    // closed one.
    auto refused = http().Connect("http://127.0.0.1:" + std::to_string(TestHttpServer::UnusedPort()) + "/");
    Deliver();
    EXPECT_FALSE(open->isError()) << open->error();
    EXPECT_TRUE(refused->isError());
    EXPECT_TRUE(server.received().empty()) << "no request is sent";
}

struct Downloader : engine::Behaviour {
    std::string url;
    std::string got;
    bool resumed = false;
    engine::Routine Fetch() {
        auto request = net::HttpClient::Current().Get(url);
        // The routine is suspended here until the request is complete. The local request lives in
        // the coroutine frame across the wait, and url is read from the component, so it must be
        // set before the routine starts.
        const net::HttpRequest& reply = co_await request;
        got = reply.text();
        resumed = true;
    }
};

TEST_F(HttpClientTest, RoutineAwaitsTheReplyAndCallbacksOfGoneOwnersAreDropped) {
    server.Serve("/doc", {200, "document", "text/plain"});
    auto* object = engine::GameObject::Create("Downloader");
    auto* downloader = object->AddComponent<Downloader>();
    downloader->url = server.Url("/doc");
    downloader->StartCoroutine(downloader->Fetch());
    host.Step();
    EXPECT_FALSE(downloader->resumed);
    ASSERT_TRUE(http().Settle(5.0));
    host.Step();  // completed in the network phase
    host.Step();  // the routine resumes in the next routine step
    EXPECT_TRUE(downloader->resumed);
    EXPECT_EQ(downloader->got, "document");

    auto* gone = engine::GameObject::Create("Gone");
    auto* owner = gone->AddComponent<Downloader>();
    bool called = false;
    server.Serve("/slow", {200, "late", "text/plain", 0.3});
    auto request = http().Get(server.Url("/slow"));
    // Tying the callback to an owner drops it once that owner is destroyed, while the request
    // itself still runs to completion. The 0.3 s delay keeps the reply outstanding during the
    // frame that removes the owner.
    request->OnDone(owner, [&](const net::HttpRequest&) { called = true; });
    engine::Destroy(gone);
    host.Step();  // the owner goes at the end of this frame; the reply is still on its way
    EXPECT_FALSE(request->isDone());
    Deliver();
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(called);
}

}  // namespace
