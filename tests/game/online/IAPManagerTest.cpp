// The Android purchase flow over the billing stand-in: the pending check, buying, the
// failures, and the report to the server with its consume.
#include "OnlineFixture.h"
#include "game/ui/PopShop.h"

namespace game::testing {
namespace {

using manager::IAPManager;
using PT = engine::device::PurchaseType;

class IAPManagerTest : public OnlineFixture {
  protected:
    IAPManager& iap() { return IAPManager::getInstance(); }
    // The start is answered on later frames. Three are enough for the pending check to finish or
    // to report its first purchase.
    void start() {
        iap().init();
        step(3);
    }
};

TEST_F(IAPManagerTest, PendingPurchasesAreReportedLastFirstEachAfterThePreviousConsume) {
    // The subscription sits between two packs, so the order seen below, ruby3 and then ruby1,
    // shows both the walk from the last record and the skipping.
    auto subs = record("tavo_ruby2", "GPA.2");
    subs.type = PT::Subscription;
    own({record("tavo_ruby1", "GPA.1"), subs, record("tavo_ruby3", "GPA.3")});
    start();
    // The subscription is not a pack to credit.
    EXPECT_EQ(events, std::vector<std::string>{"purchasePreResult tavo_ruby3"});
    EXPECT_EQ(iap().CURRENT_OPERATION_TYPE, IAPManager::OPERATION_TYPE_GET_PENDING_PURCHASES);
    step(5);
    EXPECT_EQ(events.size(), 1u) << "the next waits for the consume";
    // The consume removes this purchase and lets the walk go on to the one before it.
    iap().consume("tavo_ruby3", "GPA.3");
    step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"purchasePreResult tavo_ruby3",
                                                "purchasePreResult tavo_ruby1"}));
    iap().consume("tavo_ruby1", "GPA.1");
    step(2);
    // The operation is cleared only after the last pack is consumed. The subscription is still
    // owned, so it does not hold the manager back.
    EXPECT_EQ(iap().CURRENT_OPERATION_TYPE, "");
    EXPECT_EQ(ownedIds(), std::vector<std::string>{"tavo_ruby2"});
    EXPECT_TRUE(traced("iap purchasePreResult tavo_ruby3"));
    EXPECT_TRUE(traced("iap idle"));
}

TEST_F(IAPManagerTest, NoOwnedPurchasesEndIdleWithoutAWord) {
    start();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(iap().CURRENT_OPERATION_TYPE, "");
}

TEST_F(IAPManagerTest, ABoughtPackIsReportedWithItsSignedRecordAndConsumedOnce) {
    start();
    iap().consumable("tavo_ruby4");
    ASSERT_TRUE(billing->confirming());
    billing->confirm();
    step(3);
    ASSERT_EQ(events, std::vector<std::string>{"purchasePreResult tavo_ruby4"});
    const auto& r = records.back();
    // The signature is checked over the purchase data exactly as reported, with the public half of
    // the key in the fixture's key file.
    EXPECT_TRUE(engine::device::PurchaseSigner::verify(
        engine::device::PurchaseSigner::fromPemFile(keyPath())->publicKeyBase64(), r.purchaseData,
        r.signature));
    iap().consume(r.productId, r.orderId);
    iap().consume(r.productId, r.orderId);  // the same order answered TRUE again
    step(3);
    EXPECT_EQ(events.back(), "purchaseResult tavo_ruby4");
    EXPECT_EQ(std::count(events.begin(), events.end(), "connectionError"), 0)
        << "a second consume would have failed";
    EXPECT_TRUE(ownedIds().empty());
}

TEST_F(IAPManagerTest, AnOwnedPackBoughtAgainCountsAsBought) {
    start();
    // The pack becomes owned only after the start, so the pending check has not reported it
    // already.
    own({record("tavo_ruby3", "GPA.3")});
    iap().consumable("tavo_ruby3");
    EXPECT_FALSE(billing->confirming()) << "the store answers already owned";
    step(3);
    EXPECT_EQ(events, std::vector<std::string>{"purchasePreResult tavo_ruby3"});
    // The report carries the order of the existing purchase, not a new one.
    EXPECT_EQ(records.back().orderId, "GPA.3");
}

