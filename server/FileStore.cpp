/*
 * Stores bytes so that a failed write leaves any earlier file at the target as it was: everything
 * goes to a temporary file, renamed over the target only once complete.
 */
#include "server/FileStore.h"

#include <filesystem>
#include <fstream>

#include "server/Crypto.h"

namespace server {

namespace fs = std::filesystem;

bool FileStore::write(const std::string& root, const std::string& relative,
                      std::string_view bytes) {
    std::error_code ec;
    fs::path target = fs::path(root) / relative;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    // Beside the target, since a rename cannot cross file systems; the random name keeps
    // simultaneous writers apart.
    fs::path tmp = target.parent_path() / (".tmp-" + Crypto::hex(Crypto::randomBytes(8)));
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only here, so the check follows the flush.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

void FileStore::remove(const std::string& root, const std::string& relative) {
    std::error_code ec;
    fs::remove(fs::path(root) / relative, ec);
}

}  // namespace server
