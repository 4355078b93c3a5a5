/*
 * Lays out a set of picture cards, animates them in and passes the index of a touched card to the
 * step. init() creates and places the cards, then schedules showMenu() for the entrance and, a
 * little later, the moment when cards begin to answer. A touch on an answering card goes to
 * pick(), which calls the step and then updates the card's look. hideMenu() keeps the cards for
 * another showMenu(), while destroy() drops them.
 */
#include "game/cook/menu/MatMenuObj.h"

#include <cmath>

#include "engine/core/Juggler.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Tweens.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::Point;
using engine::core::Ease;
using engine::core::Juggler;
namespace props = engine::display::props;

MatMenuObj::MatMenuObj(CookObj& cookObj) : _cookObj(cookObj) {}

MatMenuObj::~MatMenuObj() = default;

// Cards fill rows from left to right: with 4 cards, i = 3 is column 1 of row 1, at (330, 620).
// SAMETIME uses two columns for every count, so with 8 cards i = 3 stands at (420, 490). In
// NO_ANIMATE an index without a given position yields (0, 0).
Point MatMenuObj::position(int mode, int count, int i, const std::vector<Point>& given) {
    auto f = [](double v) { return static_cast<float>(v); };
    if (mode == NO_ANIMATE) {
        return i >= 0 && i < static_cast<int>(given.size()) ? given[static_cast<size_t>(i)]
                                                            : Point{0, 0};
    }
    if (mode == SAMETIME) {
        return {f(60 + 360 * (i % 2)), f(400 + (count == 8 ? 90 : 120) * (i / 2))};
    }
    switch (count) {
        case 2:
            return {f(145 + 190 * i), 520};
        case 3:
            return {f(80 + 160 * i), 520};
        case 4:
            return {f(150 + 180 * (i % 2)), f(450 + 170 * (i / 2))};
        case 6:
            return {f(80 + 160 * (i % 3)), f(450 + 150 * (i / 3))};
        case 9:
            return {f(90 + 150 * (i % 3)), f(415 + 120 * (i / 3))};
        default:
            return {f(80 + 160 * (i % 3)), f(450 + 150 * (i / 3))};
    }
}

void MatMenuObj::init(Act callback, std::vector<engine::render::Frame> pictures, Options options) {
    // Cards of an earlier init never linger under the new ones.
    destroy();
    _callback = std::move(callback);
    _options = std::move(options);
    for (int i = 0; i < _options.count; ++i) {
        auto card = addChild(std::make_shared<MenuObj>(pictures, _options.captions));
        // The pivot goes to the middle of the card's bounds, so its position means its centre and
        // the scale tweens grow it evenly from there.
        auto r = card->getBounds(card.get());
        card->setPivot(r.x + r.width / 2, r.y + r.height / 2);
        card->setIdx(i);
        // A frames list shorter than count is allowed; the remaining cards use their own index as
        // the frame.
        card->setFrm(i < static_cast<int>(_options.frames.size())
                         ? _options.frames[static_cast<size_t>(i)]
                         : i);
        Point p = position(_options.appear, _options.count, i, _options.positions);
        card->setPosition(p.x, p.y);
        // The listener is stored on the card itself, so capturing the shared pointer would make
        // the card own itself and never be freed.
        MenuObj* raw = card.get();
        card->addEventListener(
            engine::display::TouchEvent::TOUCH,
            [this, raw](engine::core::Event& e) {
                auto& te = static_cast<engine::display::TouchEvent&>(e);
                if (te.getTouch(raw, engine::display::TouchPhase::Began) && raw->answering())
                    pick(*raw);
            },
            this);
        _cards.push_back(card);
    }
    if (!_options.talk.empty()) {
        std::string talk = _options.talk;
        engine::display::delayedCall(Juggler::main(), *this, SHOW_DELAY,
                                     [this, talk] { _cookObj.showBubble(talk); });
    }
    engine::display::delayedCall(Juggler::main(), *this, SHOW_DELAY, [this] { showMenu(); });
    engine::display::delayedCall(Juggler::main(), *this, PICK_DELAY, [this] {
        for (auto& c : _cards) c->setAnswering(true);
    });
}

