// The iOS purchase flow over the store stand-in: the receipt checked by the verification
// service (production, then the sandbox after 21007), the report with the receipt, and the
// transaction finished only once the server credited it.
#include "OnlineFixture.h"
#include "engine/device/Base64.h"
#include "engine/device/ReceiptService.h"

namespace game::testing {
namespace {

using manager::ProductStoreMgr;

class ProductStoreMgrTest : public OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // The report compared below names ios as its platform.
        Main::PLATFORM = Main::IOS;
    }
    ProductStoreMgr& store() { return ProductStoreMgr::getInstance(); }
    // Takes a purchase from a started store through the user's confirmation and runs the first
    // frames of what follows. Statuses have to be scripted before the call, since the verification
    // may already ask for them in these frames.
    void buy(const std::string& product) {
        store().init();
        // Gives the store's answers to init time to come through the queue before a product is
        // asked for.
        step(2);
        store().consumableProduct(product);
        // The purchase has to be waiting on the store's overlay, or confirm would have nothing to
        // act on.
        ASSERT_TRUE(iosStore->confirming());
        iosStore->confirm();
        step(3);
    }
};

TEST_F(ProductStoreMgrTest, VerifiedReceiptsAreReportedAndFinishedOnlyAfterTheServersTrue) {
    struct Case {
        std::vector<int> statuses;
        std::vector<std::string> hosts;  // verification requests in order
        std::string transaction;         // reported; empty: not reported
        const char* message;             // after the verification (none: the report's)
        // Whether the store still holds the transaction. A refusal by the service finishes it; a
        // verified one waits for the server's credit, and an unanswered one for a later try.
        bool queuedAfterVerify;
    };
    // With {21007, 0} production's 21007 sends the receipt on to the sandbox, whose 0 yields
    // tx-san. With {21007, 21003} the sandbox refuses as well, so nothing is reported. A 21003 or
    // 21008 from production ends the flow without a second request.
    const std::vector<Case> cases = {
        {{0}, {"verify.test"}, "tx-ver", "", true},
        {{21007, 0}, {"verify.test", "sandbox.test"}, "tx-san", "", true},
        {{21007, 21003}, {"verify.test", "sandbox.test"}, "", "err_inapp", false},
        {{21003}, {"verify.test"}, "", "err_inapp", false},
        {{21008}, {"verify.test"}, "", "err_inapp", false},
        {{}, {"verify.test"}, "", "err_inapp", true},  // no answer: stays queued
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.statuses));
        // The framework has already run SetUp once, so each case first takes down the environment
        // of the one before. The last case is taken down by the framework.
        TearDown();
        SetUp();
        registered();
        // Has to follow SetUp, which empties the list.
        statuses = c.statuses;
        buy("tavo_ruby2");
        // Leaves frames for the second verification round of the sandbox cases.
        step(3);
        ASSERT_EQ(verifyRequests.size(), c.hosts.size());
        for (size_t i = 0; i < c.hosts.size(); ++i) {
            EXPECT_EQ(verifyRequests[i].url, "http://" + c.hosts[i] + "/verifyReceipt");
            EXPECT_EQ(verifyRequests[i].body, verifyRequests[0].body) << "the same body";
        }
        // The body is the serializer's, the receipt on one Base64 line.
        auto body = nlohmann::json::parse(verifyRequests[0].body);
        std::string receipt = body["receipt-data"];
        EXPECT_EQ(receipt.find('\n'), std::string::npos);
        // Rebuilding the body from the receipt alone and comparing the text shows that it has no
        // further field and no extra white space.
        EXPECT_EQ(verifyRequests[0].body, nlohmann::json({{"receipt-data", receipt}}).dump());
        auto* report = transport.last("inapp");
        // The server has not answered a report yet, so a verified transaction must still be queued
        // here.
        EXPECT_EQ(iosStore->queued().size(), c.queuedAfterVerify ? 1u : 0u);
        if (c.transaction.empty()) {
            EXPECT_EQ(report, nullptr);
            EXPECT_EQ(msg().key(), c.message);
            continue;
        }
        ASSERT_NE(report, nullptr);
        // The whole object is compared, so an added field fails too. The orderId is the
        // transaction id from the verification reply, and the receipt is the very text that was
        // sent for verification.
        nlohmann::json expected = {
            {"flag", "inapp"},   {"custno", "77"},           {"token", "tk"},
            {"platform", "ios"}, {"inapp_id", "tavo_ruby2"}, {"orderId", c.transaction},
            {"receipt", receipt}};
        EXPECT_EQ(report->body, expected);
        // The server's answer is what credits the rubies and lets the transaction leave the queue.
        transport.answer("inapp", {{"ruby", 600}, {"credited", 600}});
        EXPECT_EQ(msg().key(), "succ_inapp");
        EXPECT_EQ(manager::DataMgr::getInstance().getRuby(), 600);
        EXPECT_TRUE(iosStore->queued().empty());
    }
}

