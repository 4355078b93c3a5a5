#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Geom.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"
#include "game/cook/kit/KitAction.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

// Pieces dropped one at a time onto fixed places. drop() queues a placement table's rows
// behind the ones still waiting, cancels the pending drop and drops the next piece at once;
// then one piece follows every `every` seconds until the queue is empty. A piece is a new
// untouchable picture `frameName(id)` of `atlas`, centred at (x, y) less `origin` in `parent`
// (on top of the earlier ones), with its scales and turn, falling from `height` px above over
// `seconds` with `ease`, with `sound`; onDrop sees each.
//
// Run as an action (its name in the step's list) it drops `startPieces` the same way and the
// next action follows `next` seconds after the last of them. The chain runs on the step's
// timers, so the step's tear-down drops whatever still waits.
class PieceDropAction : public KitAction {
  public:
    struct Piece {
        int id = 0;
        float x = 0, y = 0;
        float scaleX = 1, scaleY = 1;
        float deg = 0;
        int layer = -1;  // its rank when `ranked`
    };

    std::shared_ptr<engine::render::TextureAtlas> atlas;
    engine::display::DisplayObjectContainer* parent = nullptr;
    // A piece goes into `parent` (holding only these pieces) under the pieces of a higher
    // `layer`, over those of its own and lower ones: they stack by their group rather than by
    // when they dropped.
    bool ranked = false;
    engine::Point origin;
    std::function<std::string(int id)> frameName = [](int id) {
        return "mat" + std::to_string(id) + "0000";
    };
    double every = 0.1;
    float height = 100;
    double seconds = 0.2;
    engine::core::Ease ease = engine::core::Ease::OutBack;
    std::string sound = manager::SOUND_DECO_PUTDOWN;
    std::vector<Piece> startPieces;
    double next = 0.5;
    std::function<void(engine::display::Image&, const Piece&)> onDrop;

    void start(KitStep& step) override;
    void stop() override;
    void drop(KitStep& step, const std::vector<Piece>& pieces);
    size_t waiting() const { return _queue.size(); }
    int dropped() const { return _dropped; }

  private:
    void dropNext();
    KitStep* _step = nullptr;
    std::deque<Piece> _queue;
    uint64_t _chain = 0;
    int _dropped = 0;
    bool _asAction = false;
    std::vector<int> _ranks;  // the `layer` of each ranked piece, in `parent`'s child order
};

}  // namespace game::cook::kit
