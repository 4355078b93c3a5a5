/*
 * Moves a guest over the street grid by switching between walking and looking around, one update
 * per frame. act flips the state: a walk goes through setDestPath, checkDest and setSpeed, then
 * update follows the path cell by cell until arrival calls act again. Cells are column and row
 * pairs, while screen positions come from the MAP_POSX and MAP_POSY tables.
 */
#include "game/objects/ani/GuestAni.h"

#include <cmath>
#include <numbers>

#include "engine/anim/ArmatureDisplay.h"
#include "engine/anim/WorldClock.h"
#include "engine/core/Random.h"
#include "game/manager/AniMgr.h"
#include "game/screens/InStreet.h"

namespace game::objects::ani {

using screens::InStreet;

GuestAni::GuestAni(InStreet* street) : _inStreet(street) {
    // A route visits a cell once at most.
    _path.reserve(static_cast<size_t>(InStreet::MAP_W * InStreet::MAP_H));
    if (auto* f = manager::AniMgr::getInstance().getFactory(manager::AniMgr::STREET))
        aData = f->buildArmature("guest");
    if (aData) {
        aData->advanceTime(0);
        addChild(aData->display());
    }
    setVisible(false);
}

void GuestAni::init(int skin, int column, int row) {
    setVisible(true);
    if (aData) engine::anim::WorldClock::shared().add(aData);
    _skin = skin;
    _pathQ.reset();
    _path.clear();
    _next = 0;
    _sx = _sy = 0;
    _dx = _tx = column;
    _dy = _ty = row;
    place(InStreet::MAP_POSX[static_cast<size_t>(column)],
          InStreet::MAP_POSY[static_cast<size_t>(row)]);
    hideBubble();
    // act flips the state, so starting from LOOK makes the guest set off at once.
    _state = LOOK;
    act();
}

void GuestAni::place(double x, double y) {
    _px = x;
    _py = y;
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

void GuestAni::act() {
    if (_state == WALK) {
        _state = LOOK;
        // The look starts part-way through its time: a roll of 0.5 gives 300, so the guest sets
        // off again after 300 updates.
        _time = static_cast<int>(engine::core::Random::game().random() * LOOK_TIME);
        ani("d_01");
    } else {
        _state = WALK;
        setDestPath();
    }
}

void GuestAni::setDestPath() {
    auto& rnd = engine::core::Random::game();
    const auto& map = InStreet::MAP_ARR;
    // The town grid has walkable cells besides the guest's own; give up on a grid without.
    for (int tries = 0; tries < 100000; ++tries) {
        int c = static_cast<int>(rnd.random() * InStreet::MAP_W);
        int r = static_cast<int>(rnd.random() * InStreet::MAP_H);
        // The map is indexed row first, and 0 marks a walkable cell.
        if (map[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0) continue;
        if (c == _dx && r == _dy) continue;
        _pathQ = std::array<int, 2>{c, r};
        checkDest();
        return;
    }
    // act turns WALK into a look around; from LOOK it would call setDestPath again and recurse.
    _state = WALK;
    act();
}

// Needs _pathQ set. A route source that was set takes precedence over the street's own search.
void GuestAni::checkDest() {
    const int gx = (*_pathQ)[0], gy = (*_pathQ)[1];
    _path.clear();
    if (_route) {
        if (Route route = _route(_dx, _dy, gx, gy)) _path.assign(route->begin(), route->end());
    } else if (_inStreet) {
        _inStreet->findPath(_dx, _dy, gx, gy, _path);
    }
    // Only a whole route from here to the destination is walked: anything else (none, empty,
    // cut off by the search limit) would lead through walls or strand the guest, so it looks
    // around and picks another destination.
    if (_path.size() < 2 || _path.front() != std::array<int, 2>{_dx, _dy} ||
        _path.back() != *_pathQ) {
        _path.clear();
        _next = 0;
        _pathQ.reset();
        _state = WALK;
        act();
        return;
    }
    // Cell 0 is where the guest stands, so it heads for cell 1 and cell 2 is fetched next. On a
    // path of two cells _next already equals the size, and reaching cell 1 counts as arrival.
    _next = 2;
    setSpeed(_path[1][0], _path[1][1]);
}

void GuestAni::setSpeed(int column, int row) {
    _tx = column;
    _ty = row;
    _realX = InStreet::MAP_POSX[static_cast<size_t>(column)];
    _realY = InStreet::MAP_POSY[static_cast<size_t>(row)];
    const double pi = std::numbers::pi;
    // The angle is measured from the target back to the guest, then turned round by 180. For a
    // target straight to the right, atan2 gives 180, deg becomes 0, and the step is 0.6 across and
    // 0 down.
    double deg = std::atan2(_py - _realY, _px - _realX) * 180.0 / pi - 180.0;
    double rad = deg * pi / 180.0;
    _sx = SPEED * std::cos(rad);
    _sy = SPEED * std::sin(rad);
    // The art faces left, so it is mirrored for a walk to the right and also for a purely vertical
    // one.
    setScaleX(_sx < 0 ? 1.0f : -1.0f);
    // With a speed of 0.6, -0.3 is reached at 30 degrees, so only a steeper climb towards smaller
    // y uses "move_02".
    ani(_sy < -0.3 ? "move_02" : "move_01");
}

void GuestAni::update() {
    if (_state == WALK) {
        if (!_pathQ) return;
        place(_px + _sx, _py + _sy);
        // Closer than one step counts as reached. Cells on the way are not snapped to, as setSpeed
        // aims afresh from the actual position; only the last cell is.
        if (std::hypot(_px - _realX, _py - _realY) > SPEED) return;
        if (_next < _path.size()) {
            const auto next = _path[_next++];
            setSpeed(next[0], next[1]);
            return;
        }
        // The guest's own cell changes only on arrival, so during a walk it is still the cell
        // where the route began.
        _dx = _tx;
        _dy = _ty;
        place(_realX, _realY);
        _pathQ.reset();
        act();
    } else {
        if (++_time >= LOOK_TIME) act();
    }
}

void GuestAni::ani(const std::string& name) {
    // Successive cells often ask for the same animation; returning here lets it run on instead of
    // restarting at each cell.
    if (name == _aniType) return;
    _aniType = name;
    if (!aData) return;
    aData->animation().gotoAndPlay(name);
    changeSkin();
}

// Called only with an armature present. Bones body0 to body14 that are absent or have no child
// armature are skipped; skin 3 sends the others to "i3".
void GuestAni::changeSkin() {
    ++_skinChanges;
    const std::string look = "i" + std::to_string(_skin);
    for (int n = 0; n <= 14; ++n) {
        auto* bone = aData->getBone("body" + std::to_string(n));
        if (!bone) continue;
        if (auto* child = bone->childArmature()) child->animation().gotoAndPlay(look);
    }
    aData->advanceTime(0);
}

void GuestAni::showBubble() {
    if (aData)
        if (auto* slot = aData->getSlot("bubble")) slot->setDisplayIndex(0);
    // Showing the bubble twice keeps a single listener. The handler is looked up at each touch, so
    // it may be set or replaced while the bubble shows.
    if (!_touchListener)
        _touchListener = addEventListener(
            engine::display::TouchEvent::TOUCH,
            [this](engine::core::Event& e) {
                auto* te = dynamic_cast<engine::display::TouchEvent*>(&e);
                if (te && _bubbleTouch) _bubbleTouch(*te);
            },
            this);
}

void GuestAni::hideBubble() {
    if (aData)
        if (auto* slot = aData->getSlot("bubble")) slot->setDisplayIndex(-1);
    if (_touchListener) removeEventListener(_touchListener);
    _touchListener = 0;
}

bool GuestAni::bubbleShown() const {
    if (!aData) return false;
    auto* slot = aData->getSlot("bubble");
    return slot && slot->displayIndex() == 0;
}

void GuestAni::destroy() {
    setVisible(false);
    hideBubble();
    // The armature is kept and only leaves the clock, so init can bring the guest back.
    if (aData) engine::anim::WorldClock::shared().remove(aData.get());
}

}  // namespace game::objects::ani
