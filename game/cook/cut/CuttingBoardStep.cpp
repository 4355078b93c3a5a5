/*
 * Plays one row of the CutSteps table as a recipe step. Drawing the scene builds the stage with
 * its tools and foods and fills a queue in showing order; the first action shows the front food,
 * and each finished food returns through the stage's hook to bring the next. The step ends once
 * the queue is empty.
 */
#include "game/cook/cut/CuttingBoardStep.h"

#include "game/Main.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/cut/CutFactory.h"

namespace game::cook::cut {

CuttingBoardStep::CuttingBoardStep(CookObj& cookObj, const CutSteps::Step& data)
    : RecipeStep(cookObj, data.name), _data(data) {}

// Checks the foods of all menus, so one unimplemented type in a single menu withholds the whole
// step. Only foods is read, so built must not name types that foods lacks.
bool CuttingBoardStep::complete(const CutSteps::Step& data) {
    for (const auto& m : data.menus)
        for (int t : m.foods)
            if (!CutFactory::implemented(t)) return false;
    return true;
}

RecipeRegistry::Maker CuttingBoardStep::maker() {
    return [](CookObj& c, const std::string& name) -> std::shared_ptr<RecipeStep> {
        const auto* data = CutSteps::find(name);
        if (data && complete(*data)) return std::make_shared<CuttingBoardStep>(c, *data);
        return nullptr;
    };
}

void CuttingBoardStep::stillPieces(PieceList& fixed, CoverList&) const {
    if (_stage && _stage->board()) fixed.push_back(_stage->board());
}

void CuttingBoardStep::drawScene() {
    _started = false;
    _foods.clear();
    _stage = addChild(std::make_shared<CutTemplete>());
    _stage->setNextActHook([this] { foodDone(); });
    const CutSteps::Menu* menu = CutSteps::menuOf(_data, _cookObj.mMat());

    _stage->addTool(CutTemplete::TOOL_BOARD, CutFactory::resolve({"cuttingBoard0000"}));
    if (menu) {
        // One object is built per type, while _foods below keeps the repeats: E_5 builds one
        // SHRIMPS, shows it twice and has a score total of 2.
        for (int t : CutSteps::builtOf(*menu)) {
            // A step's own texture list replaces the catalogue's for that type, as for HOTPEPPER
            // in D_9.
            auto it = _data.textures.find(t);
            const auto& names =
                it != _data.textures.end() ? it->second : CutFactory::info(t).textures;
            _stage->addObj(t, CutFactory::resolve(names));
        }
    }
    _stage->addTool(CutTemplete::CUT_ANI, CutFactory::resolve({"cutAni"}));
    _stage->addTool(CutTemplete::CUT_GUIDE, CutFactory::resolve({"dirArrow0000", "shakeArrow0000",
                                                                 "line0000", "lineB0000"}));
    const std::string& lang = Main::LANG;
    _cookObj.showBubble(lang == "ko"   ? "재료를\n다듬자."
                        : lang == "ja" ? "材料を整えてみよう."
                                       : "Let's prepare\n the ingredients for cooking.");
    _stage->hideArrow();
    for (auto* l : {CutTemplete::line, CutTemplete::lineB})
        if (l) l->setVisible(false);
    // Without a row for this menu the queue stays empty, the total is 0 and the first action ends
    // the step.
    if (menu) _foods.assign(menu->foods.begin(), menu->foods.end());
    _scoreTotal = static_cast<int>(_foods.size());
    if (auto bar = ProgressObj::current()) bar->initScore(_scoreTotal);
}

void CuttingBoardStep::nextAct() {
    // The base's first action, 0.5 s after init: the first food drops in.
    if (!running() || _started) return;
    _started = true;
    if (_foods.empty()) {
        end();
        return;
    }
    int type = _foods.front();
    _foods.pop_front();
    _stage->showFood(type);
}

// The next type is popped now and captured by value. Clearing has to come before showing, because
// destroyObj() hides whatever _nowType names and showFood() changes it; the other way round the
// new food would vanish. The delayed calls test _stage again since destroy() may have released it
// meanwhile.
void CuttingBoardStep::foodDone() {
    if (!running() || !_stage) return;
    _stage->putBladeAway();
    if (_foods.empty()) {
        end(CLEAR_DELAY);
        return;
    }
    int type = _foods.front();
    _foods.pop_front();
    later(CLEAR_DELAY, [this] {
        if (_stage) _stage->destroyObj();
    });
    later(NEXT_FOOD_DELAY, [this, type] {
        if (_stage) _stage->showFood(type);
    });
}

void CuttingBoardStep::destroy() {
    setVisible(false);
    // Must precede the reset, as this call is what clears the class-wide tool pointers.
    if (_stage) _stage->destroyAll();
    _stage.reset();
    _foods.clear();
    RecipeStep::destroy();
}

}  // namespace game::cook::cut
