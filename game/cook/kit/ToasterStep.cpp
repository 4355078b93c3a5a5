/*
 * Sets up a toaster scene and the chain of actions that butters the plate and then carries in,
 * roasts and carries off each bread. drawScene() creates all pictures first, because the actions
 * made after it hold pointers to them. Each bread has two forms, a clip that is dragged and a
 * piece that lies in the physics pan, and the callbacks in drawBread() hand over from one to the
 * other. The bar, the sound and the physics pan are shared by the breads, so they are reset
 * between one bread and the next.
 */
#include "game/cook/kit/ToasterStep.h"

#include "engine/core/Juggler.h"
#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/kit/DrawSurface.h"
#include "game/cook/material/ChangeObj.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/cook/PhisicsWhisk.h"

namespace game::cook::kit {

using engine::core::Juggler;
using objects::cook::PhisicsWhisk;

ToasterStep::ToasterStep(CookObj& cookObj, std::string name)
    : PanRoastStep(cookObj, std::move(name), {.wallKind = PhisicsWhisk::TOOL_TOASTER}) {}

void ToasterStep::drawScene() {
    // The lists are emptied before being refilled, since drawBread() finds clips and toasts by the
    // bread's index and leftovers would shift them.
    roasting.clear();
    pieces.clear();
    clips.clear();
    toasts.clear();
    _breadCnt = 0;
    auto atlas = shopAtlas();
    drawRange("fireQ");
    flame->start();
    plate =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(_platePrefix), 12));
    plate->alignPivotCenter();
    plate->setPosition(240, 500);
    plate->stop();
    plate->setTouchable(false);
    butterLayer = picture(atlas, _butterFrame, 240, 500);
    butterLayer->setVisible(false);
    drawBoil("boilFrypanY", 240, 470);
    makePhysics(_look.wallKind);
    // One cooking piece per bread, made before the front so that the front is drawn over them; the
    // dragged clips come later and lie above it.
    for (size_t i = 0; i < _breads.size(); ++i) {
        auto piece = roastPiece(_breads[i].frames);
        toasts.push_back(piece);
    }
    front =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames(_frontPrefix), 12));
    front->alignPivotCenter();
    front->setPosition(239, 605);
    front->stop();
    front->setTouchable(false);
    butterBlock =
        addChild(std::make_shared<engine::display::MovieClip>(atlas->getFrames("butter"), 24));
    butterBlock->alignPivotCenter();
    butterBlock->setLoop(true);
    butterBlock->setVisible(false);
    // The looping clip is advanced by the main juggler, which is not part of this step. It
    // therefore has to be taken out again, when the buttering is done or in destroy().
    Juggler::main().add(*butterBlock);
    for (size_t i = 0; i < _breads.size(); ++i) {
        auto clip = addChild(
            std::make_shared<engine::display::MovieClip>(atlas->getFrames(_breads[i].frames), 12));
        clip->alignPivotCenter();
        clip->stop();
        clip->setVisible(false);
        clips.push_back(clip);
    }
    turner = picture(Assets::getAtlasToolS(), "turner0000", 0, 0);
    turner->setPivot(40, 210);
    turner->setVisible(false);
    drawTop(false);

    butter = butterPlate(*this, _butterFrame, butterBlock, butterLayer.get());
    // Shows the whole layer, including spots the rubbing missed, and starts the bubbling and steam
    // if they exist.
    butter->onDone = [this] {
        butterLayer->setVisible(true);
        if (boil) boil->start();
        if (steam) steam->start();
        Juggler::main().remove(butterBlock.get());
    };
    // The names must match those given to the actions in butterPlate() and drawBread(). Two breads
    // give butter, in0, roast0, out0, in1, roast1, out1.
    _actArr = {"butter"};
    for (size_t i = 0; i < _breads.size(); ++i) {
        drawBread(i);
        for (const char* a : {"in", "roast", "out"}) _actArr.push_back(a + std::to_string(i));
    }
}

