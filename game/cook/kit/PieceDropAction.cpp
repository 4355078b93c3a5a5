/*
 * Drops queued pieces in a chain where each drop sets the timer for the next. start and drop both
 * feed the one queue, so rows added in mid-run join the same chain, and _asAction decides whether
 * emptying it also ends the action.
 */
#include "game/cook/kit/PieceDropAction.h"

#include <algorithm>

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook::kit {

namespace {
constexpr double DEG = 3.14159265358979323846 / 180.0;
}

void PieceDropAction::start(KitStep& step) {
    _asAction = true;
    if (startPieces.empty()) {
        _asAction = false;
        step.actionDone(next);
        return;
    }
    drop(step, startPieces);
}

void PieceDropAction::drop(KitStep& step, const std::vector<Piece>& pieces) {
    _step = &step;
    _queue.insert(_queue.end(), pieces.begin(), pieces.end());
    // Without this the old timer would run beside the new chain and pieces would fall too fast.
    KitStep::cancel(_chain);
    dropNext();
}

void PieceDropAction::dropNext() {
    _chain = 0;
    if (!_step || _queue.empty()) return;
    Piece p = _queue.front();
    _queue.pop_front();
    engine::display::DisplayObjectContainer* into = parent ? parent : _step;
    if (atlas) {
        auto pic = _step->picture(atlas, frameName(p.id), p.x - origin.x, p.y - origin.y, into);
        pic->setScaleX(p.scaleX);
        pic->setScaleY(p.scaleY);
        pic->setRotation(static_cast<float>(p.deg * DEG));
        if (ranked && parent) {
            // With ranks 0, 1, 1, 2 a new layer 1 gets index 3: over both ones, under the 2.
            // _ranks must match the parent's children one for one.
            auto at = std::upper_bound(_ranks.begin(), _ranks.end(), p.layer);
            const int index = static_cast<int>(at - _ranks.begin());
            _ranks.insert(at, p.layer);
            into->setChildIndex(pic.get(), index);
        }
        // For y 300, origin 50 and height 100 the piece starts at 150 and lands at 250.
        pic->setY(pic->y() - height);
        engine::display::tween(engine::core::Juggler::main(), *pic, seconds, ease)
            .to(engine::display::props::y(*pic), p.y - origin.y);
        if (onDrop) onDrop(*pic, p);
    }
    ++_dropped;
    KitStep::sfx(sound);
    if (!_queue.empty()) {
        _chain = _step->after(every, [this] { dropNext(); });
    } else if (_asAction) {
        _asAction = false;
        _step->actionDone(next);
    }
}

void PieceDropAction::stop() {
    _queue.clear();
    _chain = 0;  // the step's tear-down cancels its timers
    _asAction = false;
    _dropped = 0;
    _ranks.clear();
    _step = nullptr;
}

}  // namespace game::cook::kit
