#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/screens/GameScreen.h"

namespace game::screens {

// The least screen: a coloured page with its name. It takes its atlases (and skeletal data)
// when entered and frees them when left, as the real screen will.
class StandInScreen : public GameScreen {
  public:
    struct Spec {
        std::string name;
        uint32_t color;
        std::vector<std::string> groups;  // atlas groups freed when left
        int aniSet = -1;                  // skeletal data set loaded while shown
        bool usesRoom = false;            // shows the shared room background
    };
    StandInScreen(Game& game, Spec spec);
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    int shopId() const { return _shopId; }
    int initCount() const { return _inits; }

  private:
    void takeAtlases();
    Spec _spec;
    int _shopId = -1;
    int _inits = 0;
};

}  // namespace game::screens
