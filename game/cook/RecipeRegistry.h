#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/cook/RecipeStep.h"

namespace game::cook {

class CookObj;

// The step objects of one shop for one dish (RecipeA .. RecipeL differ only in their table).
// init() builds every step of the shop in number order, empty; getRecipe hands them out by
// name ("A_3"); destroy() disposes them all.
class RecipeRegistry : public engine::display::Sprite {
  public:
    using Maker = std::function<std::shared_ptr<RecipeStep>(CookObj&, const std::string& name)>;
    // Steps 1..count; a number without a maker has no step.
    RecipeRegistry(CookObj& cookObj, char letter, int count, std::map<int, Maker> makers = {});

    // The maker of a step class built with the controller alone.
    template <class Step>
    static Maker make() {
        return [](CookObj& c, const std::string&) { return std::make_shared<Step>(c); };
    }

    char letter() const { return _letter; }
    int count() const { return _count; }
    void init();
    // Null for a name the shop does not have.
    RecipeStep* getRecipe(const std::string& name) const;
    void destroy();
    // Stops and frees one step (freeing a shop's steps all at once costs a frame a millisecond);
    // false once none is left. getRecipe no longer hands out the steps let go.
    bool releaseOne();
    size_t stepsLeft() const { return _steps.size(); }
    // Stops and frees the step of that name (a finished one no later step of the dish repeats);
    // false when there is none.
    bool release(const std::string& name);

    // The numbers of the shop cooking atlases (Assets::getAtlasCook) its steps draw from: its
    // own shop's and any it adds.
    std::vector<int> cookAtlases() const;

    // The registry of a shop id (0..11); null for any other id.
    static std::shared_ptr<RecipeRegistry> forShop(CookObj& cookObj, int shopId);
    // The shop letter of an id ('A' + id).
    static char letterOf(int shopId) { return static_cast<char>('A' + shopId); }
    // The steps of every shop that end with nextScene instead of clearScene.
    static bool endsWithNextScene(const std::string& name);

  protected:
    void useCookAtlas(int n) { _moreCookAtlases.push_back(n); }

  private:
    CookObj& _cookObj;
    char _letter;
    int _count;
    std::map<int, Maker> _makers;
    std::map<std::string, std::shared_ptr<RecipeStep>> _steps;
    std::vector<int> _moreCookAtlases;
};

}  // namespace game::cook
