#pragma once

#include <memory>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace game::objects {

// A non-negative integer in picture digits: one held clip per place, frame k shows digit k.
// Place 0 is the units, at the right end; leading zeros can be hidden, and then the shown
// digits are aligned left, centred or kept at the right.
class NumObj : public engine::display::Sprite {
  public:
    // The first letter names the atlas (I main, S street, P popup, D dish decoration,
    // L heroine and room, C cooking interface), the last the size of the art.
    enum Style {
        IWS = 0,
        IWM,
        IWB,
        IRB,
        SWS,
        SWM,
        SYS,
        SYM,
        PYS,
        PYM,
        PYB,
        PVM,
        PWS,
        PWM,
        PWB,
        POM,
        DWM,
        LYM,
        LYB,
        CWM,
        STYLE_COUNT
    };
    static constexpr int LEFT = 0;
    static constexpr int CENTER = 1;
    static constexpr int RIGNT = 2;

    struct StyleInfo {
        const char* atlas;   // "main", "street", "popup", "deco", "lumi", "cookUI"
        const char* prefix;  // texture prefix of the ten digits
        int overlap;         // pixels neighbouring digits cover of each other
    };
    static const StyleInfo& styleInfo(int style);

    explicit NumObj(int places, int style = IWS, bool showAll = true, int align = RIGNT);
    // The style's digits taken from `from` instead of the style's atlas (a popup whose pictures
    // are an atlas of their own carries copies of them).
    NumObj(int places, int style, bool showAll, int align,
           std::shared_ptr<engine::render::TextureAtlas> from);

    int num() const { return _num; }
    // Truncates toward zero, so a tween driving it rolls through whole numbers.
    void setNum(double value);
    void init() { setNum(0); }

    int places() const { return static_cast<int>(_clips.size()); }
    float step() const { return _step; }
    // The clip of a place (0 = units).
    engine::display::MovieClip& place(int k) const { return *_clips.at(static_cast<size_t>(k)); }
    // The digits shown, most significant first (what a player reads).
    std::string text() const;

    void dispose() override;

  private:
    void redraw();

    int _style;
    bool _showAll;
    int _align;
    int _num = 0;
    float _step = 0;
    std::vector<std::shared_ptr<engine::display::MovieClip>> _clips;
};

}  // namespace game::objects
