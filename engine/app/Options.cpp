/*
 * Turns the command line into an Options value or one sentence saying what is wrong. The argv form
 * copies its arguments into strings and hands them to the vector form, which walks them once from
 * left to right over preset defaults. Number options go through strict converters that take the
 * whole string or nothing. Rules that tie options together are checked after the walk, so the
 * order on the command line does not matter.
 */
#include "engine/app/Options.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "Usage.h"

namespace engine::app {

namespace {

// An empty string is refused first, since strtoll would stop at its end and pass it as 0. errno is
// cleared because strtoll sets it on overflow but does not reset it on success. The end check
// turns down leftovers: "12x" stops at the x.
bool toInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool toUnsigned(const std::string& s, uint64_t& out) {
    // strtoull accepts a minus sign and wraps, so "-1" would become 18446744073709551615 without
    // this test.
    if (s.empty() || s[0] == '-') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

std::string Options::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable set to nothing counts as unset. With neither variable the path is relative:
    // "./.local/share/pelio".
    if (xdg && *xdg) return std::string(xdg) + "/pelio";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pelio";
}

std::string Options::usage() {
    return std::string("usage: pelio [options]\n") + USAGE_OPTIONS;
}

std::optional<Options> Options::parse(int argc, const char* const* argv, std::string* error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, error);
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string* error) {
    Options o;
    o.dataDir = defaultDataDir();
    auto fail = [&](const std::string& why) -> std::optional<Options> {
        if (error) *error = why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read the value as an option. False means the command line ended first.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            // Negative numbers are refused, which keeps -1 free to mean that the option was not
            // given.
            if (!value(v) || !toInt(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of frames from 0 to " +
                            std::to_string(INT64_MAX));
        } else if (a == "--mark-frame") {
            if (!value(v) || !toInt(v, o.markFrame) || o.markFrame < 0)
                return fail("--mark-frame needs a whole number of frames from 0 to " +
                            std::to_string(INT64_MAX));
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("--script needs a file");
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs FRAME:PATH");
            // Splits at the first colon, so the path may hold more of them: "120:a:b.png" is frame
            // 120 and path "a:b.png". "120:" fails for its empty path and ":a.png" for its empty
            // frame.
            size_t colon = v.find(':');
            Screenshot s;
            if (colon == std::string::npos || !toInt(v.substr(0, colon), s.frame) || s.frame < 0 ||
                colon + 1 >= v.size())
                return fail("--screenshot needs FRAME:PATH with FRAME a whole number from 0 to " +
                            std::to_string(INT64_MAX) + ", got '" + v + "'");
            s.path = v.substr(colon + 1);
            // Repeats add up here, while a repeated single-value option keeps the last value.
            o.screenshots.push_back(s);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (a == "--server") {
            if (!value(o.serverUrl) || o.serverUrl.empty()) return fail("--server needs a URL");
        } else if (a == "--seed") {
            if (!value(v) || !toUnsigned(v, o.seed))
                return fail("--seed needs a whole number from 0 to " + std::to_string(UINT64_MAX));
            // Tells an explicit "--seed 1" from the default seed, which is also 1.
            o.seedGiven = true;
        } else if (a == "--lang") {
            if (!value(o.lang) || (o.lang != "ko" && o.lang != "ja" && o.lang != "en"))
                return fail("--lang needs ko, ja or en");
        } else if (a == "--server-data") {
            if (!value(o.serverData) || o.serverData.empty())
                return fail("--server-data needs a directory");
        } else if (a == "--cook") {
            if (!value(v)) return fail("--cook needs SHOP:MENU");
            size_t colon = v.find(':');
            // Read as 64-bit and held to 0..99 before the casts below, so no large number is cut
            // down to a valid one. "0:2" gives shop 0 and menu 2; "0:2:3" fails because "2:3" is
            // not a whole number.
            int64_t shop = -1, menu = -1;
            if (colon == std::string::npos || !toInt(v.substr(0, colon), shop) ||
                !toInt(v.substr(colon + 1), menu) || shop < 0 || menu < 0 || shop > 99 || menu > 99)
                return fail("--cook needs SHOP:MENU (two whole numbers, e.g. 0:2), got '" + v +
                            "'");
            o.cookShop = static_cast<int>(shop);
            o.cookMenu = static_cast<int>(menu);
        } else if (a == "--frame-log") {
            if (!value(o.frameLog) || o.frameLog.empty()) return fail("--frame-log needs a file");
        } else if (a == "--from-street") {
            o.fromStreet = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--contact-sheet") {
            if (!value(o.contactSheet) || o.contactSheet.empty())
                return fail("--contact-sheet needs a folder");
        } else if (a == "--server-only" || a == "--port") {
            return fail(a + " is handled by ./play (./play --server-only [--port N])");
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // cookShop is still -1 unless --cook was accepted, so a negative value means it was not given.
    if (o.fromStreet && o.cookShop < 0) return fail("--from-street needs --cook SHOP:MENU");
    if (!o.contactSheet.empty() && (o.cookShop < 0 || !o.autoplay))
        return fail("--contact-sheet needs --cook SHOP:MENU and --autoplay");
    return o;
}

}  // namespace engine::app
