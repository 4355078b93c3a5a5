/*
 * Plays a visit to the dish decoration screen with taps and drags, and checks the stickers, the
 * painting, the photo and what remains after leaving. Each test gets in through enter(), which
 * presses the shop interior's button and waits until the loading cover has gone. The board's two
 * tabs decide who gets a drag on the dish: the stickers in sticker mode, the canvas in pen mode.
 * The strokes are shown by an overlay on the stage, outside the screen's own children, so hiding
 * it and removing it are checked apart from the rest.
 */
#include "engine/media/PictureCodec.h"
#include "tests/game/deco/DecoFixture.h"

namespace game::testing {
namespace {

using engine::media::Bitmap;
using objects::deco::DecoBoard;
using objects::deco::DrawTest;

class InDecoTest : public DecoFixture {};

TEST_F(InDecoTest, TheDecorationButtonOpensTheBareDishOfTheMenuWithItsLayersInOrder) {
    auto& deco = enter(1, 3);
    EXPECT_TRUE(traced("nav gameToDeco"));
    EXPECT_TRUE(deco.visible());
    ASSERT_NE(deco.dish(), nullptr);
    // The menu id picks the frame and the shop id the atlas: shop 1 with menu 3 gives food0003
    // from DecoFood1.
    EXPECT_EQ(deco.dish()->frame().name, "food0003");
    EXPECT_TRUE(Assets::isResident("DecoFood1"));
    EXPECT_FLOAT_EQ(deco.dish()->x(), 240);
    EXPECT_FLOAT_EQ(deco.dish()->y(), 250);
    // The dish is the lowest child of its layer, so stickers added on top of the layer cover it.
    EXPECT_EQ(deco.dishLayer()->getChildIndex(deco.dish()), 0);
    // Bottom to top: table, dish layer, canvas, painting copy, back, photo, board, card.
    const std::vector<engine::display::DisplayObject*> order = {
        deco.dishLayer(),   deco.canvas(), deco.paintCopy(), deco.backButton(),
        deco.photoButton(), deco.board(),  deco.photoCard()};
    // Comparing neighbours is enough, since a strict rise at every step puts the whole list in
    // order.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(deco.getChildIndex(order[i - 1]), deco.getChildIndex(order[i])) << i;
    EXPECT_EQ(deco.getChildIndex(deco.photoCard()), deco.numChildren() - 1);
    EXPECT_FLOAT_EQ(deco.board()->y(), 520);
    EXPECT_FLOAT_EQ(deco.photoButton()->x(), 400);
    // The strokes' overlay lies above the whole game.
    auto& stage = harness().stage();
    EXPECT_EQ(deco.canvas()->overlay()->parent(), &stage);
    EXPECT_GT(stage.getChildIndex(deco.canvas()->overlay()), stage.getChildIndex(_game.get()));
    // Sticker mode, red pen of size 0, size panel out of sight.
    auto& board = *deco.board();
    EXPECT_EQ(board.mode(), DecoBoard::STICKER);
    // Frame 0000 of a tab is the chosen look and 0001 the other; the two swap in pen mode. The
    // dustbin changes to 0001 there, where it works as the eraser.
    EXPECT_EQ(board.stickerTab()->frame().name, "stickeTab0000");
    EXPECT_EQ(board.penTab()->frame().name, "penTab0001");
    EXPECT_EQ(board.dustbin()->frame().name, "dustbin0000");
    EXPECT_FALSE(board.sizePanel()->visible());
    // The name is the icon's number followed by a four-digit frame: sizeIcon0 with 0001 is size 0
    // chosen, sizeIcon3 with 0000 is size 3 not chosen.
    EXPECT_EQ(board.sizeButton(0)->frame().name, "sizeIcon00001");
    EXPECT_EQ(board.sizeButton(3)->frame().name, "sizeIcon30000");
    EXPECT_TRUE(board.colorIcon(0)->rec());
    EXPECT_FALSE(board.colorIcon(1)->rec());
    EXPECT_EQ(deco.canvas()->color(), 0xFF0000u);
    EXPECT_FALSE(deco.canvas()->touchable());
    // The grid holds one item, a sprite with all the icons of the page as its children. Their
    // number tells the sticker page from the colour page.
    ASSERT_EQ(board.grid()->items().size(), 1u);
    EXPECT_EQ(
        std::dynamic_pointer_cast<engine::display::Sprite>(board.grid()->items()[0])->numChildren(),
        DecoBoard::STICKER_NUM);
}

// A shop or menu id out of range still shows a dish of the catalogue, never a missing one.
TEST_F(InDecoTest, ShopAndMenuIdsOutOfRangeShowTheNearestDish) {
    struct Case {
        int shop, menu;
        const char* atlas;
        const char* frame;
    };
    // Each id is held to its own range, 0 to 11 for shops and 0 to 5 for menus. Shop 11 is in
    // range, so the first case tries the menu alone: 9 becomes 5. In the last, shop 40 becomes 11
    // and menu 2 stays.
    for (const Case& c :
         {Case{11, 9, "DecoFood11", "food0005"}, Case{-3, -1, "DecoFood0", "food0000"},
          Case{40, 2, "DecoFood11", "food0002"}}) {
        SCOPED_TRACE(c.shop);
        auto& deco = enter(c.shop, c.menu);
        EXPECT_EQ(deco.dish()->frame().name, c.frame);
        EXPECT_TRUE(Assets::isResident(c.atlas));
        // Each round has to leave, so that the next enter() builds the screen for new ids. The
        // vote is answered because its network cover could otherwise stay up into the next round.
        deco.pressBack();
        wait(1.5);
        answerRandomVote();
    }
}

TEST_F(InDecoTest, AStickerIconPutsItsStickerNearTheDishCentreOnTop) {
    auto& deco = enter();
    auto& board = *deco.board();
    // Cleared after enter(), so the three touch sounds counted below come from the icons alone.
    sound().clearLog();
    for (int i : {0, 4, 7}) {
        press(*board.stickerIcon(i));
        ASSERT_FALSE(deco.stickers().empty());
        auto* s = deco.stickers().back().get();
        EXPECT_EQ(s->frame().name, "sticker" + std::to_string(i) + "0000");
        // The place is checked as a range, from 20 left to 20 right of the dish centre at (240,
        // 250) and up to 30 below it.
        EXPECT_GE(s->x(), 220);
        EXPECT_LE(s->x(), 260);
        EXPECT_GE(s->y(), 250);
        EXPECT_LE(s->y(), 280);
        EXPECT_EQ(deco.dishLayer()->getChildIndex(s), deco.dishLayer()->numChildren() - 1);
    }
    EXPECT_EQ(deco.stickers().size(), 3u);
    EXPECT_EQ(std::count(sound().log().begin(), sound().log().end(), "sound SOUND_TOUCH"), 3);
    // Indexes outside the 46 stickers are ignored.
    deco.addSticker(-1);
    deco.addSticker(46);
    deco.addSticker(1000);
    EXPECT_EQ(deco.stickers().size(), 3u);
    // A drag on the grid scrolls it and adds nothing.
    auto at = centreOf(*board.stickerIcon(2));
    // The drag starts on an icon, so the press alone must not add the sticker; the movement turns
    // the touch into a scroll.
    harness().drag(at.x, at.y, at.x, at.y - 60, 0.2);
    EXPECT_EQ(deco.stickers().size(), 3u);
    EXPECT_LT(board.grid()->position(), 0);
}

TEST_F(InDecoTest, StickersFollowTheFingerWithinTheirBoundsAndTheDustbinTakesTheLastUsed) {
    auto& deco = enter();
    auto& board = *deco.board();
    // Dustbin with no sticker: nothing.
    press(*board.dustbin());
    EXPECT_TRUE(deco.stickers().empty());
    deco.addSticker(0);
    deco.addSticker(1);
    deco.addSticker(2);
    auto first = deco.stickers()[0];
    // Moved away from the other two, which lie near the dish centre and above this one in the
    // layer, so that the drag takes hold of it.
    first->setPosition(120, 200);
    // Dragged past every edge: held at x 20 to 460 and y 60 to 420.
    struct Case {
        float dx, dy, x, y;
    };
    // Each case starts where the one before ended. From x 120, -400 would give -280 and is held at
    // 20; then +600 gives 620, held at 460. From y 200, -500 is held at 60. The last goes to x
    // 360, which is in range, and to y 860, held at 420.
    for (const Case& c : {Case{-400, 0, 20, 200}, Case{600, 0, 460, 200}, Case{0, -500, 460, 60},
                          Case{-100, 800, 360, 420}}) {
        // Read again in each round, because the sticker has moved.
        auto p = centreOf(*first);
        harness().drag(p.x, p.y, p.x + c.dx, p.y + c.dy, 0.2);
        EXPECT_FLOAT_EQ(first->x(), c.x) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(first->y(), c.y) << c.dx << "," << c.dy;
    }
    // The touched one went to the end of the list and the top of the layer: it goes first.
    EXPECT_EQ(deco.stickers().back(), first);
    EXPECT_EQ(deco.dishLayer()->getChildIndex(first.get()), deco.dishLayer()->numChildren() - 1);
    press(*board.dustbin());
    ASSERT_EQ(deco.stickers().size(), 2u);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(first->disposed());
    // The list was 0, 1, 2 and became 1, 2, 0 when the first was touched. With 0 gone, 2 is at the
    // back and is the next to go.
    EXPECT_EQ(deco.stickers().back()->frame().name, "sticker20000");
    press(*board.dustbin());
    press(*board.dustbin());
    // The list is already empty at this third press, which must do nothing.
    press(*board.dustbin());
    EXPECT_TRUE(deco.stickers().empty());
    // The dish is left alone in its layer.
    EXPECT_EQ(deco.dishLayer()->numChildren(), 1);
}

TEST_F(InDecoTest, ThePenTabPaintsOverTheStickersAndTheStickerTabGivesThemBack) {
    auto& deco = enter();
    auto& board = *deco.board();
    deco.addSticker(5);
    auto sticker = deco.stickers().back();
    const float sx = sticker->x(), sy = sticker->y();
    press(*board.penTab());
    EXPECT_EQ(board.mode(), DecoBoard::PEN);
    EXPECT_EQ(board.penTab()->frame().name, "penTab0000");
    EXPECT_EQ(board.dustbin()->frame().name, "dustbin0001");
    EXPECT_TRUE(board.sizePanel()->visible());
    // The same single item now holds the colour icons in place of the sticker icons.
    EXPECT_EQ(
        std::dynamic_pointer_cast<engine::display::Sprite>(board.grid()->items()[0])->numChildren(),
        DecoBoard::COLOR_NUM);
    // The size panel slides for 0.3 s, so its final place can be read only after that.
    wait(0.4);
    EXPECT_FLOAT_EQ(board.sizePanel()->y(), -48);
    EXPECT_TRUE(deco.canvas()->zoneArmed());
    auto p = centreOf(*sticker);
    // Starts on the sticker itself, so the check shows that the canvas above it gets the touch
    // first.
    harness().drag(p.x, p.y, p.x + 60, p.y, 0.1);
    EXPECT_FLOAT_EQ(sticker->x(), sx) << "the canvas takes the touches in pen mode";
    EXPECT_FLOAT_EQ(sticker->y(), sy);
    const Bitmap& strokes = *deco.canvas()->canvas();
    // 20 to the right of the start lies on the 60 long stroke. Canvas pixels match stage units at
    // this resolution, and the shift drops the alpha in the low byte.
    EXPECT_EQ(strokes.getPixel(int(p.x) + 20, int(p.y)) >> 8, 0xFF0000u);

    // Colour, eraser, size and colour again, through the board.
    press(*board.colorIcon(6));
    EXPECT_EQ(deco.canvas()->color(), 0xB0D717u);
    EXPECT_TRUE(board.colorIcon(6)->rec());
    EXPECT_FALSE(board.colorIcon(0)->rec());
    press(*board.dustbin());
    // In pen mode the dustbin button chooses the eraser and removes no sticker.
    EXPECT_EQ(deco.canvas()->mode(), DrawTest::ERASE);
    EXPECT_TRUE(board.colorIcon(6)->rec()) << "the colour's highlight stays";
    press(*board.sizeButton(2));
    // A new size leaves the eraser on, while a colour, pressed below, goes back to drawing.
    EXPECT_EQ(deco.canvas()->mode(), DrawTest::ERASE);
    EXPECT_EQ(deco.canvas()->size(), 2);
    EXPECT_EQ(board.sizeButton(2)->frame().name, "sizeIcon20001");
    EXPECT_EQ(board.sizeButton(0)->frame().name, "sizeIcon00000");
    press(*board.colorIcon(3));
    EXPECT_EQ(deco.canvas()->mode(), DrawTest::DRAW);
    EXPECT_EQ(deco.canvas()->color(), 0x7D3302u);

    // The sticker tab: stickers move again, the canvas takes nothing.
    press(*board.stickerTab());
    EXPECT_EQ(board.mode(), DecoBoard::STICKER);
    // The canvas is disarmed at once, before the panel has finished sliding back.
    EXPECT_FALSE(deco.canvas()->zoneArmed());
    wait(0.4);
    EXPECT_FLOAT_EQ(board.sizePanel()->y(), 52);
    // The old centre still fits, since the sticker did not move in pen mode. It lies at x 260 at
    // most, so 60 more stays clear of the bound at 460.
    harness().drag(p.x, p.y, p.x + 60, p.y, 0.1);
    EXPECT_FLOAT_EQ(sticker->x(), sx + 60);
    // Out-of-range board indexes do nothing.
    board.tapColor(20);
    board.tapSize(4);
    board.tapSticker(46);
    // 20, 4 and 46 are the first indexes past the colours, sizes and stickers, so all three values
    // must be as they were.
    EXPECT_EQ(deco.canvas()->color(), 0x7D3302u);
    EXPECT_EQ(deco.canvas()->size(), 2);
    EXPECT_EQ(deco.stickers().size(), 1u);
}

// Each of the twenty colour icons paints in its own colour of the board's list.
TEST_F(InDecoTest, EveryColourIconPaintsItsColour) {
    // Written out here rather than read from the board, so that a slip in the board's list shows
    // up.
    const uint32_t typed[20] = {0xFF0000, 0xF5A112, 0xD56A00, 0x7D3302, 0xFFEFCC,
                                0xFFE54C, 0xB0D717, 0x45A945, 0x6DDEBC, 0x72D2FC,
                                0x458CF5, 0x3151CE, 0xFFAACC, 0xFF4DA6, 0xC26BE9,
                                0x8F2292, 0xFFFFFF, 0xD5D5D5, 0x746058, 0x000000};
    auto& deco = enter();
    auto& board = *deco.board();
    press(*board.penTab());
    ASSERT_EQ(DecoBoard::COLOR_NUM, 20);
    // Goes downwards because icon 0 is chosen from the start: taken first, it would pass without
    // any change. Calling tapColor directly also makes it unimportant where the grid is scrolled
    // to.
    for (int i = 19; i >= 0; --i) {
        board.tapColor(i);
        EXPECT_EQ(deco.canvas()->color(), typed[i]) << "icon " << i;
        EXPECT_TRUE(board.colorIcon(i)->rec()) << "icon " << i;
    }
}

TEST_F(InDecoTest, ThePhotoIs400By354AndGoesToTheCardWithoutButtonsOrBoard) {
    auto& deco = enter();
    deco.addSticker(3);
    // Paints without a touch, along y 200 from x 100 to 300. The point (200, 200) on this line is
    // looked at again once the card has closed.
    deco.canvas()->touchMoved({100, 200}, {300, 200});
    auto& card = *deco.photoCard();
    sound().clearLog();
    press(*deco.photoButton());
    EXPECT_EQ(sound().log(), std::vector<std::string>{"sound SOUND_BTN_CLICK"});
    EXPECT_TRUE(card.visible());
    // The card opens at once but the capture is taken 0.1 s later, which is the six frames run
    // next.
    EXPECT_FALSE(deco.capture().has_value());
    frames(6);
    ASSERT_TRUE(deco.capture().has_value());
    EXPECT_EQ(deco.capture()->width(), 400);
    EXPECT_EQ(deco.capture()->height(), 354);
    ASSERT_TRUE(card.picture().has_value());
    EXPECT_EQ(card.picture()->width(), 400);
    EXPECT_EQ(card.picture()->height(), 354);
    // Reads the size back from the encoded bytes, so they must form a real picture and not just be
    // present.
    auto info = engine::media::PictureCodec::probe(card.getJpg().data(), card.getJpg().size());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 400);
    EXPECT_EQ(info->height, 354);
    // Back on show for the next photo; the overlay waits for the card to close.
    EXPECT_TRUE(deco.photoButton()->visible());
    EXPECT_TRUE(deco.backButton()->visible());
    EXPECT_TRUE(deco.board()->visible());
    // The overlay lies above the whole game on the stage, so shown now it would cover the card.
    EXPECT_FALSE(deco.canvas()->overlay()->visible());
    // The seven layers listed in the first test and the table beneath them make eight.
    EXPECT_EQ(deco.numChildren(), 8) << "the thumbnail went again";
    // The card takes every touch: the back button beneath does nothing.
    press(*deco.backButton());
    EXPECT_FALSE(traced("nav decoToGame"));
    // The card's buttons come in only after this time, so an earlier press would not close it.
    wait(ui::PopPhoto::BUTTONS_AT);
    press(*card.closeBtn());
    wait(0.6);
    EXPECT_TRUE(deco.canvas()->overlay()->visible());
    EXPECT_EQ(deco.canvas()->canvas()->getPixel(200, 200) >> 8, 0xFF0000u);
    // A second photo replaces the first.
    press(*deco.photoButton());
    frames(6);
    EXPECT_TRUE(card.picture().has_value());
}

TEST_F(InDecoTest, BackLeavesForTheShopAndTheNextVisitStartsBare) {
    auto& deco = enter(4, 2);
    deco.addSticker(1);
    deco.canvas()->touchBegan({200, 200});
    press(*deco.backButton());
    // Hidden in the same moment as the press, because the overlay is no child of the screen and
    // would stay in view during the change.
    EXPECT_FALSE(deco.canvas()->overlay()->visible());
    wait(0.5);
    EXPECT_TRUE(traced("nav decoToGame"));
    // The screen object itself outlives the visit and can still be asked; only its contents are
    // gone.
    EXPECT_FALSE(deco.initialized());
    EXPECT_EQ(deco.numChildren(), 0);
    EXPECT_FALSE(Assets::isResident("Deco"));
    EXPECT_FALSE(Assets::isResident("DecoFood4"));
    // The overlay was a direct child of the stage, so a look at that one level is enough to find
    // it.
    for (const auto& child : harness().stage().children())
        EXPECT_EQ(dynamic_cast<engine::display::BitmapImage*>(child.get()), nullptr)
            << "the overlay went with the screen";
    wait(1);
    answerRandomVote();
    // The same shop and menu again, so that anything extra found here could only be left from the
    // first visit.
    auto& again = enter(4, 2);
    EXPECT_TRUE(again.stickers().empty());
    EXPECT_EQ(again.dishLayer()->numChildren(), 1);
    EXPECT_EQ(Bitmap::maxDifference(*again.canvas()->canvas(), Bitmap(480, 440)), 0);
    EXPECT_EQ(again.dish()->frame().name, "food0002");
}

// The screen goes while something of it is still under way: a stroke, the size panel's
// slide, the photo's delayed capture. Nothing of it runs afterwards.
TEST_F(InDecoTest, LeavingMidStrokeMidSlideOrMidPhotoCallsNothingOfTheOldVisit) {
    auto& deco = enter();
    press(*deco.board()->penTab());  // the size panel slides for 0.3 s
    harness().down(200, 200);
    harness().move(240, 210);
    auto* oldCanvas = deco.canvas();
    const int stamps = oldCanvas->stampCount();
    // More than the single stamp of the press, so the stroke is really under way when the screen
    // goes.
    EXPECT_GT(stamps, 1);
    press(*deco.photoButton());  // the capture comes 0.1 s later
    // Called directly, without the back button, so the stroke, the slide and the capture are all
    // still open.
    deco.disposeTemporarily();
    harness().move(260, 220);
    harness().up(260, 220);
    // 30 frames are 0.5 s, past the end of both the 0.3 s slide and the 0.1 s wait for the
    // capture.
    frames(30);
    EXPECT_FALSE(deco.capture().has_value());
    // The screen gives back null for its card after the visit, so pointers taken earlier must not
    // be followed any more.
    EXPECT_EQ(deco.photoCard(), nullptr);
    EXPECT_EQ(deco.numChildren(), 0);
    // Board and card calls after the visit reach nothing.
    deco.addSticker(3);
    deco.removeSticker();
    deco.setColor(0x00FF00);
    deco.showCanvas();
    deco.pressPhoto();
    // Longer than the six frames a capture takes to come, so one started by the late pressPhoto()
    // would have run by now.
    frames(10);
    EXPECT_TRUE(deco.stickers().empty());
}

}  // namespace
}  // namespace game::testing
