#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cook/kit/ToolAction.h"
#include "game/manager/SoundMgr.h"
#include "tests/game/cook/pasta/PastaFixture.h"

namespace game::testing {

// The chinese restaurant's wok, fry and sauce steps on the cooking screen, with touches and
// the guide-following player.
class ChineseWokFixture : public PastaFixture {
  protected:
    void cookChinese(int menu, std::vector<std::string> names) {
        cookShop(10, menu, std::move(names));
    }
    // The player cooks until `name` runs `act`; on failure, where it stopped and what it did.
    ::testing::AssertionResult cookedTo(const std::string& name, const std::string& act,
                                        double seconds = 120) {
        play();
        const bool ok = until([&] { return running(name) && nowAct() == act; }, seconds);
        const auto log = playerLog();
        stopPlayer();
        if (ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "stopped in " << (now() ? now()->stepName() : "-") << " at " << nowAct() << " "
               << ::testing::PrintToString(log);
    }
    cook::kit::KitStep& kitStep() { return *dynamic_cast<cook::kit::KitStep*>(now()); }
    // Sounds asked of the sound manager so far whose line names `name`.
    static int sounds(const std::string& name) {
        int n = 0;
        for (const auto& l : manager::SoundMgr::getInstance().log())
            n += l.find(name) != std::string::npos;
        return n;
    }
    // Holds the tool of the running pour tipped until the step's cooking sound is `loop`, then
    // lets go: true when the finger was still down at that moment.
    bool pourAndHoldUntil(const std::string& loop, double seconds = 8) {
        auto* a = dynamic_cast<cook::kit::ToolAction*>(kitStep().action(nowAct()));
        if (!a) return false;
        wait(0.5);  // the tool has slid in and takes touches
        auto* tool = a->tool();
        if (!tool) return false;
        auto at = cook::kit::KitStep::stagePos(*tool);
        touch(engine::display::TouchPhase::Began, at);
        for (int i = 0; i < 20; ++i) {
            at.y -= 10;
            touch(engine::display::TouchPhase::Moved, at);
        }
        bool held = until([&] { return cook().soundClass() == loop; }, seconds);
        frames(2);
        touch(engine::display::TouchPhase::Ended, at);
        return held;
    }
};

}  // namespace game::testing
