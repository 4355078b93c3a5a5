#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/display/Image.h"
#include "engine/media/PictureCodec.h"
#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/manager/Lang.h"
#include "game/util/OruUtil.h"
#include "tests/game/friends/FriendsFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;
using objects::NumObj;
using ui::PopHouseRankObj;

class PopHouseRankTest : public FriendsFixture {
  protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        _imgUrl = custom::InGameConst::IMG_URL();
    }
    void TearDown() override {
        custom::InGameConst::setImgUrl(_imgUrl);
        FriendsFixture::TearDown();
    }
    // The ranking fetched with `rows` and the popup opened from it.
    ui::PopHouseRank& open(const json& rows) {
        openStreet();
        _game->showCustomPopup("houseRank");
        transport.answer("get_house_rank",
                         {{"rank", rows}, {"my_rank", 4}, {"my_like", 17}, {"my_shopId", 2}});
        frames(20);
        return rankPopup();
    }
    std::vector<PopHouseRankObj*> shown() {
        std::vector<PopHouseRankObj*> out;
        for (auto& r : rankPopup().rows())
            if (r->visible()) out.push_back(r.get());
        return out;
    }
    // Press on a row, move vertically by dy, release.
    void tapRow(PopHouseRankObj& row, float dy) {
        auto p = row.localToGlobal({300, 30});
        harness().down(p.x, p.y);
        harness().move(p.x + 30, p.y + dy);
        harness().up(p.x + 30, p.y + dy);
    }
    std::string _imgUrl;
};

// The rank's digits: two large ones below 100, four medium below 10000, else six small, the
// shown digits centred.
TEST_F(PopHouseRankTest, RankDigitStyles) {
    struct Case {
        int rank;
        int places, style;
        float x, y;
        const char* text;
    };
    const std::vector<Case> cases = {
        {1, 2, NumObj::PYB, 7, 27, "1"},          {7, 2, NumObj::PYB, 7, 27, "7"},
        {99, 2, NumObj::PYB, 7, 27, "99"},        {100, 4, NumObj::PYM, 1, 32, "100"},
        {150, 4, NumObj::PYM, 1, 32, "150"},      {9999, 4, NumObj::PYM, 1, 32, "9999"},
        {10000, 6, NumObj::PYS, -3, 33, "10000"}, {123456, 6, NumObj::PYS, -3, 33, "123456"},
    };
    PopHouseRankObj row(nullptr, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        row.init(c.rank, "12", "cook", 1, 3, "");
        auto* n = row.rankNum();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->places(), c.places);
        EXPECT_EQ(n->place(0).frames()[0].name.substr(0, 8),
                  std::string(NumObj::styleInfo(c.style).prefix));
        EXPECT_FLOAT_EQ(n->x(), c.x);
        EXPECT_FLOAT_EQ(n->y(), c.y);
        EXPECT_EQ(n->text(), c.text);
    }
    // No place yet (no kitchen uploaded): no number, rather than a rank of 0.
    for (int none : {0, -1}) {
        row.init(none, "12", "cook", 1, 3, "", true);
        EXPECT_FALSE(row.rankNum()->visible()) << none;
    }
    row.init(1, "12", "cook", 1, 3, "", true);
    EXPECT_TRUE(row.rankNum()->visible());
    // A single digit of the two sits half a digit right, in the middle of the pair.
    row.init(7, "12", "cook", 1, 3, "");
    auto* n = row.rankNum();
    EXPECT_NEAR(n->place(0).x(), n->step() / 2, 0.01);
    row.init(42, "12", "cook", 1, 3, "");
    EXPECT_NEAR(row.rankNum()->place(0).x(), row.rankNum()->step(), 0.01);
}

