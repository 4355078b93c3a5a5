#pragma once

#include <string>

#include "game/custom/InGameConstData.h"

namespace game::custom {

// Store products, the purchase popup's tables, and two deployment settings.
class InGameConst {
  public:
    static constexpr const char* const* INAPP_PRODUCTS = data::INAPP_PRODUCTS;
    static constexpr int INAPP_PRODUCT_NUM = 5;
    static constexpr const int* SHOP_GOLD_PRICE = data::SHOP_GOLD_PRICE;  // rubies per gold row
    static constexpr const int* SHOP_GOLD_VALUE = data::SHOP_GOLD_VALUE;
    static constexpr const int* SHOP_GOLD_BONUS = data::SHOP_GOLD_BONUS;
    static constexpr int SHOP_GOLD_ROWS = 5;
    static constexpr const int* SHOP_RUBY_PRICE = data::SHOP_RUBY_PRICE;  // in the store's currency
    static constexpr const int* SHOP_RUBY_VALUE = data::SHOP_RUBY_VALUE;
    static constexpr const int* SHOP_RUBY_BONUS = data::SHOP_RUBY_BONUS;
    static constexpr int SHOP_RUBY_ROWS = 6;  // the sixth entry is shown by no row

    // Address of the server's image folder (ends in "/fileupload/game/tavo/").
    static const std::string& IMG_URL() { return _imgUrl; }
    static void setImgUrl(std::string url) { _imgUrl = std::move(url); }
    // The image folder of a game server at `host` (its base address).
    static void setImgHost(std::string host) {
        while (!host.empty() && host.back() == '/') host.pop_back();
        _imgUrl = host + "/fileupload/game/tavo/";
    }
    // The Android store's public key (Base64), a deployment setting; empty until configured.
    static const std::string& INAPP_PK() { return _inappPk; }
    static void setInappPk(std::string key) { _inappPk = std::move(key); }

  private:
    static inline std::string _imgUrl = "http://127.0.0.1:8080/fileupload/game/tavo/";
    static inline std::string _inappPk;
};

}  // namespace game::custom