TEST_F(ProductStoreMgrTest, ARefusedReportKeepsTheTransactionForTheNextStart) {
    // Different error codes must have the same effect: the player sees the error and the paid
    // transaction is kept.
    for (const char* code : {"E9999", "E9990", "E1003"}) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        registered();
        statuses = {0};
        buy("tavo_ruby1");
        step(3);
        transport.answer("inapp", {{"ruby", 0}}, code);
        EXPECT_EQ(msg().key(), "err_inapp");
        EXPECT_EQ(iosStore->queued().size(), 1u);
        // The next start delivers it again, and it is verified and reported the same way.
        ProductStoreMgr::resetInstance();
        // The first attempt used up its status, so the second verification needs one of its own.
        statuses = {0};
        store().init();
        step(5);
        // Looks at the newest request, because a search for the last inapp report could find the
        // one from the first attempt. No product was bought or confirmed in between.
        ASSERT_EQ(transport.flags().back(), "inapp");
        transport.answer("inapp", {{"ruby", 300}, {"credited", 300}});
        EXPECT_TRUE(iosStore->queued().empty());
    }
}

// The store stand-in's receipts against the receipt service stand-in, as in a local run; a
// store in the test environment is answered 21007 by production and 0 by the sandbox.
TEST_F(ProductStoreMgrTest, TheStandInsReceiptsPassTheStandInService) {
    using engine::device::ReceiptEnvironment;
    for (auto env : {ReceiptEnvironment::Production, ReceiptEnvironment::Sandbox}) {
        SCOPED_TRACE(engine::device::ReceiptService::environmentName(env));
        TearDown();
        SetUp();
        // The assignment frees the store that SetUp wired in, so setStore has to follow before the
        // manager uses its pointer again.
        iosStore = std::make_unique<engine::device::DesktopIosStore>(
            queue, overlays, clock,
            engine::device::DesktopIosStoreSettings{
                .dataDir = storeDir.string(), .privateKeyPath = keyPath(), .environment = env});
        ProductStoreMgr::setStore(iosStore.get());
        // The public half of the key file that the store signs with, so the services can check its
        // receipts.
        std::string pub = engine::device::PurchaseSigner::fromPemFile(keyPath())->publicKeyBase64();
        engine::device::ReceiptService(pub, ReceiptEnvironment::Production)
            .mount(http, "http://real.test");
        // The sandbox base begins with the production base, so a sandbox request matches both and
        // has to reach this longer one.
        engine::device::ReceiptService(pub, ReceiptEnvironment::Sandbox)
            .mount(http, "http://real.test/sandbox");
        ProductStoreMgr::setVerifyUrls("http://real.test", "http://real.test/sandbox");
        registered();
        buy("tavo_ruby3");
        step(4);
        auto* report = transport.last("inapp");
        ASSERT_NE(report, nullptr) << ::testing::PrintToString(trace);
        std::string tx = report->body["orderId"];
        // Searching from the end but starting at position 0 makes this a test for the beginning of
        // the id.
        EXPECT_EQ(tx.rfind("1000000", 0), 0u) << tx;
        // Checked in both directions: the sandbox is asked for a sandbox store and left alone for
        // a production one.
        EXPECT_EQ(traced("iap verify sandbox tavo_ruby3"), env == ReceiptEnvironment::Sandbox);
        // The report is never answered in this test, so the transaction stays with the store.
        EXPECT_EQ(iosStore->queued().size(), 1u);
    }
}

TEST_F(ProductStoreMgrTest, ACancelledPurchaseOpensTheErrorMessage) {
    store().init();
    step(2);
    // Opens the waiting message by hand, so the check below shows that the error takes its place.
    ui::PopMsg::init("conn_inapp");
    store().consumableProduct("tavo_ruby5");
    iosStore->cancel();
    step(2);
    EXPECT_EQ(msg().key(), "err_inapp");
    // A cancelled purchase has no receipt, so neither service may be asked.
    EXPECT_TRUE(verifyRequests.empty());
}

TEST_F(ProductStoreMgrTest, ASecondConstructionThrows) {
    // Creates the single instance first; the direct construction after it is then the second one.
    store();
    EXPECT_THROW(ProductStoreMgr(), std::logic_error);
}

}  // namespace
}  // namespace game::testing
