/*
 * Carries requests from send() to their handlers without waiting for the network. send() stores
 * each request as an entry and answers it from a mounted service, from a local file, or through
 * libcurl's multi interface. However it ends, the outcome is written into the entry and its id
 * queued in _ready; handlers run only inside poll(). Transfers advance in drive(), which poll()
 * and waitForInFlight() call. Nothing here takes a lock, so calls on one client must not overlap
 * across threads.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "engine/net/CurlApi.h"

namespace engine::net {

namespace {

// Where a transfer's body goes, up to the reply cap.
struct ReplySink {
    std::string bytes;
    size_t cap = 0;
    // Tells a stop at the cap from other write errors, which libcurl reports with the same code.
    bool over = false;
};

// libcurl calls this for each piece of the body. bytes never grows past cap, so the subtraction
// cannot wrap around. With a cap of 10 and 8 bytes held, a piece of 2 is taken and a piece of 3
// refused whole.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<ReplySink*>(user);
    size_t n = size * count;
    if (n > sink->cap - sink->bytes.size()) {
        sink->over = true;
        return 0;  // ends the transfer with a write error
    }
    sink->bytes.append(data, n);
    return n;
}

std::string overCap(size_t cap) {
    return "reply larger than " + std::to_string(cap) + " bytes";
}

std::string lowerScheme(const std::string& url) {
    auto pos = url.find("://");
    if (pos == std::string::npos) return {};
    std::string s = url.substr(0, pos);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// One request from send() until its handler is called or it is cancelled. libcurl keeps raw
// pointers to the entry and to its buffers while a transfer runs, so an entry must stay at one
// address; the map holds it by unique_ptr for that reason.
struct HttpClient::Entry {
    RequestId id = 0;
    HttpRequest request;
    engine::core::LifeToken owner;
    CompleteHandler onComplete;
    ErrorHandler onError;

    // Set only while a transfer is open; inFlight() counts entries by it.
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    // libcurl reads the body from here without copying it, so it must not change until the
    // transfer is released.
    std::string sendBody;
    ReplySink received;
    char errorText[CURL_ERROR_SIZE] = {};

    bool done = false;
    bool failed = false;
    HttpResponse response;
    HttpError error;
};

HttpClient::HttpClient(HttpSettings settings) : _settings(settings) {}

HttpClient::~HttpClient() {
    // The easy handles have to leave the multi handle before it is cleaned up.
    cancelAll();
    if (_multi) _curl->multi_cleanup(static_cast<CURLM*>(_multi));
}

// Opens libcurl on the first request that needs the network; services and local files work without
// it. A set _multi implies a set _curl, which the rest of the class relies on.
bool HttpClient::openCurl(std::string* why) {
    if (_multi) return true;
    _curl = CurlApi::get(why);
    if (!_curl) return false;
    _multi = _curl->multi_init();
    if (!_multi && why) *why = "out of resources";
    return _multi != nullptr;
}

std::string HttpClient::encodeForm(const HttpRequest::Fields& vars) {
    // Every byte but the unreserved ones as %XX, as curl_easy_escape writes them.
    static constexpr char HEX[] = "0123456789ABCDEF";
    auto escape = [](std::string& out, const std::string& text) {
        // unsigned char keeps bytes from 0x80 up positive, as the shift and the table index need.
        // Byte 0xEA becomes "%EA" (14 is 'E', 10 is 'A'), and a space becomes "%20", not '+'.
        for (unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += HEX[c >> 4];
                out += HEX[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : vars) {
        if (!out.empty()) out += '&';
        escape(out, name);
        out += '=';
        escape(out, value);
    }
    return out;
}

std::optional<std::string> HttpClient::localPath(const std::string& url) {
    if (url.rfind("file://", 0) == 0) return url.substr(7);
    if (url.find("://") == std::string::npos && !url.empty()) return url;
    return std::nullopt;
}

// Takes the first route that matches: service, local file (GET only), then network. Even an answer
// known at once is only queued, so the caller has the id before a handler can run.
HttpClient::RequestId HttpClient::send(HttpRequest request, engine::core::LifeToken owner,
                                       CompleteHandler onComplete, ErrorHandler onError) {
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = _nextId++;
    e.request = std::move(request);
    e.owner = std::move(owner);
    e.onComplete = std::move(onComplete);
    e.onError = std::move(onError);
    e.response.url = e.request.url;
    e.error.url = e.request.url;
    _entries.emplace(e.id, std::move(entry));

    auto finishNow = [&](bool failed) {
        e.done = true;
        e.failed = failed;
        _ready.push_back(e.id);
    };

    for (const auto& [prefix, service] : _services) {
        // Prefixes are tried in mount order and the first match wins, even when a longer one
        // follows.
        if (e.request.url.rfind(prefix, 0) != 0) continue;
        auto answer = service(e.request);
        if (answer && answer->status < 400) {
            e.response = std::move(*answer);
            e.response.url = e.request.url;
            finishNow(false);
        } else {
            e.error.status = answer ? answer->status : 0;
            e.error.message =
                answer ? "HTTP status " + std::to_string(answer->status) : "service unavailable";
            finishNow(true);
        }
        return e.id;
    }

    // The file is read whole before send() returns. Another method on a local path falls through
    // to "unsupported address".
    if (e.request.method == HttpMethod::Get) {
        if (auto path = localPath(e.request.url)) {
            std::ifstream in(*path, std::ios::binary);
            std::error_code ec;
            auto size = std::filesystem::file_size(*path, ec);
            if (!in) {
                e.error.message = "cannot open " + *path;
                finishNow(true);
            } else if (!ec && size > _settings.maxReplyBytes) {
                e.error.message = overCap(_settings.maxReplyBytes);
                finishNow(true);
            } else {
                std::ostringstream ss;
                ss << in.rdbuf();
                e.response.status = 200;
                e.response.body = ss.str();
                if (in.bad()) {
                    e.error.message = "cannot read " + *path;
                    finishNow(true);
                } else {
                    finishNow(false);
                }
            }
            return e.id;
        }
    }

    std::string scheme = lowerScheme(e.request.url);
    if (scheme != "http" && scheme != "https") {
        e.error.message = "unsupported address";
        finishNow(true);
        return e.id;
    }
    startTransfer(e);
    return e.id;
}

// Sets up the easy handle and hands it to the multi handle; no data moves until drive(). Failures
// are queued like any other outcome.
void HttpClient::startTransfer(Entry& e) {
    std::string why;
    CURL* c = openCurl(&why) ? _curl->easy_init() : nullptr;
    if (!c) {
        e.error.message = why.empty() ? "out of resources" : "no HTTP library: " + why;
        e.done = e.failed = true;
        _ready.push_back(e.id);
        return;
    }
    e.easy = c;
    const HttpRequest& r = e.request;
    _curl->easy_setopt(c, CURLOPT_URL, r.url.c_str());
    // finishTransfer() gets back from the bare handle to its entry through this pointer.
    _curl->easy_setopt(c, CURLOPT_PRIVATE, &e);
    _curl->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    _curl->easy_setopt(c, CURLOPT_ERRORBUFFER, e.errorText);
    _curl->easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeBody);
    e.received.cap = _settings.maxReplyBytes;
    _curl->easy_setopt(c, CURLOPT_WRITEDATA, &e.received);
    // A stated length over the cap is refused before any of the body is read.
    _curl->easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                       static_cast<curl_off_t>(_settings.maxReplyBytes));
    _curl->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, _settings.connectTimeoutMs);
    _curl->easy_setopt(c, CURLOPT_TIMEOUT_MS, _settings.totalTimeoutMs);
    _curl->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    _curl->easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    _curl->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    _curl->easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Loopback (the local game server) never goes through a proxy.
    _curl->easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    _curl->easy_setopt(c, CURLOPT_USERAGENT, "pelio");

    // No "Expect: 100-continue" round trip before larger bodies.
    e.headers = _curl->slist_append(e.headers, "Expect:");
    for (const auto& h : r.headers) e.headers = _curl->slist_append(e.headers, h.c_str());

    if (r.method == HttpMethod::Post) {
        switch (r.bodyKind) {
            case HttpBodyKind::None:
            // A POST without a body kind is sent as a form; with no fields its body is empty.
            case HttpBodyKind::Form:
                e.sendBody = encodeForm(r.fields);
                e.headers = _curl->slist_append(e.headers,
                                                "Content-Type: application/x-www-form-urlencoded");
                // The size is stated because libcurl would otherwise measure the body with strlen,
                // which ends a raw body at its first zero byte.
                _curl->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                                   static_cast<curl_off_t>(e.sendBody.size()));
                _curl->easy_setopt(c, CURLOPT_POSTFIELDS, e.sendBody.c_str());
                break;
            case HttpBodyKind::Raw:
                e.sendBody = r.body;
                if (!r.contentType.empty())
                    e.headers =
                        _curl->slist_append(e.headers, ("Content-Type: " + r.contentType).c_str());
                _curl->easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                                   static_cast<curl_off_t>(e.sendBody.size()));
                _curl->easy_setopt(c, CURLOPT_POSTFIELDS, e.sendBody.data());
                break;
            case HttpBodyKind::Multipart: {
                // mime_data copies the bytes, so the parts do not depend on the request
                // afterwards.
                e.mime = _curl->mime_init(c);
                for (const auto& [name, value] : r.fields) {
                    curl_mimepart* p = _curl->mime_addpart(e.mime);
                    _curl->mime_name(p, name.c_str());
                    _curl->mime_data(p, value.data(), value.size());
                }
                if (r.file) {
                    curl_mimepart* p = _curl->mime_addpart(e.mime);
                    _curl->mime_name(p, r.file->fieldName.c_str());
                    _curl->mime_data(p, r.file->data.data(), r.file->data.size());
                    _curl->mime_filename(p, r.file->fileName.c_str());
                    if (!r.file->contentType.empty())
                        _curl->mime_type(p, r.file->contentType.c_str());
                }
                _curl->easy_setopt(c, CURLOPT_MIMEPOST, e.mime);
                break;
            }
        }
    }
    // The list is passed only now, when complete. libcurl does not copy it, so it lives until
    // releaseTransfer().
    _curl->easy_setopt(c, CURLOPT_HTTPHEADER, e.headers);

    if (_curl->multi_add_handle(static_cast<CURLM*>(_multi), c) != CURLM_OK) {
        releaseTransfer(e);
        e.error.message = "cannot start transfer";
        e.done = e.failed = true;
        _ready.push_back(e.id);
    }
}

// Can be called in any state and more than once, as each pointer is cleared after it is freed. The
// easy handle goes first because it still refers to the form and the header list.
void HttpClient::releaseTransfer(Entry& e) {
    if (e.easy) {
        _curl->multi_remove_handle(static_cast<CURLM*>(_multi), e.easy);
        _curl->easy_cleanup(e.easy);
        e.easy = nullptr;
    }
    if (e.mime) {
        _curl->mime_free(e.mime);
        e.mime = nullptr;
    }
    if (e.headers) {
        _curl->slist_free_all(e.headers);
        e.headers = nullptr;
    }
}

// Turns libcurl's result into a response or an error, closes the transfer and queues the id.
void HttpClient::finishTransfer(void* easy, int code) {
    Entry* e = nullptr;
    _curl->easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &e);
    if (!e) return;
    long status = 0;
    _curl->easy_getinfo(e->easy, CURLINFO_RESPONSE_CODE, &status);
    // This string belongs to the easy handle, so it is copied below before releaseTransfer() frees
    // the handle.
    char* type = nullptr;
    _curl->easy_getinfo(e->easy, CURLINFO_CONTENT_TYPE, &type);
    // Tested before the general error: a body stopped by writeBody() arrives as a plain write
    // error, and both ways of passing the cap should give the same message.
    if (e->received.over || code == CURLE_FILESIZE_EXCEEDED) {
        e->failed = true;
        e->error.message = overCap(e->received.cap);
        e->received.bytes = std::string();
    } else if (code != CURLE_OK) {
        e->failed = true;
        e->error.timeout = code == CURLE_OPERATION_TIMEDOUT;
        // The buffer holds the more detailed text but may be empty; then the general text for the
        // code is used.
        e->error.message = e->errorText[0] ? e->errorText : _curl->easy_strerror(CURLcode(code));
    } else if (status >= 400) {
        e->failed = true;
        e->error.status = static_cast<int>(status);
        e->error.message = "HTTP status " + std::to_string(status);
    } else {
        e->response.status = static_cast<int>(status);
        if (type) e->response.contentType = type;
        e->response.body = std::move(e->received.bytes);
    }
    e->done = true;
    releaseTransfer(*e);
    _ready.push_back(e->id);
}

void HttpClient::drive() {
    if (!_multi) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    _curl->multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = _curl->multi_info_read(multi, &left)) {
        // The handle and result are passed by value, since `msg` is no longer valid once
        // finishTransfer() removes the handle.
        if (msg->msg == CURLMSG_DONE) finishTransfer(msg->easy_handle, msg->data.result);
    }
}

// Entries whose owner is gone are dropped with their transfers, finished or not, and no handler is
// told.
void HttpClient::dropOrphans() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second->owner.alive()) {
            releaseTransfer(*it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::poll() {
    drive();
    dropOrphans();
    // An idle poll allocates nothing (a deque allocates even when empty).
    if (_ready.empty()) return;
    // Replies that finish while handlers run wait for the next poll.
    std::deque<RequestId> batch;
    batch.swap(_ready);
    // A handler may destroy this client. The weak pointer shows that without touching a member,
    // and the loop leaves before using _entries again.
    std::weak_ptr<bool> self = _self;
    for (RequestId id : batch) {
        if (self.expired()) return;
        auto it = _entries.find(id);
        if (it == _entries.end()) continue;  // cancelled meanwhile
        // The entry leaves the map before its handler runs, so the handler may call send() or
        // cancel() freely while `e` keeps the data alive.
        std::unique_ptr<Entry> e = std::move(it->second);
        _entries.erase(it);
        // Checked again because an earlier handler in this batch may have ended the owner.
        if (!e->owner.alive()) continue;
        if (e->failed) {
            if (e->onError) e->onError(e->error);
        } else if (e->onComplete) {
            e->onComplete(e->response);
        }
    }
}

// Blocks until no transfer is open or the time is up, and returns false in the second case. It
// calls no handlers: finished replies wait for poll(). With maxMs at 0 or below it makes a single
// pass.
bool HttpClient::waitForInFlight(int maxMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, maxMs));
    auto* multi = static_cast<CURLM*>(_multi);
    for (;;) {
        drive();
        dropOrphans();
        if (inFlight() == 0 || !_multi) return true;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        // Sleeps until there is network activity, for a second at most, so that owners that died
        // meanwhile are noticed. With 2500 ms left and no activity the waits are 1000, 1000 and
        // 500.
        _curl->multi_poll(multi, nullptr, 0,
                          static_cast<int>(std::min<long long>(left.count(), 1000)), nullptr);
    }
}

std::size_t HttpClient::inFlight() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const auto& kv) { return kv.second->easy; }));
}

// Also counts finished requests whose handlers have not been called yet, unlike inFlight().
std::size_t HttpClient::pending() const {
    return _entries.size();
}

// No handler is called for a cancelled request. Its id may stay in _ready or in a running batch,
// where poll() finds no entry and skips it.
void HttpClient::cancel(RequestId id) {
    auto it = _entries.find(id);
    if (it == _entries.end()) return;
    releaseTransfer(*it->second);
    _entries.erase(it);
}

void HttpClient::cancelOwner(const engine::core::LifeToken& owner) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second->owner.sameAs(owner)) {
            releaseTransfer(*it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::cancelAll() {
    for (auto& [id, e] : _entries) releaseTransfer(*e);
    _entries.clear();
    _ready.clear();
}

// A prefix is mounted once: mounting it again replaces the service and moves it to the end of the
// order in which send() tries them.
void HttpClient::mount(std::string urlPrefix, LocalService service) {
    unmount(urlPrefix);
    _services.emplace_back(std::move(urlPrefix), std::move(service));
}

void HttpClient::unmount(const std::string& urlPrefix) {
    std::erase_if(_services, [&](const auto& s) { return s.first == urlPrefix; });
}

}  // namespace engine::net
