/*
 * Drives a PopPhoto card inside the game fixture and checks what each button leaves behind: files
 * in the photos folder, experience, the message shown and the request sent. Most tests get their
 * card from openCard, which gives it a picture and waits until its buttons take presses; the
 * others time the card themselves or reach it through the decoration screen. An upload request
 * stays in the fixture's transport until the test answers it, so the state before and after the
 * answer can be checked apart.
 */
#include "engine/display/BitmapImage.h"
#include "engine/media/PictureCodec.h"
#include "game/objects/deco/DrawTest.h"
#include "game/screens/InDeco.h"
#include "game/ui/PopPhoto.h"
#include "game/ui/UploadBtn.h"
#include "tests/game/contest/ContestFixture.h"

namespace game::testing {
namespace {

using ui::PopPhoto;
namespace fs = std::filesystem;

class PhotoCardTest : public ContestFixture {
  protected:
    // The card needs its picture before the wait, and the extra 0.1 s puts the caller just past
    // the moment the buttons appear. A second call replaces _card, so go on with the newly
    // returned reference.
    PopPhoto& openCard() {
        _card = std::make_shared<PopPhoto>(nullptr);
        _game->addChild(_card);
        _card->init();
        _card->takePic(engine::media::Bitmap(400, 354, 0xC08040FF));
        wait(PopPhoto::BUTTONS_AT + 0.1);
        return *_card;
    }
    int photos(const std::string& prefix) {
        int n = 0;
        std::error_code ec;
        // With the error code a missing folder gives an empty range instead of an exception, so
        // the count is 0 before anything is saved.
        for (auto& e : fs::directory_iterator(_dir / "photos", ec))
            n += e.path().filename().string().rfind(prefix, 0) == 0;
        return n;
    }
    void TearDown() override {
        // Null in the tests that never make a card of their own. The card goes first, while the
        // fixture's game still stands.
        if (_card) _card->destroy();
        _card.reset();
        ContestFixture::TearDown();
    }
    std::shared_ptr<PopPhoto> _card;
};

TEST_F(PhotoCardTest, PressesBeforeTheButtonsAppearDoNothing) {
    _card = std::make_shared<PopPhoto>(nullptr);
    _game->addChild(_card);
    _card->init();
    _card->takePic(engine::media::Bitmap(400, 354, 0xC08040FF));
    // At 1.0 s the buttons are not armed yet and the press is dropped; at 1.6 s the same press
    // writes a file.
    wait(1.0);
    _card->pressSave();
    EXPECT_EQ(photos("FOOD_"), 0);
    wait(0.6);
    EXPECT_TRUE(_card->armed());
    _card->pressSave();
    EXPECT_EQ(photos("FOOD_"), 1);
}

TEST_F(PhotoCardTest, HeartsComeOncePerPhotoForEachButton) {
    auto& card = openCard();
    struct Step {
        void (PopPhoto::*press)();
        bool hearts;
        // Running total of files, not files per press: a repeated press still saves a photo, it
        // just earns nothing.
        int files;
    } steps[] = {{&PopPhoto::pressSave, true, 1},
                 {&PopPhoto::pressSave, false, 2},
                 {&PopPhoto::pressShare, true, 3},
                 {&PopPhoto::pressShare, false, 4}};
    for (const auto& s : steps) {
        // Read anew for each press, so the comparison sees only what this press added.
        const int exp = data().getExp();
        (card.*s.press)();
        EXPECT_EQ(data().getExp() > exp, s.hearts) << s.files;
        EXPECT_EQ(photos("FOOD_"), s.files);
    }
    // These flags tell whether the hearts are still to be had: false once given, true again after
    // init.
    EXPECT_FALSE(card.saveHearts());
    EXPECT_FALSE(card.shareHearts());
    // A second photo of the visit starts afresh.
    card.init();
    EXPECT_TRUE(card.saveHearts());
    EXPECT_TRUE(card.shareHearts());
    EXPECT_TRUE(card.uploadBtn()->ready());
}

TEST_F(PhotoCardTest, AFailedSaveGivesNoHearts) {
    // The photo folder cannot be made: a file stands in its place.
    _storage->setPhotoDir(_dir / "blocked");
    touchFile(_dir / "blocked");
    auto& card = openCard();
    const int exp = data().getExp();
    card.pressSave();
    card.pressShare();
    EXPECT_EQ(data().getExp(), exp);
    // A failed save must not use up the hearts, so a later press that works can still earn them.
    EXPECT_TRUE(card.saveHearts());
    EXPECT_TRUE(card.shareHearts());
}

TEST_F(PhotoCardTest, TheUploadSendsTheJpegOnceAndHeartsComeWithTheAcceptance) {
    // Three of the day's ten uploads are used, which leaves the 10 - 3 = 7 shown on the button.
    board().setDayUploadNum(3);
    auto& card = openCard();
    auto* up = card.uploadBtn();
    EXPECT_EQ(up->leftNum()->num(), 7);
    EXPECT_EQ(up->maxNum()->num(), 10);
    const int exp = data().getExp();
    up->act();
    // The second press comes before any answer and must not send a second request.
    up->act();
    EXPECT_EQ(flagCount("contest_upload"), 1);
    auto* r = transport.last("contest_upload");
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->url.find("contest_upload.php?nocashe="), std::string::npos);
    ASSERT_EQ(r->fields.size(), 4u);
    EXPECT_EQ(r->fields[0].first, "custno");
    EXPECT_EQ(r->fields[2].first, "nick");
    EXPECT_EQ(r->fields[3].first, "img");
    // The field holds the raw JPEG bytes, so probing them proves both the format and the 400 x 354
    // size that openCard gave the picture.
    auto info = engine::media::PictureCodec::probe(
        reinterpret_cast<const uint8_t*>(r->fields[3].second.data()), r->fields[3].second.size());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->type, engine::media::PictureType::Jpeg);
    EXPECT_EQ(info->width, 400);
    EXPECT_EQ(info->height, 354);
    EXPECT_FALSE(up->ready());
    EXPECT_TRUE(up->disabledPic()->visible());
    EXPECT_FALSE(up->leftNum()->visible());
    EXPECT_EQ(data().getExp(), exp);  // not before the answer
    transport.answer("contest_upload", {{"idx", 5}});
    EXPECT_GT(data().getExp(), exp);
    // The count goes from 3 to 4 only with the accepted answer.
    EXPECT_EQ(board().myUploadNum(), 4);
    EXPECT_EQ(msg().key(), "contest_upload_succ");
    EXPECT_FALSE(ui::PopMsg::loadingShown());
}

