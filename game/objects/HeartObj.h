#pragma once

#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game::objects {

class HeartBtn;

// One flying pickup: a heart or a coin that waits, jumps out, falls to its landing line, lies
// there and then homes to the heart button or the gold counter. Its worth was credited when
// the award was made; the flight only shows it.
class HeartObj : public engine::display::Sprite {
  public:
    static constexpr int HEART = 0;
    static constexpr int COIN = 1;
    static constexpr double LAND_LINE = 560;
    static constexpr int LANDED_FRAMES = 20;
    static constexpr double HOME_TIME = 0.6;

    enum class State { Idle, Waiting, Falling, Landed, Homing };

    explicit HeartObj(HeartBtn& btn);

    // levelUpBonus: the level bonus (gold) whose popup and coins this piece brings on arrival.
    void init(int type, int amount, double x, double y, int waitIndex, double landLine = LAND_LINE,
              int levelUpBonus = -1);
    // One frame of the piece.
    void update();
    // Sends a landed piece home; anything else ignores it.
    void act();

    int getExp() const { return _amount; }
    int getType() const { return _type; }
    bool moveFlag() const { return _state == State::Falling; }
    State state() const { return _state; }
    int levelUpBonus() const { return _levelUpBonus; }
    double vx() const { return _vx; }
    double vy() const { return _vy; }
    double posX() const { return _px; }
    double posY() const { return _py; }

  private:
    void draw();

    HeartBtn& _btn;
    std::shared_ptr<engine::display::Image> _heart, _coin;
    int _type = HEART;
    int _amount = 0;
    int _levelUpBonus = -1;
    double _px = 0, _py = 0, _vx = 0, _vy = 0, _landLine = LAND_LINE;
    int _wait = 0;
    int _landedCount = LANDED_FRAMES;
    State _state = State::Idle;
};

}  // namespace game::objects
