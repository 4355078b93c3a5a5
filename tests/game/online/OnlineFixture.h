#pragma once
// The online services against the plug-in stand-ins: the game's shell fixture plus a plug-in
// queue, the stand-ins' overlays, one signing key for the whole run and a recording HTTP
// client whose verification service the test answers.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "engine/device/AtomicFile.h"
#include "engine/device/DesktopBilling.h"
#include "engine/device/DesktopIosStore.h"
#include "engine/device/OverlayHost.h"
#include "engine/device/PluginQueue.h"
#include "engine/device/PurchaseSigner.h"
#include "engine/device/WallClock.h"
#include "engine/net/HttpClient.h"
#include "game/custom/InGameConst.h"
#include "game/manager/IAPEvent.h"
#include "game/manager/IAPManager.h"
#include "game/manager/ProductStoreMgr.h"

namespace game::testing {

// Time stands still here, so a test can compare stamped values but cannot wait for time to pass.
class FixedClock : public engine::device::WallClock {
  public:
    int64_t nowMs() const override { return 1773144000123LL; }
};

class OnlineFixture : public ShellFixture {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side from sharing a key directory.
        // The assignment goes through the reference that keyDir returns.
        keyDir() = std::filesystem::temp_directory_path() /
                   ("pelio-online-key-" + std::to_string(::getpid()));
        std::filesystem::create_directories(keyDir());
        // The directory has to exist before the key is written. Both stores, and the tests that
        // need the public key, later read this same file through keyPath.
        ASSERT_TRUE(engine::device::PurchaseSigner::createKeyFile(keyPath()));
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(keyDir()); }
    static std::filesystem::path& keyDir() {
        static std::filesystem::path d;
        return d;
    }
    static std::string keyPath() { return (keyDir() / "store.pem").string(); }

    void SetUp() override {
        ShellFixture::SetUp();
        // Must come before the wiring below: a reset after it would drop the instance that the
        // event listeners are added to.
        resetOnline();
        // Tables of cases run SetUp again on the same object.
        transport.requests.clear();
        trace.clear();
        events.clear();
        records.clear();
        verifyRequests.clear();
        statuses.clear();
        storeDir = _dir / "stores";
        std::filesystem::create_directories(storeDir);
        billing = std::make_unique<engine::device::DesktopBilling>(
            queue, overlays, clock,
            engine::device::DesktopBillingSettings{.dataDir = storeDir.string(),
                                                   .privateKeyPath = keyPath()});
        iosStore = std::make_unique<engine::device::DesktopIosStore>(
            queue, overlays, clock,
            engine::device::DesktopIosStoreSettings{.dataDir = storeDir.string(),
                                                    .privateKeyPath = keyPath()});
        // Ownership stays with the fixture's unique_ptr members. A test that replaces a store has
        // to call the setter again with the new pointer.
        manager::IAPManager::setBilling(billing.get());
        manager::ProductStoreMgr::setStore(iosStore.get());
        manager::ProductStoreMgr::setHttp(&http);
        // One address ends in a slash and the other does not, yet the requests are expected with
        // exactly one slash before verifyReceipt in both cases.
        manager::ProductStoreMgr::setVerifyUrls("http://verify.test/", "http://sandbox.test");
        // The verification services: each request is kept and answered with the next status.
        for (const char* base : {"http://verify.test", "http://sandbox.test"}) {
            std::string b = base;
            // The base is captured by value because the loop's string is gone by the time a
            // request arrives.
            http.mount(
                b,
                [this,
                 b](const engine::net::HttpRequest& r) -> std::optional<engine::net::HttpResponse> {
                    verifyRequests.push_back({r.url, r.body});
                    // An empty list plays a service that gives no answer. The request has been
                    // recorded by then, so a test can still count it.
                    if (statuses.empty()) return std::nullopt;
                    int status = statuses.front();
                    statuses.erase(statuses.begin());
                    nlohmann::json reply = {{"status", status}};
                    if (status == 0)
                        reply["receipt"] = {{"transaction_id", "tx-" + b.substr(7, 3)}};
                    return engine::net::HttpResponse{r.url, 200, "application/json", reply.dump()};
                });
        }
        auto& iap = manager::IAPManager::getInstance();
        for (auto type :
             {manager::IAPEvent::CONNECTION_ERROR, manager::IAPEvent::PURCHASE_PRE_RESULT,
              manager::IAPEvent::PURCHASE_RESULT})
            iap.addEventListener(type, [this](engine::core::Event& e) {
                auto* ev = dynamic_cast<manager::IAPEvent*>(&e);
                // A purchase event for product p is kept as its type, a space and p; an event
                // without params is kept as the type alone. The params are also copied into
                // records, so they can be read after the event is gone.
                events.push_back(e.type() + (ev && ev->params ? " " + ev->params->productId : ""));
                if (ev && ev->params) records.push_back(*ev->params);
            });
    }
    void TearDown() override {
        // Pending requests are dropped first, while the objects that their replies could reach
        // still exist.
        http.cancelAll();
        resetOnline();
        manager::IAPManager::setBilling(nullptr);
        manager::ProductStoreMgr::setStore(nullptr);
        manager::ProductStoreMgr::setHttp(nullptr);
        // The stores go only after the managers have let go of their pointers, and before the base
        // fixture, whose directory holds storeDir, is torn down.
        iosStore.reset();
        billing.reset();
        ShellFixture::TearDown();
    }
    // Run on the way in and on the way out, so static state neither enters a test nor leaks from
    // it.
    void resetOnline() {
        manager::IAPManager::resetInstance();
        manager::ProductStoreMgr::resetInstance();
        custom::InGameConst::setInappPk("");
    }

