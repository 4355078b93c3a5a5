#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/manager/BoardData.h"

namespace game {
class Game;
namespace screens {
class InBoard;
}
}  // namespace game

namespace game::manager {

// The contest board's cache: one page of entries at a time in one of the server's orders or
// from the device's photo folder, today's contest uploads and the likes given this run.
class BoardMgr {
  public:
    static constexpr int ORDER_MY_DB = 0;
    static constexpr int ORDER_MY_LOCAL = 1;
    static constexpr int ORDER_TIME = 2;
    static constexpr int ORDER_VOTE = 3;
    static constexpr int ORDER_WIN = 4;
    static constexpr int VOTE_NONE = 0;
    static constexpr int VOTE_READY = 1;
    static constexpr int VOTE_DONE = 2;
    static constexpr int PAGE_SIZE = 10;
    static constexpr const char* LOCAL_PREFIX = "FOOD_";
    static constexpr const char* LOCAL_SUFFIX = ".jpg";

    const int MAX_UPLOAD_NUM = 10;

    static BoardMgr& getInstance();
    static void resetInstance();

    void init(screens::InBoard* board, Game* game);
    // The board screen is going away: nothing is shown on it any more.
    void release(const screens::InBoard* board);
    void getMoreList(int order, int start);
    // The whole "contestList" reply.
    void setMoreList(const nlohmann::json& reply);
    void removeOneList(int idx);
    void setLocalList(int start);

    void setDayUploadNum(int count);
    int leftUploadNum() const { return MAX_UPLOAD_NUM - _myUploadNum; }
    int myUploadNum() const { return _myUploadNum; }
    void setMyUploadNum(int n);
    int incUploadNum();

    int inputVote(int idx);
    int findVote(int idx) const;
    int getVoteNum() const { return static_cast<int>(_votes.size()); }

    void setOrderType(int order);

    int nowOrder() const { return _order; }
    const std::vector<BoardData>& page() const { return _page; }
    int total() const { return _total; }

    // The dish photos of a folder, newest first (names carry the save time); none when the
    // folder is missing. Photo n of the listing is on the page when start <= n < start + 10.
    struct Local {
        std::vector<std::filesystem::path> page;
        int total = 0;
    };
    static Local listLocal(const std::optional<std::filesystem::path>& folder, int start);

  private:
    BoardMgr() = default;
    void show();

    screens::InBoard* _board = nullptr;
    Game* _game = nullptr;
    int _order = ORDER_TIME;
    std::vector<BoardData> _page;
    int _total = 0;
    int _myUploadNum = 0;
    std::vector<int> _votes;
};

}  // namespace game::manager
