#pragma once

#include "engine/display/MovieClip.h"
#include "game/cook/kit/KitStep.h"

namespace game::cook {

class FallBubbleAni;

// Two slices of bread, one after the other, dipped in the beaten egg and taken out to the
// left. The slice is a container whose origin is the top-left corner of its picture, shown
// through the mask clip "breadMask" that plays as it sinks.
class RecipeA_3 : public kit::KitStep {
  public:
    static constexpr float START_X = 350, START_Y = 280;
    static constexpr float DIP_X = 175, DIP_Y = 430;
    // The slice is out when its corner lies in this band.
    static bool outOfBowl(engine::Point corner) {
        return corner.x < 100 && corner.y >= 200 && corner.y <= 550;
    }
    explicit RecipeA_3(CookObj& cookObj);

    void act(int code = 0, double value = 0) override;
    void destroy() override;

    std::shared_ptr<engine::display::Image> bowlB, eggMix, bowlF;
    std::shared_ptr<engine::display::Sprite> bread;
    std::shared_ptr<engine::display::MovieClip> breadClip, mask;
    std::shared_ptr<FallBubbleAni> bubbles;

  protected:
    void drawScene() override;
    void startOwnAct(const std::string& name) override;

  private:
    void onTouch(const engine::display::Touch& t);
    // The drag hand on the slice: where the player takes it, pointing where it goes.
    void showInGuide();
    void showOutGuide();
    bool _listening = false;
    bool _dipping = false;
};

}  // namespace game::cook
