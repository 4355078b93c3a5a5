#pragma once

namespace game::util {

// The binary's test options, as the game reads them: --cook SHOP:MENU goes from the title
// straight to cooking that menu (with --from-street the title leads to the street as usual and
// the script's touches reach the menu); --autoplay lets the guide-following player act.
struct DevOptions {
    int cookShop = -1;
    int cookMenu = -1;
    bool fromStreet = false;
    bool autoplay = false;

    bool cooking() const { return cookShop >= 0 && cookMenu >= 0; }
    static DevOptions& get() {
        static DevOptions o;
        return o;
    }
};

}  // namespace game::util
