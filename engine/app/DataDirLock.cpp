#include "engine/app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine::app {

namespace fs = std::filesystem;

std::unique_ptr<DataDirLock> DataDirLock::acquire(const std::string& dir, std::string* error) {
    // ./play checks the directories it creates in the same words.
    auto fail = [&](const std::string& why) -> std::unique_ptr<DataDirLock> {
        if (error) *error = "cannot use the data directory " + dir + ": " + why;
        return nullptr;
    };
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir, ec)) && !fs::is_directory(dir, ec))
        return fail("it is not a folder");
    fs::create_directories(dir, ec);
    if (ec) return fail("it cannot be created (" + ec.message() + ")");
    if (!fs::is_directory(dir, ec)) return fail("it is not a folder");
    // Saves are written beside the old file and renamed over it: the folder itself must take
    // new files, not only the lock file.
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return fail("it is not writable");
    const std::string path = (fs::path(dir) / FILE_NAME).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail("it is not writable");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            if (error)
                *error = "the data directory " + dir +
                         " is in use by another game; close that one or choose another "
                         "--data-dir";
            return nullptr;
        }
        return fail(std::string("it cannot be locked (") + std::strerror(err) + ")");
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(dir, fd));
}

DataDirLock::~DataDirLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace engine::app
