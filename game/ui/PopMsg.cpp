/*
 * Runs the single message dialog and the static requests around it. A message enters through
 * init() or reinit() and reaches open(), which builds the parts on first use, fills in text,
 * buttons and sound from its MsgTable entry and arms the buttons. A tap goes through onTap() to
 * runAction(), which picks the action by the message's key. close() hides the dialog and at once
 * opens the next queued message, so _key, _data and _data2 may already belong to another message
 * when it returns.
 */
#include "game/ui/PopMsg.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/custom/InGameConst.h"
#include "game/events/NavigationEvent.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopShop.h"
#include "game/util/Tracer.h"

namespace game::ui {

using engine::core::Juggler;
using engine::display::Button;
namespace props = engine::display::props;
using manager::SoundMgr;

namespace {
// The holder is a function-local static, created on first use; instancePtr() fills it and reset()
// empties it, after which the next call makes a new dialog.
std::shared_ptr<PopMsg>& slot() {
    static std::shared_ptr<PopMsg> s;
    return s;
}
PopMsg::Hooks& hookSlot() {
    static PopMsg::Hooks h;
    return h;
}
constexpr float RAY_TURN = 0.03f;
}  // namespace

PopMsg& PopMsg::getInstance() {
    return *instancePtr();
}

std::shared_ptr<PopMsg> PopMsg::instancePtr() {
    if (!slot()) slot() = std::make_shared<PopMsg>();
    return slot();
}

// Clears the static state too, since the log, the opener, the root and the loading flag live
// outside the instance and would outlast it.
void PopMsg::reset() {
    if (slot()) {
        slot()->removeFromParent();
        slot()->dispose();
    }
    slot().reset();
    hookSlot() = Hooks{};
    _loading = false;
    _log.clear();
    _opener = nullptr;
    _game = nullptr;
}

PopMsg::Hooks& PopMsg::hooks() {
    return hookSlot();
}

PopMsg::PopMsg() {
    setName("popMsg");
    setVisible(false);
}

void PopMsg::setGame(Game* game) {
    _game = game;
}

// The cover is a flag and not a count: after two calls here a single hideLoading() lowers it.
void PopMsg::showLoading() {
    _loading = true;
    _log.push_back("loading");
    if (_game) _game->showMk();
}

void PopMsg::hideLoading() {
    _loading = false;
    _log.push_back("hide");
    if (_game) _game->hideMk();
}

void PopMsg::init(const std::string& key, MsgData data, MsgData data2) {
    getInstance().open(key, std::move(data), std::move(data2));
}

// Visibility decides: a hidden dialog opens the message at once, a visible one queues it until
// close() gets to it.
void PopMsg::reinit(const std::string& key, MsgData data, MsgData data2) {
    PopMsg& p = getInstance();
    if (p.visible()) {
        p._queue.push_back({key, std::move(data), std::move(data2)});
    } else {
        p.open(key, std::move(data), std::move(data2));
    }
}

// Closes the dialog only if the message last opened is the "conn_inapp" one; a message that has
// replaced it stays up.
void PopMsg::hideChargePop() {
    PopMsg& p = getInstance();
    if (p._key == "conn_inapp") p.close();
}

// The root has priority over the opener. With neither set, the request is only written to the log.
void PopMsg::showCustomPopup(const std::string& key, int arg) {
    _log.push_back("popup " + key);
    if (_game) {
        _game->showCustomPopup(key, arg);
    } else if (_opener) {
        _opener(key, arg);
    }
}

engine::display::DisplayObject* PopMsg::getPopupObj(const std::string& key) {
    return _game ? _game->getPopupObj(key) : nullptr;
}

// Runs on the first open() and only once. Until then the parts are null, so accessors such as
// text() and okBtn() need a message to have been opened. The parts are placed around the dialog's
// own origin: the 960 by 1600 dim starts at -480, -800 and so is centred on it.
void PopMsg::build() {
    if (_built) return;
    _built = true;
    auto atlas = Assets::getPopup();
    _dim = addChild(std::make_shared<engine::display::Quad>(960, 1600, 0x000000));
    _dim->setPosition(-480, -800);
    _dim->setAlpha(0.7f);
    _rays = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("lightBgEff0000")));
    _rays->setPivot(_rays->imageWidth() / 2, _rays->imageHeight() / 2);
    _rays->setBlendMode(engine::render::BlendMode::Add);
    _rays->setScale(2.3f);
    _rays->setTouchable(false);
    _rays->setVisible(false);
    _panel = addChild(std::make_shared<engine::display::Image>(atlas->getFrame("popBgS0000")));
    _panel->setPivot(_panel->imageWidth() / 2, _panel->imageHeight() / 2);
    _clip =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("msgPopAdd"), 0));
    _clip->setTouchable(false);
    _clip->setPosition(-(_clip->imageWidth() / 2) - 2, -100);
    _clip->setVisible(false);
    _num = addChild(std::make_shared<objects::NumObj>(6, objects::NumObj::PYS, false));
    _num->setPosition(40, -78);
    _num->setTouchable(false);
    _num->setVisible(false);
    auto button = [&](const std::string& prefix, float x, float y, Tap t) {
        auto b = addChild(std::make_shared<Button>(atlas->getFrame(Assets::langFrame(prefix))));
        b->setName(prefix);
        b->setPosition(x, y);
        b->addEventListener(
            engine::core::Event::TRIGGERED, [this, t](engine::core::Event&) { onTap(t); }, this);
        return b;
    };
    _ok = button("okBtn", -53, 39, Tap::OK);
    _yes = button("yesBtn", -120, 39, Tap::YES);
    _no = button("noBtn", 5, 39, Tap::NO);
    _text = addChild(
        std::make_shared<engine::display::TextField>(280, 140, "", "Verdana", 16, 0x4F1A17, true));
    _text->setPosition(-131, -110);
    _text->setTouchable(false);
}

