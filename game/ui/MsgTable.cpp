/*
 * Finds a message entry by its exact key, scanning the table from entries() first and then a short
 * list built here the first time a key misses that table.
 */
#include "game/ui/MsgTable.h"

namespace game::ui {

namespace {
// Opened by the data-code issue and by a rewarded video closed early; ok closes them.
const std::vector<MsgEntry>& extraEntries() {
    // Static, so the entry pointers find() hands out stay valid after the call.
    static const std::vector<MsgEntry> extra = {
        {"err_custno_exit",
         MsgButtons::OK,
         MsgSound::NONE,
         {{MsgValue::NONE, "데이터 이전 코드를 발급할 수 없습니다.\n잠시후에 다시 시도해주세요."}},
         {{MsgValue::NONE, "データ移転コードを発行できません.\nしばらく後に再度お試しください."}},
         {{MsgValue::NONE,
           "The data transfer code could not be issued.\nPlease try again later."}}},
        {"ad_reward_fail",
         MsgButtons::OK,
         MsgSound::NONE,
         {{MsgValue::NONE, "동영상 광고를 끝까지 시청해야\n보상을 받을 수 있습니다."}},
         {{MsgValue::NONE, "動画広告を最後まで視聴すると\n報酬がもらえます."}},
         {{MsgValue::NONE, "Watch the video ad to the end\nto get the reward."}}},
    };
    return extra;
}
}  // namespace

const MsgEntry* MsgTable::find(const std::string& key) {
    // The table wins when a key stands in both lists.
    for (const auto& e : entries())
        if (key == e.key) return &e;
    for (const auto& e : extraEntries())
        if (key == e.key) return &e;
    return nullptr;
}

}  // namespace game::ui
