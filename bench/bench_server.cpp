// Game server throughput: "game_info", the contest list's first, last shown and a far deeper
// page, a like and a contest upload next to a trivial handler, with 1, 8 and 64 connections
// (requests per second, p50 and p99 latency, the server's CPU time per request, which the
// machine's load moves far less, the server's allocations per request, and that load itself;
// game_info as a percentage of
// the trivial handler, the last shown page's p50 as a multiple of the first's), against this
// build and any server binaries named in PELIO_BENCH_SERVERS, taking turns at each width; the
// game information's handler alone on 1 to 8 threads; a head of many fields; a normal request's
// latency while 16 clients send large transfer codes; and the contest list's page time with 10,000
// and 1,000,000 entries. The servers run with their real settings; every timed reply is checked.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "MallocCounter.h"
#include "server/ActionService.h"
#include "server/Database.h"
#include "server/Server.h"
#include "server/Transaction.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* TRIVIAL_PATH = "/bench/trivial";
// The device secret every benchmark device registers with (each advertising id binds it).
constexpr const char* BENCH_SECRET = "0123456789abcdef0123456789abcdef";

struct BenchServer {
    fs::path dir;
    std::unique_ptr<server::Server> srv;
    std::string custno, token;

    explicit BenchServer(const std::string& tag) {
        dir = fs::temp_directory_path() / ("pelio-bench-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        server::ServerConfig cfg;
        cfg.port = 0;
        cfg.dataDir = dir.string();
        srv = std::make_unique<server::Server>(cfg);
        srv->http().route("POST", TRIVIAL_PATH,
                          [](const server::HttpRequest&, server::HttpResponse& res) {
                              res.contentType = "application/json";
                              res.body = R"({"info":{"errcode":"TRUE"},"result":{}})";
                          });
        std::string error;
        if (!srv->start(&error)) throw std::runtime_error(error);
        httplib::Client c("127.0.0.1", srv->port());
        json reg = {{"flag", "new_user_db"},
                    {"adid", "bench-device"},
                    {"platform", "android"},
                    {"secret", BENCH_SECRET}};
        auto res = c.Post(server::Server::ACTION_PATH, httplib::Params{{"myObject", reg.dump()}});
        json r = json::parse(res->body);
        custno = r["result"]["custno"];
        token = r["result"]["token"];
    }
    ~BenchServer() {
        srv->stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string action(json req) const {
        req["custno"] = custno;
        req["token"] = token;
        return req.dump();
    }
};

bool answeredTrue(const httplib::Result& res) {
    return res && res->status == 200 && res->body.find(R"("errcode":"TRUE")") != std::string::npos;
}

BenchServer& shared() {
    static BenchServer s("rps");
    return s;
}

// A server under measurement: this build in-process (with the trivial route), or a
// pelio_server binary run as a child with its real settings, so that two builds can be
// measured side by side in one run (PELIO_BENCH_SERVERS="before=/path/pelio_server,...").
struct Target {
    std::string name;
    fs::path dir;
    int port = 0;
    pid_t pid = -1;
    std::unique_ptr<BenchServer> own;
    std::atomic<long>* childAllocations = nullptr;  // a child's counter, shared with it

    static std::unique_ptr<Target> inProcess() {
        auto t = std::make_unique<Target>();
        t->name = "this build";
        t->own = std::make_unique<BenchServer>("actions");
        t->dir = t->own->dir;
        t->port = t->own->srv->port();
        return t;
    }
    static std::unique_ptr<Target> child(const std::string& name, const std::string& binary) {
        auto t = std::make_unique<Target>();
        t->name = name;
        t->dir = fs::temp_directory_path() /
                 ("pelio-bench-child-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(t->dir);
        const std::string counterFile = t->dir.string() + ".allocations";
        t->childAllocations = bench::malloc_counter::mapFile(counterFile.c_str(), true);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        t->pid = fork();
        if (t->pid == 0) {
            if (t->childAllocations) {
                setenv(bench::malloc_counter::FILE_ENV, counterFile.c_str(), 1);
                setenv("LD_PRELOAD", PELIO_MALLOC_PRELOAD, 1);
            }
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            std::string data = t->dir.string();
            execl(binary.c_str(), binary.c_str(), "--port", "0", "--data-dir", data.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        close(out[0]);
        if (line.rfind("listening http://", 0) != 0)
            throw std::runtime_error(binary + " did not start: " + line);
        t->port = std::stoi(line.substr(line.rfind(':') + 1));
        return t;
    }
    ~Target() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            std::error_code ec;
            fs::remove_all(dir, ec);
            fs::remove(dir.string() + ".allocations", ec);
        }
    }
    // Allocations the server has made so far (this process's, but for the clients' threads).
    long allocations() const {
        if (pid > 0) return childAllocations ? childAllocations->load() : -1;
        return bench::malloc_counter::counted();
    }
    std::pair<std::string, std::string> account(const std::string& adid) const {
        httplib::Client c("127.0.0.1", port);
        json reg = {{"flag", "new_user_db"},
                    {"adid", adid},
                    {"platform", "android"},
                    {"secret", BENCH_SECRET}};
        auto res = c.Post(server::Server::ACTION_PATH, httplib::Params{{"myObject", reg.dump()}});
        if (!res) throw std::runtime_error("no reply to new_user_db");
        json r = json::parse(res->body);
        return {r["result"]["custno"], r["result"]["token"]};
    }
};

constexpr int64_t LIST_ENTRIES = 1000000;
constexpr int64_t BUSY_UPLOADS = 20000;

// Fills the contest through SQLite itself (the server may be another build): a million
// entries of strangers, and the day's many uploads of one account.
void fillForActions(const Target& t, int64_t busyCustno) {
    sqlite3* db = nullptr;
    if (sqlite3_open((t.dir / "pelio.sqlite").c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO contest(custno, nick, filename, vote, regtime, day) VALUES "
                       "(?, 'cook', 'contest/0123456789abcdef0123456789abcdef.jpg', ?, ?, ?)",
                       -1, &st, nullptr);
    const int64_t now = std::time(nullptr);
    for (int64_t i = 0; i < LIST_ENTRIES + BUSY_UPLOADS; ++i) {
        const bool busy = i >= LIST_ENTRIES;
        sqlite3_bind_int64(st, 1, busy ? busyCustno : 1000000 + i % 5000);
        sqlite3_bind_int64(st, 2, (i * 7919) % 1000);
        sqlite3_bind_int64(st, 3, busy ? now : now - 86400 * 30 + i);
        sqlite3_bind_int64(st, 4, busy ? now / 86400 : now / 86400 - 30);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    std::string count =
        "UPDATE counters SET value = " + std::to_string(LIST_ENTRIES + BUSY_UPLOADS) +
        " WHERE name = 'contest_active'";
    sqlite3_exec(db, count.c_str(), nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_close(db);
}

void appendBytes(void* ctx, void* data, int size) {
    static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                           static_cast<size_t>(size));
}

std::string benchJpeg() {
    std::vector<unsigned char> p(200 * 150 * 3);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<unsigned char>((i * 37) & 0xFF);
    std::string out;
    stbi_write_jpg_to_func(appendBytes, &out, 200, 150, 3, p.data(), 90);
    return out;
}

enum class Kind {
    TRIVIAL,
    GAME_INFO,
    GAME_INFO_BUSY,
    LIST_FIRST,
    LIST_LAST,
    LIST_LAST_LIKED,
    LIST_DEEP,
    VOTE,
    UPLOAD
};

// In the order of Kind.
constexpr const char* KIND_NAMES[] = {"trivial",
                                      "game_info",
                                      "game_info, 20000 uploads today",
                                      "contestList newest page 1",
                                      "contestList newest page 99",
                                      "contestList most liked page 99",
                                      "contestList sidx 999990",
                                      "vote",
                                      "contest upload"};

const char* kindName(Kind k) {
    return KIND_NAMES[static_cast<size_t>(k)];
}

// The last figures of each kind, target and connection count, so that a line can be set
// beside the one it is judged against (game_info beside the trivial handler, the last shown
// contest page beside the first).
struct Figures {
    double rps = 0, p50 = 0, p99 = 0;
};
std::map<std::tuple<std::string, Kind, int>, Figures>& figures() {
    static std::map<std::tuple<std::string, Kind, int>, Figures> all;
    return all;
}

// The machine's load over the last minute, as uptime reports it.
double loadAverage() {
    double load = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = -1;
        std::fclose(f);
    }
    return load;
}

double cpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU time of every thread of a process, in seconds (the scheduler's own count, in ns).
double processCpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        if (FILE* f = std::fopen((task.path() / "schedstat").c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(f, "%llu", &ns) == 1) total += static_cast<double>(ns) * 1e-9;
            std::fclose(f);
        }
    }
    return total;
}

struct ActionBench {
    std::unique_ptr<Target> target;
    std::pair<std::string, std::string> plain, busy;
    bool filled = false;  // on its first run, so that other benchmarks do not wait for it
    int runs = 0;
};

std::vector<std::unique_ptr<ActionBench>>& actionTargets() {
    static std::vector<std::unique_ptr<ActionBench>> targets;
    return targets;
}

// One run: `connections` clients, each with its own keep-alive connection, send the kind's
// request back to back; every reply must be accepted.
void BM_ActionsVsTrivial(benchmark::State& state, ActionBench* b, Kind kind) {
    const int connections = static_cast<int>(state.range(0));
    const int total = kind == Kind::LIST_DEEP                            ? 200
                      : kind == Kind::UPLOAD                             ? 1000
                      : kind == Kind::TRIVIAL || kind == Kind::GAME_INFO ? 10000
                                                                         : 3000;
    const int perConnection = std::max(kind == Kind::LIST_DEEP ? 3 : 20, total / connections);
    const Target& t = *b->target;
    if (!b->filled) {
        b->plain = t.account("bench-plain");
        b->busy = t.account("bench-busy");
        fillForActions(t, std::stoll(b->busy.first));
        b->filled = true;
    }
    auto act = [](const std::pair<std::string, std::string>& a, json req) {
        req["custno"] = a.first;
        req["token"] = a.second;
        return httplib::Params{{"myObject", req.dump()}};
    };
    // Likes and uploads need senders of their own: one per connection, a fresh uploader every
    // ten uploads (the day's allowance).
    const int run = b->runs++;
    std::vector<std::vector<std::pair<std::string, std::string>>> senders(
        static_cast<size_t>(connections));
    if (kind == Kind::VOTE || kind == Kind::UPLOAD)
        for (int c = 0; c < connections; ++c) {
            int needed = kind == Kind::VOTE ? 1 : (perConnection + 9) / 10;
            for (int k = 0; k < needed; ++k)
                senders[static_cast<size_t>(c)].push_back(t.account(
                    "bench-" + std::to_string(static_cast<int>(kind)) + "-" + std::to_string(run) +
                    "-" + std::to_string(c) + "-" + std::to_string(k)));
        }
    static const std::string jpeg = benchJpeg();
    std::vector<double> latencies;
    std::mutex latMutex;
    double seconds = 0, serverCpu = 0;
    long allocations = 0;
    for (auto _ : state) {
        latencies.clear();
        std::atomic<int> failures{0};
        std::atomic<long long> clientCpuNs{0};
        const double cpu0 =
            t.pid > 0 ? processCpuSeconds(t.pid) : cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const long allocations0 = t.allocations();
        auto t0 = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < connections; ++c) {
            threads.emplace_back([&, c] {
                bench::malloc_counter::ignored = true;  // the clients' own allocations
                const double mineCpu0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                httplib::Client cli("127.0.0.1", t.port);
                cli.set_keep_alive(true);
                cli.set_tcp_nodelay(true);
                cli.set_read_timeout(60);
                std::vector<double> mine;
                mine.reserve(static_cast<size_t>(perConnection));
                const auto& own = senders[static_cast<size_t>(c)];
                auto request = [&](int i) -> httplib::Result {
                    switch (kind) {
                        case Kind::TRIVIAL:
                            return cli.Post(TRIVIAL_PATH, "x", "text/plain");
                        case Kind::GAME_INFO:
                        case Kind::GAME_INFO_BUSY:
                            return cli.Post(server::Server::ACTION_PATH,
                                            act(kind == Kind::GAME_INFO ? b->plain : b->busy,
                                                {{"flag", "game_info"}}));
                        case Kind::LIST_FIRST:
                        case Kind::LIST_LAST:
                        case Kind::LIST_LAST_LIKED:
                        case Kind::LIST_DEEP:
                            return cli.Post(
                                server::Server::ACTION_PATH,
                                act(b->plain, {{"flag", "contestList"},
                                               {"lType", kind == Kind::LIST_LAST_LIKED ? 3 : 2},
                                               {"sidx", kind == Kind::LIST_FIRST  ? 0
                                                        : kind == Kind::LIST_DEEP ? 999990
                                                                                  : 980}}));
                        case Kind::VOTE:
                            return cli.Post(
                                server::Server::ACTION_PATH,
                                act(own[0], {{"flag", "vote"},
                                             {"idx", 1 + (c * perConnection + i) % LIST_ENTRIES}}));
                        case Kind::UPLOAD: {
                            const auto& up = own[static_cast<size_t>(i / 10)];
                            return cli.Post(server::Server::CONTEST_UPLOAD_PATH,
                                            httplib::MultipartFormDataItems{
                                                {"custno", up.first, "", ""},
                                                {"token", up.second, "", ""},
                                                {"nick", "cook", "", ""},
                                                {"img", jpeg, "img", "image/jpeg"}});
                        }
                    }
                    return cli.Post(TRIVIAL_PATH, "x", "text/plain");
                };
                for (int i = 0; i < perConnection; ++i) {
                    auto a = std::chrono::steady_clock::now();
                    httplib::Result res = request(i);
                    auto e = std::chrono::steady_clock::now();
                    if (!answeredTrue(res) && failures++ == 0)
                        std::fprintf(stderr, "%s: request failed: %s\n", kindName(kind),
                                     res ? res->body.substr(0, 120).c_str()
                                         : httplib::to_string(res.error()).c_str());
                    mine.push_back(std::chrono::duration<double, std::micro>(e - a).count());
                }
                clientCpuNs +=
                    static_cast<long long>((cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mineCpu0) * 1e9);
                std::lock_guard<std::mutex> lock(latMutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        }
        for (auto& th : threads) th.join();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocations = t.allocations() - allocations0;
        // The server's CPU: the child's, or this process's without the clients' threads.
        serverCpu = t.pid > 0 ? processCpuSeconds(t.pid) - cpu0
                              : cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0 -
                                    static_cast<double>(clientCpuNs.load()) * 1e-9;
        state.SetIterationTime(seconds);
        if (failures) state.SkipWithError("requests failed");
    }
    std::sort(latencies.begin(), latencies.end());
    auto pct = [&](double p) {
        return latencies.empty() ? 0.0
                                 : latencies[std::min(latencies.size() - 1,
                                                      static_cast<size_t>(p * latencies.size()))];
    };
    const Figures mine{static_cast<double>(latencies.size()) / seconds, pct(0.50), pct(0.99)};
    figures()[{t.name, kind, connections}] = mine;
    state.counters["rps"] = mine.rps;
    state.counters["p50_us"] = mine.p50;
    state.counters["p99_us"] = mine.p99;
    state.counters["load"] = loadAverage();
    // The server's CPU time per request, which the machine's load moves far less than the rates.
    state.counters["cpu_us"] =
        1e6 * serverCpu / static_cast<double>(std::max<size_t>(1, latencies.size()));
    // Heap allocations of the server per request (malloc, calloc and realloc calls).
    state.counters["allocs"] = static_cast<double>(allocations) /
                               static_cast<double>(std::max<size_t>(1, latencies.size()));
    // Against the trivial handler of this build, measured just before at the same width.
    auto trivial = figures().find({"this build", Kind::TRIVIAL, connections});
    if (kind == Kind::GAME_INFO && trivial != figures().end())
        state.counters["pct_of_trivial"] = 100.0 * mine.rps / trivial->second.rps;
    // The last page the board shows against its first, on the same server.
    auto first = figures().find({t.name, Kind::LIST_FIRST, connections});
    if ((kind == Kind::LIST_LAST || kind == Kind::LIST_LAST_LIKED) && first != figures().end())
        state.counters["x_first_p50"] = mine.p50 / first->second.p50;
    state.SetLabel(std::string(kindName(kind)) + " @ " + t.name);
}

// The trivial route exists only in this build's in-process server; every other kind is
// measured on each target.
void registerActionBenchmarks() {
    auto& targets = actionTargets();
    targets.push_back(std::make_unique<ActionBench>());
    targets.back()->target = Target::inProcess();
    if (const char* list = std::getenv("PELIO_BENCH_SERVERS")) {
        std::string spec = list;
        size_t at = 0;
        while (at < spec.size()) {
            size_t end = spec.find(',', at);
            std::string item = spec.substr(at, end == std::string::npos ? end : end - at);
            at = end == std::string::npos ? spec.size() : end + 1;
            size_t eq = item.find('=');
            if (eq == std::string::npos) continue;
            targets.push_back(std::make_unique<ActionBench>());
            targets.back()->target = Target::child(item.substr(0, eq), item.substr(eq + 1));
        }
    }
    const Kind kinds[] = {Kind::TRIVIAL,    Kind::GAME_INFO, Kind::GAME_INFO_BUSY,
                          Kind::LIST_FIRST, Kind::LIST_LAST, Kind::LIST_LAST_LIKED,
                          Kind::LIST_DEEP,  Kind::VOTE,      Kind::UPLOAD};
    // At each width the kinds follow each other and the builds take turns, so that a figure
    // and the one it is judged against are measured under the same load.
    for (int connections : {1, 8, 64})
        for (Kind kind : kinds)
            for (auto& b : targets) {
                if (kind == Kind::TRIVIAL && b->target->pid > 0) continue;
                std::string name =
                    std::string("BM_Actions/") + kindName(kind) + "/" + b->target->name;
                benchmark::RegisterBenchmark(name.c_str(), BM_ActionsVsTrivial, b.get(), kind)
                    ->Arg(connections)
                    ->ArgNames({"conn"})
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
}

// A normal request's latency from one client while 16 others each send large transfer codes
// (get_data_code with save records near their cap) as fast as they are answered.
void BM_NormalRequestUnderTransferLoad(benchmark::State& state) {
    BenchServer& s = shared();
    constexpr int LOADERS = 16;
    constexpr int NORMAL_REQUESTS = 400;
    const std::string big(200 * 1024, 'x');
    const std::string record = json{{"k", big}}.dump();
    const std::string transfer = s.action({{"flag", "get_data_code"},
                                           {"gold", 1},
                                           {"heart", 1},
                                           {"shop", record},
                                           {"deco", record},
                                           {"quest", "{}"}});
    const std::string normal = s.action({{"flag", "game_info"}});
    std::vector<double> latencies;
    std::atomic<int> failures{0};
    std::atomic<int> transfers{0};
    int transfersBefore = 0;
    for (auto _ : state) {
        latencies.clear();
        std::atomic<bool> done{false};
        std::vector<std::thread> loaders;
        for (int i = 0; i < LOADERS; ++i)
            loaders.emplace_back([&] {
                httplib::Client cli("127.0.0.1", s.srv->port());
                cli.set_keep_alive(true);
                while (!done.load()) {
                    auto res = cli.Post(server::Server::ACTION_PATH,
                                        httplib::Params{{"myObject", transfer}});
                    if (!answeredTrue(res)) ++failures;
                    ++transfers;
                }
            });
        httplib::Client cli("127.0.0.1", s.srv->port());
        cli.set_keep_alive(true);
        cli.set_tcp_nodelay(true);
        // Timing starts once every loader has had a transfer answered.
        while (transfers.load() + failures.load() < LOADERS)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        transfersBefore = transfers.load();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < NORMAL_REQUESTS; ++i) {
            auto a = std::chrono::steady_clock::now();
            auto res = cli.Post(server::Server::ACTION_PATH, httplib::Params{{"myObject", normal}});
            auto b = std::chrono::steady_clock::now();
            if (!answeredTrue(res)) ++failures;
            latencies.push_back(std::chrono::duration<double, std::micro>(b - a).count());
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        done = true;
        for (auto& t : loaders) t.join();
        if (failures) state.SkipWithError("requests failed");
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_us"] = latencies[latencies.size() / 2];
    state.counters["p99_us"] = latencies[latencies.size() * 99 / 100];
    state.counters["transfers"] = transfers.load() - transfersBefore;
}
BENCHMARK(BM_NormalRequestUnderTransferLoad)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The game information's handler alone, without HTTP: its cost per call on one thread and
// how it scales over the server's worker threads; on one thread also its allocations per call
// (the reply's text included), which set beside the server's show what the HTTP layer adds.
void BM_GameInfoHandler(benchmark::State& state) {
    BenchServer& s = shared();
    const std::string body = s.action({{"flag", "game_info"}});
    const long allocations0 = bench::malloc_counter::counted();
    for (auto _ : state) {
        server::Reply rep = s.srv->actions().action(body, "127.0.0.1");
        if (!rep.ok()) {
            state.SkipWithError("game_info failed");
            break;
        }
        benchmark::DoNotOptimize(std::move(rep).take());  // the text as the server sends it
    }
    if (state.threads() == 1)
        state.counters["allocs"] =
            static_cast<double>(bench::malloc_counter::counted() - allocations0) /
            static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_GameInfoHandler)->ThreadRange(1, 8)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A request to the trivial handler whose head holds range(0) fields of distinct names (up to
// what a 16 KB head holds): the process's CPU time per request and per field, which a head's
// size must not raise beyond its parse (a look through every earlier field for each field
// once made a full head cost a worker 10 to 20 ms).
void BM_HeadOfManyFields(benchmark::State& state) {
    BenchServer& s = shared();
    httplib::Client cli("127.0.0.1", s.srv->port());
    cli.set_keep_alive(true);
    httplib::Headers fields;
    for (int64_t i = 0; i < state.range(0); ++i)
        fields.emplace("X-" + std::to_string(1000 + i), "x");
    auto cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double cpu0 = cpu();
    for (auto _ : state) {
        auto res = cli.Post(TRIVIAL_PATH, fields, "", "text/plain");
        if (!answeredTrue(res)) {
            state.SkipWithError("the trivial handler failed");
            break;
        }
    }
    const double perRequest =
        (cpu() - cpu0) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["cpu_us"] = perRequest;
    state.counters["cpu_ns_per_field"] = 1000.0 * perRequest / static_cast<double>(state.range(0));
}
BENCHMARK(BM_HeadOfManyFields)
    ->Arg(8)
    ->Arg(650)
    ->Arg(1300)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// Fills the contest with n entries in one transaction.
void fillContest(BenchServer& s, int64_t n) {
    server::Database& db = s.srv->database();
    std::lock_guard<std::mutex> lock(db.mutex());
    server::Transaction tx(db);
    auto st = db.prepare(
        "INSERT INTO contest(custno, nick, filename, vote, regtime, day) VALUES (?, ?, ?, ?, ?, "
        "?)");
    for (int64_t i = 0; i < n; ++i) {
        st.bind(1, 1000 + i % 5000)
            .bind(2, "cook")
            .bind(3, "contest/0123456789abcdef0123456789abcdef.jpg");
        st.bind(4, (i * 7919) % 1000).bind(5, 1773144000 + i).bind(6, 20522 + i / 50000);
        st.run();
        st.reset();
    }
    auto c = db.prepare("UPDATE counters SET value = ? WHERE name = 'contest_active'");
    c.bind(1, n);
    c.run();
    tx.commit();
}

// range(0): entries; range(1): list order (2 newest, 3 most liked); range(2): page (98 is the
// last the board shows).
void BM_ContestListPage(benchmark::State& state) {
    const int64_t entries = state.range(0);
    static std::unique_ptr<BenchServer> filled;
    static int64_t filledWith = -1;
    if (filledWith != entries) {
        filled.reset();
        filled = std::make_unique<BenchServer>("list" + std::to_string(entries));
        fillContest(*filled, entries);
        filledWith = entries;
    }
    const std::string body = filled->action(
        {{"flag", "contestList"}, {"lType", state.range(1)}, {"sidx", state.range(2) * 10}});
    httplib::Client cli("127.0.0.1", filled->srv->port());
    cli.set_keep_alive(true);
    cli.set_tcp_nodelay(true);
    for (auto _ : state) {
        auto res = cli.Post(server::Server::ACTION_PATH, httplib::Params{{"myObject", body}});
        if (!res || res->status != 200 || res->body.find("\"TRUE\"") == std::string::npos) {
            state.SkipWithError("list failed");
            break;
        }
        benchmark::DoNotOptimize(res->body.data());
    }
    state.SetLabel(state.range(1) == 2 ? "newest" : "most liked");
}
// Entries outermost, so each filled database serves all of its cases.
BENCHMARK(BM_ContestListPage)
    ->Args({10000, 2, 0})
    ->Args({10000, 3, 0})
    ->Args({10000, 2, 98})
    ->Args({10000, 3, 98})
    ->Args({1000000, 2, 0})
    ->Args({1000000, 3, 0})
    ->Args({1000000, 2, 98})
    ->Args({1000000, 3, 98})
    ->Args({1000000, 2, 99999})
    ->ArgNames({"entries", "order", "page"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerActionBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    actionTargets().clear();
    benchmark::Shutdown();
    return 0;
}
