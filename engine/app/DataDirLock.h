#pragma once

#include <memory>
#include <string>

namespace engine::app {

// The application storage directory made ready for one game: created when missing, checked to
// be a folder the game can write in, and locked for as long as this object lives. Two games on
// one directory would each register an account and overwrite each other's saves. The lock is
// the kernel's (flock on a file inside the directory), so it goes with the process however the
// process ends: a crash leaves nothing stale behind.
class DataDirLock {
  public:
    static constexpr const char* FILE_NAME = ".lock";

    // Null when the directory cannot be used or another process holds it, with the reason
    // in `error` (a sentence that names the directory).
    static std::unique_ptr<DataDirLock> acquire(const std::string& dir,
                                                std::string* error = nullptr);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    const std::string& dir() const { return _dir; }

  private:
    DataDirLock(std::string dir, int fd) : _dir(std::move(dir)), _fd(fd) {}
    std::string _dir;
    int _fd = -1;
};

}  // namespace engine::app
