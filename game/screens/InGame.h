#pragma once

#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/screens/GameScreen.h"

namespace game::screens {

// Inside the picked shop: the decorated kitchen with the heroine, the shop's name, and the
// buttons to cook the picked menu, decorate its dish, the contest board, dressing up, the
// quests, and back to the street (back reopens the shop's panel, exit does not).
class InGame : public GameScreen {
  public:
    explicit InGame(Game& game);
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;

    engine::display::Button& button(const std::string& id) const;
    const engine::display::TextField& shopName() const { return *_name; }
    const engine::display::Image& namePlate() const { return *_plate; }

  private:
    // The plate's place, its name's offset on it, and how far it may move to leave the
    // heroine's face clear: up to below the top bar, right to before the exit button.
    static constexpr float PLATE_X = 60, PLATE_Y = 100, NAME_DX = 10, NAME_DY = 7;
    static constexpr float PLATE_MIN_Y = 80, PLATE_MAX_X = 265;
    void placeNamePlate();
    void onButton(const std::string& id);
    void photograph();
    void go(const std::string& id, bool withShop = false);

    std::shared_ptr<engine::display::Button> cookBtn, decoBtn, boardBtn, lumiBtn, backBtn, questBtn,
        exitBtn;
    std::shared_ptr<engine::display::Image> _plate;
    std::shared_ptr<engine::display::TextField> _name;
    std::shared_ptr<engine::display::DisplayObject> _heroine;  // only while photographed
};

}  // namespace game::screens
