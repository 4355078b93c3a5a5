#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace engine::device {
class DeviceIdPlugin;
}

namespace game {

class Game;

// The application's entry: fixes the version, the language and the advertising id, shows the
// start logo, starts the root `Game`, and turns the back key, deactivation and activation into
// game actions. The logo phase ends with the version check and the title.
class Main : public engine::core::Owner {
  public:
    static constexpr const char* GAME_ID = "pelio";
    static constexpr const char* APP_ID = "air.com.wyb.pelio";
    static constexpr const char* GAME_PUB = "WYB";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* IOS = "ios";
    static constexpr double LOGO_TIME = 0.4;
    static constexpr double POLL = 0.1;
    static constexpr double LOGO_FADE = 0.3;

    static inline double GAME_VERSION = 1;
    static inline std::string PLATFORM = PELIO_PLATFORM;
    static inline bool debug = false;
    static inline bool adFlag = true;
    static inline std::string LANG = "en";
    static inline std::string AD_ID;
    static inline int SAFE_WIDTH = 0;

    struct Services {
        engine::display::DisplayObjectContainer* stage = nullptr;  // where the root and the logo go
        engine::device::DeviceIdPlugin* deviceId = nullptr;
        std::string localeName;   // e.g. "ko_KR"
        std::string versionText;  // from the application descriptor
        std::function<void()> quit;
        std::function<void()> gcHint;
        std::function<void(bool)> keepAwake;
        std::function<void(bool)> setRendering;  // deactivation stops rendering (Android)
        float stageWidth = 480, stageHeight = 800;
        double screenRatio = 800.0 / 480.0;  // full-screen height / width in pixels
    };

    explicit Main(Services services);
    ~Main() override;

    // Runs the start-up: version, id request, language, logo, sound settings.
    void start();
    // The advertising-id answer (text or none).
    void chkAdId(const std::optional<std::string>& answer);

    // Device events. The back key answers whether it was taken (its default action cancelled).
    bool onBackKey();
    void onDeactivate();
    void onActivate();
    void setVisibleGame(bool visible);

    Game* game() const { return _game.get(); }
    std::shared_ptr<Game> gamePtr() const { return _game; }
    bool logoShown() const { return _logo != nullptr; }
    engine::display::Sprite* logo() const { return _logo.get(); }
    bool logoTimeOver() const { return _logoOver; }

    // The version text read as one decimal number (1 when it does not read as one).
    static double versionFrom(const std::string& text);
    // "ko" when the name contains "ko", else "ja" when it contains "ja", else "en".
    static std::string langFrom(const std::string& localeName);
    // The logical stage width and the view's offset for a platform and a screen's height to
    // width ratio: Android always 480; iOS 480 above 1.5, 600 (offset 60) below, 532 (26) at 1.5.
    struct StageShape {
        int width;
        int safeWidth;
    };
    static StageShape stageFor(const std::string& platform, double ratio);
    // The start logo's picture: "logo" on Android; on iOS by the screen's shape.
    static const char* logoFor(const std::string& platform, double ratio);
    // "none" and at most 16 digits of a random fraction.
    static std::string randomAdId(double fraction);

  private:
    void startGame();
    void chkLoaded();
    void endLogo();

    Services _s;
    std::shared_ptr<Game> _game;
    std::shared_ptr<engine::display::Sprite> _logo;
    std::shared_ptr<engine::display::Quad> _logoWhite;
    bool _logoOver = false;
    bool _adIdFixed = false;
};

}  // namespace game