int PopMsg::valueOf(MsgValue v) const {
    auto& data = manager::DataMgr::getInstance();
    switch (v) {
        case MsgValue::PACK_GOLD: {
            // The row comes from the caller's data, so it is checked against the five packs;
            // outside 0 to 4 the value is 0.
            int row = _data.asInt();
            return row >= 0 && row < 5 ? custom::InGameConst::SHOP_GOLD_VALUE[row] : 0;
        }
        case MsgValue::CONTEST_LIKES:
            return data.getBonusExp();
        case MsgValue::KITCHEN_LIKES:
            return data.getFriLike();
        case MsgValue::BONUS_GOLD:
            return _tg;
        case MsgValue::UPLOADS_LEFT:
            return hooks().leftUploadNum ? hooks().leftUploadNum() : MAX_UPLOAD_NUM;
        // Counts from 1 to 5 instead of 0 to 4: 7 votes give 2, 10 votes give 5, and so do 0 votes
        // or an unset hook.
        case MsgValue::VOTE_N: {
            int n = (hooks().voteNum ? hooks().voteNum() : 0) % 5;
            return n == 0 ? 5 : n;
        }
        case MsgValue::UPLOAD_LIMIT:
            return MAX_UPLOAD_NUM;
        case MsgValue::VIDEOS_USED:
            return manager::ShopMgr::getInstance().getAutoAds();
        case MsgValue::VIDEO_LIMIT:
            return manager::ShopMgr::AUTO_MAX;
        case MsgValue::RUBIES:
            return _data.asInt();
        case MsgValue::UNLOCK_PRICE:
            return manager::ShopMgr::getInstance().getShopUnlockPrice().value_or(0);
        case MsgValue::NONE:
            break;
    }
    return 0;
}

