#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace game::objects::ani {
class CharAni;
}
namespace game::objects::deco {
class DecoObj;
class ControlObj;
}  // namespace game::objects::deco
namespace game::objects::lumi {
class DecoBoard;
}

namespace game::ui {

// The shared kitchen room behind the shop interior, cooking, dress-up and friend screens: a
// floor, a wall, a layer of room items with the heroine (a child's index is its depth) and the
// control bar of the item being edited. One for the whole run; each screen builds its content
// with initBg and tears it down with destroy.
class BgObj : public engine::display::Sprite {
  public:
    // Another player's kitchen: the snapshots of a friend or ranking row. They are untrusted:
    // anything malformed shows the shop's default room and the default outfit.
    struct Friend {
        int shopId = 0;
        std::string cdata, hdata;
    };
    static constexpr float CHAR_SCALE = 0.6f;

    BgObj();
    void initBg(const Friend* friendRoom = nullptr);
    void destroy();
    void initEvent();
    void destroyEvent();
    void changeBg(int idx, int cate, int frm, double px = 0, double py = 0, int dep = 0,
                  int xscale = 1, bool withTouch = true);
    void addDecoObj(int idx, int cate, int frm);
    void previewDecoObj(int cate, int frm);
    void restoreBg(int cate);
    void upDepObj(engine::display::DisplayObject* target);
    void downDepObj(engine::display::DisplayObject* target);
    void reverseObj(engine::display::DisplayObject* target);
    void inputInven(engine::display::DisplayObject* target);
    void hideControlObj();
    void setCharMode();
    void setDecoMode();
    void setDecoBoard(objects::lumi::DecoBoard* board) { _board = board; }

    engine::display::Sprite* decoLayer() const { return _layer.get(); }
    objects::deco::ControlObj* controlObj() const { return _control.get(); }
    objects::deco::DecoObj* previewObj() const { return _preview; }
    objects::ani::CharAni* heroine() const { return _char; }
    int wallFrm() const { return _wallFrm; }
    int floorFrm() const { return _floorFrm; }
    bool built() const { return static_cast<bool>(_layer); }
    bool editable() const { return _events; }
    // The item handler's work, for a touch on a room object.
    void touchBegan(engine::display::DisplayObject* obj);
    void touchMoved(engine::display::DisplayObject* obj, float dx, float dy);
    void touchEnded(engine::display::DisplayObject* obj);

  private:
    void setPicture(bool wall, int frm);
    void addItemHandler(engine::display::DisplayObject* obj);
    void removeItemHandler(engine::display::DisplayObject* obj);
    void saveDeco();
    void placeControl(engine::display::DisplayObject* obj);
    std::pair<float, float> newSpot();
    bool isPreview(engine::display::DisplayObject* obj) const;
    void removePreview();

    std::shared_ptr<engine::display::Image> _floor, _wall;
    engine::render::TexturePtr _floorTex, _wallTex;
    int _wallFrm = -1, _floorFrm = -1;
    std::shared_ptr<engine::display::Sprite> _layer;
    std::shared_ptr<objects::deco::ControlObj> _control;
    std::optional<Friend> _friend;
    objects::ani::CharAni* _char = nullptr;
    objects::deco::DecoObj* _preview = nullptr;
    struct Place {
        float x, y;
        int dep;
    };
    std::optional<Place> _charPlace;
    bool _charMode = false;
    bool _events = false;
    objects::lumi::DecoBoard* _board = nullptr;
};

}  // namespace game::ui
