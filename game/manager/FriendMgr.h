#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/manager/FriendData.h"

namespace game {
class Game;
}

namespace game::manager {

// Other players' kitchens: a first-in first-out store of random kitchens that the friend
// buttons visit one by one (a new batch is asked for only when it is empty), and the kitchen
// ranking, asked for once a run, with the player's own rank, likes and shop.
//
// Rows come from other players through the server and are untrusted: a row whose account
// number is not a whole number, whose shop is not 0..11 or that is not an object is dropped;
// nicknames are cleaned as the game cleans its own.
class FriendMgr {
  public:
    static FriendMgr& getInstance();
    static void resetInstance();

    // Binds the game and empties the random store; the ranking and the own values stay.
    void init(Game* game);
    // A game going away is let go, so nothing calls into it.
    static void release(const Game* game);
    // Visits the next stored kitchen, or asks the server for a batch when none is left.
    void goRandFriend();
    // The "get_rand_friend" reply: the rows, but the player's own, join the store; then the
    // first stored kitchen is visited.
    // True when a kitchen of the reply is being visited.
    bool setRandData(const nlohmann::json& reply);
    // None on the first call (which asks for the ranking); the ranking on every later one
    // (empty while the first reply is outstanding).
    const std::vector<FriendData>* getRankData();
    // The "get_house_rank" reply: rows numbered from 1; -1 keeps the own rank or likes.
    void setRankData(const nlohmann::json& rank, int myRank = -1, int myLike = -1,
                     int myShopId = 0);
    int getMyRank() const { return _myRank; }
    int getMyLike() const { return _myLike; }
    int getMyShopId() const { return _myShopId; }
    const std::vector<FriendData>& store() const { return _store; }

    // A row of either reply, or none when it is not fit to show.
    static std::optional<FriendData> rowOf(const nlohmann::json& row, int idx);
    // An account number as digits ("0012" and 12 are both "12"); none when it is not one.
    static std::optional<std::string> custnoOf(const nlohmann::json& v);
    // Where the server keeps a kitchen's heroine picture; none unless the shop is 0..11 and
    // the account number is digits only, so nothing from a row can steer the address.
    static std::optional<std::string> thumbUrl(int shopId, const std::string& custno);

  private:
    FriendMgr() = default;
    void visitFirst();

    Game* _game = nullptr;
    std::vector<FriendData> _store;
    std::optional<std::vector<FriendData>> _rank;
    int _myRank = 1;
    int _myLike = 0;
    int _myShopId = 0;
};

}  // namespace game::manager
