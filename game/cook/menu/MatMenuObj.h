#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geom.h"
#include "engine/display/Sprite.h"
#include "game/cook/Act.h"
#include "game/cook/menu/MenuObj.h"

namespace game::cook {

class CookObj;

// Choice cards inside a step. init() builds the cards, shows the talk in the bubble and plays
// the entrance 0.5 s later; picks (a touch-down on a card) are taken from 0.8 s on and call
// back with the card's index. Add-all menus pass check = false and inactive = true (a picked
// card turns grey and never answers again); single-pick menus show a check mark.
//
// A second init() replaces the earlier cards: they are destroyed first, so none shows through.
class MatMenuObj : public engine::display::Sprite {
  public:
    static constexpr int SEQUENCE = 0, SAMETIME = 1, NO_ANIMATE = 2;
    static constexpr uint32_t INACTIVE_COLOR = 0x666666;
    static constexpr double SHOW_DELAY = 0.5, PICK_DELAY = 0.8;

    struct Options {
        std::vector<engine::render::Frame> captions;
        int count = 6;
        std::string talk;
        int appear = SEQUENCE;
        bool check = true;
        bool inactive = false;
        std::vector<engine::Point> positions;  // NO_ANIMATE
        std::vector<int> frames;               // picture frame of each card (default: i)
    };

    explicit MatMenuObj(CookObj& cookObj);
    ~MatMenuObj() override;

    void init(Act callback, std::vector<engine::render::Frame> pictures, Options options);
    void init(Act callback, std::vector<engine::render::Frame> pictures) {
        init(std::move(callback), std::move(pictures), Options{});
    }
    void showMenu();
    void hideMenu(bool fade = false);
    void destroy();

    // Where card i of `count` stands in a mode (NO_ANIMATE: the given positions).
    static engine::Point position(int mode, int count, int i,
                                  const std::vector<engine::Point>& given = {});
    const std::vector<std::shared_ptr<MenuObj>>& cards() const { return _cards; }
    int lastPick() const { return _pick; }

  private:
    void pick(MenuObj& card);

    CookObj& _cookObj;
    Act _callback;
    Options _options;
    std::vector<std::shared_ptr<MenuObj>> _cards;
    int _pick = -1;
};

}  // namespace game::cook
