/*
 * Builds a room from item records, lets touches rearrange it and writes the result back. initBg
 * stacks floor, wall, item layer and control bar, then passes each record to changeBg. After
 * initEvent, touches on the layer's objects go through touchBegan, touchMoved and touchEnded,
 * which ends in saveDeco. _builtFor remembers the data the player's own room was built from and
 * edits clear it, so leave can park an unedited room and takeOver can claim it when the same data
 * is still current. _layer doubles as the sign that a room exists, which built() reports.
 */
#include "game/ui/BgObj.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/RenderContext.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "engine/render/BitmapTexture.h"
#include "game/Assets.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/deco/ControlObj.h"
#include "game/objects/deco/DecoObj.h"
#include "game/objects/lumi/DecoBoard.h"

namespace game::ui {

using manager::DecoMgr;
using objects::ani::CharAni;
using objects::deco::ControlObj;
using objects::deco::DecoObj;
namespace display = engine::display;

namespace {
// Limits for the position of a dragged object, applied in touchMoved.
constexpr float MAX_X = 480, MAX_Y = 750;
// How far above its target the control bar sits; the heroine needs the larger gap.
constexpr float BAR_ITEM = 50, BAR_CHAR = 150;

void click() {
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}
}  // namespace

BgObj::BgObj() {
    setName("bgObj");
}

// ---- building ----

void BgObj::setPicture(bool wall, int frm) {
    // The picture's name is the kind plus the number, so wall 3 is "Wall3".
    auto bitmap = Assets::getBitmap2((wall ? "Wall" : "Floor") + std::to_string(frm));
    if (!bitmap) return;  // an unknown picture leaves the one shown
    auto tex = engine::render::BitmapTexture::toTexture(display::currentRenderer(), *bitmap);
    auto& img = wall ? _wall : _floor;
    auto& old = wall ? _wallTex : _floorTex;
    // Once the image exists only its frame is swapped, so its place among the children, its
    // position and the touch listener from initEvent all stay.
    if (!img) {
        img = std::make_shared<display::Image>(tex);
    } else {
        img->setFrame(display::Image::frameOf(tex));
    }
    old = tex;  // the picture replaced is let go here
    (wall ? _wallFrm : _floorFrm) = frm;
}

// Reads the managers' present state, not the display list. Comparing it with _builtFor therefore
// tells whether the data has changed since the room was built.
BgObj::Shown BgObj::shownNow() {
    Shown s;
    s.shop = manager::ShopMgr::getInstance().nowShopId;
    auto& deco = DecoMgr::getInstance();
    s.records = deco.getMyHouseUseItem(s.shop);
    for (int c = 0; c < static_cast<int>(s.worn.size()); ++c)
        s.worn[static_cast<size_t>(c)] = deco.getMyCharItemUse(s.shop, c);
    return s;
}

// Claims the parked room. The pending release is cancelled first, or it would destroy the room
// just claimed. On false the room is left built and unparked, and initBg destroys it and builds
// anew.
bool BgObj::takeOver() {
    showLive();
    _parked = false;
    if (_release) engine::core::Juggler::main().remove(_release);
    _release = 0;
    setVisible(true);
    if (!built() || !_builtFor || *_builtFor != shownNow()) return false;
    // The heroine goes back to her place: a screen may have taken her out to show her itself.
    if (_char && _charHome) {
        // She is moved only if the manager still hands out the figure this room was built with.
        // Being outside the layer she may go in at numChildren() itself, hence the upper bound
        // without the minus one used in setDecoMode.
        auto ch = manager::AniMgr::getInstance().getCharAni();
        if (ch.get() == _char && ch->parent() != _layer.get()) {
            ch->removeFromParent();
            _layer->addChildAt(ch, std::clamp(_charHome->dep, 0, _layer->numChildren()));
        }
        _char->setScale(CHAR_SCALE);
        _char->setPosition(_charHome->x, _charHome->y);
        if (!_char->visible()) _char->init(CharAni::SCENE_SHOP);
    }
    _charMode = false;
    setTouchable(true);
    return true;
}

// A friend's room is always built anew. Whatever stands from before is destroyed first, so two
// rooms' items do not mix in one layer.
void BgObj::initBg(const Friend* friendRoom) {
    _reused = false;
    if (_parked && !friendRoom && takeOver()) {
        _reused = true;
        return;
    }
    if (built()) destroy();
    // Picture 0 goes in first so that records naming no wall or floor, or an unknown picture,
    // still leave something to show. The records below then replace it.
    setPicture(false, 0);
    setPicture(true, 0);
    if (_floor) {
        addChild(_floor);
        // Aligns the bottom edge with 800: a floor 300 high is put at y 500.
        _floor->setY(800 - _floor->height());
    }
    if (_wall) addChild(_wall);
    _layer = addChild(std::make_shared<display::Sprite>());
    _layer->setName("decoLayer");
    // Added last, so the bar is drawn over the items.
    _control = addChild(std::make_shared<ControlObj>(*this));
    _control->setPosition(100, 100);
    _charPlace.reset();
    _charMode = false;
    setTouchable(true);

    std::vector<manager::HouseItem> records;
    if (friendRoom) {
        // Copied before the records are applied: changeBg takes the outfit from this copy, and
        // saveDeco refuses to write while it is set.
        _friend = *friendRoom;
        auto parsed = DecoMgr::parseHouseData(friendRoom->hdata);
        records = parsed ? *parsed : DecoMgr::defaultRoom(friendRoom->shopId);
    } else {
        _friend.reset();
        records =
            DecoMgr::getInstance().getMyHouseUseItem(manager::ShopMgr::getInstance().nowShopId);
    }
    // changeBg ignores DEP and appends each object, so the order of the records decides the
    // depths.
    for (const auto& r : records) {
        const int c = r[DecoMgr::CATE];
        if (c == DecoMgr::CATE_WALL || c == DecoMgr::CATE_FLOOR)
            changeBg(r[DecoMgr::IDX], c, r[DecoMgr::FRM]);
        else
            changeBg(r[DecoMgr::IDX], c, r[DecoMgr::FRM], r[DecoMgr::PX], r[DecoMgr::PY],
                     r[DecoMgr::DEP], r[DecoMgr::XSCALE], false);
    }
    // Must follow the loop, because changeBg clears _builtFor on every call. A friend's room gets
    // none, which keeps leave from parking it.
    if (!friendRoom) _builtFor = shownNow();
}

// Wall and floor only swap a picture, the heroine is borrowed from AniMgr, and other categories
// get a new DecoObj appended on top. Without a built room nothing happens.
void BgObj::changeBg(int idx, int cate, int frm, double px, double py, int /*dep*/, int xscale,
                     bool withTouch) {
    if (!built()) return;
    // Anything changed after the build is an edit: the room is built again next time.
    _builtFor.reset();
    if (cate == DecoMgr::CATE_WALL || cate == DecoMgr::CATE_FLOOR) {
        setPicture(cate == DecoMgr::CATE_WALL, frm);
        return;
    }
    if (cate == DecoMgr::CATE_LUMI) {
        auto ch = manager::AniMgr::getInstance().getCharAni();
        // The depth is read before she is added: with three items in the layer, numChildren() is
        // 3, the index she is about to get.
        _charHome = Place{static_cast<float>(px), static_cast<float>(py), _layer->numChildren()};
        _layer->addChild(ch);
        ch->setScale(CHAR_SCALE);
        ch->setPosition(static_cast<float>(px), static_cast<float>(py));
        // saveDeco uses this number to find her record again.
        ch->idx = idx;
        _char = ch.get();
        if (_friend)
            ch->init(CharAni::SCENE_SHOP, &_friend->cdata);
        else
            ch->init(CharAni::SCENE_SHOP);
        // While a room is being built withTouch is false; initEvent later adds the handlers in one
        // pass.
        if (withTouch && _events) addItemHandler(ch.get());
        return;
    }
    if (!DecoMgr::validFrame(cate, frm)) return;
    auto obj = _layer->addChild(std::make_shared<DecoObj>(idx, cate, frm));
    // With the pivot in the middle, the position means the item's centre and mirroring turns it on
    // the spot.
    obj->alignPivotCenter();
    obj->setPosition(static_cast<float>(px), static_cast<float>(py));
    // Only the sign of the record counts: -1 mirrors, while 0 or more does not.
    obj->setScaleX(xscale < 0 ? -1.f : 1.f);
    if (withTouch) addItemHandler(obj.get());
}

// ---- shown as one picture ----

void BgObj::showStill(const engine::Rect& view) {
    // Brings back the real pieces first, so a second call draws the room itself and not the
    // earlier picture.
    showLive();
    if (!built() || view.width < 1 || view.height < 1) return;
    display::RenderTexture picture(static_cast<int>(std::ceil(view.width)),
                                   static_cast<int>(std::ceil(view.height)));
    // Nothing has been hidden yet, so without a picture the room just stays live.
    if (picture.disposed()) return;
    // At the bottom of the stage the picture lies on the stage's own colour: made on it, it is
    // opaque and overwrites instead of blending.
    const auto* st = stage();
    bool bottom = st && alpha() == 1;
    // Climbs from the room to the root. Each parent must be fully opaque, without mask or filter,
    // and the siblings below must have no visible area; the first failure ends the climb and the
    // picture is blended as usual.
    for (const display::DisplayObject* o = this; bottom && o->parent(); o = o->parent()) {
        const auto* up = o->parent();
        bottom = up->alpha() == 1 && !up->mask() && !up->filter();
        for (int i = 0; bottom && up->getChildAt(i) != o; ++i)
            bottom = !up->getChildAt(i)->hasVisibleArea();
    }
    // Moves the colour up and fills in full opacity: 0x112233 becomes 0x112233FF.
    if (bottom) picture.clear((st->color() << 8) | 0xFF);
    // Puts the view's corner at the picture's origin: with view.y 100, a part at y 150 is drawn at
    // y 50.
    const auto shift = engine::Matrix::translation(-view.x, -view.y);
    // Listed from back to front, as in the room. The control bar is left out and stays a live
    // child.
    for (auto* part : {static_cast<display::DisplayObject*>(_floor.get()),
                       static_cast<display::DisplayObject*>(_wall.get()),
                       static_cast<display::DisplayObject*>(_layer.get())}) {
        // Parts already hidden are not noted, so showLive will not reveal them.
        if (!part || !part->visible()) continue;
        picture.draw(*part, shift * part->transformationMatrix());
        part->setVisible(false);
        _hiddenForStill.push_back(part);
    }
    // Only the picture is drawn now: the items' atlas, the largest texture the room holds, goes
    // until the room shows live again.
    if (_layer) {
        // Comes after the drawing above, which still needs the items' pictures. The items let go
        // before the atlas leaves the registry.
        for (const auto& c : _layer->children())
            if (auto* item = dynamic_cast<DecoObj*>(c.get())) item->letGoOfPicture();
        _itemsLetGo = true;
        Assets::removeAtlas(ITEM_ATLAS);
    }
    // The image keeps the picture's texture.
    _still = std::make_shared<display::Image>(picture.frame());
    _still->setName("roomStill");
    // Undoes the shift used for drawing, so the picture covers exactly the part it was made from.
    _still->setPosition(view.x, view.y);
    _still->setTouchable(false);
    if (bottom) _still->setBlendMode(engine::render::BlendMode::None);
    // Index 0 keeps the picture behind the control bar.
    addChildAt(_still, 0);
}

void BgObj::showLive() {
    showLive(true);
}

void BgObj::showLive(bool withPictures) {
    // The flag is cleared even when no pictures are wanted: destroy passes false because the items
    // are about to go, and fetching the atlas for them would be wasted.
    if (std::exchange(_itemsLetGo, false) && withPictures && _layer)
        for (const auto& c : _layer->children())
            if (auto* item = dynamic_cast<DecoObj*>(c.get())) item->takePictureBack();
    for (auto* part : _hiddenForStill) part->setVisible(true);
    _hiddenForStill.clear();
    if (_still) _still->removeFromParent(true);
    _still.reset();
}

// ---- tearing down ----

void BgObj::leave() {
    // Only the player's own room as built is kept; she stands in it (or was taken out by the
    // screen, which puts her back itself).
    showLive();
    // An empty _builtFor rules out edited rooms.
    const bool keep = built() && !_friend && _builtFor && !_charMode && !_preview &&
                      (!_char || !_char->parent() || _char->parent() == _layer.get());
    if (!keep) return destroy();
    // A second leave keeps the release already scheduled.
    if (_parked) return;
    destroyEvent();
    if (_control) _control->hide();
    _parked = true;
    setVisible(false);
    // The delay of 0 gives the next screen's initBg its chance to claim the room. The id is
    // cleared first because the call has already fired, so destroy has nothing to remove.
    _release = engine::display::delayedCall(engine::core::Juggler::main(), *this, 0, [this] {
        _release = 0;
        if (_parked) destroy();
    });
}

// Ends with every piece released and the flags at their starting values, so initBg can build again
// on the same object.
void BgObj::destroy() {
    showLive(false);
    if (_release) engine::core::Juggler::main().remove(_release);
    _release = 0;
    // Kept aside because the flag is cleared before the heroine's case is decided below.
    const bool wasParked = _parked;
    if (_parked) setVisible(true);
    _parked = false;
    _builtFor.reset();
    _charHome.reset();
    if (_control) _control->destroy();
    _charPlace.reset();
    _charMode = false;
    _preview = nullptr;
    if (wasParked && _char && _char->parent() && _char->parent() != _layer.get()) {
        // Another screen shows her now (the room was left and not taken over): hers to end.
        removeItemHandler(_char);
        _char = nullptr;
    }
    if (_char) {
        _char->destroy();
        removeItemHandler(_char);
        // She is taken out undisposed, and before removeChildren disposes of the rest, because she
        // comes from AniMgr and was not made here. Her scale goes back to 1 for whoever shows her
        // next.
        _char->removeFromParent(false);
        _char->setScale(1);
        _char = nullptr;
    }
    _events = false;
    removeChildren(0, -1, true);
    _floor.reset();
    _wall.reset();
    _floorTex.reset();
    _wallTex.reset();
    _wallFrm = _floorFrm = -1;
    _layer.reset();
    _control.reset();
    _friend.reset();
    Assets::removeTextureAtlas("lumi2");
}

// ---- touch editing ----

void BgObj::addItemHandler(display::DisplayObject* obj) {
    if (!obj) return;
    // Removing first means an object handled twice still has one listener; two would apply each
    // drag step twice.
    removeItemHandler(obj);
    obj->addEventListener(
        display::TouchEvent::TOUCH,
        [this, obj](engine::core::Event& e) {
            auto* te = dynamic_cast<display::TouchEvent*>(&e);
            const display::Touch* t = te ? te->getTouch(obj) : nullptr;
            if (!t) return;
            switch (t->phase()) {
                case display::TouchPhase::Began:
                    touchBegan(obj);
                    break;
                case display::TouchPhase::Moved: {
                    // Measured in the layer's units, the same ones the object's position uses, so
                    // the movement can be added directly.
                    auto m = t->getMovement(_layer.get());
                    touchMoved(obj, m.x, m.y);
                    break;
                }
                case display::TouchPhase::Ended:
                    touchEnded(obj);
                    break;
            }
        },
        this);
}

void BgObj::removeItemHandler(display::DisplayObject* obj) {
    // Passing this as owner limits the removal to the room's own listeners.
    if (obj) obj->removeEventListeners(display::TouchEvent::TOUCH, this);
}

// Turns editing on for everything in the layer. A press on the bare wall or floor dismisses the
// control bar.
void BgObj::initEvent() {
    if (!built()) return;
    _events = true;
    for (const auto& c : _layer->children()) addItemHandler(c.get());
    for (auto* img : {_wall.get(), _floor.get()}) {
        if (!img) continue;
        img->addEventListener(
            display::TouchEvent::TOUCH,
            [this, img](engine::core::Event& e) {
                auto* te = dynamic_cast<display::TouchEvent*>(&e);
                if (te && te->getTouch(img, display::TouchPhase::Began)) hideControlObj();
            },
            this);
    }
}

void BgObj::destroyEvent() {
    _events = false;
    if (!built()) return;
    for (const auto& c : _layer->children()) removeItemHandler(c.get());
    for (auto* img : {_wall.get(), _floor.get()})
        if (img) img->removeEventListeners(display::TouchEvent::TOUCH, this);
}

bool BgObj::isPreview(display::DisplayObject* obj) const {
    // The null test matters: with no preview shown, a null object would otherwise equal _preview.
    return obj && obj == _preview;
}

// Moves the bar only if it belongs to obj. For an item at (200, 300) it goes to (200, 250), for
// the heroine there to (200, 150).
void BgObj::placeControl(display::DisplayObject* obj) {
    if (!_control || _control->target() != obj) return;
    _control->setPosition(obj->x(), obj->y() - (obj == _char ? BAR_CHAR : BAR_ITEM));
}

void BgObj::touchBegan(display::DisplayObject* obj) {
    click();
    if (isPreview(obj)) {
        _control->init(ControlObj::MODE_PREVIEW, obj);
    } else {
        // Picking a placed object drops the board's selection; touching the preview keeps it.
        if (_board) _board->unselectedItem();
        _control->init(obj == _char ? ControlObj::MODE_CHAR : ControlObj::MODE_ITEM, obj);
    }
    // Has to follow init, since placeControl checks the bar's current target.
    placeControl(obj);
}

// A drag counts as an edit. The result is clamped: from x 470 a step of 20 stops at 480.
void BgObj::touchMoved(display::DisplayObject* obj, float dx, float dy) {
    _builtFor.reset();
    obj->setPosition(std::clamp(obj->x() + dx, 0.f, MAX_X), std::clamp(obj->y() + dy, 0.f, MAX_Y));
    placeControl(obj);
}

void BgObj::touchEnded(display::DisplayObject* obj) {
    // Saved once per touch rather than on every move. A preview is not yet an owned item, so
    // touching it saves nothing.
    if (!isPreview(obj)) saveDeco();
}

// ---- saving ----

void BgObj::saveDeco() {
    // A friend's item numbers must not be written into the player's own records.
    if (!built() || _friend) return;
    auto& deco = DecoMgr::getInstance();
    for (int i = 0; i < _layer->numChildren(); ++i) {
        auto* c = _layer->getChildAt(i);
        // The child index is stored as depth and the mirroring as 1 or -1. The heroine is stored
        // as 1, in line with reverseObj refusing her.
        if (auto* d = dynamic_cast<DecoObj*>(c))
            deco.updateHouseItem(d->idx, d->x(), d->y(), i, d->scaleX() > 0 ? 1 : -1);
        else if (auto* ch = dynamic_cast<CharAni*>(c))
            deco.updateHouseItem(ch->idx, ch->x(), ch->y(), i, 1);
    }
    manager::DataMgr::getInstance().saveDecoLocal();
}

// ---- items from the board ----

std::pair<float, float> BgObj::newSpot() {
    // Scatters new items around (240, 265) so they seldom cover each other exactly: a draw of 0.5
    // gives the centre, 0.75 gives x 250.
    auto& rnd = engine::core::Random::game();
    const float x = 240 + static_cast<float>(rnd.random() * 40 - 20);
    const float y = 265 + static_cast<float>(rnd.random() * 30 - 15);
    return {x, y};
}

void BgObj::removePreview() {
    if (!_preview) return;
    // The bar is hidden before its target is disposed of.
    if (_control && _control->target() == _preview) _control->hide();
    _preview->removeFromParent(true);
    _preview = nullptr;
}

void BgObj::previewDecoObj(int cate, int frm) {
    _builtFor.reset();
    if (!built() || !DecoMgr::validFrame(cate, frm) || cate < DecoMgr::CATE_DOOR) return;
    auto obj = _layer->addChild(std::make_shared<DecoObj>(DecoObj::PREVIEW_IDX, cate, frm));
    obj->alignPivotCenter();
    auto [x, y] = newSpot();
    obj->setPosition(x, y);
    addItemHandler(obj.get());
    // Runs before _preview is set, or it would remove the new item, and before the bar's init,
    // since it may hide the bar.
    removePreview();
    _preview = obj.get();
    _control->init(ControlObj::MODE_PREVIEW, obj.get());
    placeControl(obj.get());
}

void BgObj::addDecoObj(int idx, int cate, int frm) {
    _builtFor.reset();
    if (!built()) return;
    // A shown preview becomes the real item by receiving its number, keeping its place and touch
    // handler; cate and frm are not used then.
    if (_preview) {
        _preview->idx = idx;
        _preview = nullptr;
        _control->hide();
    } else if (DecoMgr::validFrame(cate, frm)) {
        auto obj = _layer->addChild(std::make_shared<DecoObj>(idx, cate, frm));
        obj->alignPivotCenter();
        auto [x, y] = newSpot();
        obj->setPosition(x, y);
        addItemHandler(obj.get());
        _control->init(ControlObj::MODE_ITEM, obj.get());
        placeControl(obj.get());
    }
    saveDeco();
}

void BgObj::restoreBg(int cate) {
    _builtFor.reset();
    if (!built()) return;
    // Either category puts back both recorded pictures; one without a record stays as shown. For
    // other categories, trying out means a preview item, which is removed.
    if (cate == DecoMgr::CATE_WALL || cate == DecoMgr::CATE_FLOOR) {
        const int shop = manager::ShopMgr::getInstance().nowShopId;
        auto& deco = DecoMgr::getInstance();
        if (auto w = deco.getMyUsedWall(shop)) setPicture(true, (*w)[DecoMgr::FRM]);
        if (auto f = deco.getMyUsedFloor(shop)) setPicture(false, (*f)[DecoMgr::FRM]);
        return;
    }
    removePreview();
}

// ---- the control bar's actions ----

void BgObj::upDepObj(display::DisplayObject* target) {
    _builtFor.reset();
    click();
    if (!built() || !target || target->parent() != _layer.get()) return;
    const int i = _layer->getChildIndex(target);
    // One step towards the front: of five children, index 3 becomes 4, and 4 stays.
    if (i < _layer->numChildren() - 1) _layer->setChildIndex(target, i + 1);
    if (!isPreview(target)) saveDeco();
}

void BgObj::downDepObj(display::DisplayObject* target) {
    _builtFor.reset();
    click();
    if (!built() || !target || target->parent() != _layer.get()) return;
    const int i = _layer->getChildIndex(target);
    if (i > 0) _layer->setChildIndex(target, i - 1);
    if (!isPreview(target)) saveDeco();
}

void BgObj::reverseObj(display::DisplayObject* target) {
    _builtFor.reset();
    click();
    if (!built() || !target || target == _char || target->parent() != _layer.get()) return;
    // Flips between 1 and -1, the sign saveDeco records.
    target->setScaleX(-target->scaleX());
    if (!isPreview(target)) saveDeco();
}

void BgObj::inputInven(display::DisplayObject* target) {
    _builtFor.reset();
    manager::SoundMgr::getInstance().playSound(manager::SOUND_UNSET);
    auto* d = dynamic_cast<DecoObj*>(target);
    if (!built() || !d || d->isPreview() || d->parent() != _layer.get()) return;
    // The number is read before the item is disposed of, and saving waits until it has left the
    // layer, so the remaining items are stored with their closed-up depths.
    DecoMgr::getInstance().setMyHouseUnUsedItem(d->idx);
    _control->hide();
    d->removeFromParent(true);
    saveDeco();
    if (_board) _board->updateCateInfo();
}

void BgObj::hideControlObj() {
    if (_control) _control->hide();
}

// ---- outfit tab ----

void BgObj::setCharMode() {
    _builtFor.reset();
    if (!built()) return;
    setTouchable(false);
    // A repeated call must not go on, or it would record the outfit position as her place in the
    // room.
    if (_charMode || !_char) {
        _charMode = true;
        return;
    }
    _charMode = true;
    _charPlace = Place{_char->x(), _char->y(), _layer->getChildIndex(_char)};
    _char->setScale(1);
    _char->setPosition(240, 420);
    // Brought to the front so no item covers her. Nothing is saved here, as the move is temporary.
    _layer->setChildIndex(_char, _layer->numChildren() - 1);
}

void BgObj::setDecoMode() {
    if (!built()) return;
    setTouchable(true);
    _charMode = false;
    // The place is put back once: a drag in the room after that stays where it was left.
    if (!_char || !_charPlace) return;
    _char->setScale(CHAR_SCALE);
    _char->setPosition(_charPlace->x, _charPlace->y);
    // She is already a child, so the last valid index is numChildren() - 1: a depth of 7 among six
    // children becomes 5.
    _layer->setChildIndex(_char, std::clamp(_charPlace->dep, 0, _layer->numChildren() - 1));
    _charPlace.reset();
}

}  // namespace game::ui
