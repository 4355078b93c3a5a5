#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"
#include "game/manager/HouseItem.h"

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
// with initBg and tears it down with destroy, or with leave when the next screen may show the
// same room (the shop interior and the cooking screen hand it to each other).
class BgObj : public engine::display::Sprite {
  public:
    // Another player's kitchen: the snapshots of a friend or ranking row. They are untrusted:
    // anything malformed shows the shop's default room and the default outfit.
    struct Friend {
        int shopId = 0;
        std::string cdata, hdata;
    };
    static constexpr float CHAR_SCALE = 0.6f;
    // The atlas of the room's items (in the asset registry), and its description.
    static constexpr const char* ITEM_ATLAS = "Lumi2";
    static constexpr const char* ITEM_ATLAS_XML = "AtlasTextureLumiXml2";

    BgObj();
    // Builds the room; the player's own room left by leave() is taken over as it stands when
    // nothing it shows has changed since it was built (shop, room records, outfit, no edit).
    void initBg(const Friend* friendRoom = nullptr);
    void destroy();
    // The screen showing the room goes: the room stays built, hidden and without its touch
    // handlers, for the next screen's initBg; unclaimed by the next frame, it is destroyed.
    void leave();
    // Whether the last initBg took over the room left before instead of building it.
    bool reused() const { return _reused; }
    // While a screen shows the room without touching or changing it (cooking, where only the
    // part above the table shows), the room is drawn once into a picture of `view` (its own
    // units) and shown as that: one layer a frame instead of its floor, wall and every item.
    // showLive brings its pieces back; leaving, tearing down or taking the room over does too.
    // While the picture shows, the items' atlas is let go of; showLive takes it back (from
    // what was sent ahead, or made anew).
    void showStill(const engine::Rect& view);
    void showLive();
    bool still() const { return _still != nullptr; }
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
    // Pieces shown again; their pictures taken back only when the room is to be drawn.
    void showLive(bool withPictures);
    // What the player's own room shows: a room built for the same is the same room.
    struct Shown {
        int shop = -1;
        std::vector<manager::HouseItem> records;
        std::array<int, 7> worn{};
        bool operator==(const Shown&) const = default;
    };
    static Shown shownNow();
    bool takeOver();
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
    std::optional<Shown> _builtFor;  // the player's own room as built, until it is edited
    std::optional<Place> _charHome;  // the heroine's place in the room as built
    bool _parked = false;            // left for the next screen
    bool _reused = false;
    uint64_t _release = 0;  // frees a room left and not taken over
    std::shared_ptr<engine::display::Image> _still;
    std::vector<engine::display::DisplayObject*> _hiddenForStill;
    bool _itemsLetGo = false;  // the items hold no picture while the room is a still one
};

}  // namespace game::ui
