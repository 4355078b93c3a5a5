#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::app {

// Command-line options of the game binary.
struct Options {
    struct Screenshot {
        int64_t frame = 0;
        std::string path;
        bool operator==(const Screenshot&) const = default;
    };

    bool headless = false;
    int64_t frames = -1;     // -1: until the game quits (or the script ends, headless)
    int64_t markFrame = -1;  // says on standard output when this frame is shown (-1: never)
    std::string script;
    std::vector<Screenshot> screenshots;
    std::string dataDir;  // default: $XDG_DATA_HOME/pelio
    std::string serverUrl;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string lang;  // "ko", "ja", "en" or empty (the locale decides)
    std::string serverData;
    bool trace = false;
    bool help = false;
    std::string frameLog;  // one line per frame: number, milliseconds, screen shown
    // Test options of the game: cook this shop's menu straight from the title (-1: off), or
    // reach it from the street by the script's touches; let the guide-following player act.
    int cookShop = -1;
    int cookMenu = -1;
    bool fromStreet = false;
    bool autoplay = false;
    // With --cook and --autoplay: a contact sheet of every action's end frame, into this folder.
    std::string contactSheet;

    // Parses argv (argv[0] is skipped). On failure returns nothing and says why in `error`.
    static std::optional<Options> parse(int argc, const char* const* argv,
                                        std::string* error = nullptr);
    static std::optional<Options> parse(const std::vector<std::string>& args,
                                        std::string* error = nullptr);
    static std::string usage();
    // $XDG_DATA_HOME/pelio, or ~/.local/share/pelio.
    static std::string defaultDataDir();
};

}  // namespace engine::app
