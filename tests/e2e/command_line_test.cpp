// The game binary and ./play as a user meets them: run from a folder outside the checkout,
// each case with its exit code, its messages and what it wrote where.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/app/App.h"
#include "engine/media/PictureCodec.h"

namespace fs = std::filesystem;

namespace {

fs::path buildDir() {
    return fs::path(PELIO_ASSET_DIR).parent_path();
}

fs::path checkout() {
    return fs::path(PELIO_SOURCE_DIR);
}

// Nothing listens on port 9 of the loopback: requests fail at once.
const std::string NO_SERVER = "http://127.0.0.1:9";

// An environment change for a child: a value, or unset when there is none.
struct Env {
    std::string name;
    std::optional<std::string> value;
};

// A process of the test, started in `cwd`. Its standard output and error go to files in
// `logs`, or one of them to a pipe the test reads line by line.
class Child {
  public:
    enum class Pipe { None, Stdout, Stderr };

    Child(const std::vector<std::string>& argv, const fs::path& cwd, const std::vector<Env>& env,
          const fs::path& logs, Pipe pipe = Pipe::None) {
        fs::create_directories(logs);
        out = logs / "stdout.txt";
        err = logs / "stderr.txt";
        int fds[2] = {-1, -1};
        if (pipe != Pipe::None && ::pipe(fds) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            if (::chdir(cwd.c_str()) != 0) _exit(126);
            // As a terminal would start it, whatever the test runner ignores.
            ::signal(SIGINT, SIG_DFL);
            ::signal(SIGTERM, SIG_DFL);
            for (const auto& e : env) {
                if (e.value)
                    ::setenv(e.name.c_str(), e.value->c_str(), 1);
                else
                    ::unsetenv(e.name.c_str());
            }
            if (!std::freopen(out.c_str(), "w", stdout)) _exit(126);
            if (!std::freopen(err.c_str(), "w", stderr)) _exit(126);
            if (pipe != Pipe::None) {
                ::dup2(fds[1], pipe == Pipe::Stdout ? STDOUT_FILENO : STDERR_FILENO);
                ::close(fds[0]);
                ::close(fds[1]);
            }
            std::vector<std::string> args = argv;
            std::vector<char*> cargs;
            for (auto& a : args) cargs.push_back(a.data());
            cargs.push_back(nullptr);
            execv(cargs[0], cargs.data());
            _exit(127);
        }
        if (pipe != Pipe::None) {
            ::close(fds[1]);
            _pipe = fdopen(fds[0], "r");
        }
    }
    ~Child() {
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            wait();
        }
        if (_pipe) std::fclose(_pipe);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line of the piped stream; nothing once the child has closed it.
    std::optional<std::string> readLine() {
        char buf[4096];
        if (!_pipe || !std::fgets(buf, sizeof buf, _pipe)) return std::nullopt;
        std::string l = buf;
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        return l;
    }
    void signal(int sig) {
        if (_pid > 0) ::kill(_pid, sig);
    }
    bool running() {
        int status = 0;
        return _pid > 0 && waitpid(_pid, &status, WNOHANG) == 0;
    }
    // The exit status (128 + N for a signal).
    int wait() {
        if (_pid <= 0) return _rc;
        int status = 0;
        if (waitpid(_pid, &status, 0) == _pid)
            _rc = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        _pid = -1;
        return _rc;
    }

    fs::path out, err;

  private:
    pid_t _pid = -1;
    int _rc = -1;
    FILE* _pipe = nullptr;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        out.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
    }
    return out;
}

