/*
 * Keeps the food lists of the cutting-board steps in one static table and answers lookups on it. A
 * step is found by its name, the running menu then selects one of its rows, and the row yields two
 * orders: the foods as they are shown, repeats included, and the distinct types to build.
 * CuttingBoardStep uses the lookups in that sequence, the first when its maker runs and the others
 * while it draws the scene.
 */
#include "game/cook/cut/CutSteps.h"

#include <algorithm>

#include "game/cook/cut/CutTemplete.h"

namespace game::cook::cut {

namespace {
using C = CutTemplete;
constexpr int ANY = CutSteps::ANY_MENU;
}  // namespace

// The table is built on the first call and not changed afterwards, so the pointers that find() and
// menuOf() return into it stay valid between calls.
const std::vector<CutSteps::Step>& CutSteps::all() {
    // A row reads: name, then menus as {menu, foods, built}, then texture overrides by type. D_2
    // shows the mussel first but builds the tomatoes first. G_4 has rows for menus 0, 2, 3, 4 and
    // 5, so menu 1 finds nothing there.
    static const std::vector<Step> steps = {
        {"A_1", {{ANY, {C::BREAD}, {}}}, {}},
        {"A_6", {{ANY, {C::SHRIMPS, C::SHRIMPS}, {}}}, {}},
        {"A_7", {{ANY, {C::SAUSAGE, C::CHEESE}, {}}}, {}},
        {"A_10", {{ANY, {C::STRAWBERRY, C::STRAWBERRY}, {}}}, {}},
        {"B_3", {{ANY, {C::SHRIMPS, C::SHRIMPS, C::SQUID}, {}}}, {}},
        {"B_5", {{ANY, {C::HOTPEPPER, C::HOTPEPPER}, {}}}, {}},
        {"B_6", {{ANY, {C::MEAT, C::GARLIC, C::GARLIC}, {}}}, {}},
        {"B_7", {{ANY, {C::POTATO, C::BACON}, {}}}, {}},
        {"B_8", {{ANY, {C::SAUSAGE, C::PINEAPPLE_CHOP}, {}}}, {}},
        {"B_9", {{ANY, {C::MUSHROOM, C::RPAPRIKA}, {}}}, {}},
        {"C_5", {{ANY, {C::CHERRY, C::CHERRY}, {}}}, {}},
        {"C_6", {{ANY, {C::KIWI}, {}}}, {}},
        {"C_7", {{ANY, {C::LEMON}, {}}}, {}},
        {"C_8", {{ANY, {C::BANANA}, {}}}, {}},
        {"C_9", {{ANY, {C::BLUEBERRY, C::BLUEBERRY}, {}}}, {}},
        {"C_10", {{ANY, {C::STRAWBERRY, C::STRAWBERRY}, {}}}, {}},
        {"D_2", {{ANY, {C::MUSSEL, C::TOMATOS}, {C::TOMATOS, C::MUSSEL}}}, {}},
        {"D_4", {{ANY, {C::CHICKEN, C::BROCCOLI}, {}}}, {}},
        {"D_6", {{ANY, {C::SQUID, C::SHRIMPB}, {}}}, {}},
        {"D_7", {{ANY, {C::MUSHROOM, C::BACON, C::BAGUETTE}, {}}}, {}},
        {"D_9",
         {{ANY, {C::HOTPEPPER, C::HOTPEPPER}, {}}},
         {{C::HOTPEPPER, {"hotPepper0000", "cHotPepper0000"}}}},
        {"D_10", {{ANY, {C::BACON, C::GARLIC}, {}}}, {}},
        {"E_4", {{ANY, {C::PINEAPPLE_SKIN}, {}}}, {}},
        {"E_5", {{ANY, {C::SHRIMPS, C::SHRIMPS}, {}}}, {}},
        {"E_8", {{ANY, {C::POTATO}, {}}}, {}},
        {"E_10", {{ANY, {C::ONION_CHOP, C::GPAPRIKA_CHOP, C::RPAPRIKA_CHOP}, {}}}, {}},
        {"F_1", {{ANY, {C::TTEOK, C::FISHCAKE, C::ONION, C::LEEK}, {}}}, {}},
        {"F_5", {{ANY, {C::EGG}, {}}}, {}},
        {"F_9", {{ANY, {C::SUNDAE}, {}}}, {}},
        {"G_4",
         {{0, {C::SHRIMPH, C::SHRIMPH}, {}},
          {2, {C::MEAT}, {}},
          {3, {C::OCTOPUS}, {}},
          {4, {C::EGGROLL}, {}},
          {5, {C::TUNA}, {}}},
         {{C::MEAT, {"meat0000", "pMeat20000"}}}},
        {"H_1",
         {{0, {C::MEAT2, C::POTATO}, {}},
          {1, {C::ONION, C::CARROT, C::POTATO_CHOP}, {}},
          {2, {C::ONION_CHOP, C::GPAPRIKA_CHOP, C::RPAPRIKA_CHOP}, {}},
          {3, {C::GPAPRIKA_CHOP, C::RPAPRIKA_CHOP, C::CHEESES}, {}}},
         {}},
        {"H_10", {{ANY, {C::ROLL, C::EGG, C::ONION_CHOP, C::CUCUMBER}, {}}}, {}},
        {"H_11", {{ANY, {C::LETTUCE, C::CUCUMBER, C::TOMATOS}, {}}}, {}},
        {"I_2",
         {{0, {C::STRAWBERRY, C::STRAWBERRY}, {}},
          {1, {C::MANGO_CHOP}, {}},
          {2, {C::BLUEBERRY, C::BLUEBERRY}, {}},
          {3, {C::GRAPEFRUIT, C::PINEAPPLE_SKIN}, {}}},
         {}},
        {"J_4",
         {{0, {C::STRAWBERRY, C::STRAWBERRY}, {}},
          {2, {C::MANGO_CHOP}, {}},
          {3, {C::SPOTATO}, {}},
          {4, {C::CHERRY, C::RASPBERRY}, {}},
          {5, {C::BLUEBERRY, C::BLUEBERRY}, {}}},
         {}},
        {"K_4",
         {{ANY,
           {C::MUSHROOM, C::SQUID, C::SHRIMPB, C::MEAT_CHOP, C::CABBAGE_WINTER, C::ONION,
            C::HOTPEPPER, C::GARLIC, C::MUSSEL},
           {}}},
         {}},
        {"K_6",
         {{ANY,
           {C::MEAT_CHOP, C::ONION_CHOP, C::MUSHROOM, C::LETTUCE, C::LETTUCE_CHOP, C::LEEK,
            C::GARLIC, C::PUMPKIN, C::CARROT, C::POTATO_CHOP, C::EGG, C::PEA},
           {}}},
         {}},
        {"K_8", {{ANY, {C::SHRIMPS, C::CARROT, C::PUMPKIN}, {}}}, {}},
        {"K_11", {{ANY, {C::MEAT, C::ONION, C::CUCUMBER, C::CARROT, C::PINEAPPLE_SKIN}, {}}}, {}},
        {"L_4",
         {{0, {C::APPLE}, {}},
          {1, {C::WALNUT, C::WALNUT}, {}},
          {2, {C::CHERRY, C::CHERRY}, {}},
          {3, {C::LEMON_CHOP}, {}},
          {4, {C::PUMPKINB_SKIN}, {}},
          {5, {C::GARLIC, C::ONION_CHOP, C::CARROT, C::GPAPRIKA_CHOP}, {}}},
         {}},
        {"L_13", {{ANY, {C::PUMPKINB_LINE}, {}}}, {}},
    };
    return steps;
}

// Scans for an exact name and returns the first match. The step maker relies on the null result to
// decline names that have no row.
const CutSteps::Step* CutSteps::find(const std::string& name) {
    for (const auto& s : all())
        if (s.name == name) return &s;
    return nullptr;
}

// The first fitting row wins, and an ANY_MENU row fits whatever menu is asked for, so it would
// hide rows placed after it. For G_4, menu 2 gives the row with MEAT, while menu 1 gives null,
// which the caller has to check.
const CutSteps::Menu* CutSteps::menuOf(const Step& step, int menu) {
    for (const auto& m : step.menus)
        if (m.menu == ANY_MENU || m.menu == menu) return &m;
    return nullptr;
}

// Keeps the first occurrence of each type: {SHRIMPS, SHRIMPS, SQUID} becomes {SHRIMPS, SQUID}. The
// stage has one slot per type, so building a type twice would replace the slot's object while the
// earlier one stayed on the board as a child.
std::vector<int> CutSteps::builtOf(const Menu& m) {
    std::vector<int> out;
    for (int t : m.built.empty() ? m.foods : m.built)
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    return out;
}

}  // namespace game::cook::cut
