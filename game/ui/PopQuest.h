#pragma once

#include <memory>
#include <vector>

#include "game/ui/PopBase.h"
#include "game/ui/PopQuestObj.h"
#include "game/util/ScrollSprite.h"

namespace game::ui {

// The quest popup: daily missions and the 32 quests on four tabs, ready rows first, each
// claimable row paying its rubies through the server.
class PopQuest : public PopBase {
  public:
    static constexpr int ROWS = 15;
    static constexpr float ROW_STEP = 60;
    // Its pictures' own atlas (Assets::getQuest), and that atlas' description embed.
    static constexpr const char* ATLAS = "Quest";
    static constexpr const char* ATLAS_XML = "AtlasTextureQuestXml";

    PopQuest();
    // a: the tab (0 daily, 1 cook, 2 town, 3 other). Does nothing while open.
    void init(std::any a = {}, std::any b = {}) override;
    // Builds the parts ahead, hidden (atlas, rows, fonts), so that the opening only fills in
    // the quests as they are then. Nothing while open or already built. By default the tab of
    // the hearts quest, which a dish's reward advances.
    void prepare(int tab = 3);
    // The same a part a call (the parts, the rows, their drawing), so that no frame pays for all
    // of them; true once prepared. An opening or a closing meanwhile starts it over. Prepared
    // for another tab, only the rows and their drawing are made again.
    bool prepareStep(int tab = 3);
    bool prepared() const { return _prepared; }
    int preparedTab() const { return _prepared ? _preparedTab : -1; }
    void setTab(int tab);
    void close() override;

    int tab() const { return _tab; }
    const std::vector<std::shared_ptr<PopQuestObj>>& rows() const { return _rows; }
    // The visible rows from the top down.
    std::vector<PopQuestObj*> shownRows() const;
    engine::display::Button* tabButton(int tab) const;

  protected:
    std::shared_ptr<engine::render::TextureAtlas> atlas() const override;

  private:
    void build(bool open);
    void fill();

    int _tab = 0;
    std::shared_ptr<util::ScrollSprite> _list;
    std::vector<std::shared_ptr<PopQuestObj>> _rows;
    std::vector<std::shared_ptr<engine::display::Button>> _tabs;
    bool _prepared = false;
    int _preparedLang = -1;  // the title picture is the language's
    int _prepareStage = 0;   // the next part prepareStep makes
    int _stageLang = -1;     // the language its parts were begun in
    int _preparedTab = -1;   // the tab whose rows were drawn ahead (their texts made)
};

}  // namespace game::ui
