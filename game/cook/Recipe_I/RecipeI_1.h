#pragma once

#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitStep.h"
#include "game/cook/material/ChangeObj.h"

namespace game::cook {

// The menu's fruit washed in the sink: the bowl dragged under the faucet, rubbed clean under
// the running water (200 rubs), taken out to the left. The sink's water and the bowl while it
// lies in the sink show only within the sink's rectangle.
class RecipeI_1 : public kit::KitStep {
  public:
    static constexpr int TOTAL_BAR = 200;
    static constexpr int SOUND_EVERY = 30;
    static constexpr float OUT_X = 120;
    static constexpr engine::Point START{420, 350}, IN_SINK{240, 530};
    struct Piece {
        float x, y, deg;
    };
    // The fruit group a menu washes (0 strawberry, 1 blueberry, 2 grapefruit); -1 for the
    // menu that skips the wash.
    static int groupOf(int menu);
    // The pieces of a group around the bowl's centre; empty for any other number.
    static const std::vector<Piece>& pieces(int group);
    static bool inSink(engine::Point bowlAt);

    explicit RecipeI_1(CookObj& cookObj);
    void destroy() override;

    std::shared_ptr<engine::display::Sprite> sinkSp, bowl;
    std::shared_ptr<engine::display::Image> sink, faucet, sinkC, bowlB, bowlF;
    std::vector<std::vector<std::shared_ptr<ChangeObj>>> groups;
    engine::anim::ParticleSystemPtr water, water2;
    std::shared_ptr<kit::DragInAction> addMat;
    int spinCnt() const { return _spinCnt; }
    int type() const { return _type; }

  protected:
    void drawScene() override;
    void startOwnAct(const std::string& name) override;

  private:
    void startWater();
    void stopWater();
    void onBowl(const engine::display::Touch& t);
    void wash();
    void intoSink();
    void liftOut();

    int _type = 0;
    int _spinCnt = 0;
    bool _washing = false, _removing = false;
};

}  // namespace game::cook
