// The game binary: options, the app, and the first scene.
#include <cstdio>
#include <random>

#include "engine/app/App.h"
#include "engine/app/Options.h"
#include "engine/core/Random.h"
#include "engine/device/Platform.h"
#include "game/StartScene.h"

int main(int argc, char** argv) {
    using engine::app::App;
    using engine::app::Options;
    std::string error;
    auto options = Options::parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "pelio: %s\n%s", error.c_str(), Options::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Options::usage().c_str(), stdout);
        return 0;
    }
    // Without --seed every run differs; with it, the same input gives the same run.
    engine::core::Random::game().seed(options->seedGiven ? options->seed : std::random_device{}());

    engine::device::PlatformSettings settings;
    settings.dataDir = options->dataDir;
    settings.lang = options->lang;
    settings.display = !options->headless;
    if (options->trace)
        settings.trace = [](const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
        };
    // Declared before the app: the app's stage holds views of the platform's overlays.
    engine::device::Platform platform(settings);

    auto app = App::create(*options, &error);
    if (!app) {
        std::fprintf(stderr, "pelio: %s\n", error.c_str());
        return 1;
    }
    app->attachPlatform(platform);
    // The back key's default action (no listener prevents it) leaves the game.
    app->stage().addChild(std::make_shared<game::StartScene>(options->lang));
    return app->run();
}
