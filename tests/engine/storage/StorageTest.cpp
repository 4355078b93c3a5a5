/*
 * Exercises Storage on a real folder: direct writes, background saves, deletions, grouped saves
 * and what a new Storage finds after a crash. Each fixture test gets its own temporary root, and
 * the Storage constructor creates the data folder and clears up what an earlier process left.
 * Writes are observed and stopped through the write hook, which either holds the writer at a gate
 * or lets a forked child be killed inside a write. Checks read both through Storage, which answers
 * with the newest state asked for, and straight from the disk, which shows what has landed; flush
 * or waitIdle has to come between the two.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "engine/storage/Storage.h"

namespace engine::storage {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters in place, so it needs a string of
        // its own that can be modified.
        std::string tmpl = (fs::temp_directory_path() / "pelio-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        _root = tmpl;
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failed cleanup here and does not throw out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    fs::path _root;
};

TEST_F(StorageTest, WriteReadOverwrite) {
    Storage s(_root / "data");
    EXPECT_TRUE(fs::is_directory(_root / "data"));
    EXPECT_FALSE(s.readFile("com.oru.px.data"));
    EXPECT_FALSE(s.exists("com.oru.px.data"));
    ASSERT_TRUE(s.writeFile("com.oru.px.data", text("first")));
    EXPECT_EQ(s.readFile("com.oru.px.data"), text("first"));
    ASSERT_TRUE(s.writeFile("com.oru.px.data", text("2")));
    EXPECT_EQ(s.readFile("com.oru.px.data"), text("2"));
    // The limit is in bytes: the one-byte file is refused at 0 and read at 1.
    EXPECT_FALSE(s.readFile("com.oru.px.data", 0));  // larger than allowed
    EXPECT_EQ(s.readFile("com.oru.px.data", 1), text("2"));
    ASSERT_TRUE(s.writeFile("empty", {}));
    // An empty file reads as present but empty, which differs from the missing result checked at
    // the start.
    EXPECT_EQ(s.readFile("empty"), Bytes{});
    // Only the two files are left: no temporaries.
    EXPECT_EQ(Storage::listFolder(_root / "data"),
              (std::vector<std::string>{"com.oru.px.data", "empty"}));
    // Counts dot names straight from the directory, so the check does not depend on which entries
    // listFolder reports.
    int hidden = 0;
    for (const auto& e : fs::directory_iterator(_root / "data"))
        hidden += e.path().filename().string()[0] == '.';
    EXPECT_EQ(hidden, 0);
}

// Writing and reading must both refuse what validName refuses.
TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
    Storage s(_root / "data");
    for (const char* bad : {"", ".", "..", "../escape", "a/b", "/etc/passwd", ".hidden"}) {
        EXPECT_FALSE(Storage::validName(bad)) << bad;
        EXPECT_FALSE(s.writeFile(bad, text("x"))) << bad;
        EXPECT_FALSE(s.readFile(bad)) << bad;
    }
    // This is where "../escape" would have landed from inside data.
    EXPECT_FALSE(fs::exists(_root / "escape"));
}

TEST_F(StorageTest, FailedWriteKeepsThePreviousFile) {
    Storage s(_root / "data");
    ASSERT_TRUE(s.writeFile("f", text("old")));
    // A directory where the file should go makes the rename fail.
    fs::create_directory(_root / "data" / "d");
    fs::create_directory(_root / "data" / "d" / "x");
    EXPECT_FALSE(s.writeFile("d", text("new")));
    EXPECT_EQ(s.readFile("f"), text("old"));
    // The folder d stands in data but is not listed: listFolder gives files, not folders.
    EXPECT_EQ(Storage::listFolder(_root / "data"), std::vector<std::string>{"f"});
}

// Runs `work` in a child process whose storage writes park after their first 64 KiB, and kills
// the child there with SIGKILL.
void killedInsideAWrite(const fs::path& dir, const std::function<void(Storage&)>& work) {
    // The child reports on toParent and then blocks reading toChild. Nothing is ever written to
    // toChild, and the child keeps its own copy of the write end, so that read neither returns
    // data nor meets an end of file.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Opened after the fork, because a child process gets just the thread that called fork; a
        // background writer started in the parent would not exist here.
        Storage s(dir);
        s.setWriteHook([&](size_t done) {
            // Smaller writes never reach this count and run through, so a caller can let short
            // saves finish before the one that parks.
            if (done >= 64 * 1024) {
                char c = 'w';
                (void)!::write(toParent[1], &c, 1);
                (void)!::read(toChild[0], &c, 1);  // parks here until killed
            }
        });
        work(s);
        ::_exit(0);
    }
    char c = 0;
    // Blocks until the child has reported, so the kill cannot arrive before the write has begun.
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);  // the child is inside the write
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Tells a child that died from the signal from one that ran to its end and exited.
    EXPECT_TRUE(WIFSIGNALED(status));
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
}

TEST_F(StorageTest, WriterKilledMidWriteLeavesTheOldFile) {
    const Bytes oldBytes = text("the previous complete state");
    {
        Storage s(_root / "data");
        ASSERT_TRUE(s.writeFile("com.oru.px.shop", oldBytes));
    }
    // 4 MiB is well past the 64 KiB at which the hook parks, so the child dies with the new
    // content partly written.
    killedInsideAWrite(_root / "data",
                       [](Storage& s) { s.writeFile("com.oru.px.shop", Bytes(4 << 20, 0xAB)); });

    Storage s(_root / "data");  // also sweeps the abandoned temporary
    EXPECT_EQ(s.readFile("com.oru.px.shop"), oldBytes);
    // Adds one for each directory entry, dot names included, so an abandoned temporary would make
    // it 2.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(_root / "data")) entries += !e.path().empty();
    EXPECT_EQ(entries, 1);
}

TEST_F(StorageTest, DeletionNeverRemovesALaterSave) {
    Storage s(_root / "data");
    // A deletion may finish in the background after the next write has already put a new file
    // under the same name. Repeating the pair gives such a late deletion many chances to hit the
    // wrong file.
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(s.writeFile("com.oru.px.quest", text("stale")));
        s.removeFile("com.oru.px.quest");
        EXPECT_FALSE(s.exists("com.oru.px.quest"));  // gone at once for readers
        ASSERT_TRUE(s.writeFile("com.oru.px.quest", text("fresh " + std::to_string(round))));
    }
    s.waitIdle();
    EXPECT_EQ(s.readFile("com.oru.px.quest"), text("fresh 49"));
    EXPECT_EQ(Storage::listFolder(_root / "data"), std::vector<std::string>{"com.oru.px.quest"});
}

TEST_F(StorageTest, RemoveOfAMissingFileDoesNothing) {
    Storage s(_root / "data");
    s.removeFile("absent");
    s.waitIdle();
    ASSERT_TRUE(s.writeFile("a", text("1")));
    s.removeFile("a");
    // The second removal finds the name already gone, and must neither fail nor leave a marker
    // file behind.
    s.removeFile("a");
    s.waitIdle();
    EXPECT_FALSE(s.exists("a"));
    EXPECT_TRUE(Storage::listFolder(_root / "data").empty());
    int entries = 0;
    for (const auto& e : fs::directory_iterator(_root / "data")) entries += !e.path().empty();
    EXPECT_EQ(entries, 0);
}

TEST_F(StorageTest, LeftoversAreSweptAtStart) {
    fs::create_directories(_root / "data");
    std::ofstream(_root / "data" / ".com.oru.px.data.123.0.tmp") << "partial";
    std::ofstream(_root / "data" / ".com.oru.px.data.123.1.del") << "doomed";
    std::ofstream(_root / "data" / "keep") << "k";
    // The constructor does the sweep, before anything is asked of the storage. The plain name keep
    // has to survive it.
    Storage s(_root / "data");
    EXPECT_FALSE(fs::exists(_root / "data" / ".com.oru.px.data.123.0.tmp"));
    EXPECT_FALSE(fs::exists(_root / "data" / ".com.oru.px.data.123.1.del"));
    EXPECT_TRUE(s.exists("keep"));
}

// Until a photo folder is set, writePhoto refuses. Setting it touches no disk; the first photo
// written creates the folder together with its missing parent sdcard. Photo names follow the same
// rule against leaving the folder.
TEST_F(StorageTest, PhotoFolderIsASettingCreatedWhenMissing) {
    Storage s(_root / "data");
    EXPECT_FALSE(s.photoDir());
    EXPECT_FALSE(s.writePhoto("FOOD_1.jpg", text("jpeg")));
    s.setPhotoDir(_root / "sdcard" / "TAVO_LUMI");
    EXPECT_FALSE(fs::exists(_root / "sdcard"));
    ASSERT_TRUE(s.writePhoto("FOOD_2.jpg", text("jpeg")));
    ASSERT_TRUE(s.writePhoto("KING_1.jpg", text("jpeg")));
    EXPECT_FALSE(s.writePhoto("../x.jpg", text("jpeg")));
    EXPECT_EQ(Storage::listFolder(_root / "sdcard" / "TAVO_LUMI"),
              (std::vector<std::string>{"FOOD_2.jpg", "KING_1.jpg"}));
    EXPECT_TRUE(Storage::listFolder(_root / "nowhere").empty());
}

// Holds the background writer inside its first write until released.
struct WriterGate {
    // Guards both flags, which the writer thread and the test thread share.
    std::mutex m;
    std::condition_variable cv;
    bool entered = false, released = false;
    void hook(size_t) {
        std::unique_lock lock(m);
        // The gate works once: entered stays true, so later hook calls pass straight through.
        if (entered) return;
        entered = true;
        cv.notify_all();
        // The wait gives up the lock, which lets release take it. The test on released also covers
        // a release that comes before the wait starts.
        cv.wait(lock, [this] { return released; });
    }
    void waitEntered() {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return entered; });
    }
    void release() {
        std::lock_guard lock(m);
        released = true;
        cv.notify_all();
    }
};

// Goes around Storage, so queued bytes cannot be mistaken for written ones. A missing file gives
// empty bytes, the same as an empty file, so absence is checked with fs::exists.
Bytes onDisk(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StorageTest, BackgroundSavesAreReadAtOnceAndLandInOrder) {
    const fs::path dir = _root / "data";
    Storage s(dir);
    WriterGate gate;
    s.setWriteHook([&gate](size_t done) { gate.hook(done); });
    ASSERT_TRUE(s.saveFile("a", text("1")));
    // Without this wait the writer might not yet have started, or might land some of the later
    // saves before the disk is checked. Held inside the first save, it leaves everything after it
    // in the queue.
    gate.waitEntered();  // the writer is inside the first save
    ASSERT_TRUE(s.saveFile("b", text("2")));
    ASSERT_TRUE(s.saveFile("a", text("3")));
    s.removeFile("b");
    ASSERT_TRUE(s.saveFile("c", text("4")));
    EXPECT_FALSE(s.saveFile("../c", text("x")));
    // Readers see the newest state asked for, before any of it is on disk.
    EXPECT_EQ(s.readFile("a"), text("3"));
    // The newest request for b is its deletion, which hides the save queued before it.
    EXPECT_FALSE(s.readFile("b"));
    EXPECT_FALSE(s.exists("b"));
    EXPECT_TRUE(s.exists("c"));
    EXPECT_FALSE(s.readFile("c", 0));  // the size limit holds for queued bytes too
    // Even the first save of a is not visible, as the writer is still held inside it.
    EXPECT_FALSE(fs::exists(dir / "a"));
    EXPECT_FALSE(fs::exists(dir / "c"));
    gate.release();
    s.flush();
    EXPECT_EQ(onDisk(dir / "a"), text("3"));
    EXPECT_FALSE(fs::exists(dir / "b"));  // deleted after its save, not before
    EXPECT_EQ(onDisk(dir / "c"), text("4"));
    // The refused name "../c" was turned away at the call and is not counted as a failed save.
    EXPECT_EQ(s.failedSaves(), 0);
    EXPECT_EQ(Storage::listFolder(dir), (std::vector<std::string>{"a", "c"}));
}

TEST_F(StorageTest, ABackgroundSaveThatFailsKeepsThePreviousFileAndIsCounted) {
    Storage s(_root / "data");
    ASSERT_TRUE(s.saveFile("f", text("old")));
    fs::create_directories(_root / "data" / "d" / "x");  // the rename cannot replace a folder
    // The save is accepted here and fails later on the writer, so true means queued, not written.
    // The failure appears in failedSaves once flush has returned.
    ASSERT_TRUE(s.saveFile("d", text("new")));
    s.flush();
    EXPECT_EQ(s.failedSaves(), 1);
    EXPECT_EQ(s.readFile("f"), text("old"));
    EXPECT_EQ(Storage::listFolder(_root / "data"), std::vector<std::string>{"f"});
}

TEST_F(StorageTest, TheDestructorWritesWhatIsStillQueued) {
    {
        Storage s(_root / "data");
        // Twenty saves of one name with no flush: whatever is still queued when the block ends,
        // the newest content, 19, must be what stays.
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(s.saveFile("q", text(std::to_string(i))));
        ASSERT_TRUE(s.saveFile("last", text("x")));
    }
    EXPECT_EQ(onDisk(_root / "data" / "q"), text("19"));
    EXPECT_EQ(onDisk(_root / "data" / "last"), text("x"));
}

// The process dies while the background writer is inside a save: the saves before it are whole
// on disk, the one cut short left the previous file, and none after it was written first.
TEST_F(StorageTest, WriterKilledMidBackgroundSaveKeepsOrderAndWholeFiles) {
    const Bytes oldShop = text("the previous shop"), oldQuest = text("the previous quest");
    {
        Storage s(_root / "data");
        ASSERT_TRUE(s.writeFile("com.oru.px.shop", oldShop));
        ASSERT_TRUE(s.writeFile("com.oru.px.quest", oldQuest));
    }
    killedInsideAWrite(_root / "data", [](Storage& s) {
        // A short save never reaches the 64 KiB mark, so it lands whole. The 4 MiB save after it
        // parks the writer, and the quest save is still waiting when the process dies.
        s.saveFile("com.oru.px.data", text("the new data"));
        s.saveFile("com.oru.px.shop", Bytes(4 << 20, 0xAB));
        s.saveFile("com.oru.px.quest", text("the new quest"));
        // Keeps the child inside work while the writer runs. Without it the child could go on to
        // _exit before the writer reached the big save.
        s.flush();
    });

    Storage s(_root / "data");
    EXPECT_EQ(s.readFile("com.oru.px.data"), text("the new data"));
    EXPECT_EQ(s.readFile("com.oru.px.shop"), oldShop);
    EXPECT_EQ(s.readFile("com.oru.px.quest"), oldQuest);
    EXPECT_EQ(Storage::listFolder(_root / "data"),
              (std::vector<std::string>{"com.oru.px.data", "com.oru.px.quest", "com.oru.px.shop"}));
}

// A group of saves killed inside each of its writes (the journal's, then each file's), or
// after them all: the folder, opened again, holds every new file or every old one.
TEST_F(StorageTest, AGroupOfSavesKilledAnywhereLeavesAllOfItOrNone) {
    const std::vector<std::string> names = {"com.oru.px.data", "com.oru.px.shop",
                                            "com.oru.px.quest"};
    struct Case {
        int killAt;  // the write (1: the journal) a kill stops inside; 0: none
        bool saved;
    };
    // Killed in write 1, the journal is not whole and the old files stay. From write 2 on it is
    // whole, so the next Storage can bring in the files the child never got to.
    const Case cases[] = {{1, false}, {2, true}, {3, true}, {4, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killAt);
        // A folder for each case, so no case starts from files another one left.
        const fs::path dir = _root / ("data" + std::to_string(c.killAt));
        {
            Storage s(dir);
            for (const auto& n : names) ASSERT_TRUE(s.writeFile(n, text("old " + n)));
        }
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Storage s(dir);
            int writes = 0;
            s.setWriteHook([&](size_t) {
                // Counts from 1, so killAt 0 never matches and that child runs to its normal exit.
                if (++writes == c.killAt) ::kill(::getpid(), SIGKILL);
            });
            s.beginGroup();
            // The later save of the same name in the group replaces this one; the text "first
            // draft" must not turn up in any outcome.
            s.saveFile(names[0], text("first draft"));
            s.beginGroup();  // nested: the outer end commits
            for (const auto& n : names) s.saveFile(n, text("new " + n));
            s.endGroup();
            s.endGroup();
            s.flush();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Confirms that the kill really struck for cases 1 to 4, and that case 0 ended by itself.
        EXPECT_EQ(WIFSIGNALED(status), c.killAt != 0);

        // Opening the folder settles the journal, so by the reads below it has been applied or
        // dropped, and its file is gone.
        Storage s(dir);
        for (const auto& n : names)
            EXPECT_EQ(s.readFile(n), text((c.saved ? "new " : "old ") + n)) << n;
        EXPECT_EQ(Storage::listFolder(dir).size(), names.size());
        EXPECT_FALSE(fs::exists(dir / Storage::JOURNAL));
    }
}

TEST_F(StorageTest, AnOpenGroupIsReadAtOnceAndYieldsToLaterWritesAndDeletions) {
    Storage s(_root / "data");
    ASSERT_TRUE(s.writeFile("gone", text("on disk")));
    s.beginGroup();
    s.saveFile("a", text("1"));
    s.saveFile("a", text("2"));
    s.saveFile("b", text("b"));
    s.saveFile("gone", text("in the group"));
    s.saveFile("written", text("in the group"));
    EXPECT_EQ(s.readFile("a"), text("2"));
    EXPECT_TRUE(s.exists("b"));
    s.flush();  // the group is not yet asked for
    // flush returns with the group still open and writes nothing of it, although readers already
    // see its content.
    EXPECT_FALSE(fs::exists(_root / "data" / "a"));
    // A deletion asked for while the group is open also cancels the group's own save; otherwise
    // endGroup would bring the file back.
    s.removeFile("gone");
    EXPECT_FALSE(s.exists("gone"));
    // A direct write made after the grouped save is the newer one, so endGroup must not put "in
    // the group" over it.
    ASSERT_TRUE(s.writeFile("written", text("later")));
    s.endGroup();
    s.flush();
    EXPECT_EQ(onDisk(_root / "data" / "a"), text("2"));
    EXPECT_EQ(onDisk(_root / "data" / "b"), text("b"));
    EXPECT_FALSE(fs::exists(_root / "data" / "gone"));
    EXPECT_EQ(onDisk(_root / "data" / "written"), text("later"));
}

// What a journal left in the folder can hold: one of another program, or a damaged one, is
// dropped and touches nothing.
TEST_F(StorageTest, AJournalThatIsNotWholeOrNamesAPathIsDropped) {
    // Builds the content a byte at a time in a std::string, which keeps the zero bytes that would
    // end a C string.
    auto journal = [](std::initializer_list<int> bytes, const std::string& tail = "") {
        std::string out;
        for (int b : bytes) out += static_cast<char>(b);
        return out + tail;
    };
    const std::string cases[] = {
        "",
        "not a journal",
        journal({'P', 'J', '0', '1', 0, 0, 0, 1, 0, 2}, "../x"),  // names a path
        journal({'P', 'J', '0', '1', 0, 0, 0, 2, 0, 1}, "a"),     // ends inside
        journal({'P', 'J', '0', '1', 0, 0, 0, 1, 0, 1, 'a', 0xFF, 0xFF, 0xFF, 0xFF}, "x"),
    };
    for (const auto& c : cases) {
        // PrintToString shows unprintable bytes as escapes, so a failing case can be told from the
        // trace.
        SCOPED_TRACE(::testing::PrintToString(c));
        const fs::path dir = _root / "data";
        // Each case starts with a folder that holds nothing but its journal, so an empty listing
        // afterwards means no file was made from it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before Storage opens the folder.
        std::ofstream(dir / Storage::JOURNAL, std::ios::binary) << c;
        Storage s(dir);
        EXPECT_FALSE(fs::exists(dir / Storage::JOURNAL));
        EXPECT_TRUE(Storage::listFolder(dir).empty());
        EXPECT_FALSE(fs::exists(_root / "x"));
    }
}

TEST(StorageDefaults, DataDirFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer getenv returned. From here old just tells
    // whether the variable was set, so that an unset one is removed again and not left empty.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    // An EXPECT, so a mismatch still goes on to restore the environment for the tests that follow.
    EXPECT_EQ(Storage::defaultDataDir(), fs::path("/tmp/xdg-test/pelio"));
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace engine::storage
