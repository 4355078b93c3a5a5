#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Read-only access to the pictures below the image folder.
class ImageFolder {
  public:
    explicit ImageFolder(std::string root) : _root(std::move(root)) {}

    struct File {
        std::string bytes;
        std::string_view contentType;  // one of the program's own texts
    };
    // The file at a relative request path, or nullopt when the path is not one the server
    // could have written (only [A-Za-z0-9_-] names with one dot, no "..", nothing hidden) or
    // no regular file is there.
    std::optional<File> read(const std::string& relative) const;
    static bool safePath(const std::string& relative);

    static constexpr size_t MAX_FILE = 4 * 1024 * 1024;

  private:
    std::string _root;
};

}  // namespace server
