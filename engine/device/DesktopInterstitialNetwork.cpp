#include "engine/device/DesktopInterstitialNetwork.h"

namespace engine::device {

DesktopInterstitialNetwork::DesktopInterstitialNetwork(PluginQueue& queue, OverlayHost& overlays,
                                                       StandInAdSettings settings)
    : _queue(queue), _overlays(overlays), _settings(settings) {}

DesktopInterstitialNetwork::~DesktopInterstitialNetwork() {
    _overlays.close(_overlay);
}

void DesktopInterstitialNetwork::setKeys(const std::string&, const std::string&) {}

void DesktopInterstitialNetwork::loadInterstitial() {
    if (_ready || _loading) return;
    _loading = true;
    bool fail = !_settings.fill || _loads++ < _settings.failLoads;
    _queue.post(
        _life.token(),
        [this, fail] {
            _loading = false;
            if (fail) {
                loadFailed.emit();
            } else {
                _ready = true;
                loaded.emit();
            }
        },
        _settings.loadFrames);
}

void DesktopInterstitialNetwork::showInterstitial() {
    if (!_ready || _overlay) {
        _queue.post(_life.token(), [this] { presentFailed.emit(); });
        return;
    }
    _ready = false;
    _overlay =
        _overlays.open(OverlayKind::Interstitial, "AD", [this](const std::string&) { close(); });
    _queue.post(_life.token(), [this] { shown.emit(); });
}

void DesktopInterstitialNetwork::close() {
    if (!_overlay) return;
    _overlays.close(_overlay);
    _overlay.reset();
    _queue.post(_life.token(), [this] { dismissed.emit(); });
}

}  // namespace engine::device
