// libFuzzer entry for the AMF3 reader: any input must decode or fail cleanly, and whatever
// decodes must survive a write and a second read unchanged.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/storage/Amf3.h"

namespace {

bool hasNaN(const engine::storage::Value& v) {
    using T = engine::storage::Value::Type;
    switch (v.type()) {
        case T::DOUBLE:
            return std::isnan(v.asDouble());
        case T::ARRAY:
            for (const auto& e : v.asArray()) {
                if (hasNaN(e)) return true;
            }
            return false;
        case T::OBJECT:
            for (const auto& m : v.asObject()) {
                if (hasNaN(m.second)) return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace amf3 = engine::storage::amf3;
    size_t pos = 0;
    auto v = amf3::decode({data, size}, pos);
    if (!v) return 0;
    if (pos > size) std::abort();
    std::vector<uint8_t> again;
    if (!amf3::encode(*v, again)) std::abort();
    auto back = amf3::decodeAll(again);
    if (!back) std::abort();
    if (!hasNaN(*v) && !(*back == *v)) std::abort();
    return 0;
}
