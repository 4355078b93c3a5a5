#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace game::screens {
class InStreet;
}

namespace game::objects::ani {

// A guest walking the town grid: routes to a random walkable cell, looks around for 1 to 600
// frames, walks on. Its position is the guest's feet; the art faces left.
class GuestAni : public engine::display::Sprite {
  public:
    static constexpr int WALK = 0, LOOK = 1;
    static constexpr double SPEED = 0.6;
    static constexpr int LOOK_TIME = 600;

    using Route = std::optional<std::vector<std::array<int, 2>>>;
    using RouteSource = std::function<Route(int x, int y, int goalX, int goalY)>;

    explicit GuestAni(screens::InStreet* street);
    // Where routes come from (a search of the street's grid unless replaced).
    void setRouteSource(RouteSource source) { _route = std::move(source); }
    void init(int skin, int column, int row);
    void update();
    void showBubble();
    void hideBubble();
    bool bubbleShown() const;
    // What a touch on the guest does while its offer bubble shows (detached when it hides).
    void setBubbleTouch(std::function<void(engine::display::TouchEvent&)> fn) {
        _bubbleTouch = std::move(fn);
    }
    void ani(const std::string& name);
    void destroy();

    int state() const { return _state; }
    int skin() const { return _skin; }
    int time() const { return _time; }
    const std::string& aniType() const { return _aniType; }
    std::array<int, 2> cell() const { return {_dx, _dy}; }
    std::array<int, 2> target() const { return {_tx, _ty}; }
    std::optional<std::array<int, 2>> destination() const { return _pathQ; }
    double velocityX() const { return _sx; }
    double velocityY() const { return _sy; }
    double posX() const { return _px; }
    double posY() const { return _py; }
    // Times the look was applied to the body parts (tests).
    int skinChanges() const { return _skinChanges; }
    engine::anim::Armature* armature() const { return aData.get(); }

  private:
    void act();
    void setDestPath();
    void checkDest();
    void setSpeed(int column, int row);
    void changeSkin();
    void place(double x, double y);

    screens::InStreet* _inStreet;
    RouteSource _route;
    engine::anim::ArmaturePtr aData;
    int _skin = 1;
    std::string _aniType;
    int _state = LOOK;
    int _time = 0;
    int _dx = 0, _dy = 0;
    std::optional<std::array<int, 2>> _pathQ;
    // The route being walked, kept from route to route; _next is the cell walked to next.
    std::vector<std::array<int, 2>> _path;
    size_t _next = 0;
    int _tx = 0, _ty = 0;
    double _realX = 0, _realY = 0, _sx = 0, _sy = 0, _px = 0, _py = 0;
    int _skinChanges = 0;
    uint64_t _touchListener = 0;
    std::function<void(engine::display::TouchEvent&)> _bubbleTouch;
};

}  // namespace game::objects::ani