void MatMenuObj::showMenu() {
    for (size_t i = 0; i < _cards.size(); ++i) {
        MenuObj& c = *_cards[i];
        // Shown again soon after a hide, the hide's fade must not go on under the entrance.
        Juggler::main().removeByTarget(&c);
        if (_options.appear == SEQUENCE) {
            // Cards enter one after another, 0.1 s apart: the sixth (i = 5) starts 0.5 s after the
            // first.
            double d = 0.1 * static_cast<double>(i);
            MenuObj* raw = &c;
            // Shown again after hideMenu, a menu is usable again (a dead card stays dead).
            c.setTouchable(!c.dead());
            c.setAlpha(1);
            engine::display::delayedCall(Juggler::main(), c, d, [raw] { raw->init(); });
            c.setScale(0.5f);
            engine::display::tween(Juggler::main(), c, 0.3, Ease::OutBack)
                .delay(d)
                .to(props::scale(c), 1);
        } else if (_options.appear == SAMETIME) {
            c.init();
            c.setTouchable(!c.dead());
            c.setAlpha(1);
            // The resting place is computed anew because c's own x is shifted for the entrance.
            // Even cards come from 100 units to the left and odd ones from the right: card 1
            // starts at 520 and slides to 420.
            Point p = position(SAMETIME, _options.count, static_cast<int>(i));
            c.setPosition(p.x + (i % 2 == 0 ? -100.f : 100.f), p.y);
            engine::display::tween(Juggler::main(), c, 0.2).to(props::x(c), p.x);
        } else {
            c.init();
            c.setTouchable(!c.dead());
            c.setAlpha(1);
            c.setScale(0.5f);
            engine::display::tween(Juggler::main(), c, 0.3, Ease::OutBack).to(props::scale(c), 1);
        }
    }
}

// Touches stop at once, even though the fade itself waits 0.3 s. Without fade the cards keep their
// alpha here and merely stop taking touches.
void MatMenuObj::hideMenu(bool fade) {
    for (auto& c : _cards) {
        c->setTouchable(false);
        if (fade)
            engine::display::tween(Juggler::main(), *c, 0.3).delay(0.3).to(props::alpha(*c), 0);
    }
}

void MatMenuObj::pick(MenuObj& card) {
    // Stored before the callback, so lastPick() already gives this card when the step asks from
    // inside it.
    _pick = card.idx();
    // The step hears the pick first; the card still springs if the step hides the menu.
    auto keep = card.shared_from_this();
    // The step may call destroy() or init() here, which empties _cards; the reference held above
    // keeps the card valid for the lines that follow.
    _callback(card.idx());
    if (!_options.talk.empty()) _cookObj.hideBubble();
    if (_options.check) card.setChk();
    if (_options.inactive) {
        card.setColor(INACTIVE_COLOR);
        card.setTouchable(false);
        // The dead mark outlasts a hide: showMenu() reads it and leaves the card untouchable when
        // the menu returns.
        card.setDead();
    }
    card.setScale(1.05f);
    engine::display::tween(Juggler::main(), card, 0.5, Ease::OutElastic).to(props::scale(card), 1);
    manager::SoundMgr::getInstance().playSound(manager::SOUND_CLICK);
}

// The menu's pending calls go first, so a scheduled entrance cannot run on cards that are being
// removed. No flag marks the menu as finished, so init() can fill it again, and _pick keeps the
// last choice.
void MatMenuObj::destroy() {
    Juggler::main().removeByTarget(this);
    for (auto& c : _cards) {
        c->setAnswering(false);
        c->removeEventListenersOf(this);
        c->destroy();
        c->removeFromParent(true);
    }
    _cards.clear();
}

}  // namespace game::cook
