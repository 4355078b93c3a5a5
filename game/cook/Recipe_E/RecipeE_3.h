#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/EggCrackAction.h"
#include "game/cook/kit/PanRoastStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The frying pan of the burger fillings: light the ring, oil the pan, drag the menu's food in,
// roast its pieces with the turner, lift them out to the left. Menu 2 fries two bacon strips
// and then an egg (left in the pan), menu 3 a chicken fillet seasoned with salt and pepper,
// menu 5 five shrimps.
class RecipeE_3 : public kit::PanRoastStep {
  public:
    // A group of roast pieces: their clip, count, body radii, whether the bodies turn, and the
    // seasoning overlays they carry.
    struct Group {
        std::string clip;
        int count;
        double rx, ry;
        bool rotate;
        std::vector<std::string> overlays;
    };
    // A menu's flow: its actions, its drag item ("frypanMat" + item) and the group it drops.
    struct Flow {
        std::vector<std::string> actions;
        int item, group;
    };

    explicit RecipeE_3(CookObj& cookObj) : RecipeE_3(cookObj, "E_3") {}

    std::vector<std::shared_ptr<engine::display::MovieClip>> vMat;
    // The pieces of every group, built with the scene.
    std::vector<std::vector<std::shared_ptr<ChangeObj>>> vTRoast;
    // The pieces now in the pan.
    std::vector<ChangeObj*> vRoast;
    std::shared_ptr<kit::EggCrackAction> addEgg;

  protected:
    RecipeE_3(CookObj& cookObj, std::string name);
    virtual std::vector<Group> groups() const;
    virtual Flow flow(int menu) const;
    void drawContents() override;
    void drawScene() override;

  private:
    void addRoast(int group);
    void showRoast(bool on);
    void removePhisics();
    Flow _flow;
};

}  // namespace game::cook
