#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/cook/material/TiltPourer.h"

namespace game::cook {

// Bottles, jugs and bowls poured by tipping (see TiltPourer). The body is a clip of the
// tool atlas frames that begin with the picture name, held on its first frame; start and
// pour angles, pivot, report delay and pour sound come from the kind. Each unit counts on
// the bar at its frame and is reported after the kind's delay; the done report comes
// 0.5 s + that delay after completion, the self-destruction 1.5 s after it.
class LiquidObj : public TiltPourer {
  public:
    using Rgba = std::array<float, 4>;

    static constexpr const char* WATER = "water";
    static constexpr const char* MILK = "milk";
    static constexpr const char* OYSTER = "oyster";
    static constexpr const char* SOY = "soy";
    static constexpr const char* CREAM = "cream";
    static constexpr const char* YOGOURMET = "yogourmet";
    static constexpr const char* WINE_W = "wineW";
    static constexpr const char* RAWRICE = "rawRice";
    static constexpr const char* CHILI = "chili";
    static constexpr const char* BOWL_RICE = "bowl";
    static constexpr const char* BOWL_DOUGH = "bowlS";
    static constexpr const char* BOWL_SAUCE = "bowl_sauce";
    static constexpr const char* STARCHSYRUP = "starchSyrup";

    struct Kind {
        const char* id;
        int sRot, eRot;
        float pivotX, pivotY;  // fractions of the picture
        double delay;
        const char* sound;
        const char* stream;
        const char* streamPic;
        float streamX, streamY;
        const char* splash;  // may be null
        float splashX, splashY;
        std::optional<Rgba> tint;
        bool behind;
        const char* stream2;  // the rice bowl's second stream
    };
    // The kind of an id; WATER's for an unknown id.
    static const Kind& kindOf(const std::string& id);

    // `picture` empty: the kind id.
    LiquidObj(CookHost* cookObj, Act act, const std::string& type, const std::string& picture = "");

    // showSplash false keeps the splash out of view; a tint replaces the kind's own stream
    // colours; a lifespan other than -1 sets the stream particles' lifetime in seconds; a
    // report delay or a pour sound replaces the kind's own.
    void init(bool showSplash = true, std::optional<Rgba> tint = std::nullopt,
              double streamLifespan = -1, std::optional<double> delay = std::nullopt,
              const std::string& sound = "");

    const std::string& type() const { return _type; }
    const std::optional<Rgba>& rgb() const { return _rgb; }

  protected:
    std::shared_ptr<engine::display::DisplayObject> makeBody() override;
    void makeParticles() override;
    bool particlesBehind() const override { return _kind->behind; }
    void onInit() override;
    void onDestroy() override;

  private:
    static Timing timingOf(const Kind& k, double delay);

    const Kind* _kind;
    std::string _type;
    std::string _tName;
    std::optional<Rgba> _rgb;
    bool _showSplash = true;
    double _lifespan = -1;
};

}  // namespace game::cook