TEST_F(PhotoCardTest, ARefusedUploadCountsNothingAndGivesNoHearts) {
    // The server's own daily limit says so; any other refusal is a failed upload.
    const struct {
        const char* errcode;
        const char* message;
    } cases[] = {{"E4001", "contest_upload_fail"}, {"E2003", "contest_upload_max"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errcode);
        // Count and card are set up again for each case, so the first refusal leaves nothing
        // behind for the second.
        board().setDayUploadNum(3);
        auto& card = openCard();
        const int exp = data().getExp();
        card.uploadBtn()->act();
        transport.answer("contest_upload", nlohmann::json::object(), c.errcode);
        EXPECT_EQ(data().getExp(), exp);
        EXPECT_EQ(board().myUploadNum(), 3);
        EXPECT_EQ(msg().key(), c.message);
    }
}

TEST_F(PhotoCardTest, NoUploadsLeftSaysSoAndSendsNothing) {
    board().setDayUploadNum(10);
    auto& card = openCard();
    EXPECT_EQ(card.uploadBtn()->leftNum()->num(), 0);
    card.uploadBtn()->act();
    EXPECT_EQ(msg().key(), "contest_upload_max");
    EXPECT_EQ(transport.last("contest_upload"), nullptr);
    // The button can be pressed once even with nothing left, to show the message, and is then
    // spent until init.
    EXPECT_FALSE(card.uploadBtn()->ready());
    card.init();
    EXPECT_TRUE(card.uploadBtn()->ready());
    EXPECT_TRUE(card.uploadBtn()->enabledPic()->visible());
}

TEST_F(PhotoCardTest, TheUploadButtonActsOnAReleaseOverIt) {
    // With no uploads left, a press shows in the message and in ready() without a request to
    // answer.
    board().setDayUploadNum(10);
    auto& card = openCard();
    auto* up = card.uploadBtn();
    auto at = up->localToGlobal({60, 50});
    // Pressed and slid off: no press.
    harness().drag(at.x, at.y, at.x + 300, at.y, 0.1);
    frames(2);
    EXPECT_TRUE(up->ready());
    harness().tap(at.x, at.y);
    frames(2);
    EXPECT_FALSE(up->ready());
    EXPECT_EQ(msg().key(), "contest_upload_max");
}

TEST_F(PhotoCardTest, TheDecorationScreenTakesAPhotoOfItsDishArea) {
    auto* deco = dynamic_cast<screens::InDeco*>(_game->screen("deco"));
    ASSERT_NE(deco, nullptr);
    deco->initialize();
    deco->pressPhoto();
    // Long enough for the photo to be taken, but well before the card's buttons appear.
    wait(0.2);
    ASSERT_TRUE(deco->canvas() && deco->canvas()->overlay());
    EXPECT_FALSE(deco->canvas()->overlay()->visible());  // no part of the photo
    ASSERT_TRUE(deco->photoCard()->picture());
    EXPECT_EQ(deco->photoCard()->picture()->width(), 400);
    EXPECT_EQ(deco->photoCard()->picture()->height(), 354);
    wait(PopPhoto::BUTTONS_AT);
    deco->photoCard()->pressClose();
    // Leaves time for the card to close; the overlay hidden for the photo must be back by then.
    wait(0.6);
    EXPECT_TRUE(deco->canvas()->overlay()->visible());
    EXPECT_FALSE(deco->photoCard()->visible());
    deco->disposeTemporarily();
}

}  // namespace
}  // namespace game::testing
