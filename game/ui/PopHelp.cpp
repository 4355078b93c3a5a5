/*
 * Holds the help texts of three languages and shows one set as rows in a scrolling list. init()
 * makes a row for each topic, hands the rows to the list and then tells each row which key should
 * start open. A row that is tapped later changes its own height and calls updateSp(), which lets
 * the list place the rows again. The rows keep a reference to this popup, so they must not be used
 * after it is gone.
 */
#include "game/ui/PopHelp.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/manager/SoundMgr.h"

namespace game::ui {

// The lists are built on the first call and live until the program ends, so the returned reference
// stays valid.
const std::vector<PopHelp::Topic>& PopHelp::topics(const std::string& lang) {
    // Only the first topic has a key. PopHelpObj never matches an empty key, so the other topics
    // start closed whatever init() is given. A key has to be the same in all three lists, or a
    // caller's request would work in one language and not in another.
    static const std::vector<Topic> ko = {
        {"upgrade", "음식점 업그레이드",
         "- 음식점 레벨이 오르면 자동 요리 시간이 짧아집니다.\n- 5레벨마다 별이 하나씩 "
         "늘어납니다.\n- 별이 많을수록 음식 가격이 올라갑니다.\n- AUTO 버튼을 누르면 잠시 후 "
         "요리가 저절로 완성됩니다."},
        {"", "요리하기",
         "- 재료를 어떻게 고르느냐에 따라 다른 요리가 완성됩니다.\n- 만든 요리는 잠시 후 저절로 "
         "판매됩니다."},
        {"", "요리 판매", "- 완성된 음식은 잠시 후 저절로 판매됩니다."},
        {"", "요리 꾸미기",
         "- 완성된 요리를 꾸미고 사진을 찍을 수 있습니다.\n- 찍은 사진은 요리 콘테스트에 올릴 수 "
         "있습니다."},
        {"", "요리 콘테스트",
         "- 내 요리 사진을 올리고 친구들의 사진을 구경하세요.\n- 마음에 드는 사진에는 좋아요를 "
         "눌러 주세요.\n- 좋아요를 받을 때마다 보너스 골드를 받습니다."},
        {"", "상점",
         "- 골드로 옷과 액세서리를 사서 주인공을 꾸며 보세요.\n- 주방도 예쁘게 꾸밀 수 "
         "있습니다."},
    };
    static const std::vector<Topic> ja = {
        {"upgrade", "飲食店アップグレード",
         "- 飲食店のレベルが上がると自動料理の時間が短くなります.\n- 5レベルごとに星が1つ"
         "増えます.\n- 星が多いほど料理の値段が上がります.\n- AUTOボタンを押すとしばらくして"
         "料理が自動で完成します."},
        {"", "料理する",
         "- 材料の選び方で違う料理ができあがります.\n- 作った料理はしばらくすると自動で"
         "販売されます."},
        {"", "料理販売", "- 完成した料理はしばらくすると自動で販売されます."},
        {"", "料理飾る",
         "- 完成した料理を飾って写真を撮ることができます.\n- 写真は料理コンテストに投稿"
         "できます."},
        {"", "料理コンテスト",
         "- 自分の料理写真を投稿し,友達の写真を見てみましょう.\n- 気に入った写真には"
         "いいねを押してください.\n- いいねをもらうたびにボーナスゴールドがもらえます."},
        {"", "商店",
         "- ゴールドで服やアクセサリーを買って主人公を飾りましょう.\n- キッチンも飾る"
         "ことができます."},
    };
    static const std::vector<Topic> en = {
        {"upgrade", "Restaurant Upgrade",
         "- A higher restaurant level makes automatic cooking shorter.\n- Every 5 levels the "
         "restaurant earns one more star.\n- The more stars, the higher your dish prices.\n- "
         "The AUTO button finishes a dish by itself\n  after a while."},
        {"", "Cook",
         "- Different choices of ingredients make different dishes.\n- Dishes you make are "
         "sold by themselves after a while."},
        {"", "Cooking sale", "- Finished food is sold by itself after a while."},
        {"", "Decorate Dish",
         "- Decorate a finished dish and take its photo.\n- Post your photos on the contest "
         "board."},
        {"", "Cooking Contest",
         "- Post your dish photos and look at your friends' photos.\n- Press the like button "
         "on the photos you love.\n- You get bonus gold for every like you receive."},
        {"", "shop",
         "- Buy clothes and accessories with gold to dress the heroine.\n- You can decorate "
         "the kitchen too."},
    };
    // The match is exact, so a code such as "ko-KR" would get the English list.
    if (lang == "ko") return ko;
    if (lang == "ja") return ja;
    return en;
}

PopHelp::PopHelp() : PopBase("popHelp") {}

void PopHelp::init(std::any a, std::any) {
    const std::string key = anyText(a);
    beginParts();
    _rows.clear();
    addBackdrop();
    addImage("popBg0000", 2, 0);
    addImage("popHelpBg0000", 0, 10);
    addImage(Assets::langFrame("helpTitle"), 0, -205);
    addButton("xBtn0000", 148, -225, [this] { close(); });
    std::vector<engine::display::DisplayObjectPtr> items;
    for (const Topic& t : topics(Main::LANG)) {
        // The row copies the texts into strings of its own and takes *this to report its taps.
        auto row = std::make_shared<PopHelpObj>(*this, t.title, t.body, t.key);
        _rows.push_back(row);
        items.push_back(row);
    }
    _list = addChild(std::make_shared<util::ScrollSprite>());
    _list->setPosition(-180, -165);
    _list->initData(items, engine::Rect{0, 0, 385, 350}, util::ScrollSprite::COL);
    popIn();
    _list->init(true);
    // Each row's init() opens or closes it, which changes its height. The update after this loop
    // is therefore needed: without it the rows below an opened one would keep the places they had
    // before.
    for (auto& row : _rows) row->init(key);
    _list->update(false, true);
}

void PopHelp::updateSp() {
    if (_list) _list->update(false, true);
}

void PopHelp::close() {
    // A repeated call during the shrink stops here, so neither the shrink nor the click sound
    // starts twice.
    if (closing()) return;
    shrinkWithList(_list, 0.3f, [this] { _rows.clear(); });
    manager::SoundMgr::getInstance().playSound(manager::SOUND_BTN_CLICK);
}

}  // namespace game::ui
