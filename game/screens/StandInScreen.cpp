/*
 * Shows a plain coloured page labelled with the screen's name, loading the atlases and skeletal
 * data its Spec lists on entry and freeing them on leaving. initialize and disposeTemporarily work
 * as a pair around that Spec, so what one takes by group name the other releases by the same name.
 */
#include "game/screens/StandInScreen.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/Assets.h"
#include "game/manager/AniMgr.h"

namespace game::screens {

StandInScreen::StandInScreen(Game& game, Spec spec) : GameScreen(game), _spec(std::move(spec)) {
    setName(_spec.name);
}

// Group names not listed here are skipped without an error.
void StandInScreen::takeAtlases() {
    for (const auto& g : _spec.groups) {
        if (g == "street")
            Assets::getStreet();
        else if (g == "board")
            Assets::getBoard();
        else if (g == "lumi")
            Assets::getLumi();
        else if (g == "deco")
            Assets::getAtlasDeco();
        else if (g == "cook") {
            // The cook group is the one that takes two atlases.
            Assets::getAtlasTable();
            Assets::getAtlasCookUI();
        }
    }
}

void StandInScreen::initialize(int shopId) {
    _shopId = shopId;
    ++_inits;
    _initialized = true;
    takeAtlases();
    if (_spec.aniSet >= 0) manager::AniMgr::getInstance().initData(_spec.aniSet);
    auto bg = addChild(std::make_shared<engine::display::Quad>(480, 800, _spec.color));
    bg->setName("bg");
    std::string label = _spec.name;
    // Shop 3 adds " 3" to the name; the default of -1 adds nothing.
    if (shopId >= 0) label += " " + std::to_string(shopId);
    auto text = addChild(std::make_shared<engine::display::TextField>(480, 80, label, "Verdana", 28,
                                                                      0xFFFFFF, true));
    text->setY(360);
    text->setTouchable(false);
    setVisible(true);
}

// The page's children are removed before the atlases and skeletal data are freed.
void StandInScreen::disposeTemporarily() {
    setVisible(false);
    _initialized = false;
    removeChildren(0, -1, true);
    cancelOwned();
    for (const auto& g : _spec.groups) Assets::removeTextureAtlas(g);
    if (_spec.aniSet >= 0) manager::AniMgr::getInstance().removeData(_spec.aniSet);
    if (_spec.usesRoom) Assets::removeTextureAtlas("lumi2");
}

}  // namespace game::screens
