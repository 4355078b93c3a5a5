#pragma once

#include <string>

namespace game::manager {

// The language of every text, fixed once at start from the locale (or --lang).
enum class Lang { KO, JA, EN };

class LangSetting {
  public:
    static Lang get() { return _lang; }
    static void set(Lang lang) { _lang = lang; }
    // "ko" when the name contains "ko", else "ja" when it contains "ja", else English.
    static Lang fromLocale(const std::string& locale);
    static const char* code(Lang lang);

  private:
    static inline Lang _lang = Lang::EN;
};

// Picks the text of the current language from a Korean, Japanese, English triple.
inline const char* pickLang(const char* ko, const char* ja, const char* en) {
    switch (LangSetting::get()) {
        case Lang::KO:
            return ko;
        case Lang::JA:
            return ja;
        default:
            return en;
    }
}

}  // namespace game::manager
