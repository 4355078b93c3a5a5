#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/screens/CookAhead.h"
#include "game/screens/GameScreen.h"

namespace engine::render {
class TextureAtlas;
}
namespace game::cook {
class CookObj;
}
namespace game::objects::ani {
class CharAni;
}

namespace game::screens {

// The cooking screen: the shop's kitchen behind, the heroine large in front of it, and one
// cooking controller per visit, which runs the dish and leaves the screen itself.
class InCook : public GameScreen {
  public:
    explicit InCook(Game& game);
    ~InCook() override;
    void initialize(int shopId = -1) override;
    void disposeTemporarily() override;
    // The cover's frames make ready what the first cooking frame needs.
    void prepare() override;
    void dropPrepared() override;
    // Gone with the root: what was made ready and the dish's pictures still decoding go too.
    void dispose() override;
    // What is being made ready (null: nothing), for tests.
    const CookAhead* ahead() const { return _ahead.get(); }
    // The picture worker's batch of the dish's pictures while cooking (0: none).
    uint64_t pictureBatch() const { return _batch; }

    cook::CookObj* cookObj() const { return _cookObj.get(); }
    objects::ani::CharAni* heroine() const { return _char.get(); }
    // The dish's atlases left to free over the next frames, for tests.
    size_t atlasesLeaving() const { return _leaving.size(); }
    // A quest popup the dish held is still to open over the next screen, for tests.
    bool popupsHeld() const { return _releaseCall != 0; }

  private:
    void stopAhead();
    // The atlases taken from the cache on leaving go one a frame; all at once on the way in.
    void freeLeavingLater();
    void freeLeavingNow();
    // The popups the dish held open over the next screen.
    void releasePopupsNow();

    std::unique_ptr<CookAhead> _ahead;
    uint64_t _aheadCall = 0;
    uint64_t _batch = 0;
    std::shared_ptr<cook::CookObj> _cookObj;
    std::shared_ptr<objects::ani::CharAni> _char;  // shared: detached, never freed
    std::vector<std::shared_ptr<engine::render::TextureAtlas>> _leaving;
    uint64_t _leavingCall = 0;
    bool _cookDataLeaving = false;  // the cooking animations' data goes with them
    uint64_t _releaseCall = 0;
    bool _freedThisFrame = false;  // an atlas went in this frame: the popups wait a frame more
};

}  // namespace game::screens
