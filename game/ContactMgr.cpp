#include "game/ContactMgr.h"

#include <memory>
#include <stdexcept>

#include "engine/device/HelperPlugin.h"

namespace game {

namespace {
std::unique_ptr<ContactMgr>& slot() {
    static std::unique_ptr<ContactMgr> s;
    return s;
}
}  // namespace

ContactMgr& ContactMgr::getInstance() {
    if (!slot()) slot() = std::make_unique<ContactMgr>();
    return *slot();
}

void ContactMgr::resetInstance() {
    slot().reset();
}

ContactMgr::ContactMgr() {
    if (_instance)
        throw std::logic_error(
            "This is a singleton, use getInstance, do not call the constructor directly");
    _native = _nativeSource;
    _instance = this;
}

ContactMgr::~ContactMgr() {
    if (_instance == this) _instance = nullptr;
}

std::optional<std::string> ContactMgr::toastMsg(const std::string& text) {
    if (!_native) return std::nullopt;
    return _native->toastMsg(text);
}

std::optional<std::string> ContactMgr::mediaScan(const std::string& path) {
    if (!_native) return std::nullopt;
    return _native->mediaScan(path);
}

std::optional<std::string> ContactMgr::shareImage(const std::string& path, const std::string& title,
                                                  const std::string& subject,
                                                  const std::string& content) {
    if (!_native) return std::nullopt;
    return _native->shareImage(path, title, subject, content);
}

}  // namespace game
