// The game binary's entry point: options, the device services, the app, and the game's start-up.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

#include "engine/app/App.h"
#include "engine/app/DataDirLock.h"
#include "engine/app/MemoryPolicy.h"
#include "engine/app/Options.h"
#include "engine/core/Random.h"
#include "engine/device/AppDescriptor.h"
#include "engine/device/Platform.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/MixerApi.h"
#include "engine/media/SoundSystem.h"
#include "engine/net/CurlApi.h"
#include "engine/render/TextureAtlas.h"
#include "engine/storage/Storage.h"
#include "game/Assets.h"
#include "game/ContactMgr.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/adoru/AdORUANE.h"
#include "game/cook/ContactSheet.h"
#include "game/cook/CookObj.h"
#include "game/cook/GuidePlayer.h"
#include "game/cook/LookChecks.h"
#include "game/cook/RecipeStep.h"
#include "game/custom/InGameConst.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/IAPManager.h"
#include "game/manager/ProductStoreMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/HttpTransport.h"
#include "game/screens/InCook.h"
#include "game/screens/Intro.h"
#include "game/ui/PopMsg.h"
#include "game/util/DevOptions.h"
#include "game/util/ImageFetch.h"
#include "game/util/Tracer.h"

namespace {
// Where the game server is when --server is not given (./play passes the local one).
constexpr const char* DEFAULT_SERVER = "http://127.0.0.1:8080";

std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The store stand-ins' settings, handed over by ./play: the key that signs purchases and
// receipts (its public half is the one the game sends along), and the receipt service.
void connectStores(engine::device::Platform& platform) {
    using namespace game;
    if (auto signer = engine::device::PurchaseSigner::fromPemFile(platform.settings().storeKeyPath))
        custom::InGameConst::setInappPk(signer->publicKeyBase64());
    adoru::AdORUANE::setNativeContext(&platform.adOru());
    manager::AdMgr::setNetworks(&platform.interstitials(), &platform.rewardedVideo());
    manager::IAPManager::setBilling(&platform.billing());
    manager::ProductStoreMgr::setStore(&platform.iosStore());
    manager::ProductStoreMgr::setHttp(&platform.http());
    manager::ProductStoreMgr::setVerifyUrls(envOr("PELIO_RECEIPT_URL"),
                                            envOr("PELIO_RECEIPT_SANDBOX_URL"));
    ContactMgr::setNativeContext(Main::PLATFORM == Main::ANDROID ? &platform.helper() : nullptr);
}

void releaseStores() {
    using namespace game;
    manager::ProductStoreMgr::resetInstance();
    manager::IAPManager::resetInstance();
    manager::AdMgr::resetInstance();
    adoru::AdORUANE::resetInstance();
    ContactMgr::resetInstance();
}
}  // namespace

