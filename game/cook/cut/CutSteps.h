#pragma once

#include <map>
#include <string>
#include <vector>

namespace game::cook::cut {

// The tables of the 41 cutting-board steps: the foods of each menu in showing order (a type may
// stand twice: one object shown twice), the order the objects are built in when it differs,
// and the few texture lists that differ from the catalogue's.
class CutSteps {
  public:
    static constexpr int ANY_MENU = -1;
    struct Menu {
        int menu;
        std::vector<int> foods;
        std::vector<int> built;  // empty: the distinct foods in showing order
    };
    struct Step {
        std::string name;
        std::vector<Menu> menus;
        std::map<int, std::vector<std::string>> textures;
    };

    // Null for a name that is no cutting-board step.
    static const Step* find(const std::string& name);
    static const std::vector<Step>& all();
    // The menu's list (empty when the menu does not reach the step).
    static const Menu* menuOf(const Step& step, int menu);
    // The distinct types built, in building order.
    static std::vector<int> builtOf(const Menu& m);
};

}  // namespace game::cook::cut
