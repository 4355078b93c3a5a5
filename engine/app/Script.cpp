/*
 * Reads touch scripts and plays them back frame by frame. Script::load hands a file's text to
 * Script::parse, which checks each line and stores it as a ScriptCommand with its length already
 * in frames. ScriptPlayer expands commands into a queue of slots, each holding actions for its
 * first frame and a frame count. Each call of next() uses up one frame from the front of that
 * queue, and the other queries read the same queue without changing it.
 */
#include "engine/app/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"

namespace engine::app {

namespace {

// 5184000 frames, which is 86400 seconds at 60 frames a second.
constexpr int64_t MAX_FRAMES = 60LL * 60 * 60 * 24;  // a day of frames per command
// A drag keeps one move per frame, so its length is held to something a finger can do.
constexpr int64_t MAX_DRAG_FRAMES = 60LL * 60 * 10;
constexpr float MAX_COORD = 100000.0f;
const std::string COORD_RANGE = " (each coordinate from -100000 to 100000)";

// Long enough to recognise the line, short enough to keep the message on one line.
constexpr size_t MAX_SHOWN = 60;

// Carriage returns are trimmed too, so a script with CRLF line ends parses like one with plain
// newlines.
std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// Cuts a '#' comment that is not inside double quotes.
std::string stripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash hides the next character, so \" does not end the string and a
        // '#' after it still belongs to the text.
        if (line[i] == '\\' && quoted) {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted) {
            return std::string(line.substr(0, i));
        }
    }
    return std::string(line);
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool toNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    // The whole word must be a number: "5px" stops at the p. strtod also reads "inf" and "nan",
    // which would slip through range checks or break the frame count, so they are turned down
    // here.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Text that does not open with a quote is taken as it stands, backslashes included. An opening
// quote needs a closing one at the very end, or the result is false.
bool unquote(const std::string& s, std::string& out) {
    if (s.size() < 2 || s.front() != '"') {
        out = s;
        return true;
    }
    if (s.back() != '"') return false;
    out.clear();
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 2 < s.size()) {
            char n = s[++i];
            out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            out += c;
        }
    }
    return true;
}

}  // namespace

std::string Script::printable(std::string_view s) {
    static const char* HEX = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < s.size() && i < MAX_SHOWN; ++i) {
        // Unsigned, so bytes from 0x80 up do not turn negative and pass the control-character test
        // below; they are copied unchanged.
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0) {
            out += "\\0";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            // Two hex digits, high half first: byte 0x1b shows as \x1b.
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += char(c);
        }
    }
    if (s.size() > MAX_SHOWN) out += "...";
    return out;
}

