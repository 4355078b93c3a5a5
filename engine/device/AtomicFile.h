#pragma once

#include <optional>
#include <string>

namespace engine::device {

// Whole-file writes through a temporary file and a rename, so an interrupted write leaves
// the previous file as it was.
class AtomicFile {
  public:
    static bool write(const std::string& path, const std::string& bytes);
    static std::optional<std::string> read(const std::string& path);
};

}  // namespace engine::device
