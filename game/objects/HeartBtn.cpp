/*
 * Credits heart and gold awards at once, then plays them out as flying pieces and rising numbers.
 * makeHeart and makeGold raise the pending sums and launch pieces; onFrame moves them, and a
 * landing piece calls upExp, which lowers the pending sum, refreshes what is shown and returns the
 * piece to its pool. Nothing moves before init, which attaches the frame listener.
 */
#include "game/objects/HeartBtn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/RenderContext.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopMsg.h"

namespace game::objects {

using engine::core::Event;
using engine::core::Random;
using engine::display::TouchEvent;
using engine::display::TouchPhase;
using manager::DataMgr;
using manager::SoundMgr;
namespace props = engine::display::props;

HeartBtn::HeartBtn() {
    setName("heartBtn");
    addEventListener(
        Event::ADDED,
        [this](Event& e) {
            if (e.target() == this) draw();
        },
        this);
}

HeartBtn::~HeartBtn() {
    manager::HeartMgr::getInstance().release(this);
}

void HeartBtn::draw() {
    // Both the ADDED listener and init lead here; the first call builds the children and later
    // ones do nothing.
    if (_drawn) return;
    _drawn = true;
    auto atlas = Assets::getAtlas();
    _button = addChild(std::make_shared<engine::display::Sprite>());
    auto back =
        _button->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("heartBg0001")));
    _window = _button->addChild(std::make_shared<engine::display::Sprite>());
    _front =
        _window->addChild(std::make_shared<engine::display::Image>(atlas->getFrame("heartBg0000")));
    _levelNum = _button->addChild(std::make_shared<NumObj>(2, NumObj::IWB, false, NumObj::CENTER));
    _levelNum->setPosition(17, 20);
    _levelNum->setTouchable(false);
    // The pivot is the background's centre, so the pulse in upExp grows evenly around the middle.
    _button->setPivot(back->imageWidth() / 2, back->imageHeight() / 2);
    _button->setPosition(42, 40);
    // Particles are worth their cost on hardware only; a software renderer gets none.
    auto& renderer = engine::display::currentRenderer();
    if (renderer.wantsPixels()) {
        if (auto xml = Assets::getXmlText("ParticleConfigHeartS"))
            _particle = engine::anim::ParticleSystem::create(renderer, *xml,
                                                             atlas->getFrame("heartEff0000"));
    }
    // Null without hardware rendering or without the config text, so each use has to check it.
    if (_particle) {
        _particle->setEmitterPosition(38, 38);
        _particle->setTouchable(false);
        addChild(_particle);
        engine::core::Juggler::main().add(*_particle);
    }
    _pieceLayer = addChild(std::make_shared<engine::display::Sprite>());
    _countLayer = addChild(std::make_shared<engine::display::Sprite>());
    _countLayer->setTouchable(false);
    for (int i = 0; i < POOL_PIECES; ++i)
        _piecePool.push_back(_pieceLayer->addChild(std::make_shared<HeartObj>(*this)));
    for (int i = 0; i < POOL_COUNTS; ++i) {
        _heartPool.push_back(
            _countLayer->addChild(std::make_shared<NumObj>(6, NumObj::IRB, false, NumObj::RIGNT)));
        _goldPool.push_back(
            _countLayer->addChild(std::make_shared<NumObj>(6, NumObj::IWB, false, NumObj::RIGNT)));
    }
    for (auto& c : _heartPool) c->setVisible(false);
    for (auto& c : _goldPool) c->setVisible(false);
    // Drawing alone leaves the button hidden; init shows it.
    setVisible(false);
    setStarBtn();
}

void HeartBtn::init() {
    draw();
    setVisible(true);
    setStarBtn();
    // A repeated init takes back the numbers still rising. Flying pieces and the pending sums are
    // left alone, so their arrivals still count.
    for (auto& c : _heartCounts) c->setVisible(false);
    for (auto& c : _goldCounts) c->setVisible(false);
    _heartPool.insert(_heartPool.end(), _heartCounts.begin(), _heartCounts.end());
    _goldPool.insert(_goldPool.end(), _goldCounts.begin(), _goldCounts.end());
    _heartCounts.clear();
    _goldCounts.clear();
    // The listeners are added once; a second set would move every piece twice a frame.
    if (_started) return;
    _started = true;
    _button->addEventListener(
        TouchEvent::TOUCH,
        [this](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            if (!te.getTouch(_button.get(), TouchPhase::Began)) return;
            ui::PopMsg::showCustomPopup("heart", 0);
            SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
        },
        this);
    _pieceLayer->addEventListener(
        TouchEvent::TOUCH,
        [this](Event& e) {
            const auto& t = static_cast<TouchEvent&>(e).touch();
            engine::Point p{t.globalX(), t.globalY()};
            // A copy, because a piece that lands leaves _active through arrived, which would
            // invalidate an iteration over the member itself.
            auto pieces = _active;
            for (auto& piece : pieces)
                if (!piece->moveFlag() && piece->hitTestGeometric(p)) piece->act();
        },
        this);
    addEventListener(
        Event::ENTER_FRAME, [this](Event&) { onFrame(); }, this);
}

