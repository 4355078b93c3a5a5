#include "game/cook/kit/PanRoastStep.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/kit/KitParts.h"
#include "game/cook/kit/PanPhysics.h"
#include "game/cook/material/ChangeObj.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/cook/PhisicsWhisk.h"

namespace game::cook::kit {

using objects::cook::PhisicsWhisk;

PanRoastStep::PhysicsMaker& PanRoastStep::physicsMaker() {
    static PhysicsMaker maker;
    return maker;
}

PanRoastStep::PanRoastStep(CookObj& cookObj, std::string name)
    : GasRangeStep(cookObj, std::move(name)) {}

std::shared_ptr<engine::render::TextureAtlas> PanRoastStep::shopAtlas() {
    return Assets::getAtlasCook(cook().shopId());
}

int PanRoastStep::wallKind() const {
    return PhisicsWhisk::TOOL_FRYPAN;
}

void PanRoastStep::makePhysics(int kind) {
    whisk.reset();
    if (physicsMaker()) {
        physics = physicsMaker()(*this);
        return;
    }
    auto pan = addChild(std::make_shared<PanPhysics>(kind));
    pan->setTouchable(false);
    whisk = pan;
    physics = pan;
}

void PanRoastStep::drawScene() {
    roasting.clear();
    drawRange();
    auto atlas = Assets::getAtlasToolR();
    pan = picture(atlas, "frypan0000", 240, 495);
    oil = picture(shopAtlas(), "frypanOil0000", 240, 500);
    oil->setAlpha(0);
    drawBoil("boilFrypanY", 240, 470);
    pieces.clear();
    makePhysics(wallKind());
    drawContents();
    rim = picture(atlas, "frypanF0000", 240, 555);
    handle = picture(atlas, "frypanH0000", 240, 695);
    turner = picture(Assets::getAtlasToolS(), "turner0000", 0, 0);
    turner->setPivot(40, 210);
    turner->setVisible(false);
    drawTop(false);

    oilPour = add<PourAction>("oil");
    oilPour->place = {335, 330};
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
    addMat->onHit = [this] {
        cook().playSound(manager::SOUND_FRYPAN_OIL1, 999);
        for (auto* p : pieces) p->setVisible(true);
        if (onPiecesIn) onPiecesIn();
    };
    roastMat = add<PhysicsRoastAction>("roastMat");
    roastMat->world = physics.get();
    roastMat->turner = turner;
    roastMat->pieces = pieces;
    roastMat->onTick = [this](int) {
        for (auto& r : roasting) r->overlap(0.01);
    };
    removeMat = add<DragOutAction>("removeMat");
    removeMat->vessel = pan.get();
    removeMat->limitX = 100;
    removeMat->nextDelay = 0.6;
    removeMat->outTo = engine::Point{70, 350};
    removeMat->outTime = 0.2;
    removeMat->fadeDelay = 0.2;
    removeMat->fadeTime = 0.4;
    removeMat->onGrab = [this] { showRoastMat(false); };
    removeMat->onBack = [this] { showRoastMat(true); };
    removeMat->onOut = [this] {
        cook().stopSound();  // the frying; the hot oil goes on until the step is cleared
        for (auto* p : pieces) p->setVisible(false);
        removePhysics();
        if (onPanEmptied) onPanEmptied();
    };
}

std::shared_ptr<SprinkleAction> PanRoastStep::sprinkle(const std::string& name,
                                                       KitTool::Maker maker, engine::Point place) {
    auto a = add<SprinkleAction>(name);
    a->maker = std::move(maker);
    a->place = place;
    return a;
}

std::shared_ptr<ChangeObj> PanRoastStep::roastPiece(const std::string& prefix,
                                                    const std::vector<std::string>& overlays) {
    auto atlas = shopAtlas();
    std::vector<std::vector<engine::render::Frame>> textures{atlas->getFrames(prefix)};
    for (const auto& o : overlays) textures.push_back({atlas->getFrame(o)});
    auto piece = addChild(std::make_shared<ChangeObj>(std::move(textures)));
    piece->setTouchable(false);
    piece->setVisible(false);
    return piece;
}

void PanRoastStep::addRoast(const std::vector<std::shared_ptr<ChangeObj>>& group, int mass,
                            double rx, double ry, int corners, bool rotate, engine::Point at) {
    for (const auto& piece : group) {
        if (!piece) continue;
        roasting.push_back(piece);
        piece->init(0, 1);
        piece->setPosition(at.x, at.y);
        piece->setVisible(true);
        if (whisk)
            whisk->init(piece, PhisicsWhisk::SHAPE_POLYGON, static_cast<int>(at.x),
                        static_cast<int>(at.y), mass, 0, rx, ry, corners, rotate);
    }
    std::vector<engine::display::DisplayObject*> now(pieces);
    for (auto& r : roasting) now.push_back(r.get());
    roastMat->pieces = now;
}

void PanRoastStep::showRoastMat(bool on) {
    for (auto& r : roasting) r->setVisible(on);
}

void PanRoastStep::removePhysics() {
    if (whisk) whisk->destroy();
    for (auto& r : roasting) r->destroy();
    roasting.clear();
    if (roastMat) roastMat->pieces = pieces;
}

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
    if (steam) setChildIndex(clip.get(), getChildIndex(steam.get()));
    dragItem(clip);
    return clip;
}

void PanRoastStep::pourOil() {
    oilPour->maker = KitParts::oil();
}

void PanRoastStep::destroy() {
    removePhysics();
    GasRangeStep::destroy();
}

}  // namespace game::cook::kit
