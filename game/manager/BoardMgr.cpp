/*
 * Keeps one page of contest entries and hands it to the board screen whenever that page changes.
 * getMoreList stores the wanted order, then either reads the device's photo folder at once or
 * sends a request through ConnectMgr; setMoreList later fills the page from the reply. Each path
 * ends in show(), which draws only while a board is attached and visible, so the data may change
 * with no screen open. Upload and like counts sit beside the page and do not depend on it.
 */
#include "game/manager/BoardMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "game/manager/DataMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InBoard.h"
#include "game/ui/PopMsg.h"

namespace game::manager {

namespace fs = std::filesystem;

namespace {
std::unique_ptr<BoardMgr>& slot() {
    static std::unique_ptr<BoardMgr> s;
    return s;
}

// The length test stops prefix and suffix from sharing characters, so "FOOD_.jpg" is the shortest
// name that passes. The comparison is case-sensitive.
bool isDishPhoto(const std::string& name) {
    const std::string pre = BoardMgr::LOCAL_PREFIX, suf = BoardMgr::LOCAL_SUFFIX;
    return name.size() >= pre.size() + suf.size() && name.compare(0, pre.size(), pre) == 0 &&
           name.compare(name.size() - suf.size(), suf.size(), suf) == 0;
}
}  // namespace

BoardMgr& BoardMgr::getInstance() {
    if (!slot()) slot().reset(new BoardMgr());
    return *slot();
}

void BoardMgr::resetInstance() {
    slot().reset();
}

void BoardMgr::init(screens::InBoard* board, Game* game) {
    _board = board;
    _game = game;
    _votes.clear();
    // The message dialog's contest buttons and texts.
    auto& h = ui::PopMsg::hooks();
    // The hooks look the instances up when they run and capture nothing, so they still work after
    // resetInstance has replaced the manager.
    h.removeData = [](int idx) { net::ConnectMgr::getInstance().removeData(idx); };
    h.getDayKingReward = [] { net::ConnectMgr::getInstance().getDayKingReward(); };
    h.boardOrderTime = [] { getInstance().setOrderType(ORDER_TIME); };
    h.leftUploadNum = [] { return getInstance().leftUploadNum(); };
    h.voteNum = [] { return getInstance().getVoteNum(); };
}

void BoardMgr::release(const screens::InBoard* board) {
    // Only the attached board can detach itself. If a new screen has called init before the old
    // one is released, the new one stays.
    if (_board == board) {
        _board = nullptr;
        _game = nullptr;
    }
}

void BoardMgr::getMoreList(int order, int start) {
    _order = order;
    if (order == ORDER_MY_LOCAL) {
        setLocalList(start);
        return;
    }
    net::ConnectMgr::getInstance().getListData(order, start);
}

void BoardMgr::show() {
    if (_board && _board->visible()) _board->setList(_order, _page, _total);
}

void BoardMgr::setMoreList(const nlohmann::json& reply) {
    _page.clear();
    _total = 0;
    if (reply.is_object() && reply.contains("result") && reply["result"].is_object()) {
        const auto& result = reply["result"];
        if (auto rank = result.find("rank"); rank != result.end() && rank->is_array()) {
            for (const auto& row : *rank) {
                if (!row.is_object()) continue;
                _page.push_back(BoardData::fromRow(row));
            }
        }
        if (auto cnt = result.find("cnt"); cnt != result.end())
            _total = std::max(0, BoardData::wholeOf(*cnt));
    }
    // The reply's own order is not read here; the page is shown under the order that getMoreList
    // stored.
    show();
}

void BoardMgr::removeOneList(int idx) {
    auto it = std::find_if(_page.begin(), _page.end(),
                           [idx](const BoardData& d) { return d.idx == idx; });
    if (it != _page.end()) {
        _page.erase(it);
        if (_total > 0) --_total;
    }
    show();
}

BoardMgr::Local BoardMgr::listLocal(const std::optional<fs::path>& folder, int start) {
    Local out;
    if (!folder) return out;
    std::error_code ec;
    if (!fs::is_directory(*folder, ec)) return out;
    std::vector<std::string> names;
    // The error_code overloads end the listing on a failure instead of throwing, and the names
    // read so far are kept.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isDishPhoto(name) && it->is_regular_file(ec)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    // The total counts every photo, not just the page: with 23 photos and start 20, the page holds
    // photos 20 to 22 and the total is 23.
    out.total = static_cast<int>(names.size());
    for (int n = std::max(0, start); n < out.total && n < start + PAGE_SIZE; ++n)
        out.page.push_back(*folder / names[static_cast<size_t>(n)]);
    return out;
}

void BoardMgr::setLocalList(int start) {
    // Listed where the photo card saves.
    Local local = listLocal(SaveMgr::getInstance().storage().photoDir(), start);
    _page.clear();
    const std::string nick = DataMgr::getInstance().getNick();
    // Local photos have idx 0 and no account number, since the server does not know them.
    for (const auto& p : local.page) _page.emplace_back(0, "", nick, p.string(), 0, "");
    _total = local.total;
    _order = ORDER_MY_LOCAL;
    show();
}

void BoardMgr::setDayUploadNum(int count) {
    setMyUploadNum(count);
}

void BoardMgr::setMyUploadNum(int n) {
    _myUploadNum = std::clamp(n, 0, MAX_UPLOAD_NUM);
}

int BoardMgr::incUploadNum() {
    if (_myUploadNum - 1 < 0) {
        _myUploadNum = 0;
        return -1;
    }
    return --_myUploadNum;
}

int BoardMgr::inputVote(int idx) {
    _votes.push_back(idx);
    return getVoteNum();
}

int BoardMgr::findVote(int idx) const {
    auto it = std::find(_votes.begin(), _votes.end(), idx);
    return it == _votes.end() ? -1 : static_cast<int>(it - _votes.begin());
}

void BoardMgr::setOrderType(int order) {
    if (_board) _board->setNowType(order);
}

}  // namespace game::manager