int countAccounts(const fs::path& db) {
    sqlite3* h = nullptr;
    int n = -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(h, "SELECT COUNT(*) FROM accounts", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(h);
    return n;
}

bool isStagePng(const fs::path& p) {
    auto png = engine::media::PictureCodec::decodeFile(p.string());
    return png && png->width() == engine::app::App::STAGE_WIDTH &&
           png->height() == engine::app::App::STAGE_HEIGHT;
}

// A case: what the user types in a fresh folder, and what they should see afterwards.
struct Case {
    const char* name;
    std::vector<std::string> args;  // after the program
    std::vector<Env> env;
    int rc;
    // The whole of standard error, line by line ("*": any line; a last "...": any more lines).
    std::vector<std::string> err;
    std::vector<std::string> written = {};  // files in the folder afterwards
    std::vector<std::string> absent = {};   // files that must not be there
    std::string out = {};                   // a part of standard output
};

const std::vector<Env> NO_DISPLAY = {
    {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};

const std::string NO_DISPLAY_LINE =
    "pelio: no display to show a window on (is DISPLAY or WAYLAND_DISPLAY set?); use "
    "--headless to run without a window";

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* bin : {"pelio", "pelio_server"})
            ASSERT_TRUE(fs::exists(buildDir() / bin)) << bin << " is not built";
        root = fs::temp_directory_path() /
               ("pelio_cli_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        // A stand-in for the build tools: ./play must reach none of them before its build.
        fs::create_directories(root / "stub");
        for (const char* tool : {"cmake", "dpkg-query"}) {
            auto p = root / "stub" / tool;
            std::ofstream(p) << "#!/bin/sh\necho \"$0\" >> '" << (root / "built").string()
                             << "'\nexit 1\n";
            fs::permissions(p, fs::perms::owner_all);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    // A fresh folder of the user's, with the files the cases name.
    fs::path userFolder(const std::string& name) {
        fs::path cwd = root / "cases" / name;
        fs::create_directories(cwd / "folder");
        std::ofstream(cwd / "afile") << "a file";
        std::ofstream(cwd / "shots.txt") << "frames 1\nshot script.png\n";
        std::ofstream(cwd / "late.txt") << "wait 1\nshot late.png\n";
        // The network message's ok, at the dialog's centre, quits before the shot.
        std::ofstream(cwd / "quit.txt") << "wait 1.5\ntap 240 464\nwait 1\nshot after.png\n";
        std::ofstream(cwd / "huge.txt") << "wait 1e300\n";
        std::ofstream(cwd / "nul.txt") << std::string("tap 1\0 2\n", 9);
        return cwd;
    }

    void check(const Case& c, const std::string& program) {
        SCOPED_TRACE(c.name);
        fs::path cwd = userFolder(c.name);
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Whatever a case leaves in the default data directory stays in its folder.
        std::vector<Env> env{{"XDG_DATA_HOME", (cwd / "xdg").string()}};
        env.insert(env.end(), c.env.begin(), c.env.end());
        Child child(argv, cwd, env, root / "logs" / c.name);
        int rc = child.wait();
        std::string err = slurp(child.err);
        EXPECT_EQ(rc, c.rc) << err;
        EXPECT_EQ(err.find('\0'), std::string::npos) << "a raw NUL on stderr";
        auto lines = linesOf(err);
        auto expected = c.err;
        if (!expected.empty() && expected.back() == "...") {
            expected.pop_back();
            EXPECT_GE(lines.size(), expected.size()) << err;
        } else {
            EXPECT_EQ(lines.size(), expected.size()) << err;
        }
        for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
            if (expected[i] != "*") {
                EXPECT_EQ(lines[i], expected[i]);
            }
        for (const auto& f : c.written) EXPECT_TRUE(fs::exists(cwd / f)) << f;
        for (const auto& f : c.absent) EXPECT_FALSE(fs::exists(cwd / f)) << f;
        if (!c.out.empty()) {
            EXPECT_NE(slurp(child.out).find(c.out), std::string::npos);
        }
        EXPECT_EQ(slurp(cwd / "afile"), "a file");
        for (const auto& f : c.written) {
            if (fs::path(f).extension() == ".png") {
                EXPECT_TRUE(isStagePng(cwd / f)) << f;
            }
        }
    }

    std::string stubPath() const { return (root / "stub").string() + ":/usr/bin:/bin"; }
    bool built() const { return fs::exists(root / "built"); }

    fs::path root;
};

// ./play builds Release with every core when its build is missing or older than the sources;
// the cases that reach that step run only when the build is current, so the test never
// starts one. The reason when it is not.
std::optional<std::string> releaseNotCurrent() {
    const fs::path release = checkout() / "build" / "release";
    // Each binary against the folders it is built from.
    const std::pair<const char*, std::vector<const char*>> binaries[] = {
        {"pelio", {"engine", "game", "assets", "tools", "cmake", "CMakeLists.txt"}},
        {"pelio_server", {"server", "game/rules", "cmake", "CMakeLists.txt"}},
    };
    std::error_code ec;
    for (const auto& [bin, sources] : binaries) {
        auto built = fs::last_write_time(release / bin, ec);
        if (ec) return "build/release has no " + std::string(bin);
        for (const char* part : sources) {
            fs::path p = checkout() / part;
            if (fs::is_regular_file(p, ec) && fs::last_write_time(p, ec) > built)
                return "build/release/" + std::string(bin) + " is older than " + p.string();
            for (auto it = fs::recursive_directory_iterator(p, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file(ec) && it->last_write_time(ec) > built)
                    return "build/release/" + std::string(bin) + " is older than " +
                           it->path().string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> gitStatus() {
    std::string cmd =
        "git -C '" + checkout().string() + "' status --porcelain --untracked-files=all 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return std::nullopt;
    std::string out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    return ::pclose(p) == 0 ? std::optional(out) : std::nullopt;
}

}  // namespace

TEST_F(CommandLine, TheGameBinaryFromTheUsersFolder) {
    const std::string game = (buildDir() / "pelio").string();
    const std::vector<std::string> headless = {"--headless", "--data-dir", "d", "--server",
                                               NO_SERVER};
    auto with = [&](std::vector<std::string> args) {
        args.insert(args.end(), headless.begin(), headless.end());
        return args;
    };
    const Case cases[] = {
        {"relative paths are the user's",
         with({"--script", "shots.txt", "--screenshot", "1:cli.png"}),
         {},
         0,
         {},
         {"cli.png", "script.png", "d/.lock"}},
        {"no display", {"--frames", "1", "--data-dir", "d"}, NO_DISPLAY, 1, {NO_DISPLAY_LINE}},
        {"a window says how to leave it; no sound device is one line",
         {"--frames", "2", "--data-dir", "d", "--server", NO_SERVER},
         {{"SDL_VIDEODRIVER", "offscreen"},
          {"SDL_AUDIODRIVER", "alsa"},
          {"ALSA_CONFIG_PATH", "missing.conf"}},
         0,
         {engine::app::App::WINDOW_HINT, "*"}},
        {"a script shot after the last frame",
         with({"--frames", "10", "--script", "late.txt"}),
         {},
         1,
         {"screenshot: frame 60 was never reached (ran 10 frames): late.png"},
         {},
         {"late.png"}},
        {"a script shot after the game quit",
         with({"--script", "quit.txt", "--lang", "en"}),
         {},
         1,
         {"*"},
         {},
         {"after.png"}},
        {"a script that is a folder",
         with({"--script", "folder"}),
         {},
         1,
         {"pelio: cannot read folder: it is a folder"}},
        {"a data directory that is a file",
         {"--headless", "--frames", "1", "--data-dir", "afile"},
         {},
         1,
         {"pelio: cannot use the data directory afile: it is not a folder"}},
        {"a data directory that cannot be created",
         {"--headless", "--frames", "1", "--data-dir", "afile/d"},
         {},
         1,
         {"pelio: cannot use the data directory afile/d: it cannot be created (Not a "
          "directory)"},
         {},
         {"xdg"}},
        {"a negative seed",
         {"--seed", "-1"},
         {},
         2,
         {"pelio: --seed needs a whole number from 0 to 18446744073709551615",
          "usage: pelio [options]", "..."}},
        {"a wait beyond the limit",
         with({"--script", "huge.txt"}),
         {},
         1,
         {"pelio: huge.txt: line 1: wait needs SECONDS from 0 to 86400"}},
        {"a NUL in a script line",
         with({"--script", "nul.txt"}),
         {},
         1,
         {"pelio: nul.txt: line 1: a NUL character in 'tap 1\\0 2'"}},
    };
    for (const auto& c : cases) check(c, game);
    // The sound line of the window case, whatever the device library would have said.
    auto err = linesOf(slurp(root / "logs" / cases[2].name / "stderr.txt"));
    ASSERT_EQ(err.size(), 2u);
    EXPECT_EQ(err[1].rfind("sound: no sound device (", 0), 0u) << err[1];
    EXPECT_NE(err[1].find("; the game runs without sound"), std::string::npos) << err[1];
    err = linesOf(slurp(root / "logs" / cases[4].name / "stderr.txt"));
    ASSERT_EQ(err.size(), 1u);
    EXPECT_EQ(err[0].rfind("screenshot: frame ", 0), 0u) << err[0];
    EXPECT_NE(err[0].find("was never reached (ran "), std::string::npos) << err[0];
}

TEST_F(CommandLine, PlayAnswersBeforeItBuilds) {
    const std::string play = (checkout() / "play").string();
    const std::vector<Env> stub = {{"PATH", stubPath()}};
    const Case cases[] = {
        {"help", {"--help"}, stub, 0, {}, {}, {"xdg"}, "--server-only"},
        {"port without a number",
         {"--server-only", "--port"},
         stub,
         2,
         {"pelio: --port needs a number (0 to 65535)"}},
        // The game's own words for the same directory (above).
        {"a data directory that is a file",
         {"--headless", "--frames", "1", "--data-dir", "afile"},
         stub,
         1,
         {"pelio: cannot use the data directory afile: it is not a folder"},
         {},
         {"afile-server"}},
    };
    for (const auto& c : cases) check(c, play);
    EXPECT_FALSE(built()) << slurp(root / "built");

    // Every option of the game and of ./play itself is in ./play --help.
    std::string help = slurp(root / "logs" / "help" / "stdout.txt");
    Child game({(buildDir() / "pelio").string(), "--help"}, root, {}, root / "logs" / "game");
    ASSERT_EQ(game.wait(), 0);
    std::vector<std::string> options{"--server-only", "--port", "--help"};
    for (const auto& l : linesOf(slurp(game.out)))
        if (l.rfind("  --", 0) == 0) options.push_back(l.substr(2, l.find(' ', 2) - 2));
    EXPECT_GT(options.size(), 10u);
    for (const auto& o : options)
        EXPECT_NE(help.find("  " + o + " "), std::string::npos)
            << o << " is missing from ./play --help (the usage text in ./play)";
}

TEST_F(CommandLine, PlayRunsTheGameInTheUsersFolder) {
    if (auto why = releaseNotCurrent()) {
        // CI built Release first (.ci/run): there a skip would hide the cases.
        if (std::getenv("PELIO_REQUIRE_RELEASE")) FAIL() << *why;
        GTEST_SKIP() << *why << ": these cases would rebuild it; build Release first";
    }
    const std::string play = (checkout() / "play").string();
    auto before = gitStatus();
    const Case cases[] = {
        // The README's own example.
        {"headless example",
         {"--headless", "--frames", "30", "--screenshot", "29:out.png"},
         {},
         0,
         {},
         {"out.png", "xdg/pelio/.lock", "xdg/pelio-server/pelio.sqlite"}},
        {"relative paths are the user's",
         {"--headless", "--script", "shots.txt", "--data-dir", "d", "--server-data", "sd"},
         {},
         0,
         {},
         {"script.png", "d/.lock", "sd/pelio.sqlite"},
         {"xdg"}},
        {"no display", {"--frames", "1", "--data-dir", "d"}, NO_DISPLAY, 1, {NO_DISPLAY_LINE}},
    };
    for (const auto& c : cases) check(c, play);

    // Each option the game lists, through ./play in a headless run of 30 frames (here rather
    // than in a test of its own: two tests running ./play's build at once would race).
    const std::vector<std::string> run = {"--headless", "--frames", "30"};
    auto with = [&](std::vector<std::string> args) {
        args.insert(args.end(), run.begin(), run.end());
        return args;
    };
    const Case options[] = {
        {"--headless", with({}), {}, 0, {}, {"xdg/pelio/.lock"}},
        {"--frames", with({}), {}, 0, {}},
        {"--mark-frame", with({"--mark-frame", "5"}), {}, 0, {}, {}, {}, "frame 5"},
        {"--script", with({"--script", "shots.txt"}), {}, 0, {}, {"script.png"}},
        {"--screenshot", with({"--screenshot", "29:out.png"}), {}, 0, {}, {"out.png"}},
        {"--data-dir",
         with({"--data-dir", "d"}),
         {},
         0,
         {},
         {"d/.lock", "d-server/pelio.sqlite"},
         {"xdg"}},
        {"--server", with({"--server", NO_SERVER}), {}, 0, {}, {}, {"xdg/pelio-server"}},
        {"--seed", with({"--seed", "7"}), {}, 0, {}},
        {"--lang", with({"--lang", "ja"}), {}, 0, {}},
        {"--server-data",
         with({"--server-data", "sd"}),
         {},
         0,
         {},
         {"sd/pelio.sqlite"},
         {"xdg/pelio-server"}},
        {"--trace", with({"--trace"}), {}, 0, {"*", "..."}},
        {"--frame-log", with({"--frame-log", "f.txt"}), {}, 0, {}, {"f.txt"}},
        {"--cook", with({"--cook", "0:0"}), {}, 0, {}},
        {"--from-street", with({"--cook", "0:0", "--from-street"}), {}, 0, {}},
        {"--autoplay", with({"--cook", "0:0", "--autoplay"}), {}, 0, {}},
        {"--contact-sheet",
         with({"--cook", "0:0", "--autoplay", "--contact-sheet", "sheets"}),
         {},
         0,
         {},
         {"sheets/0_0.txt"}},
        {"--help", {"--help"}, {}, 0, {}, {}, {"xdg"}, "--server-only"},
    };
    Child game({(buildDir() / "pelio").string(), "--help"}, root, {}, root / "logs" / "game");
    ASSERT_EQ(game.wait(), 0);
    int listed = 0;
    for (const auto& l : linesOf(slurp(game.out))) {
        if (l.rfind("  --", 0) != 0) continue;
        const std::string option = l.substr(2, l.find(' ', 2) - 2);
        ++listed;
        auto c = std::find_if(std::begin(options), std::end(options),
                              [&](const Case& c) { return c.name == option; });
        if (c == std::end(options)) {
            ADD_FAILURE() << "no case for " << option << ", which pelio --help lists";
            continue;
        }
        check(*c, play);
    }
    EXPECT_EQ(listed, static_cast<int>(std::size(options)));
    // The frame log has a line a frame, each starting with its number.
    auto log = linesOf(slurp(root / "cases" / "--frame-log" / "f.txt"));
    EXPECT_EQ(log.size(), 30u);
    for (size_t i = 0; i < log.size(); ++i)
        EXPECT_EQ(log[i].rfind(std::to_string(i) + " ", 0), 0u) << log[i];

    if (before) {
        EXPECT_EQ(gitStatus(), before) << "./play left files in the checkout";
    }
}

// ./play hands every option but its own to the game, which checks it: with a binary as new as
// its option parser, before anything is built or started. (Each option the game takes is run
// through ./play in PlayRunsTheGameInTheUsersFolder.)
TEST_F(CommandLine, PlayRefusesWhatTheGameRefusesBeforeItBuilds) {
    if (auto why = releaseNotCurrent()) {
        // CI built Release first (.ci/run): there a skip would hide the cases.
        if (std::getenv("PELIO_REQUIRE_RELEASE")) FAIL() << *why;
        GTEST_SKIP() << *why << ": these cases would rebuild it; build Release first";
    }
    const std::string play = (checkout() / "play").string();
    const std::vector<Env> stub = {{"PATH", stubPath()}};
    const std::vector<std::string> usage = {"usage: pelio [options]", "..."};
    auto refused = [&](const std::string& line) {
        std::vector<std::string> err{line};
        err.insert(err.end(), usage.begin(), usage.end());
        return err;
    };
    const Case refusals[] = {
        {"an unknown option", {"--bogus"}, stub, 2, refused("pelio: unknown option '--bogus'")},
        {"a cook option without its menu",
         {"--headless", "--cook", "3"},
         stub,
         2,
         refused("pelio: --cook needs SHOP:MENU (two whole numbers, e.g. 0:2), got '3'")},
        {"a cook option naming no menu",
         {"--headless", "--cook", "12:0"},
         stub,
         2,
         {"pelio: --cook 12:0 names no menu (shops 0 to 11; see the menus of each shop)"}},
        {"from the street without a menu",
         {"--from-street", "--autoplay"},
         stub,
         2,
         refused("pelio: --from-street needs --cook SHOP:MENU")},
        {"a language of none",
         {"--lang", "fr"},
         stub,
         2,
         refused("pelio: --lang needs ko, ja or en")},
        {"a screenshot without its frame",
         {"--screenshot", "x.png"},
         stub,
         2,
         refused("pelio: --screenshot needs FRAME:PATH with FRAME a whole number from 0 to "
                 "9223372036854775807, got 'x.png'")},
        {"a data directory without its name",
         {"--headless", "--data-dir"},
         stub,
         2,
         refused("pelio: --data-dir needs a directory")},
        {"a frame log without its file",
         {"--headless", "--frame-log"},
         stub,
         2,
         refused("pelio: --frame-log needs a file")},
    };
    for (const auto& c : refusals) check(c, play);
    EXPECT_FALSE(built()) << slurp(root / "built");
    EXPECT_FALSE(fs::exists(root / "cases" / "an unknown option" / "xdg"))
        << "a server was started";
}

// A clone on a file system that ignores case keeps only one of two such files.
TEST(Checkout, NoTwoFilesDifferOnlyInCase) {
    std::string cmd = "git -C '" + checkout().string() + "' ls-files 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    if (::pclose(p) != 0) GTEST_SKIP() << "not a git checkout";
    std::map<std::string, std::string> seen;
    for (const auto& f : linesOf(out)) {
        std::string lower = f;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto [it, fresh] = seen.emplace(lower, f);
        EXPECT_TRUE(fresh) << f << " and " << it->second << " differ only in case";
    }
    EXPECT_GT(seen.size(), 100u);
}

TEST_F(CommandLine, OneGamePerDataDirectory) {
    fs::path cwd = userFolder("lock");
    Child server({(buildDir() / "pelio_server").string(), "--port", "0", "--data-dir", "server"},
                 cwd, {}, root / "logs" / "server", Child::Pipe::Stdout);
    auto listening = server.readLine();
    ASSERT_TRUE(listening && listening->rfind("listening ", 0) == 0) << "the server did not start";
    const std::string url = listening->substr(10);
    const std::string game = (buildDir() / "pelio").string();

    // The first game registers, then plays a script far longer than this test.
    std::ofstream(cwd / "long.txt") << "wait 86400\nwait 86400\nwait 86400\n";
    Child first({game, "--headless", "--trace", "--script", "long.txt", "--data-dir", "shared",
                 "--server", url, "--seed", "5"},
                cwd, {}, root / "logs" / "first", Child::Pipe::Stderr);
    std::string registered;
    while (auto l = first.readLine())
        if (l->rfind("net < new_user_db", 0) == 0) {
            registered = *l;
            break;
        }
    ASSERT_EQ(registered, "net < new_user_db TRUE");
    // Held still from here on, the first game keeps the directory whatever the machine's speed.
    first.signal(SIGSTOP);

    Child second(
        {game, "--headless", "--trace", "--frames", "600", "--data-dir", "shared", "--server", url},
        cwd, {}, root / "logs" / "second");
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(slurp(second.err),
              "pelio: the data directory shared is in use by another game; "
              "close that one or choose another --data-dir\n");
    EXPECT_EQ(countAccounts(cwd / "server" / "pelio.sqlite"), 1);
    EXPECT_TRUE(first.running());

    // However the holder ends, the directory is free again.
    first.signal(SIGKILL);
    first.wait();
    Child third({game, "--headless", "--frames", "1", "--data-dir", "shared", "--server", url}, cwd,
                {}, root / "logs" / "third");
    EXPECT_EQ(third.wait(), 0) << slurp(third.err);
}

TEST_F(CommandLine, AHeadlessRunStopsOnCtrlCAndTerm) {
    fs::path cwd = userFolder("signals");
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        // Offscreen GL brings up SDL's video, which would turn the signal into a quit event
        // that no headless loop reads. Long enough to notice, short enough to end anyway.
        Child game({(buildDir() / "pelio").string(), "--headless", "--trace", "--frames", "3000",
                    "--screenshot", "2999:x.png", "--data-dir", "d", "--server", NO_SERVER},
                   cwd, {}, root / "logs" / ("signal" + std::to_string(sig)), Child::Pipe::Stderr);
        ASSERT_TRUE(game.readLine()) << "the game did not start";
        game.signal(sig);
        EXPECT_EQ(game.wait(), 128 + sig);
        EXPECT_FALSE(fs::exists(cwd / "x.png"));
    }
}