// Static and fed only by its arguments, so that another step with a hot plate can use it; the
// layer's frame comes from the atlas of that step's shop.
std::shared_ptr<PaintAction> ToasterStep::butterPlate(
    KitStep& step, const std::string& layerFrame,
    std::shared_ptr<engine::display::DisplayObject> block, engine::display::DisplayObject* layer) {
    auto a = step.add<PaintAction>("butter");
    a->maker = DrawSurface::maker(Assets::getAtlasCook(step.cook().shopId())->getFrame(layerFrame),
                                  Assets::getAtlasPng()->getFrame("drawer20000"));
    a->surfacePlace = {105, 400};
    a->tool = std::move(block);
    a->place = {340, 500};
    a->area = layer;
    a->guide = {240, 500};
    return a;
}

void ToasterStep::drawBread(size_t i) {
    // Copied, as are clip and piece, because the callbacks below run long after this function has
    // returned and capture them by value.
    const Bread b = _breads[i];
    auto clip = clips[i];
    auto piece = toasts[i];
    auto in = add<DragInAction>("in" + std::to_string(i));
    in->item = clip;
    in->from = {414, 354};
    in->target = plate.get();
    in->rule = DragInAction::Rule::TouchInTarget;
    in->hitSound.clear();
    in->touchSound.clear();
    in->nextDelay = 0;
    in->onStart = [this, i, clip, b] {
        // The score is set up with the first bread only; doing it for each would lose the breads
        // already counted.
        if (i == 0)
            if (auto* p = bar()) p->initScore(static_cast<int>(_breads.size()));
        if (_barAtSlideIn)
            if (auto* p = bar()) p->initBar(ROAST_TOTAL);
        clip->setCurrentFrame(b.inFrame);
    };
    in->onHit = [this, clip, piece, b] {
        clip->setCurrentFrame(b.offFrame);
        // The pan is emptied before the new piece is entered, so that each bread roasts alone.
        removePhysics();
        roasting.push_back(piece);
        piece->init(b.fromFrame, b.toFrame);
        piece->setPosition(240, 490);
        piece->setVisible(true);
        if (whisk)
            whisk->init(piece, PhisicsWhisk::SHAPE_POLYGON, 240, 490, 1, 0, 55, 70, 16, false);
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
        // The counterpart of the reset in onStart: _barAtSlideIn picks one of the two places, so
        // the bar is set up once per bread.
        if (!_barAtSlideIn)
            if (auto* p = bar()) p->initBar(ROAST_TOTAL);
    };
    auto roast = add<PhysicsRoastAction>("roast" + std::to_string(i));
    roast->world = physics.get();
    roast->turner = turner;
    roast->pieces = {piece.get()};
    roast->total = ROAST_TOTAL;
    roast->autoTicks = false;
    roast->guideFollows = true;
    roast->soundEvery = 30;
    roast->nextDelay = 1.0;
    // Each tick moves the cross-fade on by 0.01, so the 100 ticks of ROAST_TOTAL add up to 1.
    // Changing the total calls for a new step size.
    roast->onTick = [piece](int) { piece->overlap(0.01); };
    auto out = add<DragOutAction>("out" + std::to_string(i));
    out->vessel = plate.get();
    out->item = clip;
    out->piece = piece.get();
    out->limitX = 100;
    out->minY = 200;
    out->maxY = 550;
    out->outTo = engine::Point{70, 354};
    out->outTime = 0.2;
    out->fadeDelay = 0.5;
    out->fadeTime = 0.5;
    out->nextDelay = 1.0;
    out->touchSound.clear();
    // The clip is put on its carried-off frame here too, so it has the right look when this action
    // begins.
    out->onStart = [clip, b] { clip->setCurrentFrame(b.offFrame); };
    out->onOut = [this] {
        ++_breadCnt;
        plate->setTouchable(false);
        cook().stopSound();  // this bread's toasting; the butter's fat goes on
    };
}

void ToasterStep::startAct(const std::string& name) {
    PanRoastStep::startAct(name);
    // The sound is delayed by 0.3 s and starts only after the base class has begun the action.
    if (name == "butter") after(0.3, [this] { cook().playSound(manager::SOUND_FRYPAN_OIL0, 999); });
}

void ToasterStep::destroy() {
    // Done before the base class tears the step down, so the juggler does not go on advancing the
    // block. The block is null if the scene was never drawn.
    if (butterBlock) Juggler::main().remove(butterBlock.get());
    PanRoastStep::destroy();
}

}  // namespace game::cook::kit
