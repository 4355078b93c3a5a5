#pragma once

#include <string>

#include "game/Main.h"

namespace game::cook::chinese {

// The speech bubbles of the noodle, bowl and plating steps of the Chinese restaurant.
enum class Bubble { Dough, Eggs, Plate };

inline std::string bubble(Bubble b, const std::string& lang = Main::LANG) {
    const bool ko = lang == "ko", ja = lang == "ja";
    switch (b) {
        case Bubble::Dough:
            return ko ? "반죽을\n만들자." : ja ? "生地を作ろう" : "Let's make\n a dough.";
        case Bubble::Eggs:
            return ko ? "계란을\n풀자." : ja ? "卵を混ぜる." : "Let's whip eggs.";
        case Bubble::Plate:
            return ko   ? "그릇에\n담아보자!"
                   : ja ? "お皿に盛ってみよう."
                        : "Let's put\n on a plate.";
    }
    return {};
}

}  // namespace game::cook::chinese
