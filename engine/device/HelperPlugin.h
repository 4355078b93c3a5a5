#pragma once

#include <string>
#include <vector>

namespace engine::device {

// The game's own helper plug-in (Android): each call answers at once with a text. The
// operations past the first three are never called by the game; their answers here are
// those of a device that shares nothing: no contacts, no number, no other apps.
class HelperPlugin {
  public:
    virtual ~HelperPlugin() = default;
    virtual std::string toastMsg(const std::string& text) = 0;
    virtual std::string mediaScan(const std::string& path) = 0;
    virtual std::string shareImage(const std::string& path, const std::string& title,
                                   const std::string& subject, const std::string& content) = 0;
    virtual std::string shareTxt(const std::string& /*title*/, const std::string& /*subject*/,
                                 const std::string& /*content*/) {
        return "FAIL";
    }
    virtual std::vector<std::string> getContactsSimple() { return {}; }
    virtual std::string getMyPhoneNumber() { return {}; }
    virtual std::string getDeviceId() { return {}; }
    virtual int getDp() { return 160; }
    virtual int getWDp() { return 480; }
    virtual bool isRunningApp(const std::string& /*package*/) { return false; }
    virtual bool isInstalledApp(const std::string& /*package*/) { return false; }
    virtual bool startApp(const std::string& /*package*/) { return false; }
    // The support check of the contact editor, asked through a context of its own.
    virtual bool contactEditorIsSupported() { return false; }
};

}  // namespace engine::device
