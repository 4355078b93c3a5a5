#include "game/util/Base64.h"

#include "engine/device/Base64.h"
#include "game/util/OruUtil.h"

namespace game::util {

std::string Base64::Encode(const std::string& text) {
    // Characters are UTF-8 here; each counts as the low byte of its code.
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        long cp = OruUtil::nextCodePoint(text, i);
        bytes.push_back(static_cast<char>(cp < 0 ? text[at] : static_cast<char>(cp & 0xFF)));
    }
    const std::string flat = engine::device::Base64::encode(bytes);
    std::string out;
    for (size_t i = 0; i < flat.size(); i += 76) {
        out += flat.substr(i, 76);
        if (flat.size() - i >= 76) out += '\n';
    }
    return out;
}

}  // namespace game::util
