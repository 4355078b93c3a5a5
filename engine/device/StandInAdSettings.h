#pragma once

namespace engine::device {

// How the desktop ad stand-ins behave.
struct StandInAdSettings {
    int loadFrames = 30;  // frames from a load request to loaded
    int failLoads = 0;    // the first N loads fail
    bool fill = true;     // false: every load fails (no ads to give)
    // The ad plug-in's own video counts as loaded loadFrames after its init (with fill).
    bool pluginVideo = true;
};

}  // namespace engine::device
