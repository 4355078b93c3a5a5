#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Armature.h"
#include "game/cook/cut/CutTemplete.h"

namespace game::cook::cut {

// The tenderizing of the meat: eight movements "a1" .. "a8" of the armature "meatAni". The
// first two run by themselves (the second starts when the child animation of the bone "body"
// ends); each of the others waits for a tap on the meat once the movement before has ended. A
// tap during a movement is dropped. The callback runs when "a8" has ended.
class MeatAni : public CutTemplete {
  public:
    static constexpr int MOVES = 8;
    static constexpr float GUIDE_X = 250, GUIDE_Y = 400;
    explicit MeatAni(std::function<void()> callback);
    ~MeatAni() override;

    // Whether the cooking skeleton data holds the armature.
    static bool available();
    void init();
    void destroy();
    int movement() const { return n; }
    bool tapsAllowed() const { return touchFlag; }

  private:
    void build();
    void ani();
    void destroyEvent();
    void onComplete(const engine::anim::AnimationEvent& e);

    std::function<void()> _callBackFunc;
    engine::anim::ArmaturePtr aData;
    engine::anim::Armature* child = nullptr;
    int n = 0;
    bool touchFlag = false;
    uint64_t _touchListener = 0;
    uint64_t _enterListener = 0;
    uint64_t _guideCall = 0;
    bool _built = false;
};

}  // namespace game::cook::cut
