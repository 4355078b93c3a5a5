/*
 * Puts two sheets of fish cake on skewers, one after the other, with a single stick picture and a
 * single swipe action used twice. _matArr queues the sheets still to come and _now is the one in
 * hand; vMat and vOden are both indexed by it. The acts run stick, swipe, out, stick, swipe, so
 * the first skewer leaves and the second stays in view.
 */
#include "game/cook/Recipe_F/RecipeF_10.h"

#include "engine/core/Juggler.h"
#include "engine/display/Tweens.h"
#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

using engine::core::Ease;
using engine::core::Juggler;
namespace props = engine::display::props;

namespace {
constexpr engine::Point STICK_AT{240, 540};
constexpr engine::Point SHEET_AT{240, 300};
constexpr engine::Point ODEN_AT[] = {{244, 480}, {240, 460}};
}  // namespace

RecipeF_10::RecipeF_10(CookObj& cookObj) : KitStep(cookObj, "F_10") {
    setEnding(Ending::NextScene);
}

void RecipeF_10::drawScene() {
    auto atlas = shopAtlas();
    stick = picture(atlas, "stick0000", STICK_AT.x, STICK_AT.y);
    vOden.clear();
    vMat.clear();
    for (int i = 0; i < 2; ++i) {
        vOden.push_back(
            picture(atlas, "stickOden" + std::to_string(i) + "0000", ODEN_AT[i].x, ODEN_AT[i].y));
    }
    for (int i = 0; i < 2; ++i) vMat.push_back(clip(atlas, "stickMat" + std::to_string(i)));
    // Stick and skewered pieces start hidden; the "stick" act and the swipe bring them in.
    for (auto* o : {stick.get(), vOden[0].get(), vOden[1].get()}) o->setVisible(false);
    cook().showBubble(Main::LANG == "ko"   ? "어묵을\n꼬치에 꽂자."
                      : Main::LANG == "ja" ? "練り物を\n串に刺そう."
                                           : "Let's put the fish cake\n on the skewer.");

    _matArr = {0, 1};
    _now = 0;
    addMat = add<kit::SwipeAction>("addMat");
    addMat->tool = vMat[0];
    addMat->place = SHEET_AT;
    addMat->follow = false;
    addMat->dir = kit::SwipeAction::Dir::Down;
    addMat->threshold = SWIPE_OVER;
    addMat->guide = {kit::Guide::Kind::Dir, SHEET_AT, 0};
    addMat->guideDelay = 0.3;
    addMat->fade = -1;
    // Takes the next sheet from the queue: the first run sets _now to 0 and leaves {1}, the second
    // sets it to 1 and leaves nothing. With an empty queue it falls back to sheet 1. The tool must
    // be changed here because the action was set up with vMat[0].
    addMat->onStart = [this] {
        _now = _matArr.empty() ? 1 : _matArr.front();
        if (!_matArr.empty()) _matArr.erase(_matArr.begin());
        auto& sheet = vMat[static_cast<size_t>(_now)];
        sheet->gotoAndStop(0);
        sheet->setAlpha(1);
        addMat->tool = sheet;
    };
    // The flat sheet is hidden and its skewered picture drops in instead. The position is set
    // first, so the drop is aimed at the piece's own place on the stick.
    addMat->onStroke = [this](int) {
        auto& sheet = *vMat[static_cast<size_t>(_now)];
        sheet.setVisible(false);
        sheet.setTouchable(false);
        auto& oden = *vOden[static_cast<size_t>(_now)];
        oden.setPosition(ODEN_AT[_now].x, ODEN_AT[_now].y);
        oden.setAlpha(1);
        dropIn(oden, 100, 0.3);
        sfx(manager::SOUND_HOOK_IN);
    };
    _actArr = {"stick", "addMat", "out", "stick", "addMat"};
}

void RecipeF_10::startOwnAct(const std::string& name) {
    auto& j = Juggler::main();
    if (name == "stick") {
        // On its second run the stick has been moved off to the left by "out", so it is made
        // opaque and slid back to its starting place.
        stick->setAlpha(1);
        slideIn(*stick, STICK_AT.x, STICK_AT.y, 0.3, Ease::OutBack);
    } else if (name == "out") {
        // Only the first piece leaves with the stick, as the second is not on it yet. Moving 300
        // to the left takes the piece from x 244 to -56 and the stick from 240 to -60.
        for (auto* o : {vOden[0].get(), stick.get()})
            engine::display::tween(j, *o, 0.5, Ease::OutBack).to(props::x(*o), o->x() - 300);
    }
    // Reached for each name, including one that matches neither branch, so the sequence goes on
    // after NEXT_ACT_DELAY.
    actionDone(NEXT_ACT_DELAY);
}

}  // namespace game::cook
