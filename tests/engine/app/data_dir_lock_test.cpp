/*
 * Checks that a data directory can be locked by one holder at a time and that an unusable one is
 * refused with an exact message. Each test works in its own temporary folder, prepared with a
 * plain file and a broken link as obstacles. A lock is held for as long as the object returned by
 * acquire() lives, and null means it was refused.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/DataDirLock.h"

using engine::app::DataDirLock;
namespace fs = std::filesystem;

namespace {

class DataDirLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep runs side by side apart; anything left by an earlier run
        // under the same name is removed first.
        root = fs::temp_directory_path() /
               ("pelio_lock_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "file") << "not a folder";
        fs::create_symlink(root / "nowhere", root / "dangling");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

}  // namespace

TEST_F(DataDirLockTest, UnusableDirectoriesAreRefusedWithTheirReason) {
    struct Case {
        const char* path;
        const char* error;  // empty: usable
    };
    // A $ in a message stands for the test folder, whose name is known only at run time.
    const Case cases[] = {
        {"fresh/nested", ""},
        {".", ""},
        {"file", "cannot use the data directory $/file: it is not a folder"},
        {"dangling", "cannot use the data directory $/dangling: it is not a folder"},
        {"file/sub",
         "cannot use the data directory $/file/sub: it cannot be created (Not a directory)"},
    };
    for (const auto& c : cases) {
        std::string dir = (root / c.path).lexically_normal().string();
        // Normalizing "root/." leaves a slash at the end, which is cut off so that the path has
        // the same form as the others.
        if (dir.back() == '/') dir.pop_back();
        std::string error;
        auto lock = DataDirLock::acquire(dir, &error);
        std::string expected = c.error;
        if (auto at = expected.find('$'); at != std::string::npos)
            expected.replace(at, 1, root.string());
        EXPECT_EQ(lock != nullptr, expected.empty()) << c.path << ": " << error;
        EXPECT_EQ(error, expected);
        if (lock) {
            EXPECT_TRUE(fs::is_regular_file(fs::path(dir) / DataDirLock::FILE_NAME));
        }
    }
    // The file that stood in the way is untouched.
    std::ifstream in(root / "file");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a folder");
}

TEST_F(DataDirLockTest, OneHolderAtATimeAndTheLockLeavesWithIt) {
    const std::string dir = (root / "data").string();
    auto first = DataDirLock::acquire(dir);
    ASSERT_TRUE(first);
    std::string error;
    // Both attempts come from the same process, so the lock must also hold between two users
    // within one program.
    EXPECT_FALSE(DataDirLock::acquire(dir, &error));
    EXPECT_EQ(error, "the data directory " + dir +
                         " is in use by another game; close that one or choose another "
                         "--data-dir");

    // A program the game starts (a browser for a link) must not keep the directory locked
    // after the game has gone: here a child that waits on its input while the lock is let go.
    int in[2];
    ASSERT_EQ(::pipe(in), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    // The child gives up its copy of the writing end. Otherwise cat would keep its own input open,
    // never see the end of it, and the wait below would not return.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    const char* argv[] = {"/bin/cat", nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv), environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    // The child is still running here. If it had inherited the lock's open file, the directory
    // could stay locked and the next acquire would fail.
    first.reset();
    EXPECT_TRUE(DataDirLock::acquire(dir, &error)) << error;
    ::close(in[1]);
    // Closing the last writing end lets cat finish, and waiting for it leaves no zombie process
    // behind.
    int status = 0;
    ::waitpid(child, &status, 0);
}
