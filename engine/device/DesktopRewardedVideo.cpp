#include "engine/device/DesktopRewardedVideo.h"

namespace engine::device {

DesktopRewardedVideo::DesktopRewardedVideo(PluginQueue& queue, OverlayHost& overlays,
                                           StandInAdSettings settings)
    : _queue(queue), _overlays(overlays), _settings(settings) {}

DesktopRewardedVideo::~DesktopRewardedVideo() {
    _overlays.close(_overlay);
}

void DesktopRewardedVideo::init(const std::string&) {
    _started = true;
    load();
}

void DesktopRewardedVideo::load() {
    if (!_started || _ready || _loading) return;
    bool fail = !_settings.fill || _loads++ < _settings.failLoads;
    if (fail) return;  // the network has no video to give; it reports nothing
    _loading = true;
    _queue.post(
        _life.token(),
        [this] {
            _loading = false;
            _ready = true;
            loaded.emit();
        },
        _settings.loadFrames);
}

void DesktopRewardedVideo::show() {
    if (!_ready || _overlay) return;
    _ready = false;
    _overlay = _overlays.open(OverlayKind::RewardedVideo, "VIDEO",
                              [this](const std::string& button) { finish(button == "watch"); });
}

void DesktopRewardedVideo::watchToEnd() {
    finish(true);
}
void DesktopRewardedVideo::closeEarly() {
    finish(false);
}

void DesktopRewardedVideo::finish(bool watched) {
    if (!_overlay) return;
    _overlays.close(_overlay);
    _overlay.reset();
    _queue.post(_life.token(), [this, watched] {
        if (watched) completed.emit();
        closed.emit();
        load();
    });
}

}  // namespace engine::device
