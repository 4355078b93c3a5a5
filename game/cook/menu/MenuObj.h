#pragma once

#include <memory>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"

namespace game::cook {

// One choice card: its picture, an optional caption (three frames a choice: ko, en, ja) and a
// check mark centred on the picture. Content is built on the first addition; hidden until init.
class MenuObj : public engine::display::Sprite {
  public:
    MenuObj(std::vector<engine::render::Frame> pictures,
            std::vector<engine::render::Frame> captions = {});
    ~MenuObj() override;

    void init();
    void destroy();
    void setChk();
    bool checked() const { return _chk && _chk->visible(); }
    void setFrm(int f);
    int frm() const { return _frm; }
    int idx() const { return _idx; }
    void setIdx(int i) { _idx = i; }
    void setColor(uint32_t rgb);
    uint32_t color() const { return _color; }
    // Takes picks now (set by its menu); a picked inactive card stops for good.
    bool answering() const { return _answering && !_dead && touchable() && visible(); }
    void setAnswering(bool on) { _answering = on; }
    bool dead() const { return _dead; }
    void setDead() { _dead = true; }
    // The caption frame shown for the picture frame f in the current language.
    static int captionFrame(int f);
    engine::display::MovieClip* caption() const { return _caption.get(); }

  private:
    void build();
    std::vector<engine::render::Frame> _pictures, _captions;
    std::shared_ptr<engine::display::MovieClip> _picture, _caption;
    std::shared_ptr<engine::display::Image> _chk;
    int _frm = 0;
    int _idx = 0;
    uint32_t _color = 0xFFFFFF;
    bool _built = false;
    bool _answering = false;
    bool _dead = false;
};

}  // namespace game::cook
