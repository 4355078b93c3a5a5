#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/PopBase.h"
#include "game/ui/PopShopObj.h"
#include "game/util/ScrollSprite.h"

namespace game::ui {

// The purchase popup: gold for rubies on its gold tab, ruby packs of the platform store on
// its ruby tab, five rows each. It holds no balance: every purchase goes through the server,
// and what the rows show comes from the one pack table.
class PopShop : public PopBase {
  public:
    static constexpr int SHOP_GOLD = 0;
    static constexpr int SHOP_RUBY = 1;
    static constexpr int ROWS = 5;

    // Starts a store purchase of a product. The purchase managers register theirs; without
    // one the wait message closes as after a store error.
    using Store = std::function<void(const std::string& productId)>;
    static void setStore(Store store) { store_() = std::move(store); }

    PopShop();
    // a: the tab.
    void init(std::any a = {}, std::any b = {}) override;
    void setTab(int tab);
    void buyItem(int tab, int row, bool confirm = false);
    void makePurchase(const std::string& productId);
    void close() override;

    int tab() const { return _tab; }
    const std::vector<std::shared_ptr<PopShopObj>>& rows() const { return _rows; }
    // The product each ruby row buys.
    const std::vector<std::string>& products() const { return _products; }
    int titleFrame() const;
    int fills() const { return _fills; }

  private:
    static Store& store_() {
        static Store s;
        return s;
    }
    int _tab = -1;
    int _fills = 0;
    std::vector<std::string> _products;
    std::shared_ptr<util::ScrollSprite> _list;
    std::vector<std::shared_ptr<PopShopObj>> _rows;
    std::shared_ptr<engine::display::MovieClip> _title;
};

}  // namespace game::ui
