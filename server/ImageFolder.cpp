/*
 * Turns a relative request path into the bytes and content type of one picture below a root
 * folder. The path text is screened first by safePath(), without touching the disk; read() then
 * resolves links in both root and target and compares the results before it opens anything. A
 * failure in read() ends in nullopt, with no reason given.
 */
#include "server/ImageFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace server {

namespace fs = std::filesystem;

bool ImageFolder::safePath(const std::string& relative) {
    if (relative.empty() || relative.size() > 200) return false;
    size_t start = 0;
    int segments = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string seg = relative.substr(start, end - start);
        // An empty segment covers a leading, doubled or trailing slash: for "a/" the second round
        // starts at 2, equal to the size, and finds nothing, which is why the loop runs while
        // start <= size.
        if (seg.empty() || seg[0] == '.' || ++segments > 4) return false;
        for (char c : seg) {
            bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '_' || c == '-' || c == '.';
            if (!ok) return false;
        }
        if (seg.find("..") != std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

std::optional<ImageFolder::File> ImageFolder::read(const std::string& relative) const {
    if (!safePath(relative)) return std::nullopt;
    std::error_code ec;
    fs::path root = fs::weakly_canonical(_root, ec);
    if (ec) return std::nullopt;
    fs::path target = fs::weakly_canonical(root / relative, ec);
    if (ec) return std::nullopt;
    // Stay inside the folder even if something below it is a link.
    auto [rootEnd, targetIt] =
        std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    if (rootEnd != root.end()) return std::nullopt;
    if (!fs::is_regular_file(target, ec) || ec) return std::nullopt;
    // The size is checked before the read, so a file found to exceed MAX_FILE is not loaded.
    auto size = fs::file_size(target, ec);
    if (ec || size > MAX_FILE) return std::nullopt;
    std::ifstream in(target, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    File f;
    f.bytes = ss.str();
    std::string ext = target.extension().string();
    f.contentType = ext == ".jpg"                    ? "image/jpeg"
                    : ext == ".img" || ext == ".png" ? "image/png"
                                                     : "application/octet-stream";
    return f;
}

}  // namespace server
