/*
 * Builds a static 480x800 scene, back to front: the background, a band across it, then the title.
 */
#include "game/StartScene.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"

namespace game {

using namespace engine::display;

StartScene::StartScene(const std::string& lang) {
    setName("startScene");
    auto bg = addChild(std::make_shared<Quad>(480, 800, 0xFFE9C4));
    bg->setName("background");
    auto band = addChild(std::make_shared<Quad>(480, 180, 0xF29A4A));
    // The band covers y 230 to 410; the 440x120 title box at (20, 260) leaves 30 above and below
    // it and 20 at each side.
    band->setPosition(0, 230);
    // Japanese texts use the device font, everything else the embedded one.
    const char* font = lang == "ja" ? "_device" : "Verdana";
    auto title = addChild(std::make_shared<TextField>(440, 120, "Pelio", font, 72, 0xFFFFFF, true));
    title->setName("title");
    title->setPosition(20, 260);
    title->setAutoScale(true);
    title->setTouchable(false);
}

}  // namespace game