// Joins the pieces of the player's language, with English for everything but Korean and Japanese.
// A piece whose value is NONE adds its literal text, any other the current number from valueOf(),
// so the numbers are those at the time of opening.
std::string PopMsg::compose(const MsgEntry& e) const {
    const std::vector<MsgPiece>* pieces = &e.en;
    switch (manager::LangSetting::get()) {
        case manager::Lang::KO:
            pieces = &e.ko;
            break;
        case manager::Lang::JA:
            pieces = &e.ja;
            break;
        default:
            break;
    }
    std::string out;
    for (const auto& p : *pieces)
        out += p.value == MsgValue::NONE ? std::string(p.text) : std::to_string(valueOf(p.value));
    return out;
}

// With a kind other than OK or YES_NO no button is shown, and the message stays until code closes
// or replaces it.
void PopMsg::setKind(MsgButtons kind) {
    _kind = kind;
    _ok->setVisible(kind == MsgButtons::OK);
    _yes->setVisible(kind == MsgButtons::YES_NO);
    _no->setVisible(kind == MsgButtons::YES_NO);
    _armed = true;
}

// Replaces whatever is on show and leaves the queue alone. Since one set of parts serves all
// messages, anything a special message changes, such as the rays, picture, number, box width or
// listener, is put back first.
void PopMsg::open(const std::string& key, MsgData data, MsgData data2) {
    if (_game) _game->coverTouches();
    build();
    _log.push_back("msg " + key);
    util::Tracer::line("msg " + key);
    Juggler& j = Juggler::main();
    j.removeTweens(this);
    setScale(0.5f);
    engine::display::tween(j, *this, 0.3, engine::core::Ease::OutBack).to(props::scale(*this), 1);
    _key = key;
    _data = std::move(data);
    _data2 = std::move(data2);
    _text->setVAlign(engine::media::VAlign::Center);
    _rays->setVisible(false);
    _clip->setVisible(false);
    _num->setVisible(false);
    _text->setBoxWidth(260);
    // A day king message that was replaced without a tap leaves its listener behind; without this,
    // a second one would be added and the rays would turn twice as fast.
    if (_rayListener) removeEventListener(_rayListener);
    _rayListener = 0;

    bool ja = manager::LangSetting::get() == manager::Lang::JA;
    _text->setFontName(ja ? "device" : "Verdana");
    _text->setFontSize(ja ? 14 : 16);

    const MsgEntry* e = MsgTable::find(key);
    if (key == "bonusGold") {
        auto& d = manager::DataMgr::getInstance();
        // Must be set before compose(), which reads _tg for BONUS_GOLD. With 3 contest likes and 2
        // kitchen likes it is 5 times VOTE_GET_GOLD. The amount is kept for the ok button, which
        // pays it out.
        _tg = (d.getBonusExp() + d.getFriLike()) * manager::HeartMgr::VOTE_GET_GOLD;
        _clip->setVisible(true);
        _clip->gotoAndStop(1);
        _num->setNum(_tg);
        _num->setVisible(true);
        _text->setBoxWidth(150);
    } else if (key == "dayKingReward") {
        _clip->setVisible(true);
        _clip->gotoAndStop(0);
        _rays->setVisible(true);
        auto rays = _rays.get();
        _rayListener = addEventListener(
            engine::core::Event::ENTER_FRAME,
            [rays](engine::core::Event&) { rays->setRotation(rays->rotation() + RAY_TURN); }, this);
        _text->setBoxWidth(150);
    }
    std::string text = e ? compose(*e) : std::string();
    // Markup is switched on only for texts that contain a font tag; the others are shown as plain
    // text.
    _text->setIsHtmlText(text.find("<font") != std::string::npos);
    _text->setText(text);
    // A key without a table entry still opens, with an empty text, no sound and an ok button, so
    // the player can dismiss it.
    setKind(e ? e->buttons : MsgButtons::OK);
    if (e) {
        switch (e->sound) {
            case MsgSound::C_WARN:
                SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
                break;
            case MsgSound::POP_OPEN:
                SoundMgr::getInstance().playSound(manager::SOUND_POP_OPEN);
                break;
            case MsgSound::SAVE:
                SoundMgr::getInstance().playSound(manager::SOUND_SAVE);
                break;
            case MsgSound::NONE:
                break;
        }
    }
    setVisible(true);
}

