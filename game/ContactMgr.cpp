/*
 * Passes device requests on to a HelperPlugin pointer and turns a missing one into an empty answer
 * instead of a call through null. One instance sits in a function-local holder; it copies the
 * static source pointer once, while being built, so a source set later does not reach it. The
 * support check stands apart: it is static, uses a source pointer of its own and needs no
 * instance.
 */
#include "game/ContactMgr.h"

#include <memory>
#include <stdexcept>

#include "engine/device/HelperPlugin.h"
#include "game/util/Tracer.h"

namespace game {

namespace {
std::unique_ptr<ContactMgr>& slot() {
    static std::unique_ptr<ContactMgr> s;
    return s;
}
}  // namespace

ContactMgr& ContactMgr::getInstance() {
    // The constructor throws while another instance is alive, so one built directly makes this
    // line throw instead of returning it.
    if (!slot()) slot() = std::make_unique<ContactMgr>();
    return *slot();
}

void ContactMgr::resetInstance() {
    // The destructor clears _instance, which lets the next getInstance build anew from the source
    // pointers, as these stay set. References handed out earlier dangle from here on.
    slot().reset();
    _supportChecked = _supported = false;
}

ContactMgr::ContactMgr() {
    if (_instance)
        throw std::logic_error(
            "This is a singleton, use getInstance, do not call the constructor directly");
    _native = _nativeSource;
    if (!_native) util::Tracer::line("[ContactMgr] context is null.");
    _instance = this;
}

ContactMgr::~ContactMgr() {
    if (_instance == this) _instance = nullptr;
}

std::optional<std::string> ContactMgr::toastMsg(const std::string& text) {
    // Also the path after dispose(): the instance lives on, but its requests answer nullopt.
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

std::optional<std::string> ContactMgr::shareTxt(const std::string& title,
                                                const std::string& subject,
                                                const std::string& content) {
    if (!_native) return std::nullopt;
    return _native->shareTxt(title, subject, content);
}

std::optional<std::vector<std::string>> ContactMgr::getContactsSimple() {
    if (!_native) return std::nullopt;
    return _native->getContactsSimple();
}

std::optional<std::string> ContactMgr::getMyPhoneNumber() {
    if (!_native) return std::nullopt;
    return _native->getMyPhoneNumber();
}

std::optional<std::string> ContactMgr::getDeviceId() {
    if (!_native) return std::nullopt;
    return _native->getDeviceId();
}

std::optional<int> ContactMgr::getDp() {
    if (!_native) return std::nullopt;
    return _native->getDp();
}

std::optional<int> ContactMgr::getWDp() {
    if (!_native) return std::nullopt;
    return _native->getWDp();
}

std::optional<bool> ContactMgr::isRunningApp(const std::string& package) {
    if (!_native) return std::nullopt;
    return _native->isRunningApp(package);
}

std::optional<bool> ContactMgr::isInstalledApp(const std::string& package) {
    if (!_native) return std::nullopt;
    return _native->isInstalledApp(package);
}

std::optional<bool> ContactMgr::startApp(const std::string& package) {
    if (!_native) return std::nullopt;
    return _native->startApp(package);
}

bool ContactMgr::isSupported() {
    if (!_supportChecked) {
        // Set before asking, so a missing source counts as an answer too: false then stays until
        // resetInstance, even if setSupportContext supplies one later.
        _supportChecked = true;
        _supported = _supportSource && _supportSource->contactEditorIsSupported();
    }
    return _supported;
}

}  // namespace game
