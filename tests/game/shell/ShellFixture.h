/*
 * Gives the shell tests a complete game to drive without a device, a network or audible sound.
 * SetUp clears the shared managers first, then wires a headless harness, a storage folder of its
 * own, a null audio backend and three fakes into them; TearDown undoes this in an order that keeps
 * borrowed pointers valid. Requests of the game pile up in the fake transport until the test
 * answers them by flag, and the answer runs the game's own callback on the spot. Trace lines and
 * quit calls are collected in fields of the fixture for the test to compare.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Harness.h"
#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/device/AdOruNative.h"
#include "engine/device/DeviceIdPlugin.h"
#include "engine/media/AudioNullBackend.h"
#include "engine/media/SoundSystem.h"
#include "engine/net/Json.h"
#include "engine/render/TextureAtlas.h"
#include "engine/storage/Storage.h"
#include "game/Assets.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/adoru/AdORUANE.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Transport.h"
#include "game/ui/PopMsg.h"
#include "game/util/Tracer.h"

namespace game::testing {

// Records every post and answers it when the test says so.
class FakeTransport : public net::Transport {
  public:
    // One recorded post. It stays in the list after an answer or a cancel, so flags() still shows
    // the full history in posting order.
    struct Request {
        uint64_t id;
        std::string url;
        nlohmann::json body;  // the decoded myObject
        engine::net::HttpRequest::Fields fields;
        engine::core::LifeToken owner;
        OnBody onBody;
        OnError onError;
        bool done = false;
        bool cancelled = false;
    };
    uint64_t postForm(const std::string& url, const engine::net::HttpRequest::Fields& fields,
                      engine::core::LifeToken owner, OnBody onBody, OnError onError) override {
        // Ids count up from 1, so 0 is not handed out as an id.
        Request r{_next++, url, {}, fields, owner, std::move(onBody), std::move(onError)};
        // Only the field myObject is decoded. Text that does not parse leaves a null body, which
        // flagOf then names "version".
        for (const auto& [k, v] : fields)
            if (k == "myObject") r.body = engine::net::Json::parse(v).value_or(nlohmann::json());
        requests.push_back(std::move(r));
        return requests.back().id;
    }
    void cancel(uint64_t id) override {
        for (auto& r : requests)
            if (r.id == id) r.cancelled = true;
    }
    // The name of a request: its flag, or "version" for the version check.
    static std::string flagOf(const Request& r) {
        // The url is looked at before the body, so an upload gets its name even when its body has
        // no flag.
        if (r.url.find("lumi_upload") != std::string::npos) return "lumi_upload";
        if (r.url.find("contest_upload") != std::string::npos) return "contest_upload";
        return r.body.contains("flag") ? r.body["flag"].get<std::string>() : std::string("version");
    }
    // Searches from the newest post back, so a repeated request is answered at its latest copy.
    // The pointer goes into the requests vector: use it before the next post, which may move the
    // elements.
    Request* last(const std::string& flag) {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (flagOf(*it) == flag) return &*it;
        return nullptr;
    }
    std::vector<std::string> flags() const {
        std::vector<std::string> out;
        for (const auto& r : requests) out.push_back(flagOf(r));
        return out;
    }
    void answerRaw(Request* r, const std::string& body) {
        ASSERT_NE(r, nullptr);
        ASSERT_FALSE(r->done);
        // Marked before the callback runs and also when nobody listens any more, so a second
        // answer to the same request fails the test. A cancelled request or a dead owner gets no
        // callback.
        r->done = true;
        if (!r->cancelled && r->owner.alive()) r->onBody(body);
    }
    void answer(const std::string& flag, nlohmann::json result,
                const std::string& errcode = "TRUE") {
        // Builds the envelope of a server reply: info with errcode and flag, then result. With the
        // default errcode "TRUE" it is a success; answer("game_info", x, "E0100") sends the same
        // shape as a refusal.
        nlohmann::json reply = {{"info", {{"errcode", errcode}, {"type", ""}, {"flag", flag}}},
                                {"result", std::move(result)}};
        answerRaw(last(flag), reply.dump());
    }
    void failWith(const std::string& flag, bool timeout = false) {
        Request* r = last(flag);
        ASSERT_NE(r, nullptr);
        r->done = true;
        engine::net::HttpError e;
        // Both kinds of failure go through onError; they differ in the message and in the timeout
        // mark.
        e.message = timeout ? "timed out" : "connection refused";
        e.timeout = timeout;
        if (!r->cancelled && r->owner.alive()) r->onError(e);
    }
    std::vector<Request> requests;

  private:
    uint64_t _next = 1;
};

// The device-id plug-in: answers when the test says so.
class FakeDeviceId : public engine::device::DeviceIdPlugin {
  public:
    void requestAdId(engine::core::LifeToken owner, Answer answer) override {
        ++asked;
        _owner = owner;
        // The answer is stored before the immediate case is looked at, because give() calls the
        // stored one.
        _answer = std::move(answer);
        if (immediate) give(immediateId);
    }
    // Hands over at most one answer for a request: the callback is dropped afterwards, so a
    // further give() does nothing until the next requestAdId. An empty optional stands for a
    // device without an id.
    void give(const std::optional<std::string>& id) {
        if (_answer && _owner.alive()) _answer(id);
        _answer = nullptr;
    }
    // Set this before Main starts; it is read at the moment the id is asked for.
    bool immediate = false;
    std::optional<std::string> immediateId = std::string("device-ad-id");
    int asked = 0;

  private:
    engine::core::LifeToken _owner;
    Answer _answer;
};

// The game's own ad plug-in: its answers are the test's; it counts the interstitial queries.
class FakeAdOru : public engine::device::AdOruNative {
  public:
    void init(const std::string&) override {}
    void cacheInterstitial(const std::string&, const std::optional<std::string>&) override {
        ++caches;
    }
    // The plug-in speaks in the texts "TRUE" and "FALSE", not in bool, so the fake does the same.
    std::string isInterstitial() override {
        ++interstitialAsked;
        return interstitial ? "TRUE" : "FALSE";
    }
    void showInterstitial() override { ++shown; }
    std::string isVideo() override { return video ? "TRUE" : "FALSE"; }
    // By default no interstitial is ready but a video is, so the start-up does not have to wait
    // for an ad.
    bool interstitial = false;
    bool video = true;
    int interstitialAsked = 0, shown = 0, caches = 0;
};

// Fresh managers, an empty storage folder, a headless app on the null renderer, a recording
// transport and trace; English unless a test says otherwise.
class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X in place, which is why the template is a writable string.
        // The result is a new folder for this test alone.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelio-shell-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        _dir = tmpl;
        engine::core::Juggler::main().purge();
        // A fixed seed makes the random draws repeat from run to run.
        engine::core::Random::game().seed(7);
        // Must come before the wiring below: resetting a manager later would throw away the
        // storage, sound system or transport just given to it.
        resetAll();
        _harness = std::make_unique<engine::app::Harness>();
        Assets::setRenderer(&_harness->app().renderer());
        _storage = std::make_shared<engine::storage::Storage>(_dir.string());
        manager::SaveMgr::getInstance().setStorage(_storage);
        _sound = std::make_unique<engine::media::SoundSystem>(
            std::make_unique<engine::media::AudioNullBackend>());
        manager::SoundMgr::getInstance().setSystem(_sound.get());
        net::ConnectMgr::getInstance().setTransport(&transport);
        net::ConnectMgr::getInstance().setBaseUrls("http://ver.test", "http://game.test");
        // The sink captures this fixture, so TearDown has to take it off again before the fixture
        // dies.
        util::Tracer::setSink([this](const std::string& l) { trace.push_back(l); });
        // The list is shared between tests; emptied here, the check in TearDown speaks for this
        // test only.
        engine::render::TextureAtlas::clearMissingFrames();
    }

    void TearDown() override {
        // Every picture the shell asks for has a manifest.
        EXPECT_TRUE(engine::render::TextureAtlas::missingFrames().empty())
            << ::testing::PrintToString(engine::render::TextureAtlas::missingFrames());
        // The screens go first, while the managers, the stage and the renderer they use are still
        // there.
        if (_main) _main.reset();
        if (_game) {
            _game->removeFromParent(true);
            _game.reset();
        }
        util::Tracer::setSink(nullptr);
        engine::core::Juggler::main().purge();
        resetAll();
        // Pending writes have to finish before the folder is removed. The test for null covers a
        // SetUp that stopped at the folder: gtest still calls TearDown then.
        if (_storage) _storage->waitIdle();
        _storage.reset();
        _harness.reset();
        // Assets kept a plain pointer to the renderer of the harness that has just gone.
        Assets::setRenderer(nullptr);
        std::error_code ec;
        // With the error code, a folder that can't be removed does not throw out of TearDown.
        std::filesystem::remove_all(_dir, ec);
    }

    // Runs at both ends of a test, so neither an earlier test nor this one leaks state through the
    // singletons and the static fields of Main.
    void resetAll() {
        ui::PopMsg::reset();
        net::ConnectMgr::resetInstance();
        manager::FriendMgr::resetInstance();
        manager::BoardMgr::resetInstance();
        manager::AdMgr::resetInstance();
        game::adoru::AdORUANE::resetInstance();
        game::adoru::AdORUANE::setNativeContext(&adOru);
        manager::AdMgr::setNetworks(nullptr, nullptr);
        manager::SoundMgr::resetInstance();
        manager::AniMgr::resetInstance();
        manager::SaveMgr::resetInstance();
        manager::DataMgr::resetInstance();
        manager::ShopMgr::resetInstance();
        manager::QuestMgr::resetInstance();
        // The hearts are initialised again with a null argument instead of being reset like the
        // others.
        manager::HeartMgr::getInstance().init(nullptr);
        // The language is held twice, here and in Main::LANG below; both are put to English
        // together.
        manager::LangSetting::set(manager::Lang::EN);
        Assets::reset();
        Main::LANG = "en";
        Main::AD_ID = "";
        Main::adFlag = true;
        Main::debug = false;
        Main::PLATFORM = Main::ANDROID;
        Main::GAME_VERSION = 1;
    }

    // A root built on the stage, without the start-up (navigation and popup tests).
    Game& makeGame() {
        // For tests that need no Main: the game goes straight on the stage and its quit calls are
        // counted in quits.
        _game = std::make_shared<Game>();
        _harness->stage().addChild(_game);
        _game->setQuit([this] { ++quits; });
        _game->setMain(nullptr);
        return *_game;
    }

    // The timings in the tests count 60 frames to a second, so frames(6) is 0.1 s.
    void frames(int n) { _harness->frames(n); }
    void wait(double s) { _harness->wait(s); }
    engine::app::Harness& harness() { return *_harness; }
    manager::SoundMgr& sound() { return manager::SoundMgr::getInstance(); }
    ui::PopMsg& msg() { return ui::PopMsg::getInstance(); }
    // Compares whole lines, so "popup exit" does not match a longer line that contains it.
    bool traced(const std::string& line) const {
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    }

    // Members die in reverse order, so the fakes below would go before _main and _game. TearDown
    // therefore resets those by hand.
    std::filesystem::path _dir;
    std::shared_ptr<engine::storage::Storage> _storage;
    std::unique_ptr<engine::app::Harness> _harness;
    std::unique_ptr<engine::media::SoundSystem> _sound;
    std::shared_ptr<Game> _game;
    std::unique_ptr<Main> _main;
    FakeTransport transport;
    FakeDeviceId deviceId;
    FakeAdOru adOru;
    std::vector<std::string> trace;
    int quits = 0;
};

}  // namespace game::testing
