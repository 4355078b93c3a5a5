/*
 * Drives an HTTP client through whole requests against a loopback server, local files and
 * in-process services, and checks what reaches its handlers. Handlers run inside poll, not inside
 * send, so a test sends, waits for the network, polls and then looks at the results. The handlers
 * write into an Outcome on the test's thread, while the server's routes record what they received
 * in fixture fields under a mutex, because they run on server threads. Each request also carries
 * an owner's token, which decides whether its reply is still delivered. The last tests check form
 * encoding and the lookup of curl's functions without any request.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/net/CurlApi.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Json.h"
#include "engine/net/LocalServer.h"

using engine::net::HttpClient;
using engine::net::HttpError;
using engine::net::HttpFilePart;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using engine::net::HttpSettings;

namespace {

// Counts calls instead of keeping a flag, so a handler that runs twice, or both handlers running
// for one request, shows up in the checks. onDone and onFail capture it by reference, so it has to
// outlive the last poll that can reach them.
struct Outcome {
    int completions = 0;
    int errors = 0;
    HttpResponse response;
    HttpError error;
};

HttpClient::CompleteHandler onDone(Outcome& o) {
    return [&o](const HttpResponse& r) {
        ++o.completions;
        o.response = r;
    };
}
HttpClient::ErrorHandler onFail(Outcome& o) {
    return [&o](const HttpError& e) {
        ++o.errors;
        o.error = e;
    };
}

// Frames until every request is answered; each frame waits for the network like a
// headless frame does.
void settle(HttpClient& client, int frames = 20) {
    // The frame limit keeps a request that is never answered from hanging the run: the loop ends
    // and the caller's counts fail instead. The wait alone is not enough, since a finished
    // transfer stays pending until poll has delivered it.
    for (int i = 0; i < frames && client.pending() > 0; ++i) {
        client.waitForInFlight(10000);
        client.poll();
    }
}

// Port 0 makes the kernel pick a free port, and getsockname reads back which one it was. The
// number is returned in host byte order, ready to be put in a URL.
int refusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);  // bound but never listening: connecting is refused
    return ntohs(a.sin_port);
}

struct SeenPart {
    std::string name, filename, contentType, content;
};

// Starts a fresh server for each test. The underscored fields below are filled by routes on server
// threads, so both the routes and the tests take _mutex before touching them.
class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = _server.server;
        s.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            _formBody = req.body;
            _formType = req.get_header_value("Content-Type");
            _query = req.get_param_value("ran");
            res.set_content(R"({"info":{"errcode":"TRUE"},"result":{"n":1}})", "application/json");
        });
        // The multipart body arrives as a stream: the first callback opens a part, and the second
        // may run several times for one part, so its data is appended to the part opened last. The
        // list is built locally and published under the lock once it is complete.
        s.Post("/upload", [this](const httplib::Request&, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
            std::vector<SeenPart> parts;
            reader(
                [&](const httplib::MultipartFormData& f) {
                    parts.push_back({f.name, f.filename, f.content_type, {}});
                    return true;
                },
                [&](const char* data, size_t n) {
                    parts.back().content.append(data, n);
                    return true;
                });
            std::lock_guard lock(_mutex);
            _parts = parts;
            res.set_content("ok", "text/plain");
        });
        // The length is given because the body contains a NUL byte; built from the literal alone,
        // the string would end after 8 of its 10 bytes.
        s.Get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x89PNG\r\n\x1a\n\0\x01", 10), "image/png");
        });
        // No test here calls release, so a request to this route stays unanswered until the
        // server's destructor lets the handler go.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            _server.hold();
            res.set_content("late", "text/plain");
        });
        // 64 MB with and without a stated length, sent as fast as the client takes it.
        s.Get("/huge", [](const httplib::Request& req, httplib::Response& res) {
            // The content providers run after this handler has returned, so they share ownership
            // of the block instead of referring to a local.
            auto block = std::make_shared<std::string>(64 * 1024, 'x');
            if (req.has_param("chunked")) {
                res.set_chunked_content_provider(
                    "application/octet-stream", [block](size_t offset, httplib::DataSink& sink) {
                        // Without a stated length only done() ends the reply: 1024 blocks of 64 KB
                        // reach 64 MB, and the next call finishes it.
                        if (offset >= HUGE_REPLY) {
                            sink.done();
                            return true;
                        }
                        return sink.write(block->data(), block->size());
                    });
            } else {
                res.set_content_provider(HUGE_REPLY, "application/octet-stream",
                                         [block](size_t, size_t length, httplib::DataSink& sink) {
                                             // A provider may write less than it was asked for and
                                             // is then called again for the rest, so one 64 KB
                                             // block serves the whole reply. The min keeps the
                                             // last write within the stated length.
                                             return sink.write(block->data(),
                                                               std::min(length, block->size()));
                                         });
            }
        });
        _server.start();
    }
    static constexpr size_t HUGE_REPLY = 64u << 20;

    testnet::LocalServer _server;
    std::mutex _mutex;
    std::string _formBody, _formType, _query;
    std::vector<SeenPart> _parts;
    // Stands for the object that makes the requests; its destruction or cancelOwned() drops the
    // replies it still waits for.
    engine::core::Owner _owner;
};

TEST_F(HttpClientTest, FormPostSendsEncodedVariablesInOrder) {
    HttpClient client;
    Outcome o;
    nlohmann::json obj = {{"flag", "game_info"}, {"nick", "가 b&c=d"}};
    client.send(HttpRequest::postForm(
                    _server.url("/form?ran=0.25"),
                    {{"myObject", engine::net::Json::stringify(obj)}, {"second", "a b+c"}}),
                _owner.token(), onDone(o), onFail(o));
    EXPECT_EQ(o.completions, 0) << "a reply never arrives inside send";
    settle(client);

    ASSERT_EQ(o.completions, 1);
    EXPECT_EQ(o.errors, 0);
    EXPECT_EQ(o.response.status, 200);
    auto reply = engine::net::Json::parse(o.response.body);
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["info"]["errcode"], "TRUE");

    std::lock_guard lock(_mutex);
    EXPECT_EQ(_formType, "application/x-www-form-urlencoded");
    EXPECT_EQ(_query, "0.25");
    // Variables keep the order given to postForm. A space becomes %20, not a plus sign, a literal
    // plus becomes %2B, and the Korean letter becomes its three UTF-8 bytes, %EA%B0%80. The ran
    // value stays in the URL and is not mixed into the body.
    EXPECT_EQ(_formBody,
              "myObject=%7B%22flag%22%3A%22game_info%22%2C%22nick%22%3A%22%EA%B0%80%20b%26c%3Dd%22%"
              "7D&second=a%20b%2Bc");
}

TEST_F(HttpClientTest, MultipartKeepsFieldOrderFileNameAndType) {
    HttpClient client;
    Outcome o;
    // The 5000 zero bytes in the middle would cut the upload short if any step handled the file as
    // a C string; all 5006 bytes must arrive.
    std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + std::string(5000, '\0') + "\xff\xd9";
    client.send(
        HttpRequest::postMultipart(_server.url("/upload?nocashe=0.5"),
                                   {{"custno", "17"}, {"deco", "[1,2]"}, {"a", ""}},
                                   HttpFilePart{"Filedata", "food_1.jpg", "image/jpeg", jpeg}),
        _owner.token(), onDone(o), onFail(o));
    settle(client);
    ASSERT_EQ(o.completions, 1);
    EXPECT_EQ(o.response.body, "ok");

    std::lock_guard lock(_mutex);
    // Three fields and the file, which comes last. The field with an empty value still gets a part
    // of its own.
    ASSERT_EQ(_parts.size(), 4u);
    EXPECT_EQ(_parts[0].name, "custno");
    EXPECT_EQ(_parts[0].content, "17");
    EXPECT_EQ(_parts[1].name, "deco");
    EXPECT_EQ(_parts[1].content, "[1,2]");
    EXPECT_EQ(_parts[2].name, "a");
    EXPECT_EQ(_parts[2].content, "");
    EXPECT_EQ(_parts[3].name, "Filedata");
    EXPECT_EQ(_parts[3].filename, "food_1.jpg");
    EXPECT_EQ(_parts[3].contentType, "image/jpeg");
    EXPECT_EQ(_parts[3].content, jpeg);
}

TEST_F(HttpClientTest, PictureGetKeepsBinaryBody) {
    HttpClient client;
    Outcome o;
    client.send(HttpRequest::get(_server.url("/pic.png")), _owner.token(), onDone(o), onFail(o));
    settle(client);
    ASSERT_EQ(o.completions, 1);
    EXPECT_EQ(o.response.body, std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
    EXPECT_EQ(o.response.contentType, "image/png");
}

// An answer such as 404 goes to the error handler with its status, while a request that never got
// an HTTP answer reports status 0. None of these cases may be marked as a timeout.
TEST_F(HttpClientTest, FailuresAreInputOutputErrors) {
    struct Case {
        const char* what;
        std::string url;
        int status;
    };
    const std::vector<Case> cases = {
        {"missing page", _server.url("/nothing"), 404},
        {"connection refused", "http://127.0.0.1:" + std::to_string(refusedPort()) + "/x", 0},
        {"scheme not served", "ftp://127.0.0.1/x", 0},
        {"missing local file", "/nonexistent/dir/pic.png", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpClient client;
        Outcome o;
        client.send(HttpRequest::postForm(c.url, {{"a", "b"}}), _owner.token(), onDone(o),
                    onFail(o));
        // The local path is tried with both a POST and a GET on the same Outcome, which is why the
        // error count is checked as at least one.
        if (c.url[0] == '/')
            client.send(HttpRequest::get(c.url), _owner.token(), onDone(o), onFail(o));
        settle(client);
        EXPECT_EQ(o.completions, 0);
        EXPECT_GE(o.errors, 1);
        EXPECT_EQ(o.error.status, c.status);
        EXPECT_FALSE(o.error.timeout);
    }
}

// A reply over the cap is an input/output error, and the client never holds more than the cap.
TEST_F(HttpClientTest, ReplyOverTheCapIsAnInputOutputError) {
    signal(SIGPIPE, SIG_IGN);  // the test server writes on after the client has gone
    // The chunked reply names no size in advance, so the cap has to act on the bytes as they
    // arrive; the other reply announces its 64 MB in the header.
    for (const char* path : {"/huge?chunked=1", "/huge"}) {
        SCOPED_TRACE(path);
        // ru_maxrss is the peak of the whole process and never falls, so the difference shows how
        // far this transfer raised it. The server's own buffers count too, as it runs in the same
        // process.
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        HttpClient client(HttpSettings{.maxReplyBytes = 1 << 20});
        Outcome o;
        client.send(HttpRequest::get(_server.url(path)), _owner.token(), onDone(o), onFail(o));
        settle(client);
        EXPECT_EQ(o.completions, 0);
        ASSERT_EQ(o.errors, 1);
        EXPECT_EQ(o.error.status, 0);
        EXPECT_FALSE(o.error.timeout);
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // Linux reports kilobytes, so the limit is 32 MB: half of the full reply, yet well above
        // the 1 MB cap to leave room for buffers on both sides.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kilobytes held for the reply";
    }
    // At the cap exactly is still a reply.
    HttpClient client(HttpSettings{.maxReplyBytes = 10});
    Outcome o;
    client.send(HttpRequest::get(_server.url("/pic.png")), _owner.token(), onDone(o), onFail(o));
    settle(client);
    EXPECT_EQ(o.completions, 1);
    EXPECT_EQ(o.response.body.size(), 10u);
}

TEST_F(HttpClientTest, TimeoutBecomesAnError) {
    // The route never answers by itself, so the 300 ms total limit has to end the transfer. The 20
    // s given to the wait below is only an upper bound.
    HttpClient client(HttpSettings{.connectTimeoutMs = 2000, .totalTimeoutMs = 300});
    Outcome o;
    client.send(HttpRequest::get(_server.url("/slow")), _owner.token(), onDone(o), onFail(o));
    EXPECT_TRUE(client.waitForInFlight(20000)) << "the transfer ends at its own timeout";
    EXPECT_EQ(o.errors, 0) << "replies wait for the frame's poll";
    client.poll();
    EXPECT_EQ(o.completions, 0);
    ASSERT_EQ(o.errors, 1);
    EXPECT_TRUE(o.error.timeout);
    EXPECT_EQ(client.pending(), 0u);
}

// Covers a living owner, a destroyed one and one whose requests were cancelled. A dropped request
// ends silently: neither its completion nor its error handler runs.
TEST_F(HttpClientTest, RepliesReachOnlyLiveOwners) {
    HttpClient client;
    Outcome kept, dropped, cancelled, inFlight;
    // Held by pointer so that the test can destroy the owner while its requests are still running.
    auto gone = std::make_unique<engine::core::Owner>();
    engine::core::Owner other;
    client.send(HttpRequest::get(_server.url("/pic.png")), _owner.token(), onDone(kept),
                onFail(kept));
    client.send(HttpRequest::get(_server.url("/pic.png")), gone->token(), onDone(dropped),
                onFail(dropped));
    client.send(HttpRequest::get(_server.url("/pic.png")), other.token(), onDone(cancelled),
                onFail(cancelled));
    client.send(HttpRequest::get(_server.url("/slow")), gone->token(), onDone(inFlight),
                onFail(inFlight));
    client.cancelOwner(other.token());
    gone.reset();  // destroyed while its requests are in flight

    // The held request belonged to the destroyed owner.token(), so nothing keeps the frame waiting.
    EXPECT_TRUE(client.waitForInFlight(20000));
    client.poll();
    EXPECT_EQ(kept.completions, 1);
    for (const Outcome* o : {&dropped, &cancelled, &inFlight}) {
        EXPECT_EQ(o->completions + o->errors, 0);
    }
    EXPECT_EQ(client.pending(), 0u);

    // Disposing the owner drops what it had asked for; it may ask again afterwards.
    Outcome disposed, again;
    client.send(HttpRequest::get(_server.url("/pic.png")), _owner.token(), onDone(disposed),
                onFail(disposed));
    // Only requests made before this call are dropped. The next send takes the token anew and is
    // answered as usual.
    _owner.cancelOwned();
    client.send(HttpRequest::get(_server.url("/pic.png")), _owner.token(), onDone(again),
                onFail(again));
    settle(client);
    EXPECT_EQ(disposed.completions + disposed.errors, 0);
    EXPECT_EQ(again.completions, 1);
}

TEST_F(HttpClientTest, HandlerMayCancelAnotherFinishedReply) {
    HttpClient client;
    // The handlers read ids by reference. That works because none runs before poll, when both
    // sends have returned and both ids are filled in.
    HttpClient::RequestId ids[2] = {0, 0};
    int calls[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        ids[i] = client.send(
            HttpRequest::get(_server.url("/pic.png")), _owner.token(),
            [&, i](const HttpResponse&) {
                ++calls[i];
                client.cancel(ids[1 - i]);
            },
            nullptr);
    }
    // Both finish before the frame's poll; whichever handler runs first cancels the other.
    for (int i = 0; i < 50 && client.inFlight() > 0; ++i) client.waitForInFlight(10000);
    // The loop above waits without polling, so both replies are ready here. If the handler for 0
    // runs first, it cancels ids[1], and poll must then skip that reply although it has already
    // arrived.
    client.poll();
    EXPECT_EQ(calls[0] + calls[1], 1);
    EXPECT_EQ(client.pending(), 0u);
}

TEST(HttpClientLocal, HandlerMayDestroyTheClient) {
    auto client = std::make_unique<HttpClient>();
    engine::core::Owner owner;
    int calls = 0;
    // A mounted service answers URLs under its prefix inside the process, so the test needs no
    // server.
    client->mount("https://svc.test/", [](const HttpRequest&) {
        return std::optional<HttpResponse>(HttpResponse{{}, 200, "text/plain", "x"});
    });
    for (int i = 0; i < 3; ++i) {
        client->send(
            HttpRequest::get("https://svc.test/a"), owner.token(),
            [&](const HttpResponse&) {
                ++calls;
                // This destroys the client while its own poll is still on the stack. After the
                // handler returns, poll must not touch the client again, and the two remaining
                // replies are dropped, which leaves calls at 1.
                client.reset();
            },
            nullptr);
    }
    client->poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client, nullptr);
}

TEST(HttpClientLocal, LocalFilesAndMountedServicesAnswerOnTheNextPoll) {
    auto dir = std::filesystem::temp_directory_path() / ("net_local_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / "a.bin";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before any request reads it.
    std::ofstream(path, std::ios::binary) << std::string("ab\0cd", 5);

    HttpClient client;
    engine::core::Owner owner;
    Outcome file, fileUrl, service, refused;
    client.send(HttpRequest::get(path.string()), owner.token(), onDone(file), onFail(file));
    client.send(HttpRequest::get("file://" + path.string()), owner.token(), onDone(fileUrl),
                onFail(fileUrl));
    client.mount("https://verify.test/", [](const HttpRequest& r) -> std::optional<HttpResponse> {
        // Returning nullopt refuses the request, which then reaches the error handler; the request
        // with the empty body below takes this path.
        if (r.body.empty()) return std::nullopt;
        return HttpResponse{{}, 200, "application/json", "echo:" + r.body};
    });
    client.send(HttpRequest::postRaw("https://verify.test/verifyReceipt", "{}", "text/json"),
                owner.token(), onDone(service), onFail(service));
    client.send(HttpRequest::postRaw("https://verify.test/verifyReceipt", "", "text/json"),
                owner.token(), onDone(refused), onFail(refused));
    EXPECT_EQ(file.completions, 0);
    // Local files and mounted services do not count as network transfers, so there is nothing to
    // wait for, and a single poll delivers all four results.
    EXPECT_EQ(client.inFlight(), 0u);
    client.poll();
    EXPECT_EQ(file.completions, 1);
    EXPECT_EQ(file.response.body, std::string("ab\0cd", 5));
    EXPECT_EQ(fileUrl.response.body, file.response.body);
    EXPECT_EQ(service.response.body, "echo:{}");
    EXPECT_EQ(refused.errors, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace

TEST(HttpClientLocal, FormEncodingKeepsOnlyTheUnreservedBytes) {
    struct Case {
        HttpRequest::Fields vars;
        const char* encoded;
    };
    // Bytes outside letters, digits and "-._~" become % and two uppercase hex digits, including
    // NUL and bytes above 0x7F. An empty name and value still give "=", while an empty list gives
    // an empty string.
    const Case cases[] = {
        {{{"a", "AZaz09-._~"}}, "a=AZaz09-._~"},
        {{{"k y", "+/?#&=%"}}, "k%20y=%2B%2F%3F%23%26%3D%25"},
        {{{"n", std::string("\0\x7f\xff", 3)}}, "n=%00%7F%FF"},
        {{{"", ""}, {"b", "1"}}, "=&b=1"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpClient::encodeForm(c.vars), c.encoded);
}

TEST(CurlApi, EveryFunctionComesFromTheLibraryOrNoneDoes) {
    std::string why;
    ASSERT_NE(engine::net::CurlApi::get(&why), nullptr) << why;

    // The maths library loads but has none of curl's functions, so resolving stops at the first
    // one looked up and names it in the message.
    engine::core::LateLibrary other("libm.so.6");
    engine::net::CurlApi api{};
    EXPECT_FALSE(engine::net::CurlApi::resolve(other, api, &why));
    EXPECT_EQ(why, "libm.so.6 has no curl_global_init");
}
