#include "engine/device/DesktopHelper.h"

#include <filesystem>

namespace engine::device {

DesktopHelper::DesktopHelper(PluginQueue& queue, OverlayHost& overlays, std::string shareDir,
                             TraceSink trace)
    : _queue(queue),
      _overlays(overlays),
      _shareDir(std::move(shareDir)),
      _trace(std::move(trace)) {}

DesktopHelper::~DesktopHelper() {
    _overlays.close(_toast);
}

std::string DesktopHelper::toastMsg(const std::string& text) {
    // A new toast replaces the one showing, and its own two seconds start.
    _overlays.close(_toast);
    _toastLife.cancelOwned();
    _toast = _overlays.open(OverlayKind::Toast, text, nullptr);
    _queue.post(
        _toastLife.token(),
        [this] {
            _overlays.close(_toast);
            _toast.reset();
        },
        TOAST_FRAMES);
    return "OK";
}

std::string DesktopHelper::toastText() const {
    return _toast ? _toast->title() : std::string();
}

std::string DesktopHelper::mediaScan(const std::string&) {
    return "OK";
}

std::string DesktopHelper::shareImage(const std::string& path, const std::string&,
                                      const std::string&, const std::string&) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path src(path);
    if (_shareDir.empty() || !fs::is_regular_file(src, ec) || src.filename().empty()) return "FAIL";
    fs::create_directories(_shareDir, ec);
    fs::path dst = fs::path(_shareDir) / src.filename();
    fs::copy_file(src, dst, fs::copy_options::overwrite_existing, ec);
    if (ec) return "FAIL";
    if (_trace) _trace("share " + dst.string());
    return "OK";
}

std::string DesktopHelper::shareTxt(const std::string&, const std::string& subject,
                                    const std::string&) {
    if (_trace) _trace("share text " + subject);
    return "OK";
}

}  // namespace engine::device
