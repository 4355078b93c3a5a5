#include "engine/device/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/storage/Storage.h"

namespace engine::device {

bool AtomicFile::write(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Private to the user: these files hold purchases and keys.
    std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return engine::storage::Storage::writeAtomically(path, data, {}, 0600);
}

std::optional<std::string> AtomicFile::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace engine::device