// The title stands over the middle of its panel in each language.
TEST_F(PopHouseRankTest, TitleIsCentredOnThePanelInEachLanguage) {
    using manager::Lang;
    openStreet();
    for (const Lang lang : {Lang::KO, Lang::JA, Lang::EN}) {
        manager::LangSetting::set(lang);
        _game->showCustomPopup("houseRank");
        // Fetched once; later openings show the kept ranking.
        if (lang == Lang::KO)
            transport.answer(
                "get_house_rank",
                {{"rank", json::array()}, {"my_rank", 4}, {"my_like", 17}, {"my_shopId", 2}});
        frames(20);
        auto& pop = rankPopup();
        const engine::display::DisplayObject *panel = nullptr, *title = nullptr;
        for (const auto& ch : pop.children())
            if (auto* img = dynamic_cast<const engine::display::Image*>(ch.get())) {
                if (img->frame().name == "popBg0000") panel = img;
                if (img->frame().name == Assets::langFrame("houseTitle")) title = img;
            }
        ASSERT_TRUE(panel && title) << Assets::langFrame("");
        const auto p = panel->getBounds(nullptr), t = title->getBounds(nullptr);
        EXPECT_NEAR(t.x + t.width / 2, p.x + p.width / 2, 2) << Assets::langFrame("");
        pop.hide(false);
        frames(20);
    }
    manager::LangSetting::set(manager::Lang::EN);
}

TEST_F(PopHouseRankTest, OwnRowThenTheRankedRowsOnlyAndTheListScrollsOverThem) {
    manager::DataMgr::getInstance().setNick("Me");
    auto& pop = open({row("30", 1, 1, 90, "first"), row("31", 2, 2, 50, "second"),
                      row("32", 3, 3, 10, "third")});
    ASSERT_TRUE(pop.isOpen());
    ASSERT_EQ(pop.rows().size(), 51u);
    auto rows = shown();
    ASSERT_EQ(rows.size(), 4u);
    auto& own = *rows[0];
    EXPECT_TRUE(own.own());
    EXPECT_FALSE(own.record().has_value());
    EXPECT_EQ(own.rankNum()->text(), "4");
    EXPECT_EQ(own.likeNum()->text(), "17");
    EXPECT_EQ(own.nickField()->text(), "Me");
    EXPECT_NE(own.thumbAddress().find("thumb/2/7.img"), std::string::npos);
    const float h = own.height();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rows[i]->rank(), i);
        EXPECT_FLOAT_EQ(rows[i]->y(), h * static_cast<float>(i));
        ASSERT_TRUE(rows[i]->record().has_value());
        EXPECT_EQ(rows[i]->record()->idx(), i);
    }
    EXPECT_EQ(rows[2]->nickField()->text(), "second");
    EXPECT_NE(rows[3]->thumbAddress().find("thumb/3/32.img"), std::string::npos);
    // Four rows of 90 in a view of 355.
    EXPECT_FLOAT_EQ(pop.list()->lowerBound(), -(4 * h - 355));
    EXPECT_TRUE(pop.list()->running());
}

// Another player's nickname in a row is shown as typed (cleaned), never read as markup.
TEST_F(PopHouseRankTest, NicknamesAreShownNotRead) {
    const std::string markup = "<font color='#ff0000'>X</font>";
    open(json::array({row("30", 1, 1, 9, markup)}));
    auto rows = shown();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[1]->nickField()->isHtmlText());
    EXPECT_EQ(rows[1]->nickField()->text(), util::OruUtil::cleanNick(markup));
    EXPECT_EQ(rows[1]->nickField()->text().rfind("<font", 0), 0u);
}

