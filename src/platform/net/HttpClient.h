#pragma once
// The asynchronous HTTP client of one device, on libcurl's multi interface.
// Nothing blocks: transfers advance in the frame's network phase (World.h),
// where finished requests are completed and their callbacks run, so replies
// always arrive on the device's thread. One client per World:
// HttpClient::Current().
//
// Only http and https are spoken, also across redirects: addresses come from
// remote documents. Certificates are always verified. A reply body larger
// than kMaxBodyBytes fails the request.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "net/HttpRequest.h"

namespace engine {
class World;
}

namespace net {

struct HttpOptions {
    double timeoutSeconds = 15;          // the whole transfer, real time
    std::vector<std::string> headers;    // "Name: value"
};

// One part of a multipart form: a plain field, or a file when fileName is set.
struct FormPart {
    std::string name;
    std::string value;  // the field's text or the file's bytes
    std::string fileName;
    std::string contentType;
};

class HttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 32u << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the calling thread's World.
    static HttpClient& Current();

    HttpRequestPtr Get(const std::string& url, const HttpOptions& options = {});
    HttpRequestPtr Post(const std::string& url, const std::string& body,
                        const std::string& contentType = "application/json", const HttpOptions& options = {});
    HttpRequestPtr PostForm(const std::string& url, const std::vector<FormPart>& parts,
                            const HttpOptions& options = {});
    // Opens a connection to the URL's host and port and sends nothing: done
    // without an error once connected.
    HttpRequestPtr Connect(const std::string& url, const HttpOptions& options = {});

    std::size_t inFlight() const;

    // The network phase: advances the transfers and completes finished ones.
    void Poll();
    // Waits, in real time and up to `seconds`, until every transfer has
    // finished on the wire; they complete in the next Poll. For tests against
    // a real server on the virtual clock. True when none is left running.
    bool Settle(double seconds);

    struct Transfer;  // one transfer's libcurl state

private:
    HttpRequestPtr Start(std::unique_ptr<Transfer> transfer, const HttpOptions& options);
    void Perform();

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    engine::World* world_ = nullptr;
    int phaseHandler_ = -1;
};

}  // namespace net
