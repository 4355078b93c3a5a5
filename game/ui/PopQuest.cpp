/*
 * Builds the quest popup's parts, fills a fixed set of rows with the chosen tab's quests and puts
 * the claimable ones on top. The parts come either in steps from prepareStep, hidden and ahead of
 * time, or at once from init when nothing fitting is ready. Both ways go through setTab, which
 * sets the tab pictures and calls fill, so an opening shows the quests' current states. _prepared
 * and _prepareStage record how far the hidden parts are; opening and closing clear both.
 */
#include "game/ui/PopQuest.h"

#include <algorithm>

#include "engine/display/RenderTexture.h"
#include "game/Assets.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

using manager::QuestMgr;

namespace {
constexpr const char* TAB_FRAMES[4] = {"qTabA", "qTabB", "qTabC", "qTabD"};
constexpr float TAB_X[4] = {-185, -107, -29, 49};
// First id and count of each tab.
constexpr int TAB_FIRST[4] = {0, 0, QuestMgr::QUEST_COOK_NUM,
                              QuestMgr::QUEST_COOK_NUM + QuestMgr::QUEST_TOWN_NUM};
// No count may exceed ROWS, since fill indexes _rows up to it.
constexpr int TAB_COUNT[4] = {QuestMgr::DAILY_NUM, QuestMgr::QUEST_COOK_NUM,
                              QuestMgr::QUEST_TOWN_NUM, QuestMgr::QUEST_ETC_NUM};
}  // namespace

PopQuest::PopQuest() : PopBase("popQuest") {}

std::shared_ptr<engine::render::TextureAtlas> PopQuest::atlas() const {
    return Assets::getQuest();
}

// The vector is empty before the first build and after a finished close, so null can come back
// even for tabs 0 to 3.
engine::display::Button* PopQuest::tabButton(int tab) const {
    return tab >= 0 && tab < static_cast<int>(_tabs.size()) ? _tabs[static_cast<size_t>(tab)].get()
                                                            : nullptr;
}

std::vector<PopQuestObj*> PopQuest::shownRows() const {
    std::vector<PopQuestObj*> out;
    for (auto& r : _rows)
        if (r->visible()) out.push_back(r.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return out;
}

void PopQuest::init(std::any a, std::any) {
    if (isOpen()) return;
    _prepareStage = 0;
    int tab = std::clamp(anyInt(a), 0, 3);
    // Parts that prepareStep only half made, or made in another language, are not reused but built
    // again.
    if (!_prepared || _preparedLang != langIndex()) build(true);
    _prepared = false;
    markOpen();
    // The quests as they are now, whatever the parts were built with.
    _tab = -1;
    setTab(tab);
    popIn();
}

void PopQuest::prepare(int tab) {
    while (!prepareStep(tab)) {
    }
}

bool PopQuest::prepareStep(int tab) {
    tab = std::clamp(tab, 0, 3);
    if (isOpen()) return true;
    if (_prepared && _preparedLang == langIndex()) {
        if (_preparedTab == tab) return true;
        // Built: the other tab's rows are filled and drawn (their titles' texts made).
        _prepared = false;
        // The parts are kept: this call goes on to refill the rows and the next one draws them,
        // two calls instead of the three a fresh build takes.
        _stageLang = _preparedLang;
        _prepareStage = 1;
    }
    // Parts begun in another language are begun again.
    if (_prepareStage > 0 && _stageLang != langIndex()) _prepareStage = 0;
    switch (_prepareStage) {
        case 0:
            build(false);
            _stageLang = langIndex();
            _prepareStage = 1;
            return false;
        case 1:
            _tab = -1;
            setTab(tab);
            _prepareStage = 2;
            return false;
        default:
            // Laid out and drawn once off screen: the fonts, the texts' textures and the
            // pictures are ready for the opening, which draws the same rows unless their quests
            // changed.
            setVisible(true);
            engine::display::RenderTexture(1, 1).draw(*this);
            setVisible(false);
            _prepareStage = 0;
            _prepared = true;
            _preparedLang = _stageLang;
            _preparedTab = _tab;
            return true;
    }
}

void PopQuest::build(bool open) {
    beginParts(open);
    _prepared = false;
    _rows.clear();
    _tabs.clear();
    addBackdrop();
    addImage("popBg0000", 2, 0);
    addButton("xBtn0000", 148, -225, [this] { close(); });
    for (int t = 0; t < 4; ++t) {
        _tabs.push_back(addButton(std::string(TAB_FRAMES[t]) + "0000", TAB_X[t], -170, [this, t] {
            if (t == _tab) return;
            manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
            setTab(t);
        }));
    }
    addImage("popQuestBg0000", 0, 30);
    addImage(Assets::langFrame("questTitle"), -90, -255, false);
    std::vector<engine::display::DisplayObjectPtr> items;
    for (int i = 0; i < ROWS; ++i) {
        auto row = std::make_shared<PopQuestObj>();
        _rows.push_back(row);
        items.push_back(row);
    }
    _list = addChild(std::make_shared<util::ScrollSprite>());
    _list->setPosition(-185, -130);
    _list->initData(items, engine::Rect{0, 0, 375, 320}, util::ScrollSprite::COL, ROW_STEP);
    // The rows lie one under another: their slots, titles and numbers each batch as one.
    _list->setItemsApart(true);
    _list->init(true);
}

// Expects 0 to 3 and built parts, as tab indexes the tables and _tabs unchecked; init and
// prepareStep clamp before calling. The chosen tab shows its frame 0000, the others 0003.
void PopQuest::setTab(int tab) {
    _tab = tab;
    auto pictures = atlas();
    for (int t = 0; t < 4; ++t)
        _tabs[static_cast<size_t>(t)]->setUpState(
            pictures->getFrame(std::string(TAB_FRAMES[t]) + (t == tab ? "0000" : "0003")));
    fill();
}

void PopQuest::fill() {
    const int count = TAB_COUNT[_tab];
    for (int k = 0; k < ROWS; ++k) {
        // Tabs 0 and 1 both start at id 0 because daily missions are numbered apart from quests;
        // the tab passed along tells the row which numbering its id belongs to.
        auto& row = _rows[static_cast<size_t>(k)];
        if (k < count)
            row->init(TAB_FIRST[_tab] + k, _tab);
        else
            row->setVisible(false);
    }
    // Ready rows first, each group in id order.
    int n = 0;
    // The first pass places the claimable rows, the second the rest, with n running on across
    // both. With three quests and just the second claimable, that row gets y 0, the first 60 and
    // the third 120. Rows keep their index in _rows, so shownRows has to sort by y.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < count; ++k) {
            auto& row = _rows[static_cast<size_t>(k)];
            bool ready = row->getQuestState() == QuestMgr::QUEST_CLEAR;
            if (ready == (pass == 0)) row->setY(ROW_STEP * static_cast<float>(n++));
        }
    for (int k = count; k < ROWS; ++k)
        _rows[static_cast<size_t>(k)]->setY(ROW_STEP * static_cast<float>(k));
    _list->update(true, false);
}

void PopQuest::close() {
    if (closing()) return;
    shrinkWithList(_list, 0.5f, [this] {
        // After this the next init or prepareStep finds nothing ready and builds from stage 0.
        _rows.clear();
        _tabs.clear();
        _prepared = false;
        _prepareStage = 0;
    });
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

}  // namespace game::ui
