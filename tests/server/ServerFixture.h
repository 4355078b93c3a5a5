#pragma once
// An in-process game server on an ephemeral port with a fresh data directory and a clock the
// test moves by hand.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "server/Database.h"
#include "server/Server.h"

namespace servertest {

using nlohmann::json;

struct Account {
    std::string custno;
    std::string token;
    std::string adid;
};

// A device's own secret for the tests: 32 lower-case hex digits, one per advertising id.
inline std::string secretOf(const std::string& adid) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < 32; ++i) {
        const unsigned char c =
            static_cast<unsigned char>(adid.empty() ? 0 : adid[i % adid.size()]);
        s.push_back(digits[(c + i * 7) & 15]);
    }
    return s;
}

inline std::filesystem::path freshDir(const std::string& tag) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("pelio-server-test-" + std::to_string(::getpid()) + "-" + tag + "-" +
                std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class ServerFixture : public ::testing::Test {
  protected:
    // 2026-03-10 12:00:00 UTC: far from a day boundary.
    static constexpr int64_t START_TIME = 1773144000;

    void SetUp() override { startServer(); }
    void TearDown() override {
        if (server) server->stop();
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    virtual void configure(server::ServerConfig&) {}
    // Routes of the test's own, added before the server listens.
    virtual void addRoutes(server::HttpServer&) {}

    void startServer() {
        dir = freshDir("srv");
        server::ServerConfig cfg;
        cfg.port = 0;
        cfg.dataDir = dir.string();
        cfg.threads = 8;
        cfg.clock = [this] { return clock.load(); };
        configure(cfg);
        server = std::make_unique<server::Server>(cfg);
        addRoutes(server->http());
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
    }

    httplib::Client client() const {
        httplib::Client c("127.0.0.1", server->port());
        c.set_connection_timeout(5);
        c.set_read_timeout(20);
        c.set_write_timeout(20);
        return c;
    }

    // Posts myObject to a service path and returns the parsed envelope (an HTTP failure or a
    // body that is not an envelope fails the test).
    json post(const std::string& path, const std::string& myObject) const {
        auto c = client();
        httplib::Params params{{"myObject", myObject}};
        auto res = c.Post((path + "?ran=0.123").c_str(), params);
        if (!res) {
            ADD_FAILURE() << "no reply from " << path;
            return json::object();
        }
        EXPECT_EQ(res->status, 200);
        json j = json::parse(res->body, nullptr, false);
        EXPECT_TRUE(j.is_object() && j.contains("info") && j["info"].contains("errcode") &&
                    j.contains("result"))
            << res->body;
        return j.is_discarded() ? json::object() : j;
    }

    json act(const json& req) const { return post(server::Server::ACTION_PATH, req.dump()); }

    // An action on behalf of an account.
    json act(const Account& a, json req) const {
        req["custno"] = a.custno;
        req["token"] = a.token;
        return act(req);
    }

    static std::string code(const json& reply) {
        return reply.is_object() && reply.contains("info") ? reply["info"].value("errcode", "")
                                                           : "";
    }

    // The registration request of a device, with its own secret.
    static json registration(const std::string& adid, const std::string& platform = "android") {
        return {{"flag", "new_user_db"},
                {"adid", adid},
                {"platform", platform},
                {"secret", secretOf(adid)}};
    }

    Account registerDevice(const std::string& adid, const std::string& platform = "android") const {
        json r = act(registration(adid, platform));
        EXPECT_EQ(code(r), "TRUE");
        return {r["result"].value("custno", ""), r["result"].value("token", ""), adid};
    }

    // A data code of the account, with empty save records; empty when refused.
    std::string issueDataCode(const Account& owner) const {
        json r = act(owner, {{"flag", "get_data_code"},
                             {"gold", 1},
                             {"heart", 1},
                             {"shop", "{}"},
                             {"deco", "{}"},
                             {"quest", "{}"}});
        return r.contains("result") ? r["result"].value("data_code", "") : "";
    }

    // Test-only shortcuts into the database.
    void setRuby(const Account& a, int64_t ruby) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare("UPDATE accounts SET ruby = ? WHERE custno = ?");
        st.bind(1, ruby).bind(2, std::stoll(a.custno));
        st.run();
    }
    int64_t ruby(const Account& a) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare("SELECT ruby FROM accounts WHERE custno = ?");
        st.bind(1, std::stoll(a.custno));
        return st.step() ? st.getInt(0) : -1;
    }
    int64_t scalar(const std::string& sql) {
        std::lock_guard<std::mutex> lock(server->database().mutex());
        auto st = server->database().prepare(sql);
        return st.step() ? st.getInt(0) : -1;
    }

    std::filesystem::path dir;
    std::atomic<int64_t> clock{START_TIME};
    std::unique_ptr<server::Server> server;
};

}  // namespace servertest
