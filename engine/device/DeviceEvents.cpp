#include "engine/device/DeviceEvents.h"

#include <SDL.h>

namespace engine::device {

bool DeviceEvents::onBackKey() {
    BackKey key;
    backKey.emit(key);
    if (!key.defaultPrevented) requestQuit();
    return key.defaultPrevented;
}

void DeviceEvents::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    if (active)
        activated.emit();
    else
        deactivated.emit();
}

void DeviceEvents::requestQuit() {
    if (_quit) return;
    _quit = true;
    quitting.emit();
}

void DeviceEvents::setKeepAwake(bool on) {
    _keepAwake = on;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::device
