#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::storage {

// Files of the application storage directory, by plain file name.
//
// Writes are whole-file: the bytes go to a temporary file in the same folder, which is synced and
// then renamed over the old one, so a failed or interrupted write leaves the previous file.
// Deletion moves the file aside at once (a rename) and unlinks it on a background thread; a file
// saved under the same name after the deletion was asked for is therefore never touched.
//
// Saves handed to saveFile() are written the same way on that thread, one after another in the
// order they were asked for, so no frame waits for a disk: readers (readFile, exists) already
// see the newest state asked for, and a deletion or a plain writeFile waits its turn behind
// them. The destructor and flush() wait until everything asked for is on disk.
class Storage {
  public:
    // Creates the folder when missing. Leftovers of interrupted writes and deletions are removed.
    explicit Storage(std::filesystem::path dir);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // $XDG_DATA_HOME/pelio, else $HOME/.local/share/pelio, else ./pelio-data.
    static std::filesystem::path defaultDataDir();

    const std::filesystem::path& dir() const { return _dir; }

    // A plain name: not empty, no path separator, no NUL, not "." or "..", no leading dot.
    static bool validName(const std::string& name);

    // Writes now, after the saves still queued; false when the file could not be written.
    bool writeFile(const std::string& name, std::span<const uint8_t> bytes);
    // Queues the write and returns at once; false only for a name that is not plain. A write
    // that then fails leaves the previous file and is counted in failedSaves().
    bool saveFile(const std::string& name, std::vector<uint8_t> bytes);
    // Saves asked for from beginGroup() to the matching endGroup() reach the disk together: a
    // kill at any moment leaves all of them or none. Their bytes are first written to a journal;
    // one that a kill left behind is finished when the folder is next opened. Groups nest, and
    // readers see a group's files at once.
    void beginGroup();
    void endGroup();
    // The journal of the group being committed (a hidden file of the folder).
    static constexpr const char* JOURNAL = ".group.journal";
    // Blocks until every save and deletion asked for so far is on disk (an open group waits
    // for its end).
    void flush();
    int failedSaves() const;
    // nullopt when missing, unreadable or larger than maxBytes.
    std::optional<std::vector<uint8_t>> readFile(const std::string& name,
                                                 size_t maxBytes = MAX_READ) const;
    static constexpr size_t MAX_READ = 64u << 20;
    bool exists(const std::string& name) const;
    // Starts the deletion and returns at once; nothing happens when the file does not exist.
    void removeFile(const std::string& name);
    // Blocks until every save and deletion started so far has finished (tests, shutdown).
    void waitIdle() { flush(); }

    // Sorted plain file names of a folder (hidden files left out); empty when it is missing.
    static std::vector<std::string> listFolder(const std::filesystem::path& folder);

    // The device photo folder: a setting, created when missing.
    void setPhotoDir(std::filesystem::path dir) { _photoDir = std::move(dir); }
    // The folder, created if needed; nullopt when it cannot be created.
    std::optional<std::filesystem::path> photoDir() const;
    bool writePhoto(const std::string& name, std::span<const uint8_t> bytes) const;

    // Test hook, called after each chunk of a write with the bytes written so far.
    void setWriteHook(std::function<void(size_t)> hook) { _writeHook = std::move(hook); }

    // The whole-file write itself, for any path; `mode` is the new file's permission bits.
    static bool writeAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes,
                                const std::function<void(size_t)>& hook = {}, unsigned mode = 0644);

  private:
    // What the background thread does, in order: write a file, move a file aside and unlink
    // it (a deletion queued behind saves), or unlink a file already moved aside.
    using Files = std::vector<std::pair<std::string, std::vector<uint8_t>>>;
    struct Job {
        enum class Kind { Save, Remove, Unlink, Group } kind;
        std::string name;  // Save, Remove
        std::vector<uint8_t> bytes;
        std::filesystem::path path;  // Unlink
        Files files;                 // Group
    };
    void push(Job job);  // with _mutex held
    // Whether a save or deletion of the file is on its way (with _mutex held); `bytes` is then
    // what the file will hold, or null when it is being deleted.
    bool pending(const std::string& name, const std::vector<uint8_t>*& bytes) const;
    void dropFromGroup(const std::string& name);  // with _mutex held
    bool commitGroup(const Files& files);
    void finishJournal();
    bool moveAside(const std::string& name, std::filesystem::path& doomed) const;
    void worker();

    std::filesystem::path _dir;
    std::filesystem::path _photoDir;
    std::function<void(size_t)> _writeHook;

    mutable std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<Job> _jobs;
    std::optional<Job> _running;
    int _groupDepth = 0;
    Files _group;
    int _failedSaves = 0;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace engine::storage