// Stops at the first bad line and returns nothing, so a caller does not get half a script. Blank
// and comment lines are skipped but still counted, which keeps the reported line number true to
// the source.
std::optional<Script> Script::parse(std::string_view source, std::string* error) {
    Script script;
    int lineNo = 0;
    size_t pos = 0;
    auto fail = [&](const std::string& why) -> std::optional<Script> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (pos <= source.size()) {
        size_t nl = source.find('\n', pos);
        std::string_view raw =
            source.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // One past the end stops the loop after the last line. A source ending in a newline gives
        // one more, empty line, which is skipped.
        pos = nl == std::string_view::npos ? source.size() + 1 : nl + 1;
        ++lineNo;
        // A NUL would cut a path short where it is opened, and means the file is no script.
        if (raw.find('\0') != std::string_view::npos)
            return fail("a NUL character in '" + printable(raw) + "'");
        std::string line = trim(stripComment(raw));
        if (line.empty()) continue;
        size_t sp = line.find_first_of(" \t");
        std::string name = line.substr(0, sp);
        std::string rest = sp == std::string::npos ? "" : trim(line.substr(sp));
        ScriptCommand c;
        c.line = lineNo;
        using K = ScriptCommand::Kind;
        // Handled before the split into words, which would lose the spacing inside a text or a
        // path.
        if (name == "text" || name == "shot") {
            c.kind = name == "text" ? K::Text : K::Shot;
            if (!unquote(rest, c.text)) return fail("unterminated quote");
            if (c.kind == K::Shot && c.text.empty()) return fail("shot needs a path");
            script._commands.push_back(std::move(c));
            continue;
        }
        std::vector<std::string> args = words(rest);
        std::vector<double> n(args.size());
        // Must succeed before n is read: it checks the word count that sizes n, and the || chains
        // below rely on it to stop point() from indexing past the end.
        auto numbers = [&](size_t count) {
            if (args.size() != count) return false;
            for (size_t i = 0; i < count; ++i)
                if (!toNumber(args[i], n[i])) return false;
            return true;
        };
        auto point = [&](size_t i) {
            return std::abs(n[i]) <= MAX_COORD && std::abs(n[i + 1]) <= MAX_COORD;
        };
        if (name == "wait") {
            // The limit is compared in frames, after rounding, so it matches what will be played.
            if (!numbers(1) || n[0] < 0 || ScriptPlayer::framesOf(n[0]) > MAX_FRAMES)
                return fail("wait needs SECONDS from 0 to " + std::to_string(MAX_FRAMES / 60));
            c.kind = K::Wait;
            c.seconds = n[0];
            c.frames = ScriptPlayer::framesOf(n[0]);
        } else if (name == "frames") {
            // Numbers are read as doubles, so "1e3" is 1000 frames, while 2.5 differs from its
            // floor and is refused.
            if (!numbers(1) || n[0] < 0 || n[0] != std::floor(n[0]) || n[0] > double(MAX_FRAMES))
                return fail("frames needs a whole number N from 0 to " +
                            std::to_string(MAX_FRAMES));
            c.kind = K::Frames;
            c.frames = int64_t(n[0]);
        } else if (name == "tap" || name == "down" || name == "move" || name == "up") {
            if (!numbers(2) || !point(0)) return fail(name + " needs X Y" + COORD_RANGE);
            c.kind = name == "tap"    ? K::Tap
                     : name == "down" ? K::Down
                     : name == "move" ? K::Move
                                      : K::Up;
            c.x1 = float(n[0]);
            c.y1 = float(n[1]);
        } else if (name == "drag") {
            // point(0) checks the start, n[0] and n[1]; point(2) checks the end, n[2] and n[3].
            // The time limit is 36000 frames, or 600 seconds, since each frame will become a
            // queued move.
            if (!numbers(5) || !point(0) || !point(2) || n[4] < 0 ||
                ScriptPlayer::framesOf(n[4]) > MAX_DRAG_FRAMES)
                return fail("drag needs X1 Y1 X2 Y2 SECONDS" + COORD_RANGE +
                            ", SECONDS from 0 to " + std::to_string(MAX_DRAG_FRAMES / 60));
            c.kind = K::Drag;
            c.x1 = float(n[0]);
            c.y1 = float(n[1]);
            c.x2 = float(n[2]);
            c.y2 = float(n[3]);
            c.seconds = n[4];
            c.frames = ScriptPlayer::framesOf(n[4]);
        } else if (name == "key") {
            if (args.size() != 1 || args[0] != "back") return fail("only 'key back' is known");
            c.kind = K::KeyBack;
        } else {
            return fail("unknown command '" + printable(name) + "'");
        }
        script._commands.push_back(std::move(c));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string* error) {
    // A folder opens as a stream on Linux and then reads as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = "cannot read " + path + ": it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string inner;
    auto s = parse(ss.str(), &inner);
    if (!s && error) *error = path + ": " + inner;
    return s;
}

int64_t ScriptPlayer::framesOf(double seconds) {
    // Written as a negated test so that NaN, which compares false with everything, gives 0 as
    // negative times do.
    if (!(seconds > 0)) return 0;
    if (seconds > 1e9) return int64_t(1e11);
    return int64_t(std::llround(seconds * core::FRAME_RATE));
}

void ScriptPlayer::append(const Script& script) {
    for (const auto& c : script.commands()) append(c);
}

void ScriptPlayer::push(std::vector<ScriptAction> actions, int64_t frames) {
    // A zero-length slot would still cost a call of next() and keep finished() false, so "wait 0"
    // queues nothing.
    if (frames <= 0) return;
    _slots.push_back({std::move(actions), frames});
}

// Goes by c.frames for waits and drags and does not look at c.seconds, so whoever builds a command
// must fill in frames.
void ScriptPlayer::append(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    using A = ScriptAction::Kind;
    switch (c.kind) {
        case K::Wait:
        case K::Frames:
            push({}, c.frames);
            break;
        case K::Tap:
            push({{A::Down, c.x1, c.y1, {}}});
            push({{A::Up, c.x1, c.y1, {}}});
            break;
        case K::Down:
            push({{A::Down, c.x1, c.y1, {}}});
            break;
        case K::Move:
            push({{A::Move, c.x1, c.y1, {}}});
            break;
        case K::Up:
            push({{A::Up, c.x1, c.y1, {}}});
            break;
        case K::Drag: {
            push({{A::Down, c.x1, c.y1, {}}});
            // Even a drag of 0 seconds gets one move, so it plays as down, move, up in three
            // frames.
            int64_t n = std::max<int64_t>(1, c.frames);
            for (int64_t i = 1; i <= n; ++i) {
                // i starts at 1, so the first move has already left the start and the last has t =
                // 1. "drag 0 0 10 10 0.1" makes 6 moves, the third at (5, 5), and takes 8 frames
                // with its down and up.
                float t = float(i) / float(n);
                push({{A::Move, c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t, {}}});
            }
            push({{A::Up, c.x2, c.y2, {}}});
            break;
        }
        case K::KeyBack:
            push({{A::KeyBack, 0, 0, {}}});
            break;
        case K::Text:
            push({{A::Text, 0, 0, c.text}});
            break;
        case K::Shot:
            push({{A::Shot, 0, 0, c.text}});
            break;
    }
}

std::vector<ScriptAction> ScriptPlayer::next() {
    if (_slots.empty()) return {};
    Slot& s = _slots.front();
    // Moved out before the slot can be popped. A longer slot stays in front with its list cleared,
    // so its later frames return no actions.
    std::vector<ScriptAction> out = std::move(s.actions);
    s.actions.clear();
    if (--s.frames <= 0) _slots.pop_front();
    return out;
}

std::vector<ScriptPlayer::PendingShot> ScriptPlayer::pendingShots() const {
    std::vector<PendingShot> out;
    // Frames queued ahead of the current slot. The front slot's count has already been lowered by
    // next(), so the result is measured from now: "wait 0.5" then "shot a.png" gives 30 at first
    // and 20 after ten frames.
    int64_t before = 0;
    for (const auto& s : _slots) {
        for (const auto& a : s.actions)
            if (a.kind == ScriptAction::Kind::Shot) out.push_back({before, a.text});
        before += s.frames;
    }
    return out;
}

int64_t ScriptPlayer::remainingFrames() const {
    int64_t n = 0;
    for (const auto& s : _slots) n += s.frames;
    return n;
}

}  // namespace engine::app
