#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine::net {

struct CurlApi;

struct HttpSettings {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    // A reply body larger than this is an input/output error, and no more of it is kept. The
    // largest legitimate reply is a contest photo of at most 1 MB.
    size_t maxReplyBytes = 8 * 1024 * 1024;
};

// HTTP on the game thread. Transfers run inside libcurl's multi interface, which is opened at
// the first transfer (see CurlApi); poll(), once a frame, advances them and delivers finished
// ones. A reply is delivered at the earliest on the next poll after the request was sent, and
// only while its owner lives (an unbound token belongs to nobody and is always delivered).
class HttpClient {
  public:
    using RequestId = std::uint64_t;
    using CompleteHandler = std::function<void(const HttpResponse&)>;
    using ErrorHandler = std::function<void(const HttpError&)>;
    // An in-process stand-in for a remote service; nullopt answers as an I/O error.
    using LocalService = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpSettings& settings() const { return _settings; }
    // Applies to requests sent afterwards.
    void setSettings(const HttpSettings& s) { _settings = s; }

    RequestId send(HttpRequest request, engine::core::LifeToken owner, CompleteHandler onComplete,
                   ErrorHandler onError);

    void cancel(RequestId id);
    void cancelOwner(const engine::core::LifeToken& owner);
    void cancelAll();

    // Once a frame: advances transfers, then calls the handlers of the finished ones.
    void poll();
    // Blocks until no transfer is running or maxMs has passed (each transfer also ends at
    // its own timeout). Finished replies wait for the next poll. True when none is left.
    bool waitForInFlight(int maxMs);

    std::size_t inFlight() const;  // transfers still running
    std::size_t pending() const;   // requests not yet delivered

    // Requests whose url starts with prefix are answered by the service, not the network.
    void mount(std::string urlPrefix, LocalService service);
    void unmount(const std::string& urlPrefix);

    // application/x-www-form-urlencoded text of the variables, in order.
    static std::string encodeForm(const HttpRequest::Fields& vars);
    // The local path a GET url names, or nullopt for a network url.
    static std::optional<std::string> localPath(const std::string& url);

  private:
    struct Entry;

    void drive();
    void finishTransfer(void* easy, int code);
    void dropOrphans();
    void startTransfer(Entry& e);
    void releaseTransfer(Entry& e);
    // libcurl and the multi handle, on the first transfer; false, with the reason, without them.
    bool openCurl(std::string* why);

    HttpSettings _settings;
    const CurlApi* _curl = nullptr;
    void* _multi = nullptr;
    RequestId _nextId = 1;
    std::map<RequestId, std::unique_ptr<Entry>> _entries;
    std::deque<RequestId> _ready;
    std::vector<std::pair<std::string, LocalService>> _services;
    std::shared_ptr<bool> _self = std::make_shared<bool>(true);  // a handler may destroy us
};

}  // namespace engine::net
