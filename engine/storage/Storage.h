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
#include <vector>

namespace engine::storage {

// Files of the application storage directory, by plain file name.
//
// Writes are whole-file: the bytes go to a temporary file in the same folder, which is synced and
// then renamed over the old one, so a failed or interrupted write leaves the previous file.
// Deletion moves the file aside at once (a rename) and unlinks it on a background thread; a file
// saved under the same name after the deletion was asked for is therefore never touched.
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

    bool writeFile(const std::string& name, std::span<const uint8_t> bytes);
    // nullopt when missing, unreadable or larger than maxBytes.
    std::optional<std::vector<uint8_t>> readFile(const std::string& name,
                                                 size_t maxBytes = MAX_READ) const;
    static constexpr size_t MAX_READ = 64u << 20;
    bool exists(const std::string& name) const;
    // Starts the deletion and returns at once; nothing happens when the file does not exist.
    void removeFile(const std::string& name);
    // Blocks until every deletion started so far has finished (tests, shutdown).
    void waitIdle();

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
    void worker();

    std::filesystem::path _dir;
    std::filesystem::path _photoDir;
    std::function<void(size_t)> _writeHook;

    std::mutex _mutex;
    std::condition_variable _cv;
    std::deque<std::filesystem::path> _doomed;
    size_t _busy = 0;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace engine::storage
