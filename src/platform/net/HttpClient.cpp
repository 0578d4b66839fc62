/*
 * Runs HTTP transfers side by side on one libcurl multi handle. The request methods each prepare a
 * Transfer and pass it to Start, which sets the common options and puts it in the list. Poll
 * drives libcurl, takes finished transfers out of the list and hands status, body and error to the
 * request object the caller holds. Settle drives libcurl too but completes nothing, leaving that
 * to the next Poll.
 */
#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/Log.h"
#include "engine/World.h"

namespace net {

// libcurl keeps raw pointers to this object and to its error buffer, so it must not move while the
// transfer runs. The list therefore holds unique_ptrs, which can be shifted without moving the
// Transfer itself.
struct HttpClient::Transfer {
    HttpRequestPtr request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    bool post = false;
    // Kept here because libcurl does not copy POSTFIELDS data; the text must outlive the transfer.
    std::string postBody;
    std::string body;
    bool tooLarge = false;
    bool finished = false;
    CURLcode result = CURLE_OK;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, since it still refers to the header list and the form.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
        if (mime) curl_mime_free(mime);
    }
};

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpClient::Transfer*>(user);
    std::size_t n = size * count;
    // Checked before appending, so the stored body cannot pass the limit. The flag records the
    // cause, as libcurl itself will report just a write error.
    if (transfer->body.size() + n > HttpClient::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, n);
    return n;
}

// The order matters: an oversized reply also leaves a failed result, so it is tested first. The
// HTTP status counts when the transport itself succeeded.
std::string ErrorOf(const HttpClient::Transfer& t, long status) {
    if (t.tooLarge) return "reply larger than the limit";
    if (t.result == CURLE_OPERATION_TIMEDOUT) return "timed out";
    if (t.result != CURLE_OK) return std::string("transport: ") + (t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(t.result));
    if (status >= 400) return "HTTP " + std::to_string(status);
    return {};
}

}  // namespace

HttpClient::HttpClient() {
    // libcurl's global state belongs to the process, not to one device.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    world_ = engine::World::CurrentOrNull();
    // Without a World no handler is registered, and Poll has to be called directly.
    if (world_) phaseHandler_ = world_->AddPhaseHandler(engine::FramePhase::Network, [this] { Poll(); });
}

HttpClient::~HttpClient() {
    if (world_) world_->RemovePhaseHandler(phaseHandler_);
    // Handles must leave the multi handle before clearing the list destroys them, and the multi
    // handle itself goes last.
    for (auto& t : transfers_) curl_multi_remove_handle(Multi(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Current() { return engine::World::Current().Service<HttpClient>(); }

HttpRequestPtr HttpClient::Get(const std::string& url, const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<HttpRequest>(url);
    return Start(std::move(t), options);
}

HttpRequestPtr HttpClient::Post(const std::string& url, const std::string& body, const std::string& contentType,
                                const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<HttpRequest>(url);
    t->post = true;
    t->postBody = body;
    // The caller's options are const, so the content type is added to a copy.
    HttpOptions withType = options;
    withType.headers.push_back("Content-Type: " + contentType);
    return Start(std::move(t), withType);
}

HttpRequestPtr HttpClient::PostForm(const std::string& url, const std::vector<FormPart>& parts,
                                    const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<HttpRequest>(url);
    // A form is built for a particular easy handle, so it is made here already; Start keeps a
    // handle it finds.
    t->easy = curl_easy_init();
    t->mime = curl_mime_init(t->easy);
    for (const FormPart& part : parts) {
        curl_mimepart* p = curl_mime_addpart(t->mime);
        curl_mime_name(p, part.name.c_str());
        curl_mime_data(p, part.value.data(), part.value.size());
        if (!part.fileName.empty()) curl_mime_filename(p, part.fileName.c_str());
        if (!part.contentType.empty()) curl_mime_type(p, part.contentType.c_str());
    }
    return Start(std::move(t), options);
}

HttpRequestPtr HttpClient::Connect(const std::string& url, const HttpOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->request = std::make_shared<HttpRequest>(url);
    t->easy = curl_easy_init();
    curl_easy_setopt(t->easy, CURLOPT_CONNECT_ONLY, 1L);
    return Start(std::move(t), options);
}

HttpRequestPtr HttpClient::Start(std::unique_ptr<Transfer> t, const HttpOptions& options) {
    if (!t->easy) t->easy = curl_easy_init();
    CURL* e = t->easy;
    HttpRequestPtr request = t->request;
    // Even a request that cannot start is returned, already done and with an error, so callers
    // need no null check.
    if (!e) {
        request->Complete(0, {}, "transport: cannot make a request");
        return request;
    }
    curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // libcurl takes 0 as no time limit, so the floor keeps at least 1 ms: 15 seconds gives 15000,
    // and 0 or a negative value gives 1.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, options.timeoutSeconds) * 1000));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    for (const std::string& h : options.headers) t->headers = curl_slist_append(t->headers, h.c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (t->mime) {
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    } else if (t->post) {
        // With the size given, a body containing a zero byte is sent whole instead of ending
        // there.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postBody.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
    }
    if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
        request->Complete(0, {}, "transport: cannot start the request");
        return request;
    }
    // Joins the list after libcurl has accepted the handle. On the failure path above, the
    // Transfer is freed on return while the shared request lives on.
    transfers_.push_back(std::move(t));
    return request;
}

std::size_t HttpClient::inFlight() const { return transfers_.size(); }

// Only marks transfers as finished and runs no callbacks, which lets Settle call it repeatedly.
void HttpClient::Perform() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        // CURLINFO_PRIVATE gives back the pointer stored in Start, leading from the handle to its
        // Transfer.
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        t->finished = true;
        t->result = msg->data.result;
    }
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    Perform();
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& t : transfers_)
        if (t->finished) finished.push_back(std::move(t));
    // Moving the finished transfers out left null entries behind; they go before other code can
    // walk the list.
    std::erase(transfers_, nullptr);
    // Callbacks may start new requests, so they run after the list is settled.
    for (auto& t : finished) {
        curl_multi_remove_handle(Multi(multi_), t->easy);
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error = ErrorOf(*t, status);
        if (!error.empty()) engine::LogDebug("http: ", t->request->url(), ": ", error);
        // The body can be moved out because the Transfer is destroyed when Poll returns.
        t->request->Complete(status, std::move(t->body), std::move(error));
    }
}

bool HttpClient::Settle(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        Perform();
        // An empty list counts as finished. This test comes before the deadline, so even a wait of
        // 0 seconds makes one pass.
        if (std::all_of(transfers_.begin(), transfers_.end(), [](auto& t) { return t->finished; })) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Sleeps until there is socket activity or 20 ms have gone by, so the deadline is looked
        // at regularly without spinning.
        curl_multi_poll(Multi(multi_), nullptr, 0, 20, nullptr);
    }
}

}  // namespace net
