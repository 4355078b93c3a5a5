/*
 * Draws the frying pan back to front and wires its actions to the shared pictures and pieces.
 * drawScene does all the set-up in one pass: pictures first, then the actions that point at them,
 * and armBatch last, because it fills in those actions. At play time control passes through hooks:
 * the pour starts the bubbling, a hit lets the pieces into the physics pan, and the take-out
 * empties it again. A Batch with a positive count supplies pieces, clip and action list; otherwise
 * that is left to the derived step.
 */
#include "game/cook/kit/PanRoastStep.h"

#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook::kit {

PanRoastStep::PanRoastStep(CookObj& cookObj, std::string name)
    : PanRoastStep(cookObj, std::move(name), Look{}) {}

// The base is initialised before _look, so look.range is read while look is still whole; the move
// comes after it.
PanRoastStep::PanRoastStep(CookObj& cookObj, std::string name, Look look)
    : GasRangeStep(cookObj, std::move(name), look.range), _look(std::move(look)) {}

PanRoastStep::PanRoastStep(CookObj& cookObj, std::string name, Batch b)
    : PanRoastStep(cookObj, std::move(name), Look{}) {
    // Assigned in the body because a delegating constructor can't also initialise members.
    _batch = std::move(b);
}

// For example, burning false with seasoned true gives fire, oil, addMat, salt, pepper, roastMat,
// removeMat; burning true with seasoned false leaves oil, addMat, roastMat, removeMat.
std::vector<std::string> PanRoastStep::batchActions(const Batch& b) {
    std::vector<std::string> out;
    if (!b.burning) out.push_back("fire");
    out.insert(out.end(), {"oil", "addMat"});
    if (b.seasoned) out.insert(out.end(), {"salt", "pepper"});
    out.insert(out.end(), {"roastMat", "removeMat"});
    return out;
}

void PanRoastStep::drawBatch() {
    batch.clear();
    // A count of 0, the default, means the batch form is not used, here and in armBatch.
    if (_batch.count <= 0) return;
    if (_batch.burning) flame->start();
    for (int i = 0; i < _batch.count; ++i)
        batch.push_back(roastPiece(_batch.piece, _batch.overlays));
}

void PanRoastStep::armBatch() {
    batchItem.reset();
    if (_batch.count <= 0) return;
    batchItem = dragClip(_batch.item);
    pourOil();
    // The bodies are added when the food hits the pan, not when the pieces are drawn, so the
    // physics pan holds no batch piece before that.
    onPiecesIn = [this] { addRoast(batch, BATCH_MASS, _batch.rx, _batch.ry, BATCH_CORNERS, true); };
    if (_batch.seasoned) {
        int overlay = 0;
        for (auto [name, kind] :
             {std::pair{"salt", PowderSObj::SALT}, {"pepper", PowderSObj::PEPPER}}) {
            auto a = sprinkle(name, KitParts::shaker(kind), {400, 400});
            // overlay is captured by value, so salt keeps 0 and pepper keeps 1 although the
            // counter goes on. roasting is read at each shake, so it covers the pieces in the pan
            // at that moment.
            a->onValue = [this, overlay](double share) {
                for (auto& p : roasting) p->addSubMat(overlay, share);
            };
            ++overlay;
        }
    }
    auto list = batchActions(_batch);
    _actArr.assign(list.begin(), list.end());
}

void PanRoastStep::stillPieces(PieceList& fixed, CoverList& covered) const {
    rangeStill(fixed, covered, {pan.get(), oil.get(), handle.get()}, pan.get());
}

void PanRoastStep::drawScene() {
    drawRange();
    pan = picture(_look.pan);
    dropTarget = pan.get();
    oil = picture(_look.oil);
    oil->setAlpha(0);
    drawBoil(_look.boilKind, _look.boilAt.x, _look.boilAt.y);
    makePhysics(_look.wallKind);
    drawBatch();
    drawContents();
    rim = picture(_look.rim);
    handle = picture(_look.handle);
    vesselFront = rim.get();
    roastMat = roast("roastMat", _look.turner, _look.turnerPivot, _look.turnerAt, _look.roastTotal);
    // Gives null if the action's turner is not an Image.
    turner = std::dynamic_pointer_cast<engine::display::Image>(roastMat->turner);
    drawTop(false);
    // The steam rises over all: the fire button and the tools brought in lie under it.
    if (steam) {
        setChildIndex(steam.get(), numChildren() - 1);
        overTools = steam.get();
    }

    oilPour = add<PourAction>("oil");
    oilPour->place = _look.oilAt;
    oilPour->onValue = [this](double v) { oil->setAlpha(static_cast<float>(v)); };
    oilPour->onDone = [this] {
        if (boil) boil->start();
        if (steam) steam->start();
        cook().playSound(manager::SOUND_FRYPAN_OIL0, 999);
    };
    addMat = add<DragInAction>("addMat");
    addMat->target = pan.get();
    addMat->from = {400, 350};
    addMat->missGuide = engine::Point{290, 430};
    addMat->hitSound.clear();  // the sizzle sounds instead
    addMat->onHit = [this] {
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
        for (auto* p : pieces) p->setVisible(true);
        if (onPiecesIn) onPiecesIn();
    };
    removeMat = add<DragOutAction>("removeMat");
    removeMat->vessel = pan.get();
    removeMat->limitX = 100;
    removeMat->nextDelay = 0.6;
    removeMat->outTo = engine::Point{70, 350};
    removeMat->outTime = 0.2;
    // The 0.2 s delay and the 0.4 s fade add up to the 0.6 s of nextDelay; change them together.
    removeMat->fadeDelay = 0.2;
    removeMat->fadeTime = 0.4;
    removeMat->onGrab = [this] { showRoasting(false); };
    removeMat->onBack = [this] { showRoasting(true); };
    removeMat->onOut = [this] {
        cook().stopSound();  // the frying; the hot oil goes on until the step is cleared
        for (auto* p : pieces) p->setVisible(false);
        // The physics pan is emptied before onPanEmptied runs, so that hook must not count on the
        // bodies.
        removePhysics();
        if (onPanEmptied) onPanEmptied();
    };
    armBatch();
}

std::shared_ptr<SprinkleAction> PanRoastStep::sprinkle(const std::string& name,
                                                       KitTool::Maker maker, engine::Point place) {
    // No pile picture is passed, so whatever the shaking should show has to come from the action's
    // onValue.
    return VesselLayers::sprinkle(name, std::move(maker), place, nullptr);
}

// Takes over onStart of both actions; a step that needs its own hook there must set it afterwards
// and choose the frame itself.
void PanRoastStep::dragItem(const std::shared_ptr<engine::display::MovieClip>& clip) {
    clip->alignPivotCenter();
    clip->setVisible(false);
    addMat->item = clip;
    addMat->onStart = [clip] { clip->setCurrentFrame(0); };
    removeMat->item = clip;
    removeMat->onStart = [clip] { clip->setCurrentFrame(1); };
}

std::shared_ptr<engine::display::MovieClip> PanRoastStep::dragClip(const std::string& prefix) {
    auto clip =
        addChild(std::make_shared<engine::display::MovieClip>(shopAtlas()->getFrames(prefix), 12));
    clip->stop();
    // The new clip was added on top; giving it the steam's index pushes the steam up by one. With
    // the steam at 9, the clip goes to 9 and the steam to 10.
    if (steam) setChildIndex(clip.get(), getChildIndex(steam.get()));
    dragItem(clip);
    return clip;
}

void PanRoastStep::pourOil() {
    oilPour->maker = KitParts::oil();
}

}  // namespace game::cook::kit
