/*
 * Shows one kitchen of the ranking: place, nickname, likes and a picture that is fetched and added
 * when it arrives. init() drops the previous content and builds the row again from its arguments,
 * keeping the optional record for a later visit. onTouch() tells a tap from a scroll by how far
 * the finger moved vertically, then closes the popup and starts the visit. Since closing can free
 * the row, nothing of the row may be touched after that call.
 */
#include "game/ui/PopHouseRankObj.h"

#include <algorithm>
#include <cmath>

#include "engine/display/RenderContext.h"
#include "engine/display/TouchEvent.h"
#include "engine/media/PictureCodec.h"
#include "engine/render/BitmapTexture.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/Lang.h"
#include "game/ui/PopHouseRank.h"
#include "game/util/ImageFetch.h"

namespace game::ui {

namespace display = engine::display;
using objects::NumObj;

PopHouseRankObj::PopHouseRankObj(Game* game, PopHouseRank* popup) : _game(game), _popup(popup) {
    setName("popHouseRankObj");
}

void PopHouseRankObj::init(int rank, const std::string& custno, const std::string& nick, int shopId,
                           int likes, const std::string& /*thumb*/, bool own,
                           std::optional<manager::FriendData> record) {
    _rank = rank;
    _custno = custno;
    _nickText = nick;
    _shopId = shopId;
    _likes = likes;
    _own = own;
    _record = std::move(record);
    _touchY = 0;
    // The old parts go before any new one is added; done later, this would remove the new ones as
    // well.
    removeChildren(0, -1, true);
    cancelOwned();

    auto house = Assets::getHouse();
    _bg = addChild(
        std::make_shared<display::Image>(house->getFrame(own ? "rankObj0001" : "rankObj0000")));
    _label = addChild(
        std::make_shared<display::Image>(house->getFrame(Assets::langFrame("houseObjTxt"))));
    _label->setPosition(157, 43);
    _label->setTouchable(false);

    const bool ja = manager::LangSetting::get() == manager::Lang::JA;
    // Plain text: a nickname is shown as typed, never read as markup.
    _nick = addChild(std::make_shared<display::TextField>(187, 24, nick, ja ? "device" : "Verdana",
                                                          18, 0x4F1A17, false));
    _nick->setAutoScale(true);
    _nick->setPosition(156, 14);
    _nick->setTouchable(false);

    // The larger the rank, the more places and the other style it gets: 7 uses two places in PYB,
    // 250 four in PYM and 12000 six in PYS. The popup numbers its ranked rows 1 to 50, so only the
    // player's own row can need the wider forms.
    int places = 6, style = NumObj::PYS;
    float nx = -3, ny = 33;
    if (rank < 100) {
        places = 2, style = NumObj::PYB, nx = 7, ny = 27;
    } else if (rank < 10000) {
        places = 4, style = NumObj::PYM, nx = 1, ny = 32;
    }
    _rankNum = addChild(std::make_shared<NumObj>(places, style, false, NumObj::CENTER));
    _rankNum->setNum(rank);
    // A player who has uploaded no kitchen has no place yet (the server answers 0): no number.
    _rankNum->setVisible(rank > 0);
    _rankNum->setPosition(nx, ny);
    _rankNum->setTouchable(false);
    _likeNum = addChild(std::make_shared<NumObj>(6, NumObj::PYM, false, NumObj::RIGNT));
    _likeNum->setNum(likes);
    _likeNum->setPosition(242, 50);
    _likeNum->setTouchable(false);

    // An empty string means there is no picture to ask for, and the fetch is skipped. A failed
    // fetch changes nothing either, as its callback is empty.
    _thumbUrl = manager::FriendMgr::thumbUrl(shopId, custno).value_or("");
    if (!_thumbUrl.empty()) {
        util::ImageFetch::fetch(
            _thumbUrl, token(), [this](const std::vector<uint8_t>& bytes) { showThumb(bytes); },
            [] {});
    }
    addEventListener(
        display::TouchEvent::TOUCH, [this](engine::core::Event& e) { onTouch(e); }, this);
}

void PopHouseRankObj::showThumb(const std::vector<uint8_t>& bytes) {
    // A picture that does not decode leaves the row's empty frame.
    auto bitmap = engine::media::PictureCodec::decode(bytes);
    // The size check also keeps the divisions below from dividing by zero.
    if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) return;
    auto tex = engine::render::BitmapTexture::toTexture(display::currentRenderer(), *bitmap);
    // A second picture takes the place of the first instead of lying over it.
    if (_thumb) removeChild(_thumb.get(), true);
    _thumb = addChild(std::make_shared<display::Image>(tex));
    const float w = static_cast<float>(bitmap->width()), h = static_cast<float>(bitmap->height());
    // The 1 in the list keeps small pictures from being enlarged. A picture twice THUMB_W wide and
    // no higher than THUMB_H gets 0.5, so its proportions are kept; THUMB_SCALE is applied on top.
    const float fit = std::min({1.f, THUMB_W / w, THUMB_H / h});
    _thumb->setScale(THUMB_SCALE * fit);
    _thumb->setPosition(THUMB_X, THUMB_Y);
    _thumb->setTouchable(false);
}

void PopHouseRankObj::onTouch(engine::core::Event& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this);
    if (!t) return;
    // The start height is kept in the row because the lift arrives in a later event.
    if (t->phase() == display::TouchPhase::Began) {
        _touchY = t->globalY();
        return;
    }
    if (!t->lifted()) return;
    // Only the vertical distance between press and lift counts, as the list scrolls that way. A
    // row without a record, such as the player's own, ends here too.
    if (std::abs(t->globalY() - _touchY) >= TAP_SLOP || !_record || !_game) return;
    // The popup frees this row as it closes: keep what the visit needs first.
    const manager::FriendData record = *_record;
    // After hide(false) even reading _game could touch freed memory, so the pointer is copied to a
    // local like the record.
    Game* game = _game;
    if (_popup) _popup->hide(false);
    game->visitFriend(record, true);
}

// The row's listener and pending work are dropped while it is still whole, before the base class
// takes it apart.
void PopHouseRankObj::dispose() {
    removeEventListeners(display::TouchEvent::TOUCH, this);
    cancelOwned();
    Sprite::dispose();
}

}  // namespace game::ui