int HeartBtn::shownExp() const {
    return std::max(0, DataMgr::getInstance().getExp() - _pendingExp);
}

float HeartBtn::fillTop() const {
    return _window && _window->clipRect() ? _window->clipRect()->y : 0;
}

void HeartBtn::setStarBtn() {
    ++_starRefreshes;
    if (!_drawn) return;
    const int exp = shownExp();
    const int level = rules::levelFromExp(exp);
    // Levels count from 0 inside and from 1 on the button.
    _levelNum->setNum(level + 1);
    const float w = _front->imageWidth(), h = _front->imageHeight();
    const double per = level >= DataMgr::MAX_LEVEL ? 1.0 : DataMgr::expPerOf(exp);
    // The heart fills from the bottom: at a height of 40 and a quarter of the level, top is 30 and
    // the lowest 10 pixels show. The highest level always shows full.
    const float top = static_cast<float>(h * (1 - std::clamp(per, 0.0, 1.0)));
    _window->setClipRect(engine::Rect{0, top, w, h - top});
}

std::vector<int> HeartBtn::split(int amount, int pieces) {
    // With -1 there is one piece per unit, up to the limit. The last piece takes the remainder: 7
    // in 3 pieces gives 2, 2, 3, and 50 with -1 gives nineteen 2s and a 12. An amount of 0 or less
    // still gives one piece that carries it.
    int n = pieces;
    if (n == -1 || n > amount) n = amount;
    if (n > MAX_PIECES) n = MAX_PIECES;
    if (n < 1) return {amount};
    const int share = amount / n;
    std::vector<int> out(static_cast<size_t>(n), share);
    out.back() = amount - (n - 1) * share;
    return out;
}

void HeartBtn::makeHeart(double x, double y, int amount, int pieces, double probability,
                         bool oneByOne) {
    DataMgr& data = DataMgr::getInstance();
    // At the highest level the award is dropped whole: no credit, no pieces, no sound.
    if (data.getLevel() >= DataMgr::MAX_LEVEL) return;
    Random& r = Random::game();
    if (probability < r.random()) return;
    // A small award may grow by half, rounded up, so 5 becomes 8. This comes before the split so
    // that the shares, the credit and the number shown agree.
    if (amount <= 30 && r.random() < manager::HeartMgr::RANDOM_MUL)
        amount = static_cast<int>(std::ceil(amount * 1.5));
    const std::vector<int> shares = split(amount, pieces);
    // Credit now; work out which pieces cross a level and pay those bonuses now as well.
    std::vector<int> bonuses(shares.size(), -1);
    // Replays the shares on a copy of the experience, which must be read before incExp adds the
    // award. A bonus of -1 marks a piece that crosses no level; one that crosses gets the bonus of
    // the level it reaches. The 64-bit sum keeps a huge award from overflowing.
    int exp = data.getExp();
    for (size_t i = 0; i < shares.size(); ++i) {
        const int before = rules::levelFromExp(exp);
        exp = static_cast<int>(
            std::clamp<int64_t>(static_cast<int64_t>(exp) + shares[i], 0, INT32_MAX));
        const int after = rules::levelFromExp(exp);
        if (after > before) bonuses[i] = DataMgr::getLevelupBonusGold(after);
    }
    data.incExp(amount);
    int bonusGold = 0;
    for (int b : bonuses) bonusGold += std::max(0, b);
    if (bonusGold > 0) data.incGold(bonusGold, false);
    data.saveBasicLocal();
    if (!_drawn) {
        // Nothing to fly yet: the award simply shows.
        if (bonusGold > 0) {
            ui::PopMsg::showCustomPopup("heart", 1);
            data.incGold(0, true, true);
        }
        setStarBtn();
        return;
    }
    // Raised by just what was credited, so the button stands still until pieces land: 100 plus an
    // award of 12 is 112, less 12 pending is 100. The bonus gold waits in the same way for the
    // coins that upExp launches.
    _pendingExp += amount;
    _pendingGold += bonusGold;
    showCount(true, x, y, amount);
    launch(HeartObj::HEART, x, y, shares, oneByOne, bonuses);
    SoundMgr::getInstance().playSound(manager::SOUND_HEART);
}

void HeartBtn::makeGold(double x, double y, int amount, int pieces, double, bool oneByOne) {
    DataMgr& data = DataMgr::getInstance();
    // When not drawn, both flags are true, as in upExp's call for a landed coin, because no piece
    // will land to make that call.
    data.incGold(amount, !_drawn, !_drawn);
    data.saveBasicLocal();
    if (!_drawn) return;
    _pendingGold += amount;
    showCount(false, x, y, amount);
    launch(HeartObj::COIN, x, y, split(amount, pieces), oneByOne, {});
    SoundMgr::getInstance().playSound(manager::SOUND_COIN);
}

