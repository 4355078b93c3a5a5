#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/kit/DragInAction.h"
#include "game/cook/kit/KitTool.h"
#include "game/cook/kit/PourAction.h"
#include "game/cook/kit/StirAction.h"
#include "game/cook/kit/StoveStep.h"

namespace game::cook {

class ChangeObj;

// The restaurant's wok on the gas range, as its soup, sauce and fried-rice steps share it: the
// pan back (the drop target and the stirring area), its front and handle, the bubbling over the
// contents, the fire button whose next action follows 1.5 s after the tap, the items dragged in
// one after another by "addMat" from (400,354), and the looks its pours and shakers give.
class ChineseWok : public kit::StoveStep {
  public:
    static constexpr engine::Point ITEM_AT{400, 354};
    static constexpr double FIRE_NEXT = 1.5;

    // One item on offer: its clip and what its drop does in the pan.
    struct Item {
        std::shared_ptr<engine::display::MovieClip> clip;
        std::function<void()> onHit;
        bool hideOnHit = true;
    };
    std::vector<Item> items;
    std::shared_ptr<kit::DragInAction> addMat;
    // The counter and last angle of the directional stirs, carried from one into the next.
    std::shared_ptr<kit::StirAction::Turn> turn;
    // The layers drawn over the roast pieces (the pan's later contents).
    std::shared_ptr<engine::display::Sprite> upper;
    size_t offered() const { return _idx; }

    // The stove's pieces and the oil lying still in the wok may join the table's picture.
    void stillPieces(PieceList& fixed, CoverList& covered) const override;

  protected:
    ChineseWok(CookObj& cookObj, std::string name, std::string boilKind = "boilPotY",
               engine::Point contentsAt = {240, 505}, bool physics = false);
    void drawScene() override;
    void startAct(const std::string& name) override;

    // A hidden layer at a stage place, in the contents (or in `upper` once it is made).
    std::shared_ptr<engine::display::Image> panLayer(const std::string& frame, float x, float y);
    // A hidden cross-fading layer of the shop's frames `prefix`, placed as panLayer places.
    std::shared_ptr<ChangeObj> panChange(const std::string& prefix, float x, float y);
    // Makes `upper` over everything drawn so far.
    void beginUpper();
    // An item clip of the shop's atlas (its frames), offered in turn by "addMat".
    void offer(std::vector<engine::render::Frame> frames, std::function<void()> onHit,
               bool hideOnHit = true);
    // A layer that shows and falls into place from 50 px above over 0.2 s.
    static void dropLayer(engine::display::DisplayObject& l);
    // Shown at scale 0 the first time, then tweened to scale r over 0.3 s.
    static void growTo(engine::display::DisplayObject& l, double r);
    // Tweened to scale 1.5 and alpha 0 over 1 s: a seasoning dissolving.
    static void dissolve(engine::display::DisplayObject& l);
    // Shown at opacity `alpha` (a pour's share).
    static void showAt(engine::display::DisplayObject& l, double alpha);
    // "oil": the oil bottle at (335,360) grows `oil` to each share; when done the heating loop,
    // the steam and the bubbling at 0.7.
    std::shared_ptr<kit::PourAction> wokOil(engine::display::DisplayObject& oil);
    // The water's done report in a frying wok: every loop stops, the bubbling shows at full
    // size again and the boiling loop starts 0.5 s later.
    void boilAfterWater();
    // A bowl of the shop's atlas ("<name>Bowl" holding "<name>") pouring in `color`.
    static kit::KitTool::Maker wokBowl(const std::array<float, 4>& color, int container,
                                       const std::string& name, const std::string& sound);
    // A stir with the ladle or the turner from (350,450).
    std::shared_ptr<kit::StirAction> wokStir(const std::string& name, const std::string& tool,
                                             engine::Point pivot, kit::StirAction::Form form,
                                             engine::Point guide);

  private:
    size_t _idx = 0;
    std::weak_ptr<engine::display::DisplayObject> _oil;
};

}  // namespace game::cook
