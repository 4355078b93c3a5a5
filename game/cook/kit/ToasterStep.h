#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "game/cook/kit/PaintAction.h"
#include "game/cook/kit/PanRoastStep.h"

namespace game::cook::kit {

// The toaster's form of the pan roast: a hot plate on the range (the member's plate clip at
// (240,500), first frame, the drop target and the take-off surface; its front at (239,605)),
// the toaster flame "fireQ" burning from the start, then
//  "butter"  PaintAction: the butter block (the shop's clip "butter", 24 fps, looping) slides
//            in to (340,500) and is rubbed over the plate; the painting surface at (105,400)
//            reveals the member's butter layer where the block's centre passes (brush
//            "drawer20000"), 60 of 64 cells; the frying-fat loop starts with its touches; at
//            the end the butter layer shows whole and the bubbling and the steam start;
//  and for each bread, one after the other:
//  "inN"     DragInAction: the bread's clip on its drag-in frame slides in to (414,354); a
//            release with the finger on the plate drops it: the physics pan (toaster walls)
//            is emptied and takes the bread as an unturned 16-cornered polygon of radii 55 and
//            70, mass 1, at (240,490), and the toasting loop starts; the first bread sets the
//            counter to 0 of the bread count;
//  "roastN"  PhysicsRoastAction without automatic ticks: 100 turner hits on the bread, each
//            browning it by 0.01, a stirring tick on hits 1, 31, 61, 91; 1 s after the 100th
//  "outN"    DragOutAction: the toasted bread is dragged off to x < 100, 200 <= y <= 550 (by
//            the clip's centre); it glides to (70,354) over 0.2 s, fades over 0.5 s from 0.5 s,
//            the toasting loop stops and the next bread follows 1 s later.
// No touch sound plays in the bread actions. The member states its pictures and breads.
class ToasterStep : public PanRoastStep {
  public:
    struct Bread {
        std::string frames;  // the shop atlas prefix of the clip and of the cooking piece
        int inFrame = 0;     // the clip carried in
        int fromFrame = 0;   // the piece's cross-fade
        int toFrame = 1;
        int offFrame = 1;  // the clip carried off
    };
    static constexpr int ROAST_TOTAL = 100;

    std::shared_ptr<engine::display::MovieClip> plate, front, butterBlock;
    std::shared_ptr<engine::display::Image> butterLayer;
    std::vector<std::shared_ptr<engine::display::MovieClip>> clips;
    std::vector<std::shared_ptr<ChangeObj>> toasts;
    std::shared_ptr<PaintAction> butter;
    int breadsDone() const { return _breadCnt; }

    // "butter" on a hot plate at (240,500): `block` slides in to (340,500) and is rubbed over
    // it; the painting surface at (105,400) reveals `layer` (the shop frame `layerFrame`) where
    // the block's centre passes (brush "drawer20000"); the rotation guide at (240,500).
    static std::shared_ptr<PaintAction> butterPlate(
        KitStep& step, const std::string& layerFrame,
        std::shared_ptr<engine::display::DisplayObject> block,
        engine::display::DisplayObject* layer);

  protected:
    ToasterStep(CookObj& cookObj, std::string name);
    void drawScene() override;
    void startAct(const std::string& name) override;
    void destroy() override;

    // The member's data.
    std::string _platePrefix, _frontPrefix, _butterFrame;
    std::vector<Bread> _breads;
    // The bar empties as a bread slides in (else at its drop).
    bool _barAtSlideIn = true;

  private:
    void drawBread(size_t i);
    int _breadCnt = 0;
};

}  // namespace game::cook::kit
