// The pelio_server executable: its first line names the address, it serves, and SIGTERM ends
// it cleanly; and its memory under parallel large bodies, measured on the process itself.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "RawConnection.h"
#include "ServerFixture.h"

namespace servertest {
namespace {

// Reads one line from fd, waiting at most timeoutMs in total.
std::string readLine(int fd, int timeoutMs) {
    std::string line;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) return line;
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n') return line;
        line.push_back(c);
    }
}

// The server binary run as a child process on a fresh data directory and a free port.
class ChildServer {
  public:
    static std::filesystem::path exe() {
        return std::filesystem::path(PELIO_ASSET_DIR).parent_path() / "pelio_server";
    }
    // quarantine: the megabytes of freed memory an address sanitizer may keep resident.
    explicit ChildServer(std::vector<std::string> args, int quarantineMb = -1)
        : _dir(freshDir("exe")) {
        int out[2];
        if (pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            if (quarantineMb >= 0) {
                const char* asan = std::getenv("ASAN_OPTIONS");
                std::string options = std::string(asan ? asan : "") +
                                      ":quarantine_size_mb=" + std::to_string(quarantineMb);
                setenv("ASAN_OPTIONS", options.c_str(), 1);
            }
            std::string data = (_dir / "data").string();
            std::vector<std::string> all = {exe().string(), "--port", "0", "--data-dir", data};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        _out = out[0];
        _firstLine = readLine(_out, 20000);
        if (_firstLine.rfind("listening http://127.0.0.1:", 0) == 0)
            _port = std::stoi(_firstLine.substr(_firstLine.rfind(':') + 1));
    }
    ~ChildServer() {
        if (_pid > 0 && !_stopped) stop();
        if (_out >= 0) close(_out);
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    // The exit status after SIGTERM, -1 when it did not exit by itself.
    int stop() {
        _stopped = true;
        kill(_pid, SIGTERM);
        int status = 0;
        if (waitpid(_pid, &status, 0) != _pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    // Peak resident memory so far, in kilobytes.
    long peakRssKb() const {
        std::ifstream in("/proc/" + std::to_string(_pid) + "/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
    const std::string& firstLine() const { return _firstLine; }
    int port() const { return _port; }
    const std::filesystem::path& dir() const { return _dir; }

  private:
    std::filesystem::path _dir;
    pid_t _pid = -1;
    int _out = -1;
    int _port = 0;
    bool _stopped = false;
    std::string _firstLine;
};

TEST(ExecutableTest, AnnouncesItsAddressServesAndStopsOnSigterm) {
    if (!std::filesystem::exists(ChildServer::exe())) GTEST_SKIP() << "pelio_server is not built";
    ChildServer child({});
    ASSERT_GT(child.port(), 0) << child.firstLine();
    httplib::Client c("127.0.0.1", child.port());
    c.set_read_timeout(10);
    httplib::Params p{
        {"myObject",
         R"({"flag":"new_user_db","adid":"exe-test","platform":"android","secret":"0123456789abcdef0123456789abcdef"})"}};
    auto res = c.Post(server::Server::ACTION_PATH, p);
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.find("\"token\""), std::string::npos);
    EXPECT_EQ(child.stop(), 0);
    EXPECT_TRUE(std::filesystem::exists(child.dir() / "data" / "pelio.sqlite"));
}

// Parallel posts of 3.9 MB bodies, far more than the body budget together, all held open at
// once: the server's peak memory grows by about the budget, not by the bodies sent.
TEST(ExecutableTest, ParallelLargeBodiesStayWithinTheBodyBudget) {
    if (!std::filesystem::exists(ChildServer::exe())) GTEST_SKIP() << "pelio_server is not built";
    constexpr int BUDGET_MB = 16;
    constexpr int POSTS = 48;  // 187 MB of bodies
    constexpr size_t BODY = 3900 * 1024;
    constexpr long MARGIN_KB = 64 * 1024;  // generous: threads, buffers, the handlers' copies
    // Freed bodies held back by a sanitizer are not the server's memory: keep that small.
    ChildServer child(
        {"--max-body-memory-mb", std::to_string(BUDGET_MB), "--request-timeout-ms", "60000"}, 4);
    ASSERT_GT(child.port(), 0) << child.firstLine();
    {
        // Warm up: every worker has served a request.
        httplib::Client c("127.0.0.1", child.port());
        for (int i = 0; i < 16; ++i) c.Get("/fileupload/game/tavo/none.jpg");
    }
    const long before = child.peakRssKb();
    ASSERT_GT(before, 0);
    const std::string head = std::string("POST ") + server::Server::ACTION_PATH +
                             " HTTP/1.1\r\nHost: x\r\nContent-Type: "
                             "application/x-www-form-urlencoded\r\nContent-Length: " +
                             std::to_string(BODY) + "\r\n\r\n";
    const std::string body = "myObject=" + std::string(BODY - 9, 'a');
    std::vector<std::unique_ptr<RawConnection>> posts;
    // Every body but its last byte, so that all of them are in flight together.
    for (int i = 0; i < POSTS; ++i) {
        posts.push_back(std::make_unique<RawConnection>(child.port()));
        ASSERT_TRUE(posts.back()->send(head + body.substr(0, body.size() - 1))) << i;
    }
    int answered = 0, refused = 0;
    for (auto& p : posts) {
        ASSERT_TRUE(p->send(body.substr(body.size() - 1)));
        std::string reply = p->receiveReply(10000);
        size_t at = reply.find("\r\n\r\n");
        json envelope =
            json::parse(at == std::string::npos ? "" : reply.substr(at + 4), nullptr, false);
        ASSERT_TRUE(envelope.is_object() && envelope.contains("info")) << reply.substr(0, 200);
        if (reply.rfind("HTTP/1.1 200", 0) == 0) {
            ++answered;
            EXPECT_EQ(envelope["info"].value("errcode", ""), "E1001");
        } else {
            EXPECT_EQ(reply.rfind("HTTP/1.1 503", 0), 0u) << reply.substr(0, 200);
            EXPECT_EQ(envelope["info"].value("errcode", ""), "E9000");
            ++refused;
        }
    }
    EXPECT_GT(answered, 0);
    EXPECT_LE(answered, BUDGET_MB * 1024 * 1024 / static_cast<int>(BODY));
    EXPECT_EQ(answered + refused, POSTS);
    const long grown = child.peakRssKb() - before;
    EXPECT_LT(grown, BUDGET_MB * 1024 + MARGIN_KB) << "kilobytes the posts added to the peak";
    EXPECT_EQ(child.stop(), 0);
}

}  // namespace
}  // namespace servertest
