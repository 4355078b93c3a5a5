/*
 * Builds picture addresses under the image folder from values checked first; a value that fails
 * gives an empty string in place of an address.
 */
#include "game/util/PhotoUrl.h"

#include "game/custom/InGameConst.h"

namespace game::util {

bool PhotoUrl::plainPath(const std::string& path) {
    if (path.empty() || path.size() > 200) return false;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is seen: "a/" yields a last, empty
    // segment and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string seg = path.substr(start, end - start);
        // Refusing segments made only of dots keeps "." and ".." from climbing out of the folder;
        // "a.b" passes.
        if (seg.empty() || seg.find_first_not_of('.') == std::string::npos) return false;
        for (char c : seg) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
            if (!ok) return false;
        }
        start = end + 1;
        if (end == path.size()) break;
    }
    return true;
}

std::string PhotoUrl::contest(const std::string& filename) {
    if (!plainPath(filename)) return {};
    return custom::InGameConst::IMG_URL() + filename;
}

std::string PhotoUrl::thumb(int shopId, const std::string& custno) {
    // Shop 3 with account "120" gives "thumb/3/120.img" after the folder's address.
    if (shopId < 0 || shopId > 11 || custno.empty() || custno.size() > 20) return {};
    for (char c : custno)
        if (c < '0' || c > '9') return {};
    return custom::InGameConst::IMG_URL() + "thumb/" + std::to_string(shopId) + "/" + custno +
           ".img";
}

}  // namespace game::util
