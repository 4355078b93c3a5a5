/*
 * Runs the built game as a separate process without a window and judges it from outside, by exit
 * status, error output and the PNG files it leaves. Each test gets a fresh temporary directory,
 * passes its arguments to a fork-and-exec helper that waits for the game to end, then reads the
 * results from that directory. No server is started here. The runs cover a plain frame count, a
 * script, bad input, and equal pictures from equal seeds and input.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/media/PictureCodec.h"

namespace fs = std::filesystem;

namespace {

// The game binary sits beside the assets folder of the same build.
fs::path gameBinary() {
    // An asset directory of /b/assets gives /b/pelio. The configured path must have no trailing
    // slash, since parent_path would then only strip the slash.
    return fs::path(PELIO_ASSET_DIR).parent_path() / "pelio";
}

// Runs the binary with args, output to files in dir; returns the exit status.
int runGame(const std::vector<std::string>& args, const fs::path& dir) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::string> all{gameBinary().string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of all, so it is filled only once that vector has its final
        // size; a later insertion could move the strings.
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Done in the child, so the test's own output is untouched. Mode "w" empties the files, so
        // after several runs in one directory only the last run's output is left.
        FILE* out = std::freopen((dir / "stdout.txt").c_str(), "w", stdout);
        FILE* err = std::freopen((dir / "stderr.txt").c_str(), "w", stderr);
        (void)out;
        (void)err;
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit ends the child without running the exit handlers or
        // flushing the buffers it copied from the test process.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    // A game killed by a signal gives 128 plus its number, for example 134 for SIGABRT (6), so a
    // crash is not mistaken for the exit codes 1 and 2 tested below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file that can't be opened yields an empty string, not an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HeadlessRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(gameBinary())) << gameBinary() << " is not built";
        // The process id and test name keep tests apart, even when they run in parallel.
        dir = fs::temp_directory_path() /
              ("pelio_e2e_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string errors() { return slurp(dir / "stderr.txt"); }
    fs::path dir;
};

}  // namespace

TEST_F(HeadlessRun, ThirtyFramesWithAScreenshotWriteTheStageAsPng) {
    auto shot = dir / "out.png";
    int rc = runGame({"--headless", "--frames", "30", "--screenshot", "29:" + shot.string(),
                      "--data-dir", (dir / "data").string(), "--seed", "7"},
                     dir);
    ASSERT_EQ(rc, 0) << errors();
    auto png = engine::media::PictureCodec::decodeFile(shot.string());
    ASSERT_TRUE(png) << errors();
    EXPECT_EQ(png->width(), 480);
    EXPECT_EQ(png->height(), 800);
    // Something was drawn: the stage is opaque and not a single flat colour.
    uint32_t first = png->getPixel(0, 0);
    // Every fourth pixel is sampled both ways: 480 / 4 = 120 columns and 800 / 4 = 200 rows, so
    // all 24000 samples must have an alpha of 0xFF, the lowest byte.
    int opaque = 0, different = 0;
    for (int y = 0; y < 800; y += 4)
        for (int x = 0; x < 480; x += 4) {
            uint32_t p = png->getPixel(x, y);
            opaque += (p & 0xFF) == 0xFF;
            different += p != first;
        }
    EXPECT_EQ(opaque, 120 * 200);
    EXPECT_GT(different, 100) << "a flat picture: nothing of the game was drawn";
}

TEST_F(HeadlessRun, ScriptRunsToItsEndAndTakesItsShots) {
    auto script = dir / "s.txt";
    std::ofstream(script) << "# a short script\nwait 0.1\ntap 240 400\nshot "
                          << (dir / "a.png").string() << "\nkey back\n";
    // No frame count is given, so it is the end of the script that has to end the run.
    int rc = runGame(
        {"--headless", "--script", script.string(), "--data-dir", (dir / "data").string()}, dir);
    ASSERT_EQ(rc, 0) << errors();
    auto png = engine::media::PictureCodec::decodeFile((dir / "a.png").string());
    ASSERT_TRUE(png) << errors();
    EXPECT_EQ(png->width(), 480);
}

TEST_F(HeadlessRun, BadArgumentsAndScriptsFailWithAReason) {
    // Status 2 stands for arguments that can't be read, 1 for a run that started from valid
    // arguments and failed.
    EXPECT_EQ(runGame({"--frames", "x"}, dir), 2);
    EXPECT_NE(errors().find("--frames"), std::string::npos);
    auto script = dir / "bad.txt";
    std::ofstream(script) << "tap 1 2\nfly away\n";
    // Each run keeps to its own data directory: the default one may be in use by a game.
    const std::string data = (dir / "data").string();
    EXPECT_EQ(runGame({"--headless", "--script", script.string(), "--data-dir", data}, dir), 1);
    EXPECT_NE(errors().find("line 2"), std::string::npos) << errors();
    // The directory does not exist, so the screenshot can't be written, and that alone must make
    // the run fail.
    EXPECT_EQ(runGame({"--headless", "--frames", "2", "--screenshot", "1:/nonexistent/dir/x.png",
                       "--data-dir", data},
                      dir),
              1);
}

TEST_F(HeadlessRun, SameSeedAndInputGiveTheSamePicture) {
    auto script = dir / "s.txt";
    std::ofstream(script) << "tap 240 400\ndrag 100 100 300 500 0.2\nwait 0.1\n";
    std::string shots[2];
    for (int i = 0; i < 2; ++i) {
        auto shot = dir / ("run" + std::to_string(i) + ".png");
        int rc = runGame(
            {"--headless", "--script", script.string(), "--seed", "11", "--screenshot",
             "20:" + shot.string(), "--data-dir", (dir / ("data" + std::to_string(i))).string()},
            dir);
        ASSERT_EQ(rc, 0) << errors();
        shots[i] = slurp(shot);
    }
    // Two missing files would both read as empty and compare equal, so emptiness is ruled out
    // before the files are compared byte for byte.
    EXPECT_FALSE(shots[0].empty());
    EXPECT_EQ(shots[0], shots[1]);
}
