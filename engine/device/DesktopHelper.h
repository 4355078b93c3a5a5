#pragma once

#include <memory>
#include <string>

#include "engine/device/HelperPlugin.h"
#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/Trace.h"

namespace engine::device {

// Desktop helper: a toast is an overlay for two seconds; a media scan does nothing; a share
// copies the picture into the share folder and writes the trace line "share PATH"; a text
// share writes "share text SUBJECT".
class DesktopHelper : public HelperPlugin {
  public:
    static constexpr int TOAST_FRAMES = 120;

    DesktopHelper(PluginQueue& queue, OverlayHost& overlays, std::string shareDir,
                  TraceSink trace = {});
    ~DesktopHelper() override;

    std::string toastMsg(const std::string& text) override;
    std::string mediaScan(const std::string& path) override;
    std::string shareImage(const std::string& path, const std::string& title,
                           const std::string& subject, const std::string& content) override;
    std::string shareTxt(const std::string& title, const std::string& subject,
                         const std::string& content) override;

    // The toast showing now, or empty.
    std::string toastText() const;

  private:
    PluginQueue& _queue;
    OverlayHost& _overlays;
    std::string _shareDir;
    TraceSink _trace;
    std::shared_ptr<Overlay> _toast;
    engine::core::Owner _toastLife;
};

}  // namespace engine::device
