// A dish cooked by the guide-following player against the real local server, the game killed
// around its reward while it is still running. A headless game is not paced, so the seconds
// after it are the wall clock's, not frames: sixty can pass in a few milliseconds, less than
// the writes take (each synced to the disk, which a busy machine can hold up for a while).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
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

// What a kill left: the player's gold and experience and the dish's count, as the game reads
// them at its next start.
struct Saved {
    int gold = 0, exp = 0, made = 0;
    bool operator==(const Saved&) const = default;
};

Saved savedIn(const fs::path& data) {
    auto storage = e2e::loadSaves(data);
    auto& d = game::manager::DataMgr::getInstance();
    Saved s{d.getGold(), d.getExp(), game::manager::ShopMgr::getInstance().getMadeMenuNum(0, 0)};
    e2e::dropSaves(storage);
    return s;
}

void PrintTo(const Saved& s, std::ostream* os) {
    *os << "{gold " << s.gold << ", exp " << s.exp << ", made " << s.made << "}";
}

// The game killed at moments around a dish's reward (SIGKILL: no exit, no flush): the reward's
// experience, gold and dish count are saved together or not at all; seconds after it, all of
// them.
TEST_F(RewardKill, AKillAroundARewardKeepsAllOfItOrNone) {
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    struct Case {
        int frames;                 // after the reward's trace line
        std::chrono::seconds wall;  // at least this long after it
    };
    const Case cases[] = {{0, {}}, {1, {}}, {3, {}}, {60, std::chrono::seconds(3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        const fs::path data = dir / ("data" + std::to_string(c.frames));
        // With a frame count the autoplaying game idles in the shop after the dish instead of
        // quitting (its exit would flush what is queued and prove nothing); the count is far
        // past the kill.
        PipedGame game({"--headless", "--trace", "--frame-log", "/dev/stderr", "--data-dir",
                        data.string(), "--server", server.url, "--seed", "5", "--lang", "en",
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
        while (frames < c.frames || std::chrono::steady_clock::now() - paid < c.wall) {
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

        // "dish SHOP MENU GOLD EXP", on a new account.
        const std::string prefix = "dish 0 0 300 ";
        ASSERT_EQ(dish.rfind(prefix, 0), 0u) << dish;
        const Saved reward{300, std::stoi(dish.substr(prefix.size())), 1};
        const Saved saved = savedIn(data);
        if (c.wall.count() > 0) {
            EXPECT_EQ(saved, reward);
        } else {
            EXPECT_TRUE(saved == reward || saved == Saved{}) << ::testing::PrintToString(saved);
        }
    }
}

}  // namespace
