#pragma once

#include <functional>
#include <utility>

#include "engine/core/Owner.h"

namespace game::cook {

// A step's callback `act(code, value)` as tools and props hold it: the function and the
// lifetime of the step it calls into. Calling it checks both, so a report that arrives
// after the step was torn down (or with no callback at all) is dropped.
//
// A tool that schedules a report together with its own destruction schedules it with
// `owner` (the step's token), not its own: the report outlives the tool and dies with the
// step.
struct Act {
    std::function<void(int, double)> fn;
    engine::core::LifeToken owner;

    Act() = default;
    Act(std::function<void(int, double)> f, engine::core::LifeToken o = {})
        : fn(std::move(f)), owner(std::move(o)) {}

    bool callable() const { return fn && owner.alive(); }
    explicit operator bool() const { return callable(); }
    void operator()(int code = 0, double value = 0) const {
        if (!callable()) return;
        auto f = fn;  // the call may destroy whoever holds this callback
        f(code, value);
    }
};

}  // namespace game::cook
