/*
 * Fills the shared background room with another player's record and lays the nickname, the like
 * count and three buttons over it. setFriendData has to come before initialize, which reads the
 * record and decides from its origin whether a like is allowed. A tap on the like button goes
 * through actLike to the server, and the reply comes back through onLikeReply, which alone marks
 * the like as used. Teardown empties the room, drops the children and gives up the "lumi" atlas,
 * so each visit builds everything anew.
 */
#include "game/screens/InFriend.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/BgObj.h"

namespace game::screens {

namespace display = engine::display;
using manager::SoundMgr;
using objects::NumObj;

namespace {
// Ready and used pictures of the like button by language.
std::string likeFrame(bool ready) {
    // The used picture's number is the ready one's plus three: KO goes from 0 to 3, JA from 2 to
    // 5, and any other language from 1 to 4.
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            return ready ? "likeBtnS0000" : "likeBtnS0003";
        case manager::Lang::JA:
            return ready ? "likeBtnS0002" : "likeBtnS0005";
        default:
            return ready ? "likeBtnS0001" : "likeBtnS0004";
    }
}
}  // namespace

InFriend::InFriend(Game& game) : GameScreen(game) {
    setName("InFriend");
}

void InFriend::setFriendData(const manager::FriendData& record, bool fromRank) {
    // Only stored here: a screen already built keeps showing the earlier record until initialize
    // runs again.
    _record = record;
    _fromRank = fromRank;
}

void InFriend::initialize(int) {
    _initialized = true;
    // Hidden while it is being built; the last line of initialize shows it complete.
    setVisible(false);
    _likePending = false;
    auto main = Assets::getAtlas();
    auto lumi = Assets::getLumi();
    // One frame serves as both the up and the down picture, so a press does not swap the image.
    auto button = [this](const engine::render::Frame& f, float x, float y) {
        auto b = addChild(std::make_shared<display::Button>(f, f));
        b->setPosition(x, y);
        return b;
    };
    _nextBtn = button(main->getFrame(Assets::langFrame("friBtn")), 400, 90);
    _backBtn = button(main->getFrame("backBtn0000"), 5, 90);
    _likeBg = addChild(std::make_shared<display::Image>(lumi->getFrame("likeBg0000")));
    _likeBg->setPosition(335, 687);
    _likeBg->setTouchable(false);
    _likeNum = addChild(std::make_shared<NumObj>(6, NumObj::LYB, false, NumObj::RIGNT));
    _likeNum->setPosition(351, 699);
    _likeNum->setTouchable(false);
    _likeBtn = button(lumi->getFrame(likeFrame(true)), 341, 729);
    _nickBg = addChild(std::make_shared<display::Image>(lumi->getFrame("nickBg0000")));
    _nickBg->setPosition(160, 80);
    _nickBg->setTouchable(false);
    const bool ja = manager::LangSetting::get() == manager::Lang::JA;
    // Plain text: another player's nickname is shown as typed, never read as markup.
    _nick = addChild(std::make_shared<display::TextField>(
        105, 24, _record.nick(), ja ? "device" : "Verdana", 20, 0xFFFFFF, true));
    _nick->setAutoScale(true);
    _nick->setPosition(210, 90);
    _nick->setTouchable(false);

    // The room belongs to the game and may be absent; the buttons and labels work without it.
    if (auto* room = _game.getBgObj()) {
        ui::BgObj::Friend f{_record.shopId(), _record.cdata(), _record.hdata()};
        room->initBg(&f);
        // Another player's room is only looked at: the buttons alone take touches.
        room->setTouchable(false);
    }
    _likeNum->setNum(_record.like());

    _backBtn->addEventListener(
        engine::core::Event::TRIGGERED,
        [this](engine::core::Event&) {
            events::NavigationEvent ev({.id = "friendToStreet", .ani = true});
            dispatchEvent(ev);
            SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
        },
        this);
    _nextBtn->addEventListener(
        engine::core::Event::TRIGGERED,
        [](engine::core::Event&) { manager::FriendMgr::getInstance().goRandFriend(); }, this);
    _likeBtn->addEventListener(
        engine::core::Event::TRIGGERED,
        [this](engine::core::Event&) { actLike(LIKE_HEART_X, LIKE_HEART_Y); }, this);
    // Set anew on each visit, so a like used up in one random kitchen does not block the next. The
    // button shows the used picture from the start when the kitchen came from the ranking.
    _likeAllowed = !_fromRank;
    showLikeButton(_likeAllowed);
    setVisible(true);
}

void InFriend::showLikeButton(bool ready) {
    // The button exists only between initialize and disposeTemporarily.
    if (!_likeBtn) return;
    auto f = Assets::getLumi()->getFrame(likeFrame(ready));
    // Both states change together; otherwise a press would bring back the old picture.
    _likeBtn->setUpState(f);
    _likeBtn->setDownState(f);
}

void InFriend::actLike(double x, double y) {
    // Three cases end here: the screen is not built, the like is used up or not allowed, or an
    // earlier request has no answer yet.
    if (!_initialized || !_likeAllowed || _likePending) return;
    // One request at a time; the button stays ready until the server has decided.
    _likePending = true;
    // The token is taken now and tested when the reply arrives, so the screen's members are
    // touched only if it is still alive. The position is copied, because the hearts may be made
    // after the visit has ended.
    auto onReply = [this, life = token(), x, y](bool accepted) {
        // A like the server counted pays even when its kitchen is no longer shown; only the
        // kitchen it was given in shows it.
        if (accepted)
            manager::HeartMgr::getInstance().makeHeart(x, y, manager::HeartMgr::BOARD_VOTE_EXP, -1,
                                                       manager::HeartMgr::BOARD_VOTE_PROB);
        if (life.alive()) onLikeReply(accepted);
    };
    net::ConnectMgr::getInstance().saveFriLike(_record.idx(), 1, std::move(onReply));
}

void InFriend::onLikeReply(bool accepted) {
    // Cleared for a refusal too, so the player can tap again.
    _likePending = false;
    // A refused like changes nothing: the button stays ready.
    if (!accepted || !_likeAllowed) return;
    // Closes the like for the rest of this visit; actLike returns early from now on.
    _likeAllowed = false;
    showLikeButton(false);
    SoundMgr::getInstance().playSound(manager::SOUND_LIKE);
    // The new count is worked out here, not fetched: a record with 41 likes shows 42. The stored
    // record keeps 41.
    if (_likeNum) _likeNum->setNum(static_cast<double>(_record.like()) + 1);
}

void InFriend::disposeTemporarily() {
    for (auto* b : {_nextBtn.get(), _backBtn.get(), _likeBtn.get()})
        if (b) b->removeEventListeners(engine::core::Event::TRIGGERED, this);
    // Takes the friend's furnishings out of the shared room, which outlives this screen.
    if (auto* room = _game.getBgObj()) room->destroy();
    removeChildren(0, -1, true);
    _nextBtn.reset();
    _backBtn.reset();
    _likeBtn.reset();
    _likeBg.reset();
    _nickBg.reset();
    _likeNum.reset();
    _nick.reset();
    // A like reply still on its way is dropped.
    cancelOwned();
    // A dropped reply can no longer reset this flag, so it is done here.
    _likePending = false;
    // Comes after the children that draw from this atlas have been removed and released.
    Assets::removeTextureAtlas("lumi");
    setVisible(false);
    _initialized = false;
}

}  // namespace game::screens
