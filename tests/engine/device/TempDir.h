/*
 * Creates a uniquely named directory under the system temp path on construction and deletes it on
 * destruction; process id plus counter keep parallel runs and several instances apart.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testdevice {

// A fresh directory for one test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        static std::atomic<int> n{0};
        _path = std::filesystem::temp_directory_path() /
                ("pelio_device_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        // Process ids get reused, so leftovers under the same name are cleared first.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string str() const { return _path.string(); }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

  private:
    std::filesystem::path _path;
};

}  // namespace testdevice
