#pragma once
#include <string>
#include <string_view>

namespace server {

// Writes pictures below the image folder under names the server chose.
class FileStore {
  public:
    // Writes bytes to root/relative through a temporary file and a rename; false on failure.
    static bool write(const std::string& root, const std::string& relative, std::string_view bytes);
    static void remove(const std::string& root, const std::string& relative);
};

}  // namespace server
