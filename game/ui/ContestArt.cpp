/*
 * Looks up pictures by name in the caller's atlas and falls back on the contest atlas, and builds
 * images, localized names and the popup backdrop from them.
 */
#include "game/ui/ContestArt.h"

#include <cstdio>

#include "engine/display/Quad.h"
#include "game/Assets.h"
#include "game/ui/PopBase.h"

namespace game::ui {

engine::render::Frame ContestArt::frame(const std::shared_ptr<engine::render::TextureAtlas>& first,
                                        const std::string& name) {
    // A null atlas is allowed and goes straight to the contest art.
    if (first && first->has(name)) return first->getFrame(name);
    return Assets::getContest()->getFrame(name);
}

std::vector<engine::render::Frame> ContestArt::frames(
    const std::shared_ptr<engine::render::TextureAtlas>& first, const std::string& prefix) {
    // The first frame decides for the whole sequence, so one animation does not mix two atlases.
    if (first && first->has(prefix + "0000")) return first->getFrames(prefix);
    auto all = Assets::getContest()->getFrames(prefix);
    // Keeps the result from being empty, so callers have a frame to show.
    if (all.empty()) all.push_back(Assets::getContest()->getFrame(prefix + "0000"));
    return all;
}

const char* ContestArt::pick(const char* ko, const char* en, const char* ja) {
    switch (PopBase::langIndex()) {
        case 0:
            return ko;
        case 2:
            return ja;
        // Any other index reads as English.
        default:
            return en;
    }
}

std::string ContestArt::langFrame(const std::string& base, int first) {
    char buf[8];
    // With first 3 and language index 2, "btn" becomes "btn0005".
    std::snprintf(buf, sizeof buf, "%04d", first + PopBase::langIndex());
    return base + buf;
}

std::shared_ptr<engine::display::Image> ContestArt::addImage(
    engine::display::DisplayObjectContainer& to,
    const std::shared_ptr<engine::render::TextureAtlas>& first, const std::string& name, float x,
    float y) {
    auto i = to.addChild(std::make_shared<engine::display::Image>(frame(first, name)));
    i->setPosition(x, y);
    i->setTouchable(false);
    return i;
}

void ContestArt::addBackdrop(engine::display::DisplayObjectContainer& to) {
    // Twice the 480 by 800 stage each way and centred on it, spanning x -240 to 720.
    auto back = to.addChild(std::make_shared<engine::display::Quad>(960, 1600, 0x000000));
    back->setPosition(-240, -400);
    back->setAlpha(0.7f);
}

}  // namespace game::ui
