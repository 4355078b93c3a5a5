#pragma once

#include <optional>
#include <string>

namespace engine::device {
class HelperPlugin;
}

namespace game {

// The game's only way to its own helper plug-in (Android): short toasts, the media scan of a
// written picture and the share chooser. Without a native context every call does nothing.
// The plug-in's contact, phone-number and device-id reads are left out: nothing needs that
// private data.
class ContactMgr {
  public:
    static constexpr const char* EXTENSION_ID = "com.oru.extensions.ContactMgr";
    static constexpr const char* CONTEXT_ID = "com.oru.ContactMgr";
    static constexpr const char* VERSION = "1.1";

    // Where the native context comes from (null: it does not open). Set before getInstance.
    static void setNativeContext(engine::device::HelperPlugin* native) { _nativeSource = native; }

    static ContactMgr& getInstance();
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
    void dispose() { _native = nullptr; }

  private:
    static inline engine::device::HelperPlugin* _nativeSource = nullptr;
    static inline ContactMgr* _instance = nullptr;
    engine::device::HelperPlugin* _native = nullptr;
};

}  // namespace game