std::shared_ptr<NumObj> HeartBtn::takeCount(bool heart) {
    auto& pool = heart ? _heartPool : _goldPool;
    if (!pool.empty()) {
        auto c = pool.back();
        pool.pop_back();
        return c;
    }
    // An extra number made here joins the pool once it has faded, so the pool can outgrow its
    // starting size.
    return _countLayer->addChild(
        std::make_shared<NumObj>(6, heart ? NumObj::IRB : NumObj::IWB, false, NumObj::RIGNT));
}

void HeartBtn::showCount(bool heart, double x, double y, int amount) {
    auto c = takeCount(heart);
    // A reused number keeps its old place among the children, so it is brought to the front.
    _countLayer->setChildIndex(c.get(), _countLayer->numChildren() - 1);
    c->setNum(amount);
    // Shorter numbers start further left: at x 240, 50 is placed at 144 and 20000 at 176.
    double dx = amount < 100 ? 96 : amount < 10000 ? 80 : 64;
    c->setPosition(static_cast<float>(x - dx), static_cast<float>(y - 10));
    c->setAlpha(1);
    c->setVisible(true);
    (heart ? _heartCounts : _goldCounts).push_back(c);
}

void HeartBtn::launch(int type, double x, double y, const std::vector<int>& shares, bool oneByOne,
                      const std::vector<int>& bonuses) {
    for (size_t k = 0; k < shares.size(); ++k) {
        std::shared_ptr<HeartObj> piece;
        if (!_piecePool.empty()) {
            piece = _piecePool.back();
            _piecePool.pop_back();
        } else {
            piece = _pieceLayer->addChild(std::make_shared<HeartObj>(*this));
        }
        _active.push_back(piece);
        // Coins come with an empty bonus list, which reads as -1 for each piece.
        const int bonus = k < bonuses.size() ? bonuses[k] : -1;
        // One by one, the pieces get their index and share one landing line; otherwise each gets
        // index 0 and a random line from 440 on.
        if (oneByOne) {
            piece->init(type, shares[k], x, y, static_cast<int>(k), HeartObj::LAND_LINE, bonus);
        } else {
            double line = 440 + 120 * Random::game().random();
            piece->init(type, shares[k], x, y, 0, line, bonus);
        }
    }
}

void HeartBtn::onFrame() {
    // A copy again: update can land a piece, and upExp then both erases from _active and may
    // launch bonus coins into it.
    auto pieces = _active;
    for (auto& p : pieces) p->update();
    for (auto* list : {&_heartCounts, &_goldCounts}) {
        auto& pool = list == &_heartCounts ? _heartPool : _goldPool;
        for (auto it = list->begin(); it != list->end();) {
            auto& c = *it;
            // A number rises 2 pixels and loses 0.02 of its alpha a frame, so it lasts about 50
            // frames and climbs about 100 pixels. The small threshold absorbs float rounding.
            c->setY(c->y() - 2);
            c->setAlpha(c->alpha() - 0.02f);
            if (c->alpha() <= 0.0001f) {
                c->setVisible(false);
                // c refers to the list's own element, so it is copied to the pool before erase.
                pool.push_back(c);
                it = list->erase(it);
            } else {
                ++it;
            }
        }
    }
}

void HeartBtn::upExp(HeartObj& piece) {
    if (piece.getType() == HeartObj::HEART) {
        if (_particle) _particle->start(0.1);
        auto& j = engine::core::Juggler::main();
        // Drops the pulse of an earlier landing, so that two tweens don't pull at the same scale.
        j.removeTweens(_button.get());
        _button->setScale(1.2f);
        engine::display::tween(j, *_button, 0.3, engine::core::Ease::InOutBack)
            .to(props::scale(*_button), 1);
        _pendingExp = std::max(0, _pendingExp - piece.getExp());
        if (piece.levelUpBonus() >= 0) {
            ui::PopMsg::showCustomPopup("heart", 1);
            // Already credited with the award: these coins only show it.
            showCount(false, 240, 400, piece.levelUpBonus());
            // These shares add up to the bonus makeHeart already counted as pending, and each
            // landing coin takes its part off. Adding to the pending sum here would count it
            // twice.
            launch(HeartObj::COIN, 240, 400, split(piece.levelUpBonus(), -1), true, {});
            SoundMgr::getInstance().playSound(manager::SOUND_MANY_COIN);
        }
        // Only after the pending sum has dropped, since the fill is worked out from it.
        setStarBtn();
    } else {
        _pendingGold = std::max(0, _pendingGold - piece.getExp());
        // Adds nothing, as the gold was credited with the award; it comes after the pending sum
        // drops so that the counter moves by this coin's share.
        DataMgr::getInstance().incGold(0, true, true);
    }
    // Kept last: launch takes pieces from the pool, so this piece, if returned earlier, could be
    // set up again as a bonus coin during its own landing.
    arrived(piece);
}

void HeartBtn::arrived(HeartObj& piece) {
    auto it = std::find_if(_active.begin(), _active.end(),
                           [&](const auto& p) { return p.get() == &piece; });
    // A piece that is no longer active is ignored, so it can't enter the pool twice.
    if (it == _active.end()) return;
    _piecePool.push_back(*it);
    _active.erase(it);
}

}  // namespace game::objects
