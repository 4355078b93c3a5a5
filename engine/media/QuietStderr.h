#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine::media {

// Sends standard error to /dev/null while it lives. Device libraries probed at start-up
// (sound back ends, display servers) print lines of their own when they find nothing; the
// caller says in one line of its own what that means for the player.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        _saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (_saved >= 0) {
            ::dup2(_saved, STDERR_FILENO);
            ::close(_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int _saved = -1;
};

}  // namespace engine::media
