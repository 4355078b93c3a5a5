/*
 * Puts a contest test on a running game, on top of the shell fixture's storage and fake transport.
 * The photo folder is set before the game is made, and the screen and top bar come after the
 * player data. The image address is global, so it is remembered at set-up and put back at
 * tear-down, leaving tests free to point it at local files.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/media/PictureCodec.h"
#include "game/custom/InGameConst.h"
#include "game/manager/BoardMgr.h"
#include "game/ui/TopInter.h"
#include "tests/game/shell/ShellFixture.h"

namespace game::testing {

// A root with the top bar (so hearts are credited), a registered player and a photo folder.
class ContestFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        _storage->setPhotoDir(_dir / "photos");
        makeGame();
        manager::DataMgr::getInstance().init();
        manager::DataMgr::getInstance().custno = "100";
        _game->makeScreen();
        _game->showCustomPopup("topInter");
        // Drops what set-up itself recorded, so tests count only their own steps.
        trace.clear();
        _imgUrl = custom::InGameConst::IMG_URL();
    }
    void TearDown() override {
        custom::InGameConst::setImgUrl(_imgUrl);
        ShellFixture::TearDown();
    }
    std::string _imgUrl;
    manager::BoardMgr& board() { return manager::BoardMgr::getInstance(); }
    manager::DataMgr& data() { return manager::DataMgr::getInstance(); }
    // Log entries are compared whole, prefix included: the key "contest_vote_succ" matches "msg
    // contest_vote_succ".
    int msgCount(const std::string& key) const {
        return static_cast<int>(
            std::count(ui::PopMsg::log().begin(), ui::PopMsg::log().end(), "msg " + key));
    }
    int flagCount(const std::string& flag) const {
        auto f = transport.flags();
        return static_cast<int>(std::count(f.begin(), f.end(), flag));
    }
    void touchFile(const std::filesystem::path& p, const std::string& bytes = "x") {
        // Opening a stream does not create folders, so the parents are made first.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A contest row as the server lists it.
    static nlohmann::json row(int idx, const std::string& custno, int vote = 0) {
        return {{"idx", idx},
                {"custno", custno},
                {"nick", "n" + std::to_string(idx)},
                {"filename", "contest/" + std::to_string(idx) + ".jpg"},
                {"vote", vote},
                {"regdt", "2026-12-26 10:11:12"}};
    }
};

}  // namespace game::testing
