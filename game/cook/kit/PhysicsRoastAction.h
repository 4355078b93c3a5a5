#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/DisplayObject.h"
#include "game/cook/kit/GestureHint.h"
#include "game/cook/kit/HeldTool.h"
#include "game/cook/kit/KitAction.h"

namespace game::cook::kit {

class PaddleWorld;

// "roastMat": pieces of a physics pan pushed by the turner while ticks accrue.
// Takes: the physics pan, the turner (its position, the pivot of its picture, is its point),
// its place (300,420), the pieces, the total (100), the automatic tick's interval (0.1 s) and
// the rotation guide (240,500). The bar total becomes the total, the guide shows, a tick runs
// at once and then every interval, and the turner slides in and takes touches 0.3 s later. A
// touch-down hides the guide and hooks the paddle at the point; a move shifts the turner,
// drags the paddle after the point and adds one tick when the point lies within a piece; a
// release lets go. A tick calls onTick(count) (the pieces' cooked look), sounds a stirring
// tick when the count is 1 more than a multiple of 20 and adds a bar unit; at the total the
// turner is put away (guide hidden, paddle let go, touches off, fading over 0.5 s, the
// automatic tick cancelled), the counter scores with its sparkle and the next action follows
// 0.5 s later.
//
// The count never passes the total: the automatic tick and the turner's moves go through the
// one tick routine, which does nothing once the total is reached, and a new start cancels
// what an earlier run of the action still had pending. The toaster's form has no automatic
// tick, sounds every 30th tick and waits 1 s before going on.
class PhysicsRoastAction : public KitAction, public Hinted {
  public:
    PaddleWorld* world = nullptr;
    std::shared_ptr<engine::display::DisplayObject> turner;
    engine::Point place{300, 420};
    std::vector<engine::display::DisplayObject*> pieces;
    int total = 100;
    double interval = 0.1;
    engine::Point guide{240, 500};
    // Ticks that come by themselves (the toaster has none); a stirring tick sounds when the
    // count is 1 more than a multiple of soundEvery; the next action follows nextDelay after
    // the total.
    bool autoTicks = true;
    int soundEvery = 20;
    double nextDelay = 0.5;
    // How far around a piece's rectangle the turner's point still hits it (the paddle's
    // reach: a paddle that pushes a light piece ahead of it would otherwise rarely lie on it).
    float reach = 0;
    // The guide stays while the turner is held, until the total is reached.
    bool guideUntilDone = false;
    // The guide goes where the pieces are pushed (keeping its offset from them at the start),
    // so it always shows what to work on.
    bool guideFollows = false;
    std::function<void(int count)> onTick;
    std::function<void()> onDone;

    void start(KitStep& step) override;
    void stop() override;
    int count() const { return _count; }
    // Without automatic ticks, while the turner waits: down on it, then its point round the
    // guide (the turner stands on its tip, above the finger's circles).
    std::optional<GestureHint> hint() const override;

  private:
    void tick();
    void autoTick();
    engine::Point point() const;
    // The pieces' middle on the stage (the guide's place without pieces).
    engine::Point middle() const;
    // Where the guide stands now.
    engine::Point guideNow() const;
    bool hits(engine::display::DisplayObject& piece, engine::Point stage) const;
    KitStep* _step = nullptr;
    HeldTool _held;
    uint64_t _auto = 0, _follow = 0;
    engine::Point _offset{};
    int _count = 0;
    bool _done = false;
};

}  // namespace game::cook::kit
