// Game server throughput: "game_info" next to a trivial handler on the same server with 1, 8
// and 64 connections (requests per second, p50 and p99 latency), a normal request's latency
// while 16 clients send large transfer codes, and the contest list's page time with 10,000 and
// 1,000,000 entries. The server runs with its real settings; every timed reply is checked.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "server/Database.h"
#include "server/Server.h"
#include "server/Transaction.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* TRIVIAL_PATH = "/bench/trivial";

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
        json reg = {{"flag", "new_user_db"}, {"adid", "bench-device"}, {"platform", "android"}};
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

// range(0): connections; range(1): 0 = "game_info", 1 = the trivial handler.
void BM_GameInfoVsTrivial(benchmark::State& state) {
    BenchServer& s = shared();
    const int connections = static_cast<int>(state.range(0));
    const bool trivial = state.range(1) == 1;
    const int perConnection = std::max(50, 2000 / connections);
    const std::string body = s.action({{"flag", "game_info"}});
    std::vector<double> latencies;
    std::mutex latMutex;
    double seconds = 0;
    for (auto _ : state) {
        latencies.clear();
        auto t0 = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        std::atomic<int> failures{0};
        for (int c = 0; c < connections; ++c) {
            threads.emplace_back([&] {
                httplib::Client cli("127.0.0.1", s.srv->port());
                cli.set_keep_alive(true);
                cli.set_tcp_nodelay(true);
                std::vector<double> mine;
                mine.reserve(static_cast<size_t>(perConnection));
                for (int i = 0; i < perConnection; ++i) {
                    auto a = std::chrono::steady_clock::now();
                    auto res = trivial ? cli.Post(TRIVIAL_PATH, "x", "text/plain")
                                       : cli.Post(server::Server::ACTION_PATH,
                                                  httplib::Params{{"myObject", body}});
                    auto b = std::chrono::steady_clock::now();
                    if (!answeredTrue(res)) {
                        if (failures++ == 0)
                            std::fprintf(stderr, "request failed: %s\n",
                                         res ? std::to_string(res->status).c_str()
                                             : httplib::to_string(res.error()).c_str());
                    }
                    mine.push_back(std::chrono::duration<double, std::micro>(b - a).count());
                }
                std::lock_guard<std::mutex> lock(latMutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        }
        for (auto& t : threads) t.join();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        if (failures) state.SkipWithError("requests failed");
    }
    std::sort(latencies.begin(), latencies.end());
    auto pct = [&](double p) {
        return latencies.empty() ? 0.0
                                 : latencies[std::min(latencies.size() - 1,
                                                      static_cast<size_t>(p * latencies.size()))];
    };
    state.counters["rps"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["p50_us"] = pct(0.50);
    state.counters["p99_us"] = pct(0.99);
    state.SetLabel(trivial ? "trivial" : "game_info");
}
BENCHMARK(BM_GameInfoVsTrivial)
    ->ArgsProduct({{1, 8, 64}, {0, 1}})
    ->ArgNames({"conn", "trivial"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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

// range(0): entries; range(1): list order (2 newest, 3 most liked); range(2): page.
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
    ->Args({10000, 2, 100})
    ->Args({10000, 3, 100})
    ->Args({1000000, 2, 0})
    ->Args({1000000, 3, 0})
    ->Args({1000000, 2, 100})
    ->Args({1000000, 3, 100})
    ->Args({1000000, 2, 10000})
    ->ArgNames({"entries", "order", "page"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
