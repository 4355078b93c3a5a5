#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine::device {
class HelperPlugin;
}

namespace game {

// The game's only way to its own helper plug-in (Android): short toasts, the media scan of a
// written picture and the share chooser, which the game uses, and the plug-in's other calls.
// Without a native context every call does nothing and answers nothing.
class ContactMgr {
  public:
    static constexpr const char* EXTENSION_ID = "com.oru.extensions.ContactMgr";
    static constexpr const char* CONTEXT_ID = "com.oru.ContactMgr";
    static constexpr const char* VERSION = "1.1";

    // Where the native context comes from (null: it does not open). Set before getInstance.
    static void setNativeContext(engine::device::HelperPlugin* native) { _nativeSource = native; }
    // Where the support check's own context of EXTENSION_ID comes from (null: none opens).
    static void setSupportContext(engine::device::HelperPlugin* ext) { _supportSource = ext; }

    static ContactMgr& getInstance();
    // Also forgets the support check's answer.
    static void resetInstance();
    // Throws when an instance exists already.
    ContactMgr();
    ~ContactMgr();
    ContactMgr(const ContactMgr&) = delete;
    ContactMgr& operator=(const ContactMgr&) = delete;

    bool hasContext() const { return _native != nullptr; }

    std::optional<std::string> toastMsg(const std::string& text);
    std::optional<std::string> mediaScan(const std::string& path);
    std::optional<std::string> shareImage(const std::string& path, const std::string& title,
                                          const std::string& subject = {},
                                          const std::string& content = {});
    std::optional<std::string> shareTxt(const std::string& title, const std::string& subject,
                                        const std::string& content);
    std::optional<std::vector<std::string>> getContactsSimple();
    std::optional<std::string> getMyPhoneNumber();
    std::optional<std::string> getDeviceId();
    std::optional<int> getDp();
    std::optional<int> getWDp();
    std::optional<bool> isRunningApp(const std::string& package);
    std::optional<bool> isInstalledApp(const std::string& package);
    std::optional<bool> startApp(const std::string& package);
    // Closes the native context, if there is one.
    void dispose() { _native = nullptr; }

    // Asked once through a context of its own; kept afterwards. No context gives false.
    static bool isSupported();

  private:
    static inline engine::device::HelperPlugin* _nativeSource = nullptr;
    static inline engine::device::HelperPlugin* _supportSource = nullptr;
    static inline ContactMgr* _instance = nullptr;
    static inline bool _supportChecked = false, _supported = false;
    engine::device::HelperPlugin* _native = nullptr;
};

}  // namespace game