// A release less than 5 units (vertically) from the press visits, from the ranking, with the
// popup gone at once and silently; 5 or more is a scroll; the own row goes nowhere.
TEST_F(PopHouseRankTest, TappedRowVisitsItsKitchenWithLikesOff) {
    struct Case {
        int row;
        float dy;
        bool visits;
    };
    for (const Case& c : {Case{1, 5, false}, Case{1, -5, false}, Case{0, 0, false},
                          Case{2, 4, true}, Case{2, -4, true}}) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.dy));
        TearDown();
        SetUp();
        transport.requests.clear();
        auto& pop = open({row("30", 1, 1, 90), row("31", 2, 2, 50)});
        sound().clearLog();
        tapRow(*shown()[static_cast<size_t>(c.row)], c.dy);
        EXPECT_EQ(pop.isOpen(), !c.visits);
        if (!c.visits) continue;
        EXPECT_FALSE(pop.visible());
        EXPECT_EQ(soundCount(manager::SOUND_POP_CLOSE), 0);
        wait(0.5);
        EXPECT_EQ(_game->nowScreen(), "Friend");
        EXPECT_EQ(kitchen().record().custno(), "31");
        EXPECT_TRUE(kitchen().fromRank());
        EXPECT_FALSE(kitchen().likeAllowed());
    }
}

TEST_F(PopHouseRankTest, CloseButtonShrinksAwayAndFreesTheRows) {
    auto& pop = open(json::array({row("30")}));
    sound().clearLog();
    auto* close = dynamic_cast<engine::display::Button*>(pop.getChildByName("closeBtn"));
    ASSERT_NE(close, nullptr);
    press(*close);
    EXPECT_EQ(soundCount(manager::SOUND_BTN_CLICK), 1);
    EXPECT_EQ(soundCount(manager::SOUND_POP_CLOSE), 1);
    EXPECT_TRUE(pop.closing());
    frames(19);
    EXPECT_FALSE(pop.isOpen());
    EXPECT_FALSE(pop.visible());
    EXPECT_EQ(pop.numChildren(), 0);
    EXPECT_TRUE(pop.rows().empty());
}

// The heroine pictures: a good one shows in the row's frame at 0.8; one that does not decode,
// is missing or too big for the frame leaves the empty frame or is fitted into it; a picture
// arriving after the popup closed reaches nothing.
TEST_F(PopHouseRankTest, ThumbnailsShowWhatDecodesAndNothingAfterClosing) {
    namespace fs = std::filesystem;
    const fs::path img = _dir / "img";
    for (int s : {1, 2, 3}) fs::create_directories(img / "thumb" / std::to_string(s));
    auto writePng = [&](const fs::path& p, int w, int h) {
        engine::media::Bitmap b(w, h, 0xff8040ff);
        engine::media::PictureCodec::writePng(b, p.string());
    };
    writePng(img / "thumb/1/30.img", 98, 95);
    std::ofstream(img / "thumb/2/31.img") << "not a picture";
    writePng(img / "thumb/3/33.img", 980, 950);
    custom::InGameConst::setImgUrl(img.string() + "/");
    auto& pop = open({row("30", 1, 1), row("31", 2, 2), row("32", 3, 3), row("33", 4, 3)});
    frames(2);
    auto rows = shown();
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_NE(rows[1]->thumbnail(), nullptr);
    EXPECT_FLOAT_EQ(rows[1]->thumbnail()->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(rows[1]->thumbnail()->x(), 76);
    EXPECT_FLOAT_EQ(rows[1]->thumbnail()->y(), 7);
    EXPECT_FALSE(rows[1]->thumbnail()->touchable());
    EXPECT_EQ(rows[2]->thumbnail(), nullptr);
    EXPECT_EQ(rows[3]->thumbnail(), nullptr);
    ASSERT_NE(rows[4]->thumbnail(), nullptr);
    EXPECT_NEAR(rows[4]->thumbnail()->width(), 98 * 0.8, 0.5);
    EXPECT_EQ(rows[0]->thumbnail(), nullptr);
    // Opened again and closed at once: the reads it started come back to nothing.
    pop.hide(false);
    _game->showCustomPopup("houseRank");
    pop.hide(false);
    frames(3);
    EXPECT_FALSE(pop.isOpen());
    EXPECT_EQ(pop.numChildren(), 0);
}

}  // namespace
}  // namespace game::testing
