// A dish cooked by the guide-following player against the real local server, the game killed
// (SIGKILL: no exit, no flush) a second after its reward while it is still running: the data
// file already holds the reward's gold and experience, written by the background writer. A
// headless game is not paced, so the second is the wall clock's, not sixty frames: those can
// pass in a few milliseconds, less than the writes take.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/E2eGame.h"
#include "tests/e2e/E2eProcess.h"

namespace {

namespace fs = std::filesystem;

// The game with its standard error (trace lines and frame log, in the order written) on a pipe.
class PipedGame {
  public:
    PipedGame(const std::vector<std::string>& args, const fs::path& out) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            std::vector<std::string> all{(e2e::buildDir() / "pelio").string()};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            if (!std::freopen((out / "stdout.txt").c_str(), "w", stdout)) _exit(126);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(fds[1]);
        // The smallest pipe: the game blocks on its log and runs little ahead of the reading.
        ::fcntl(fds[0], F_SETPIPE_SZ, 4096);
        _in = ::fdopen(fds[0], "r");
    }
    ~PipedGame() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        if (_in) std::fclose(_in);
    }
    PipedGame(const PipedGame&) = delete;
    PipedGame& operator=(const PipedGame&) = delete;

    bool started() const { return _pid > 0 && _in; }
    std::optional<std::string> readLine() {
        std::string l;
        for (int c; (c = std::fgetc(_in)) != EOF;) {
            if (c == '\n') return l;
            l += char(c);
        }
        if (!l.empty()) return l;
        return std::nullopt;
    }
    void signal(int sig) {
        if (_pid > 0) ::kill(_pid, sig);
    }
    // The exit status, or 128 + the signal that ended it.
    int wait() {
        int status = 0;
        if (::waitpid(_pid, &status, 0) != _pid) return -1;
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    pid_t _pid = -1;
    std::FILE* _in = nullptr;
};

// A frame log line starts with the frame's number; trace lines start with a word.
bool isFrameLine(const std::string& l) {
    return !l.empty() && l[0] >= '0' && l[0] <= '9';
}

class RewardKill : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(e2e::buildDir() / bin)) << bin << " is not built";
        dir = fs::temp_directory_path() / ("pelio_reward_kill_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "server");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RewardKill, AKillASecondAfterARewardFindsItSaved) {
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    constexpr int AFTER = 60;  // frames: at least a second of play
    constexpr auto WALL = std::chrono::seconds(1);
    // With a frame count the autoplaying game idles in the shop after the dish instead of
    // quitting (its exit would flush what is queued and prove nothing); the count is far past
    // the kill.
    PipedGame game({"--headless", "--trace", "--frame-log", "/dev/stderr", "--data-dir",
                    (dir / "data").string(), "--server", server.url, "--seed", "5", "--lang", "en",
                    "--cook", "0:0", "--autoplay", "--frames", "100000000"},
                   dir);
    ASSERT_TRUE(game.started());

    std::string dish;
    std::vector<std::string> trace;
    while (auto l = game.readLine()) {
        if (isFrameLine(*l)) continue;
        trace.push_back(*l);
        if (l->rfind("dish ", 0) == 0) {
            dish = *l;
            break;
        }
    }
    ASSERT_FALSE(dish.empty()) << "no reward: " << ::testing::PrintToString(trace);
    const auto paid = std::chrono::steady_clock::now();
    int frames = 0;
    bool ended = false;
    while (frames < AFTER || std::chrono::steady_clock::now() - paid < WALL) {
        auto l = game.readLine();
        if (!l) {
            ended = true;
            break;
        }
        if (isFrameLine(*l)) ++frames;
    }
    game.signal(SIGKILL);
    ASSERT_FALSE(ended) << "the game ended by itself " << frames << " frames after the reward";
    EXPECT_EQ(game.wait(), 128 + SIGKILL);

    // "dish SHOP MENU GOLD EXP": the data file holds that reward, on a new account.
    const std::string prefix = "dish 0 0 300 ";
    ASSERT_EQ(dish.rfind(prefix, 0), 0u) << dish;
    const int exp = std::stoi(dish.substr(prefix.size()));
    auto basic = e2e::readBasic(dir / "data");
    ASSERT_TRUE(basic) << "the data file cannot be read";
    EXPECT_EQ(basic->gold, 300);
    EXPECT_EQ(basic->exp, exp);
}

}  // namespace
