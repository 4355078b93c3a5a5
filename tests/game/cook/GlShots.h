#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Harness.h"
#include "engine/app/Options.h"
#include "engine/display/RenderContext.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/ui/TopInter.h"

namespace game::testing {

// The process leaves its leak check at exit out (see GlLeakCheck.cpp).
void gameOnGlStarted();

// Moves a fixture's game onto a fresh offscreen GL stage, so its scenes can be shot into
// `dir`; false (with the reason) when no GL context can be made.
inline bool moveToGl(std::unique_ptr<engine::app::Harness>& harness,
                     const std::shared_ptr<Game>& game, const std::filesystem::path& dir,
                     std::string* error) {
    engine::app::Options o = engine::app::App::headlessOptions();
    o.screenshots.push_back({1000000, (dir / "never.png").string()});
    auto app = engine::app::App::create(o, error);
    if (!app) return false;
    gameOnGlStarted();
    game->removeFromParent();
    harness = std::make_unique<engine::app::Harness>(std::move(app));
    // The old app's end unset the current renderer: render textures made from now on (a
    // paint surface's) are the new one's.
    engine::display::setCurrentRenderer(&harness->app().renderer());
    Assets::setRenderer(&harness->app().renderer());
    harness->stage().addChild(game);
    return true;
}

// The same for a game whose pictures a test draws itself when it looks: the stage need not be
// drawn every frame. The game shows its top interface.
inline bool lookOnGl(std::unique_ptr<engine::app::Harness>& harness,
                     const std::shared_ptr<Game>& game, std::string* error) {
    if (!moveToGl(harness, game, std::filesystem::temp_directory_path(), error)) return false;
    harness->app().setStageDrawn(false);
    game->topInter().drawGame();
    return true;
}

}  // namespace game::testing
