#pragma once

#include <string>
#include <utility>

namespace game::manager {

// One kitchen of another player, as the random list or the ranking brought it: read-only once
// built. A random kitchen's idx is the server's record number (sent back with a like); a
// ranking row's idx is its position, counted from 1.
class FriendData {
  public:
    FriendData() = default;
    FriendData(int idx, std::string custno, std::string nick, int shopId, std::string cdata,
               std::string hdata, int like, std::string thumb = {})
        : _idx(idx),
          _custno(std::move(custno)),
          _nick(std::move(nick)),
          _shopId(shopId),
          _cdata(std::move(cdata)),
          _hdata(std::move(hdata)),
          _like(like),
          _thumb(std::move(thumb)) {}

    int idx() const { return _idx; }
    const std::string& custno() const { return _custno; }
    const std::string& nick() const { return _nick; }
    int shopId() const { return _shopId; }
    const std::string& cdata() const { return _cdata; }
    const std::string& hdata() const { return _hdata; }
    int like() const { return _like; }
    const std::string& thumb() const { return _thumb; }

  private:
    int _idx = 0;
    std::string _custno;
    std::string _nick;
    int _shopId = 0;
    std::string _cdata;
    std::string _hdata;
    int _like = 0;
    std::string _thumb;
};

}  // namespace game::manager
