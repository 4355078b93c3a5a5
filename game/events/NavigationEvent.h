#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace game::events {

// A screen asks the root to switch screens: `id` is "<left>To<Right>", e.g. "gameToCook".
class NavigationEvent : public engine::core::Event {
  public:
    static constexpr std::string_view CHANGE_SCREEN = "changeScreen";

    struct Params {
        std::string id;
        bool ani = true;
        std::optional<int> shopId;  // only for the street: the panel to reopen
    };

    explicit NavigationEvent(Params p, bool bubbles = true)
        : Event(CHANGE_SCREEN, bubbles), params(std::move(p)) {}

    Params params;
};

}  // namespace game::events
