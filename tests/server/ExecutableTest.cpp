// The pelio_server executable: its first line names the address, it serves, and SIGTERM ends
// it cleanly.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"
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

TEST(ExecutableTest, AnnouncesItsAddressServesAndStopsOnSigterm) {
    const std::filesystem::path exe =
        std::filesystem::path(PELIO_ASSET_DIR).parent_path() / "pelio_server";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "pelio_server is not built";
    auto dir = freshDir("exe");
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::string data = (dir / "data").string();
        execl(exe.c_str(), exe.c_str(), "--port", "0", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line = readLine(out[0], 20000);
    ASSERT_EQ(line.rfind("listening http://127.0.0.1:", 0), 0u) << line;
    int port = std::stoi(line.substr(line.rfind(':') + 1));
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(10);
    httplib::Params p{
        {"myObject", R"({"flag":"new_user_db","adid":"exe-test","platform":"android"})"}};
    auto res = c.Post(server::Server::ACTION_PATH, p);
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.find("\"token\""), std::string::npos);
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(out[0]);
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "pelio.sqlite"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace servertest
