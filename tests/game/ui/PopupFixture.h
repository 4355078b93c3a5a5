/*
 * Gives popup tests a game with a fresh profile and an empty trace, and the helpers to find a
 * popup, tap it and answer the server. Popups are looked up among the root's children by type and
 * buttons by the frame they show, so tests depend on no child order beyond the first match.
 */
#pragma once

#include "game/ui/PopBase.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

// A root on the stage with a fresh profile; helpers to reach popups and tap their parts.
class PopupFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        makeGame();
        manager::DataMgr::getInstance().init();
        trace.clear();
    }
    template <class T>
    T& popup(const std::string& key) {
        for (auto& c : _game->children())
            if (auto* p = dynamic_cast<T*>(c.get())) return *p;
        ADD_FAILURE() << "no popup " << key;
        // A reference has to refer to something, so after recording the failure the only way out
        // is to throw.
        throw std::runtime_error("no popup");
    }
    // Taps the middle of a display object.
    void tapOn(engine::display::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        auto r = o->getBounds(nullptr);
        harness().tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // The first child button showing that frame.
    static engine::display::Button* buttonOf(engine::display::DisplayObjectContainer& c,
                                             const std::string& frame) {
        // Goes depth first: a button inside an earlier container is found before a later direct
        // child.
        for (auto& ch : c.children()) {
            if (auto* b = dynamic_cast<engine::display::Button*>(ch.get()))
                if (b->upState().name == frame) return b;
            if (auto* sub = dynamic_cast<engine::display::DisplayObjectContainer*>(ch.get()))
                if (auto* found = buttonOf(*sub, frame)) return found;
        }
        return nullptr;
    }
    void answer(const std::string& flag, nlohmann::json result, const std::string& err = "TRUE") {
        // The default error text TRUE means success. One frame runs after the reply so that its
        // effects can show.
        transport.answer(flag, std::move(result), err);
        frames(1);
    }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(trace.begin(), trace.end(), line));
    }
    int flagCount(const std::string& flag) const {
        // Kept in a local, so that begin and end belong to the same list.
        auto f = transport.flags();
        return static_cast<int>(std::count(f.begin(), f.end(), flag));
    }
    manager::DataMgr& data() { return manager::DataMgr::getInstance(); }
};

}  // namespace game::testing
