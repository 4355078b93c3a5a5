#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook {

// What the cake shop's scenes share: the dish's menu (0..5, an id out of range reads as 0),
// the sponge's frame of a menu, and a clip of the shop's atlas.
struct CakeParts {
    static constexpr int MENUS = 6;
    static int menuOf(kit::KitStep& step);
    // The sponge of the ice-cream cake is a frame of its own; the others repeat every three.
    static int spongeFrame(int menu) { return menu == 4 ? 3 : menu % 3; }
    // Where a spreading spoon's picture hangs from the point it paints at: the brush's stamp
    // falls right of and below it, on the bowl, and the handle rises up and to the left.
    static constexpr engine::Point SPOON_AT{76, 22};
    // The spoon of `prefix`, hung from that point at (x, y), hidden.
    static std::shared_ptr<engine::display::MovieClip> spoon(kit::KitStep& step,
                                                             const std::string& prefix, float x,
                                                             float y, int frame);
    // The frames of `prefix`, stopped at `frame`, untouchable, added to `parent` (default: the
    // step); centred on (x, y), or placed there by its top-left corner.
    static std::shared_ptr<engine::display::MovieClip> clip(
        kit::KitStep& step, const std::string& prefix, float x, float y, int frame,
        bool centred = true, engine::display::DisplayObjectContainer* parent = nullptr);
    // The text of the language the game runs in.
    static const char* say(const char* ko, const char* en, const char* ja);
};

}  // namespace game::cook
