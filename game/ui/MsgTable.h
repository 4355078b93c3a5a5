#pragma once

#include <string>
#include <vector>

namespace game::ui {

enum class MsgButtons { NONE, OK, YES_NO };
enum class MsgSound { NONE, C_WARN, POP_OPEN, SAVE };
// Values filled into a text when the message opens.
enum class MsgValue {
    NONE,  // a literal piece
    PACK_GOLD,
    CONTEST_LIKES,
    KITCHEN_LIKES,
    BONUS_GOLD,
    UPLOADS_LEFT,
    VOTE_N,
    UPLOAD_LIMIT,
    VIDEOS_USED,
    VIDEO_LIMIT,
    RUBIES,
    UNLOCK_PRICE,
};

struct MsgPiece {
    MsgValue value;
    const char* text;
};

struct MsgEntry {
    const char* key;
    MsgButtons buttons;
    MsgSound sound;
    std::vector<MsgPiece> ko, ja, en;
};

// The message keys with their texts in three languages, button kinds and opening sounds
// (MsgTableData.cpp is generated), plus the two keys the game opens that the table lacks.
class MsgTable {
  public:
    static const std::vector<MsgEntry>& entries();
    // The entry of a key (also "err_custno_exit" and "ad_reward_fail"); null for an unknown key.
    static const MsgEntry* find(const std::string& key);
};

}  // namespace game::ui
