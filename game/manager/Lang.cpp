/*
 * Maps a locale name to one of three languages, and a language to its two-letter code.
 */
#include "game/manager/Lang.h"

namespace game::manager {

Lang LangSetting::fromLocale(const std::string& locale) {
    // The match is case-sensitive: "ko-KR" gives KO, "KO" gives EN.
    if (locale.find("ko") != std::string::npos) return Lang::KO;
    if (locale.find("ja") != std::string::npos) return Lang::JA;
    return Lang::EN;
}

const char* LangSetting::code(Lang lang) {
    switch (lang) {
        case Lang::KO:
            return "ko";
        case Lang::JA:
            return "ja";
        default:
            return "en";
    }
}

}  // namespace game::manager