void PopMsg::close() {
    setVisible(false);
    _armed = false;
    if (_queue.empty()) return;
    // The entry is moved out before pop_front() destroys it, because open() takes the key by
    // reference.
    Pending next = std::move(_queue.front());
    _queue.pop_front();
    open(next.key, std::move(next.data), std::move(next.data2));
}

void PopMsg::onTap(Tap t) {
    // close() disarms the buttons, so a tap that comes after it does nothing, even through tapOk()
    // and its siblings.
    if (!_armed || !visible()) return;
    if (t == Tap::NO) {
        close();
    } else {
        runAction();
    }
    // Comes after the action, and so also after the stopAll() of "contest_upload_succ".
    SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

void PopMsg::runAction() {
    // A copy, because close() may open a queued message and overwrite _key while this action is
    // still running.
    const std::string key = _key;
    Hooks& h = hooks();
    if (key == "not_enough_gold") {
        close();
        showCustomPopup("shop", PopShop::SHOP_GOLD);
    } else if (key == "not_enough_ruby") {
        close();
        showCustomPopup("shop", PopShop::SHOP_RUBY);
    } else if (key == "buy_gold") {
        SoundMgr::getInstance().playSound(manager::SOUND_CLICK);
        // Read before close(), which may put a queued message's data in its place. The other
        // branches that need _data after closing copy it first for the same reason.
        int row = _data.asInt();
        close();
        if (auto* shop = dynamic_cast<PopShop*>(getPopupObj("shop")))
            shop->buyItem(PopShop::SHOP_GOLD, row, false);
    } else if (key == "bonusGold") {
        close();
        if (_tg > 0) manager::HeartMgr::getInstance().makeGold(240, 400, _tg, -1, 1, true);
        _tg = 0;
    } else if (key == "dayKingReward") {
        // close() only hides the dialog and leaves the listener in place, so the turning is ended
        // here.
        if (_rayListener) removeEventListener(_rayListener);
        _rayListener = 0;
        _rays->setVisible(false);
        close();
        if (h.getDayKingReward) h.getDayKingReward();
    } else if (key == "contest_upload_succ") {
        close();
        SoundMgr::getInstance().stopAll();
        if (h.boardOrderTime) h.boardOrderTime();
        if (_game) {
            events::NavigationEvent ev({.id = "decoToBoard", .ani = true});
            _game->dispatchEvent(ev);
        }
    } else if (key == "contest_remove") {
        int idx = _data.asInt();
        close();
        if (h.removeData) h.removeData(idx);
    } else if (key == "network_err_exit" || key == "succ_data_code") {
        // The dialog is not closed here, so it stays on show and armed if the hook is unset or
        // returns.
        if (h.quit) h.quit();
    } else if (key == "ver_update") {
        net::ConnectMgr::getInstance().linkMarket();
    } else if (key == "end_cook") {
        MsgData d = _data;
        close();
        d.call();
    } else if (key == "video_cook") {
        MsgData d = _data;
        close();
        if (h.showVideoAd) h.showVideoAd("cook", d);
    } else if (key == "video_double") {
        MsgData d = _data;
        // The hook runs while the dialog is still up and may open another message. The key
        // comparison keeps that new message from being closed in place of this one.
        if (h.showVideoAd) h.showVideoAd("double", d);
        if (_key == key) close();
    } else if (key == "video_ruby") {
        if (h.showVideoAd) h.showVideoAd("ruby", _data);
    } else if (key == "unlockShop") {
        int price = manager::ShopMgr::getInstance().getShopUnlockPrice().value_or(0);
        // A balance equal to the price pays for it.
        if (manager::DataMgr::getInstance().getRuby() >= price) {
            MsgData d = _data, d2 = _data2;
            close();
            if (h.useRuby) h.useRuby("unlockShop", price, d, d2);
        } else {
            // Replaces this message directly instead of closing first, so queued messages wait
            // until the new one is closed.
            open("not_enough_ruby", {}, {});
        }
    } else {
        close();
    }
}

}  // namespace game::ui
