/*
 * Turns a shop's table of makers into live steps and lets them go again, one at a time or
 * together. forShop picks the subclass that supplies the table, and init runs it. Each step is
 * then held twice, in the name map and as a display child, so every release path has to clear
 * both.
 */
#include "game/cook/RecipeRegistry.h"

#include <array>

#include "game/cook/Recipe_A/RecipeA.h"
#include "game/cook/Recipe_B/RecipeB.h"
#include "game/cook/Recipe_C/RecipeC.h"
#include "game/cook/Recipe_D/RecipeD.h"
#include "game/cook/Recipe_E/RecipeE.h"
#include "game/cook/Recipe_F/RecipeF.h"
#include "game/cook/Recipe_G/RecipeG.h"
#include "game/cook/Recipe_H/RecipeH.h"
#include "game/cook/Recipe_I/RecipeI.h"
#include "game/cook/Recipe_J/RecipeJ.h"
#include "game/cook/Recipe_K/RecipeK.h"
#include "game/cook/Recipe_L/RecipeL.h"

namespace game::cook {

RecipeRegistry::RecipeRegistry(CookObj& cookObj, char letter, int count,
                               std::map<int, Maker> makers)
    : _cookObj(cookObj), _letter(letter), _count(count), _makers(std::move(makers)) {
    setName(std::string("Recipe") + letter);
}

void RecipeRegistry::init() {
    // The guard looks at the map alone: a second call does nothing while steps are held, but once
    // all have been released it would build them again.
    if (!_steps.empty()) return;
    for (int n = 1; n <= _count; ++n) {
        // Letter 'A' and number 3 give "A_3", the key that getRecipe and release look up.
        std::string name = std::string(1, _letter) + "_" + std::to_string(n);
        auto it = _makers.find(n);
        // A number without a maker, or whose maker cannot build it, has no step: the dish skips
        // it and the registries' tests name it.
        std::shared_ptr<RecipeStep> step =
            it != _makers.end() && it->second ? it->second(_cookObj, name) : nullptr;
        if (!step) continue;
        _steps[name] = step;
        addChild(step);
    }
}

RecipeStep* RecipeRegistry::getRecipe(const std::string& name) const {
    auto it = _steps.find(name);
    return it == _steps.end() ? nullptr : it->second.get();
}

void RecipeRegistry::destroy() {
    setVisible(false);
    // Each step tears itself down, cancelling its own calls, while the map still keeps it alive.
    for (auto& [name, step] : _steps) step->destroy();
    _steps.clear();
    removeChildren(0, -1, true);
    dispose();
}

bool RecipeRegistry::releaseOne() {
    if (_steps.empty()) return false;
    // Keys sort as text, so steps go in the order A_1, A_10, A_11, A_2. The key is copied because
    // release erases the entry that holds it.
    release(std::string(_steps.begin()->first));
    return !_steps.empty();
}

bool RecipeRegistry::release(const std::string& name) {
    auto it = _steps.find(name);
    if (it == _steps.end()) return false;
    // Taking the pointer out of the map keeps the step alive past the erase, for destroy() and
    // removeChild below.
    auto step = std::move(it->second);
    _steps.erase(it);
    step->destroy();
    removeChild(step.get(), true);
    return true;
}

std::vector<int> RecipeRegistry::cookAtlases() const {
    // The letter gives the shop's own number, so 'C' yields 2, the same id forShop uses for
    // RecipeC. It comes first, before the added ones.
    std::vector<int> out{_letter - 'A'};
    out.insert(out.end(), _moreCookAtlases.begin(), _moreCookAtlases.end());
    return out;
}

std::shared_ptr<RecipeRegistry> RecipeRegistry::forShop(CookObj& c, int shopId) {
    switch (shopId) {
        case 0:
            return std::make_shared<RecipeA>(c);
        case 1:
            return std::make_shared<RecipeB>(c);
        case 2:
            return std::make_shared<RecipeC>(c);
        case 3:
            return std::make_shared<RecipeD>(c);
        case 4:
            return std::make_shared<RecipeE>(c);
        case 5:
            return std::make_shared<RecipeF>(c);
        case 6:
            return std::make_shared<RecipeG>(c);
        case 7:
            return std::make_shared<RecipeH>(c);
        case 8:
            return std::make_shared<RecipeI>(c);
        case 9:
            return std::make_shared<RecipeJ>(c);
        case 10:
            return std::make_shared<RecipeK>(c);
        case 11:
            return std::make_shared<RecipeL>(c);
        default:
            return nullptr;
    }
}

bool RecipeRegistry::endsWithNextScene(const std::string& name) {
    static constexpr std::array<const char*, 7> NEXT = {"B_1", "E_7", "F_10", "I_3",
                                                        "J_6", "K_1", "L_2"};
    for (const char* n : NEXT) {
        // Whole names are compared, so "K_1" matches and "K_10" does not.
        if (name == n) return true;
    }
    return false;
}

}  // namespace game::cook