int main(int argc, char** argv) {
    using engine::app::App;
    using engine::app::Options;
    engine::app::useGameMemoryPolicy();
    std::string error;
    auto options = Options::parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "pelio: %s\n%s", error.c_str(), Options::usage().c_str());
        return 2;
    }
    // Every option is checked before --help answers: `pelio --help OPTIONS...` checks them all
    // (./play asks so before it builds or starts a server).
    if (options->cookShop >= 0 &&
        !(options->cookShop < game::manager::ShopMgr::SHOP_MAX_NUM &&
          options->cookMenu <
              game::manager::ShopMgr::getInstance().getMenuNumByShop(options->cookShop))) {
        std::fprintf(stderr,
                     "pelio: --cook %d:%d names no menu (shops 0 to %d; see the menus "
                     "of each shop)\n",
                     options->cookShop, options->cookMenu,
                     game::manager::ShopMgr::SHOP_MAX_NUM - 1);
        return 2;
    }
    if (options->help) {
        std::fputs(Options::usage().c_str(), stdout);
        return 0;
    }
    auto& dev = game::util::DevOptions::get();
    dev.cookShop = options->cookShop;
    dev.cookMenu = options->cookMenu;
    dev.fromStreet = options->fromStreet;
    dev.autoplay = options->autoplay;
    // One game per data directory, and a directory nothing can be saved in stops the start:
    // either would register an account the player could never come back to.
    auto dataDir = engine::app::DataDirLock::acquire(options->dataDir, &error);
    if (!dataDir) {
        std::fprintf(stderr, "pelio: %s\n", error.c_str());
        return 1;
    }
    // The fonts open on a worker while the window and the logo come up; the title's first
    // text takes them over (or waits for them, if it comes first).
    engine::media::FontLibrary::openInBackground();
    // Without --seed every run differs; with it, the same input gives the same run.
    engine::core::Random::game().seed(options->seedGiven ? options->seed : std::random_device{}());

    auto traceLine = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    engine::device::PlatformSettings settings;
    settings.dataDir = options->dataDir;
    settings.lang = options->lang;
    settings.display = !options->headless;
    settings.storeKeyPath = envOr("PELIO_STORE_KEY");
    if (options->trace) {
        settings.trace = traceLine;
        game::util::Tracer::setSink(traceLine);
    }
    // Declared before the app, which holds views of the platform's overlays; made after it,
    // so that a missing display is the run's one line and the window's hint its first.
    std::unique_ptr<engine::device::Platform> platformPtr;
    // The logo's picture and the title's atlases decode on a worker from the moment the GL
    // context is up: beside the renderer's compiling and the logo's frames. (Begun before the
    // window, they slowed the loading of its libraries by more than they gained.)
    const std::vector<std::string> firstPictures{
        game::Main::logoFor(game::Main::PLATFORM, game::Main::Services{}.screenRatio),
        "AtlasTextureIntroXml", "AtlasTextureGameXml", "AtlasTexturePopupXml"};
    auto app = App::create(*options, &error,
                           [&firstPictures] { game::Assets::preloadAtlases(firstPictures, true); });
    if (!app) {
        std::fprintf(stderr, "pelio: %s\n", error.c_str());
        return 1;
    }
    game::Assets::setRenderer(&app->renderer());
    // libcurl and SDL_mixer open on workers now that the window's own libraries are in: their
    // loading falls inside the logo's frames rather than before the first.
    engine::net::CurlApi::library().startLoading();
    if (!options->headless) engine::media::MixerApi::library().startLoading();
    platformPtr = std::make_unique<engine::device::Platform>(settings);
    engine::device::Platform& platform = *platformPtr;
    connectStores(platform);
    app->attachPlatform(platform);
    // A frame no manifest has draws as a magenta box; say which, once each.
    engine::render::TextureAtlas::setMissingHook(
        [](const std::string& atlas, const std::string& frame) {
            std::fprintf(stderr, "missing frame %s:%s\n", atlas.c_str(), frame.c_str());
        });

    auto storage = std::make_shared<engine::storage::Storage>(options->dataDir);
    storage->setPhotoDir(storage->dir() / "TAVO_LUMI");  // the device's photo folder
    game::manager::SaveMgr::getInstance().setStorage(storage);
    game::manager::SaveMgr::getInstance().setHelper(&platform.helper());
    // A window's sound device opens once the mixer has loaded (by the tenth frame at the
    // latest), so neither holds the first frame. The title's music is read during the logo.
    std::optional<engine::media::SoundSystem> sound;
    auto openSound = [&sound, headless = options->headless] {
        sound.emplace(engine::media::SoundSystem::makeBackend(headless));
        game::manager::SoundMgr::getInstance().setSystem(&*sound);
        game::manager::SoundMgr::getInstance().preloadMusic(game::manager::SoundMgr::BGM0);
    };
    if (options->headless) openSound();
    app->addFrameEndHook([&sound, openSound, a = app.get()](bool) {
        if (sound) {
            sound->update();
        } else if (engine::media::MixerApi::library().settled() || a->frame() >= 10) {
            openSound();
        }
    });
    app->addFrameEndHook([](bool) { engine::media::FontLibrary::poll(); });

    game::net::HttpTransport transport(platform.http());
    game::util::ImageFetch::setHttp(&platform.http());
    auto& connect = game::net::ConnectMgr::getInstance();
    std::string server = options->serverUrl.empty() ? DEFAULT_SERVER : options->serverUrl;
    connect.setTransport(&transport);
    connect.setBaseUrls(server, server);
    // The image folder (contest photos, heroine thumbnails) lies on the game host.
    game::custom::InGameConst::setImgHost(server);
    connect.setTimeout(platform.http().settings().totalTimeoutMs / 1000.0);
    connect.setCountry(platform.locale().region());
    connect.setLinkOpener([&platform](const std::string& url) { platform.links().open(url); });

    auto descriptor =
        engine::device::AppDescriptor::load(engine::device::AppDescriptor::defaultPath());
    App* a = app.get();
    game::Main::Services services;
    services.stage = &app->stage();
    services.deviceId = &platform.deviceId();
    services.localeName = platform.locale().name();
    services.versionText = descriptor ? descriptor->versionText() : "1";
    services.quit = [a] { a->quit(0); };
    services.keepAwake = [&platform](bool on) { platform.events().setKeepAwake(on); };
    services.setRendering = [a](bool on) { a->setRendering(on); };
    game::Main shell(services);
    // While cooking, the step scene shown too ("Cook/I_5"), so a look or a hitch is found by step.
    app->setScreenName([&shell, name = std::string()]() mutable -> std::string_view {
        game::Game* g = shell.game();
        if (!g) return {};
        name = g->nowScreen();
        auto* cook = dynamic_cast<game::screens::InCook*>(g->screen("cook"));
        if (name == "Cook" && cook && cook->cookObj() && cook->cookObj()->nowScene())
            name += "/" + cook->cookObj()->nowScene()->stepName();
        return name;
    });

    engine::core::Owner listeners;
    platform.events().backKey.connect(listeners.token(),
                                      [&shell](engine::device::DeviceEvents::BackKey& key) {
                                          if (shell.onBackKey()) key.preventDefault();
                                      });
    platform.events().deactivated.connect(listeners.token(), [&shell, &storage] {
        shell.onDeactivate();
        storage->flush();  // a game in the background may be ended without a word
    });
    platform.events().activated.connect(listeners.token(), [&shell] { shell.onActivate(); });

    game::cook::ContactSheet sheet;
    std::unique_ptr<game::cook::GuidePlayer> player;
    uint64_t playerHook = 0;
    if (dev.autoplay) {
        player = std::make_unique<game::cook::GuidePlayer>(
            [&shell]() -> game::Game* { return shell.game(); },
            [a](engine::display::TouchPhase phase, float x, float y) { a->touch(phase, x, y); },
            [a, untilFrame = options->frames >= 0](bool ok, const std::string& why) {
                if (!ok) std::fprintf(stderr, "autoplay: %s\n", why.c_str());
                // With a frame count the run lasts that long: the player idles once done.
                if (!ok || !untilFrame) a->quit(ok ? 0 : 1);
            },
            dev.cooking() && options->headless);
        player->setAdCover([&platform]() -> std::optional<engine::Point> {
            auto ad = platform.overlays().find(engine::device::OverlayKind::Interstitial);
            if (!ad) return std::nullopt;
            for (const auto& b : ad->buttons())
                if (b.id == "close")
                    return engine::Point{b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2};
            return std::nullopt;
        });
        playerHook = app->addFrameEndHook([&player](bool) { player->update(); });
        if (!options->contactSheet.empty() && app->glRenderer()) {
            auto& looks = player->watchLooks(app->renderer());
            // Only the end frames are drawn, when each action ends.
            if (options->screenshots.empty()) app->setStageDrawn(false);
            looks.onActionEnd = [&sheet, &looks, a](const std::string& step,
                                                    const std::string& act) {
                sheet.add(step + "_" + act, looks.picture(a->stage()));
            };
            looks.onToolInPlace = [&sheet, &looks, a](const std::string& step,
                                                      const std::string& act) {
                sheet.add(step + "_" + act + "_tool", looks.picture(a->stage()));
            };
            // Every cut of a cutting board: the food and its pieces as the checks judged them.
            looks.onCut = [&sheet](const std::string& step, const std::string& cut,
                                   const std::vector<uint8_t>& board) {
                std::string tile = step + "_" + cut;
                std::replace(tile.begin(), tile.end(), ' ', '_');
                std::replace(tile.begin(), tile.end(), '/', '-');
                sheet.add(tile, board);
            };
        }
    }
    // The test options' own part, once a frame: with --autoplay and --cook the title's first
    // touch is the test player's; a run that cooks another menu than the one asked fails.
    uint64_t devHook = 0;
    if (dev.cooking()) {
        devHook = app->addFrameEndHook([&shell, &dev, &connect, a, titleTapped = false,
                                        wasCooking = false](bool) mutable {
            game::Game* g = shell.game();
            if (!g) return;
            if (dev.autoplay && !dev.fromStreet && !titleTapped) {
                auto* intro = g->intro();
                if (intro && intro->initialized() && intro->touchArmed() && connect.registered()) {
                    titleTapped = true;
                    a->touch(engine::display::TouchPhase::Began, 240, 400);
                    a->touch(engine::display::TouchPhase::Ended, 240, 400);
                }
            }
            const bool cooking = g->nowScreen() == "Cook";
            if (cooking && !wasCooking) {
                const auto& shops = game::manager::ShopMgr::getInstance();
                if (shops.nowShopId != dev.cookShop || shops.nowMenuId != dev.cookMenu) {
                    std::fprintf(stderr,
                                 "pelio: --cook %d:%d asked, but menu %d:%d is being cooked\n",
                                 dev.cookShop, dev.cookMenu, shops.nowShopId, shops.nowMenuId);
                    a->quit(1);
                }
            }
            wasCooking = cooking;
        });
    }
    shell.start();
    int rc = app->run();
    if (player && player->looks()) {
        const auto& failures = player->looks()->failures();
        for (const auto& f : failures) std::fprintf(stderr, "looks: %s\n", f.c_str());
        const std::string name = std::to_string(dev.cookShop) + "_" + std::to_string(dev.cookMenu) +
                                 (options->lang.empty() ? "" : "_" + options->lang);
        if (!sheet.write(options->contactSheet, name, failures)) {
            std::fprintf(stderr, "pelio: the contact sheet could not be written to %s\n",
                         options->contactSheet.c_str());
            if (rc == 0) rc = 1;
        }
    }
    // A quit during the logo: the font worker stops and is joined here.
    engine::media::FontLibrary::cancelBackground();
    if (playerHook) app->removeFrameEndHook(playerHook);
    if (devHook) app->removeFrameEndHook(devHook);
    storage->waitIdle();
    // The singletons let go of the display list, the sounds and the renderer while they exist.
    releaseStores();
    game::ui::PopMsg::reset();
    game::net::ConnectMgr::resetInstance();
    game::manager::SoundMgr::resetInstance();
    game::manager::AniMgr::resetInstance();
    game::Assets::reset();
    game::Assets::setRenderer(nullptr);
    game::util::Tracer::setSink(nullptr);
    game::util::ImageFetch::setHttp(nullptr);
    game::manager::SaveMgr::getInstance().setHelper(nullptr);
    return rc;
}