// Failures: each ends the wait of the purchase screen with exactly one connection error.
TEST_F(IAPManagerTest, FailuresAnswerOneConnectionError) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"cancelled",
         [this] {
             start();
             iap().consumable("tavo_ruby1");
             billing->cancel();
             step(3);
         }},
        {"record missing after the purchase",
         [this] {
             start();
             iap().consumable("tavo_ruby1");
             billing->confirm();
             step(1);  // purchased: the refresh is asked for
             // The record disappears between the purchase and the refresh, so the refresh finds
             // nothing to report.
             own({});
             step(2);
         }},
        {"billing never started",
         [this] {
             IAPManager::setBilling(nullptr);
             iap().init();
             iap().consumable("tavo_ruby1");
         }},
        {"purchase before the start answered",
         [this] {
             // No frame passes between init and the purchase, so billing has not answered yet.
             iap().init();
             iap().consumable("tavo_ruby1");
         }},
        {"consume failed after the purchase",
         [this] {
             start();
             iap().consumable("tavo_ruby1");
             billing->confirm();
             step(3);
             // Events of the successful purchase are dropped, so the count below covers only the
             // consume of a pack the store no longer has.
             events.clear();
             own({});
             iap().consume("tavo_ruby1", records.back().orderId);
             step(2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture by hand. The calls stay paired, because the framework's
        // SetUp came before the first case and its TearDown follows the last one.
        TearDown();
        SetUp();
        // The purchase screen's waiting message is raised by hand, so the shop has something to
        // close when the error arrives.
        ui::PopMsg::init("conn_inapp");
        ui::PopShop shop;  // closes the wait on a connection error
        c.run();
        EXPECT_EQ(std::count(events.begin(), events.end(), "connectionError"), 1)
            << ::testing::PrintToString(events);
        // Half a second lets the message finish closing before the check.
        wait(0.5);
        EXPECT_FALSE(msg().showing() && msg().key() == "conn_inapp");
    }
}

// The whole Android chain: a purchase found pending at start waits for the account, goes to
// the server, and only "TRUE" consumes it.
TEST_F(IAPManagerTest, APendingPurchaseWaitsForTheAccountAndOnlyTrueConsumesIt) {
    struct Case {
        std::string errcode;
        bool consumed;
    };
    for (const Case& c : {Case{"TRUE", true}, Case{"E9999", false}, Case{"E9990", false},
                          Case{"E1003", false}, Case{"E2001", false}}) {
        SCOPED_TRACE(c.errcode);
        TearDown();
        SetUp();
        // The key is set after SetUp and before the start, and must come back unchanged as "pk" in
        // the report.
        custom::InGameConst::setInappPk("PUBKEY");
        ui::PopShop shop;
        own({record("tavo_ruby3", "GPA.3")});
        start();
        ASSERT_EQ(events, std::vector<std::string>{"purchasePreResult tavo_ruby3"});
        // Ten frames without an account must send nothing. The purchase is kept, and the report
        // goes out within seven frames of the registration.
        step(10);
        EXPECT_EQ(transport.last("inapp"), nullptr) << "no account yet";
        registered();
        step(7);
        auto* r = transport.last("inapp");
        ASSERT_NE(r, nullptr);
        // The body is compared as a whole, so an extra field fails the test as much as a missing
        // one.
        nlohmann::json expected = {{"flag", "inapp"},
                                   {"custno", "77"},
                                   {"token", "tk"},
                                   {"platform", "android"},
                                   {"inapp_id", "tavo_ruby3"},
                                   {"noti", ""},
                                   {"order", "GPA.3"},
                                   {"signedData", "{\"productId\":\"tavo_ruby3\"}"},
                                   {"signature", "sig-GPA.3"},
                                   {"pk", "PUBKEY"}};
        EXPECT_EQ(r->body, expected);
        // Refused answers carry the same 1300 rubies as the accepted one, which shows that the
        // code alone decides whether they are credited.
        transport.answer("inapp", {{"ruby", 1300}, {"credited", 1300}}, c.errcode);
        step(3);
        EXPECT_EQ(msg().key(), c.consumed ? "succ_inapp" : "err_inapp");
        EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), c.consumed ? 1300 : 0);
        EXPECT_EQ(ownedIds().empty(), c.consumed) << "a refused purchase stays for the next start";
        // The loading sign must be gone after a refusal as well as after a success.
        EXPECT_FALSE(ui::PopMsg::loadingShown());
    }
}

TEST_F(IAPManagerTest, ASecondConstructionThrows) {
    // The instance has to exist before the direct construction can count as a second one.
    iap();
    EXPECT_THROW(IAPManager(), std::logic_error);
}

}  // namespace
}  // namespace game::testing
