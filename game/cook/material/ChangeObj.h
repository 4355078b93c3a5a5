#pragma once

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace game::cook {

// Food that changes as it cooks: a start copy and an end copy of one frame-indexed picture,
// with optional overlays (salt, pepper) between them. The step drives the end copy's opacity
// by ticks (overlap / replace) or by a timed fade; nothing is reported back.
//
// Opacities are kept in double precision and clamped to 0..1, a hair from either end counting
// as the end, so N ticks of 1/N end at exactly 1 for any N (70 and 90 included; the exact test
// of replace relies on it). Children are built on the first addition
// to the stage; the item is hidden until init().
class ChangeObj : public engine::display::Sprite {
  public:
    // [0]: the main frames (one per cooking state); [1..]: one picture per overlay.
    explicit ChangeObj(std::vector<std::vector<engine::render::Frame>> textures);
    ~ChangeObj() override;

    void init(int frm0 = 0, int frm1 = 1);
    void overlap(double d);
    void overlapSet(double a);
    void autoOverlap(double seconds, double target = 1);
    void replace(double d);
    void replaceSet(double a);
    void autoReplace(double seconds, double target = 1);
    void addSubMat(int index, double a);
    void destroy();

    double startAlpha() const { return _startAlpha; }
    double endAlpha() const { return _endAlpha; }
    double subAlpha(int index) const;
    engine::display::MovieClip* startCopy() const { return _start.get(); }
    engine::display::MovieClip* endCopy() const { return _end.get(); }

    // A point test (not a touch test) hits any of the pictures, whatever their alpha.
    engine::display::DisplayObject* hitTest(engine::Point local, bool forTouch = true) override;

  private:
    void build();
    void setStart(double a);
    void setEnd(double a);
    void fadeStartOut();

    std::vector<std::vector<engine::render::Frame>> _textures;
    std::shared_ptr<engine::display::MovieClip> _start, _end;
    std::vector<std::shared_ptr<engine::display::Image>> _subs;
    std::vector<double> _subAlpha;
    double _startAlpha = 1, _endAlpha = 0;
    bool _built = false;
};

// A ChangeObj in hot oil: the cross-fade with a looping bubbling clip on top.
class FryObj : public engine::display::Sprite {
  public:
    // [main frames, bubble frames].
    explicit FryObj(std::vector<std::vector<engine::render::Frame>> textures);
    ~FryObj() override;
    void init();
    // The fried frame fades in over `seconds`.
    void fry(double seconds);
    void destroy();
    ChangeObj* changeObj() const { return _change.get(); }
    engine::display::MovieClip* bubbles() const { return _bubbles.get(); }

  private:
    void build();
    std::vector<std::vector<engine::render::Frame>> _textures;
    std::shared_ptr<ChangeObj> _change;
    std::shared_ptr<engine::display::MovieClip> _bubbles;
    bool _built = false;
};

}  // namespace game::cook
