/*
 * Builds the filled pie and the actions that close and glaze it. menu() gives the row of the
 * current menu: its filling, its list of action names and the item it drags, if there is one.
 * drawScene creates the pictures, hides those that come later and wires the actions' callbacks to
 * reveal them. The row's list goes into _actArr last and decides which of the built actions are
 * run and in what order: for apple the strips, then the sauce.
 */
#include "game/cook/Recipe_L/RecipeL_8.h"

#include "game/Assets.h"
#include "game/cook/CookObj.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"

namespace game::cook {

const std::array<engine::Point, RecipeL_8::STRIPS>& RecipeL_8::stripTable() {
    static const std::array<engine::Point, STRIPS> t{{
        {142, 478},
        {175, 502},
        {215, 513},
        {256, 525},
        {299, 532},
        {340, 533},
        {202, 579},
        {225, 541},
        {246, 507},
        {260, 473},
        {272, 437},
    }};
    return t;
}

std::optional<RecipeL_8::Menu> RecipeL_8::menu(int m) {
    static const std::array<Menu, MENUS> t{{
        {"frameApple0000", {"dough", "sauce"}, -1, nullptr},
        {"frameWalnut0000", {"sauce"}, -1, nullptr},
        {"frameCherry0000", {"addMat", "sauce"}, 0, "frameCherryDough0000"},
        {"frameLemonL0000", {"addMat", "sauce"}, 1, "frameLemon0000"},
        {"framePumpkin0000", {"addMat", "sauce"}, 2, "framePumpkinDough0000"},
        {"frameMeat0000", {"addMat", "sauce"}, 3, "frameMeatDough0000"},
    }};
    // Checked before the cast to size_t, where -1 would turn into a huge index. Callers must
    // handle the empty result.
    if (m < 0 || m >= MENUS) return std::nullopt;
    return t[static_cast<size_t>(m)];
}

RecipeL_8::RecipeL_8(CookObj& cookObj) : KitStep(cookObj, "L_8") {}

void RecipeL_8::drawScene() {
    auto atlas = Assets::getAtlasCook(cook().shopId() + 1);
    const auto row = menu(cook().mMat());
    _idx = 0;
    frameB = picture(atlas, "frameB0000", 240, 530);
    dough = picture(atlas, "frameDough20000", 240, 524);
    static const char* const FILLINGS[MENUS] = {"frameApple0000",   "frameWalnut0000",
                                                "frameCherry0000",  "frameLemonL0000",
                                                "framePumpkin0000", "frameMeat0000"};
    static const float FILLING_Y[MENUS] = {530, 530, 540, 530, 540, 540};
    for (size_t i = 0; i < MENUS; ++i) {
        fillings[i] = picture(atlas, FILLINGS[i], 240, FILLING_Y[i]);
        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address. With no row, no filling shows.
        fillings[i]->setVisible(row && row->filling == std::string(FILLINGS[i]));
    }
    frameF = picture(atlas, "frameF0000", 240, 619);
    rim = picture(atlas, "frameDough30000", 240, 523);
    for (size_t k = 0; k < STRIPS; ++k) {
        const auto& p = stripTable()[k];
        strips[k] = picture(atlas, "framePDough" + std::to_string(k) + "0000", p.x, p.y);
        strips[k]->setVisible(false);
    }
    static const char* const TOPS[4] = {"frameCherryDough0000", "frameLemon0000",
                                        "framePumpkinDough0000", "frameMeatDough0000"};
    for (size_t i = 0; i < tops.size(); ++i) {
        tops[i] = picture(atlas, TOPS[i], 240, i == 1 ? 515 : 520);
        tops[i]->setVisible(false);
    }
    sauce = picture(atlas, "frameSauce0000", 240, 520);
    sauce->setVisible(false);
    brush = picture(atlas, "brush0000", 360, 400);
    brush->setPivot(30, 155);
    brush->setVisible(false);
    // Gives frameMat4 to frameMat7, so a row with item 0 drags frameMat4.
    for (size_t i = 0; i < vMat.size(); ++i)
        vMat[i] = clip(atlas, "frameMat" + std::to_string(4 + i));

    // Each tap lays the next strip wherever the crust is tapped; the hand waits over the next.
    lattice = add<kit::TapAction>("dough");
    lattice->target = dough.get();
    lattice->taps = STRIPS;
    // The hand is placed 50 px above the strip's own position: at 428 for the first one.
    lattice->guide = {stripTable()[0].x, stripTable()[0].y - 50};
    lattice->guideEachTap = true;
    // The argument is used as the index of the strip to show, from 0. After the last tap _idx is
    // 11, and the check keeps the guide from reading past the table.
    lattice->onTap = [this](int before) {
        strips[static_cast<size_t>(before)]->setVisible(true);
        _idx = before + 1;
        if (_idx < STRIPS) {
            const auto& p = stripTable()[static_cast<size_t>(_idx)];
            lattice->guide = {p.x, p.y - 50};
        }
    };
    lattice->onDone = [this] {
        if (auto* b = bar()) b->clearEff();
    };

    // Apple and walnut have item -1: addMat stays null for them, and their action lists do not
    // name it.
    if (row && row->item >= 0) {
        _matArr = {row->item};
        addMat = add<kit::DragInAction>("addMat");
        addMat->from = {400, 380};
        addMat->touchDelay = 0.5;
        addMat->target = frameB.get();
        // Takes the next item off the queue at a start. The queue holds one, so a later start
        // finds it empty and keeps the item set before.
        addMat->onStart = [this] {
            if (_matArr.empty()) return;
            addMat->item = vMat[static_cast<size_t>(_matArr.front())];
            _matArr.pop_front();
        };
        // Copied out because row is local to drawScene, while onHit runs later.
        const size_t top = static_cast<size_t>(row->item);
        addMat->item = vMat[top];
        addMat->onHit = [this, top] { tops[top]->setVisible(true); };
    }

    // Every brush move with its tip over the crust is a stroke, whatever its way.
    glaze = add<kit::StirAction>("sauce");
    glaze->tool = brush;
    glaze->place = {360, 400};
    glaze->area = dough.get();
    glaze->total = TOTAL_BAR;
    glaze->form = kit::StirAction::Form::Plain;
    glaze->guide = {240, 510};
    glaze->sound = manager::SOUND_DOUGH_MIX_LOW;
    glaze->fadeTime = 0.5;
    glaze->stopSoundAtEnd = false;
    glaze->onTick = [this](int before, int) {
        // True on the first stroke only. The alpha then climbs by 0.01 a stroke, from 0.01 at
        // before = 0 to 1 at before = 99.
        if (!sauce->visible()) {
            sauce->setVisible(true);
            sauce->setAlpha(0);
        }
        sauce->setAlpha(static_cast<float>(before + 1) / TOTAL_BAR);
    };
    // An unknown menu has no row and leaves _actArr as it was.
    if (row) _actArr.assign(row->actions.begin(), row->actions.end());
}

}  // namespace game::cook
