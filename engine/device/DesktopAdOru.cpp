#include "engine/device/DesktopAdOru.h"

namespace engine::device {

DesktopAdOru::DesktopAdOru(PluginQueue& queue, OverlayHost& overlays, StandInAdSettings settings)
    : _queue(queue), _settings(settings), _net(queue, overlays, settings) {
    // The network's events already arrive on a later frame; reports follow at once.
    _net.loaded.connect(_life.token(), [this] { status.emit({"INTERSTITIAL_CACHE_OK", ""}); });
    _net.loadFailed.connect(_life.token(), [this] {
        status.emit({"INTERSTITIAL_CACHE_FAIL", "3"});
    });
    _net.shown.connect(_life.token(), [this] {
        status.emit({"INTERSTITIAL_OPENED", ""});
        status.emit({"INTERSTITIAL_SHOW_OK", ""});
    });
    _net.presentFailed.connect(_life.token(), [this] {
        status.emit({"INTERSTITIAL_SHOW_FAIL", "not loaded"});
    });
    _net.dismissed.connect(_life.token(), [this] { status.emit({"INTERSTITIAL_CLOSED", ""}); });
}

void DesktopAdOru::report(std::string code, std::string level) {
    _queue.post(_life.token(), [this, code = std::move(code), level = std::move(level)] {
        status.emit({code, level});
    });
}

void DesktopAdOru::init(const std::string&) {
    report("INIT_OK");
    if (_settings.fill && _settings.pluginVideo)
        _queue.post(
            _life.token(), [this] { _videoLoaded = true; }, _settings.loadFrames);
}

void DesktopAdOru::cacheInterstitial(const std::string&, const std::optional<std::string>&) {
    _net.loadInterstitial();
}

std::string DesktopAdOru::isInterstitial() {
    return _net.isInterstitialReady() ? "TRUE" : "FALSE";
}

void DesktopAdOru::showInterstitial() {
    _net.showInterstitial();
}

}  // namespace engine::device