    // One frame of the run: plug-in answers, replies, then the game's clock.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The order decides what fits in one step: a request sent from a plug-in answer can be
            // polled in the same step, but a plug-in event queued by a reply waits for the next
            // pump. Flows with several hops therefore need several steps.
            queue.pump();
            http.poll();
            frames(1);
        }
    }
    // Owned purchases as the billing stand-in keeps them on disk.
    void own(const std::vector<engine::device::PurchaseRecord>& records) {
        // The file written below holds just the records of this call, so pass the full set of
        // purchases each time.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& r : records)
            list.push_back(
                {{"productId", r.productId},
                 {"orderId", r.orderId},
                 {"purchaseData", r.purchaseData},
                 {"signature", r.signature},
                 {"type",
                  r.type == engine::device::PurchaseType::Subscription ? "subs" : "inapp"}});
        ASSERT_TRUE(engine::device::AtomicFile::write(
            (storeDir / engine::device::DesktopBilling::FILE_NAME).string(),
            nlohmann::json{{"purchases", list}}.dump()));
    }
    static engine::device::PurchaseRecord record(const std::string& product,
                                                 const std::string& order) {
        // record("p", "o1") has the data {"productId":"p"} and the signature text sig-o1, which is
        // not made with the suite's key.
        return {product, order, "{\"productId\":\"" + product + "\"}", "sig-" + order,
                engine::device::PurchaseType::InApp};
    }
    std::vector<std::string> ownedIds() const {
        std::vector<std::string> out;
        for (const auto& r : billing->owned()) out.push_back(r.productId);
        return out;
    }
    // The registration reply: the account number and token that every report needs.
    void registered() {
        // The request is sent first so that there is something to answer. Reports are later
        // expected to carry the 77 and tk given here.
        net::ConnectMgr::getInstance().chkNewUser();
        transport.answer("new_user_db", {{"custno", "77"}, {"newUser", "FALSE"}, {"token", "tk"}});
    }

    // Declared ahead of the stores built on them: members are destroyed in reverse order, so the
    // queue, overlays and clock outlive both stores.
    engine::device::PluginQueue queue;
    engine::device::OverlayHost overlays;
    FixedClock clock;
    engine::net::HttpClient http;
    std::filesystem::path storeDir;
    std::unique_ptr<engine::device::DesktopBilling> billing;
    std::unique_ptr<engine::device::DesktopIosStore> iosStore;
    struct Sent {
        std::string url, body;
    };
    // Requests to both services in order of arrival, so an index tells which try it was.
    std::vector<Sent> verifyRequests;
    // One list serves both services: the front entry goes to whichever is asked next. Fill it
    // after SetUp, which clears it.
    std::vector<int> statuses;
    std::vector<std::string> events;
    std::vector<engine::device::PurchaseRecord> records;
};

}  // namespace game::testing
