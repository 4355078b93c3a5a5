#include "engine/device/DesktopDeviceId.h"

#include <openssl/rand.h>

#include <cstdio>
#include <filesystem>

#include "engine/device/AtomicFile.h"

namespace engine::device {

DesktopDeviceId::DesktopDeviceId(PluginQueue& queue, DesktopDeviceIdSettings settings)
    : _queue(queue), _settings(std::move(settings)) {}

std::string DesktopDeviceId::randomId() {
    unsigned char b[16] = {};
    if (RAND_bytes(b, sizeof b) != 1) return {};
    b[6] = (b[6] & 0x0F) | 0x40;
    b[8] = (b[8] & 0x3F) | 0x80;
    char out[37];
    std::snprintf(out, sizeof out,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return out;
}

std::string DesktopDeviceId::currentId() {
    if (!_settings.fixedId.empty()) return _settings.fixedId;
    if (!_id.empty()) return _id;
    std::string path;
    if (!_settings.dataDir.empty()) {
        path = (std::filesystem::path(_settings.dataDir) / FILE_NAME).string();
        if (auto kept = AtomicFile::read(path)) {
            std::string id = kept->substr(0, kept->find_first_of("\r\n"));
            if (id.size() == 36) return _id = id;
        }
    }
    _id = randomId();
    if (!path.empty()) AtomicFile::write(path, _id + "\n");
    return _id;
}

void DesktopDeviceId::requestAdId(engine::core::LifeToken owner, Answer answer) {
    // Both the plug-in and the asker must still be there when the answer arrives. A first run
    // makes and keeps its id then, not during the start-up that asks for it.
    _queue.post(
        _life.token(),
        [this, owner = std::move(owner), answer = std::move(answer)]() {
            if (!owner.alive() || !answer) return;
            std::optional<std::string> id;
            if (!_settings.answerNull) id = currentId();
            answer(id);
        },
        _settings.delayFrames);
}

}  // namespace engine::device
