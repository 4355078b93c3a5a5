#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/Recipe_K/ChineseWok.h"
#include "game/cook/kit/AutoCookAction.h"
#include "game/cook/kit/LidAction.h"
#include "game/cook/kit/PhysicsRoastAction.h"

namespace game::cook {

class ChangeObj;

// The wok of the spicy seafood soup: the burner lit, chili oil poured, two ingredients fried
// as six loose pieces pushed by the ladle, mushroom, meat, cabbage and shrimp dropped in,
// oyster sauce and water poured, the soup boiled by itself, salt and chicken powder, five
// mussels, the lid on, the mussels opening while the soup boils again, the lid off.
class RecipeK_5 : public ChineseWok {
  public:
    static constexpr int TOTAL_BAR = 100;
    static constexpr int TOTAL_ROAST = 100;
    static constexpr int MUSSELS = 5;
    struct MusselPlace {
        float x, y, deg;
    };
    static const std::array<MusselPlace, MUSSELS>& musselPlaces();
    // The cook atlas picture of an item's picture number.
    static std::string itemPicture(int n);
    static std::vector<std::string> actionList();

    explicit RecipeK_5(CookObj& cookObj);

    std::shared_ptr<ChangeObj> chiliOil, soup;
    std::array<std::vector<std::shared_ptr<ChangeObj>>, 2> vTRoast;
    std::shared_ptr<engine::display::Image> mushroom, meat, cabbage, shrimp, oyster, salt, powder,
        lid;
    std::array<std::shared_ptr<engine::display::MovieClip>, MUSSELS> vMussel{};
    std::shared_ptr<kit::PhysicsRoastAction> roastMat;
    std::shared_ptr<kit::AutoCookAction> boil1, boil2;
    std::shared_ptr<kit::LidAction> close, open;
    // Mussels opened so far.
    int opened() const { return _opened; }

    void destroy() override;

  protected:
    void drawContents() override;
    void drawTools() override;

  private:
    int _opened = 0;
};

}  // namespace game::cook
