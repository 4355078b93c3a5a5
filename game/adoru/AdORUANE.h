#pragma once

#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"

namespace engine::device {
class AdOruNative;
}

namespace game::adoru {

// The game's side of its own ad plug-in (Android): each call goes to the native function of
// the same name; each status report of the native side becomes an AdEvent. Without a native
// context the queries answer "" and the calls do nothing.
class AdORUANE : public engine::core::EventDispatcher {
  public:
    static constexpr const char* EXTENSION_ID = "com.oru.AdORUANE";
    // The diagnostic of an init without the plug-in, in _data of its INIT_FAIL.
    static constexpr const char* NO_EXTENSION = "The native extension is not packaged";

    // Where the native context comes from (the platform's plug-in; null: it does not open).
    // Set before the first getInstance.
    static void setNativeContext(engine::device::AdOruNative* native) { _nativeSource = native; }

    static AdORUANE& getInstance();
    static void resetInstance();
    // Throws when an instance exists already.
    AdORUANE();
    ~AdORUANE() override;

    bool hasContext() const { return _native != nullptr; }

    void init(const std::string& appId);
    void cacheInterstitial(const std::string& unitId,
                           const std::optional<std::string>& testDevice = std::nullopt);
    std::string isInterstitial();
    void showInterstitial();
    std::string isVideo();

    // Banners, medium rectangles and the plug-in's own video: the game does not use them.
    void initMedium(const std::string& unitId, int size, int hAlign, int vAlign,
                    const std::optional<std::string>& testDevice = std::nullopt);
    void show(const std::string& unitId, int size, int hAlign, int vAlign,
              const std::optional<std::string>& testDevice = std::nullopt);
    void hide();
    void showMedium(int hAlign, int vAlign);
    void hideMedium();
    void initVideo();
    void loadVideo(const std::string& unitId);
    void showVideo();
    void dispose();

    // A status report from the native side (code and level).
    void onStatus(const std::string& code, const std::string& level);

  private:
    static inline engine::device::AdOruNative* _nativeSource = nullptr;
    static inline AdORUANE* _instance = nullptr;
    engine::device::AdOruNative* _native = nullptr;
};

}  // namespace game::adoru
