#pragma once

#include <string>

#include "engine/core/Owner.h"

namespace engine::device {
class IosStorePlugin;
}
namespace engine::net {
class HttpClient;
}

namespace game::manager {

// The iOS purchase flow: buys ruby packs through the store, has each receipt checked by the
// store's verification service, and reports it with the receipt to the game server, which
// verifies it again and credits it. A transaction leaves the store's queue once the server
// credited it (or the verification service refused its receipt), so none is lost.
class ProductStoreMgr : public engine::core::Owner {
  public:
    static constexpr const char* productName1 = "tavo_ruby1";
    static constexpr const char* productName2 = "tavo_ruby2";
    static constexpr const char* productName3 = "tavo_ruby3";
    static constexpr const char* productName4 = "tavo_ruby4";
    static constexpr const char* productName5 = "tavo_ruby5";
    static constexpr const char* VERIFY_PATH = "/verifyReceipt";
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_SANDBOX_RECEIPT = 21007;

    // The platform's store and HTTP client (not owned; null: none), and the verification
    // service's production and sandbox base addresses (settings). Set before init.
    static void setStore(engine::device::IosStorePlugin* store) { _store = store; }
    static void setHttp(engine::net::HttpClient* http) { _http = http; }
    static void setVerifyUrls(std::string production, std::string sandbox);

    static ProductStoreMgr& getInstance();
    static void resetInstance();
    // Throws when an instance exists already.
    ProductStoreMgr();
    ~ProductStoreMgr() override;

    void init();
    void consumableProduct(const std::string& productId);

  private:
    void onPurchaseSucceeded(const std::string& data);
    void verify(bool sandbox, const std::string& productId, const std::string& receipt,
                const std::string& data);
    void onVerified(bool sandbox, const std::string& productId, const std::string& receipt,
                    const std::string& data, const std::string& body);
    void finish(const std::string& productId, const std::string& data);
    static void refuse(const std::string& why);

    static inline engine::device::IosStorePlugin* _store = nullptr;
    static inline engine::net::HttpClient* _http = nullptr;
    static inline std::string _productionUrl, _sandboxUrl;
    static inline ProductStoreMgr* _instance = nullptr;
};

}  // namespace game::manager
