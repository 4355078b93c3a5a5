/*
 * Checks the touch script language and its playback. Script::parse turns text into commands or
 * refuses it with a message that starts with the line number; a ScriptPlayer takes the commands
 * through append() and hands out the actions of one frame per next() call until finished().
 * timeline() runs that whole path and writes the result as one string, so a test can compare
 * frames, positions and length at once. The player tests look at the counts it gives about frames
 * still to come.
 */
#include "engine/app/Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace engine::app;
using A = ScriptAction::Kind;

namespace {

// The frames a script runs, as text: "f:kind@x,y" per action, frame numbers from 0.
std::string timeline(std::string_view source) {
    std::string err;
    auto s = Script::parse(source, &err);
    EXPECT_TRUE(s) << err;
    // EXPECT_TRUE does not stop the function, and a fatal assertion cannot be used where a value
    // is returned, so this keeps the empty result from being dereferenced.
    if (!s) return {};
    ScriptPlayer p;
    p.append(*s);
    std::ostringstream out;
    int64_t frame = 0;
    while (!p.finished()) {
        for (const auto& a : p.next()) {
            // Indexed by the value of the kind, so the names must stay in the order of
            // ScriptAction::Kind.
            const char* k[] = {"down", "move", "up", "back", "text", "shot"};
            out << frame << ":" << k[int(a.kind)];
            if (a.kind == A::Down || a.kind == A::Move || a.kind == A::Up)
                out << "@" << a.x << "," << a.y;
            if (!a.text.empty()) out << "[" << a.text << "]";
            out << " ";
        }
        ++frame;
    }
    // The count includes frames without actions, which is how a lone "wait 1" shows up as end=60.
    out << "end=" << frame;
    return out.str();
}

}  // namespace

TEST(Script, CommandsBecomeFrames) {
    EXPECT_EQ(timeline("tap 10 20"), "0:down@10,20 1:up@10,20 end=2");
    // 0.1 s is 6 frames, numbers 0 to 5, so the tap goes down on frame 6 and up on frame 7.
    EXPECT_EQ(timeline("wait 0.1\ntap 1 2"), "6:down@1,2 7:up@1,2 end=8");
    // "frames 0" takes no frame: the text follows the key press directly. Unquoted text ends
    // before the # and loses its trailing space.
    EXPECT_EQ(
        timeline(
            "frames 3\nkey back\nframes 0\ntext 안녕 hi # not a comment? yes it is\nshot a.png"),
        "3:back 4:text[안녕 hi] 5:shot[a.png] end=6");
    EXPECT_EQ(timeline("down 0 0\nmove 5 5\nup 5 5"), "0:down@0,0 1:move@5,5 2:up@5,5 end=3");
    // A drag over 0.05 s: down, three moves ending on the end point, up.
    EXPECT_EQ(timeline("drag 0 0 30 60 0.05"),
              "0:down@0,0 1:move@10,20 2:move@20,40 3:move@30,60 4:up@30,60 end=5");
    // A drag of no time still moves once.
    EXPECT_EQ(timeline("drag 0 0 8 8 0"), "0:down@0,0 1:move@8,8 2:up@8,8 end=3");
    EXPECT_EQ(timeline("  # only a comment\n\n\twait 1  \r\n"), "end=60");
    // Inside quotes a # is plain text and \" gives a quote; the comment starts after the closing
    // quote.
    EXPECT_EQ(timeline("text \"a # b \\\" c\"  # comment"), "0:text[a # b \" c] end=1");
}

TEST(Script, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1", "line 1:"},        {"wait 1\nwait -1", "line 2:"}, {"wait abc", "line 1:"},
        {"frames 1.5", "line 1:"},   {"key home", "line 1:"},        {"jump 1 2", "line 1:"},
        {"drag 1 2 3 4", "line 1:"}, {"tap 1 nan", "line 1:"},       {"tap 1e9 1", "line 1:"},
        {"shot", "line 1:"},         {"\n\ntext \"open", "line 3:"}, {"wait 1e300", "line 1:"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(Script::parse(c.source, &err)) << c.source;
        // rfind from position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.source << " -> " << err;
    }
    std::string err;
    EXPECT_FALSE(Script::load("/nonexistent/script.txt", &err));
    EXPECT_FALSE(err.empty());
    // A folder opens as a stream but is no script.
    err.clear();
    EXPECT_FALSE(Script::load(std::filesystem::temp_directory_path().string(), &err));
    EXPECT_NE(err.find("it is a folder"), std::string::npos) << err;
}

TEST(Script, MessagesNameTheLimitsAndShowControlCharactersEscaped) {
    // Strings with a length rather than C strings, because one source holds a NUL in its middle;
    // 18 is its full size with the NUL counted.
    struct Case {
        std::string source;
        std::string error;
    };
    // Both ways of waiting share one limit: 86400 s at 60 frames a second is 5184000 frames. An
    // unknown command is quoted up to 60 characters.
    const Case cases[] = {
        {"wait 1e300", "line 1: wait needs SECONDS from 0 to 86400"},
        {"frames 99999999", "line 1: frames needs a whole number N from 0 to 5184000"},
        {"tap 1e9 1", "line 1: tap needs X Y (each coordinate from -100000 to 100000)"},
        {"drag 0 0 1 1 601",
         "line 1: drag needs X1 Y1 X2 Y2 SECONDS (each coordinate from "
         "-100000 to 100000), SECONDS from 0 to 600"},
        // A NUL would cut a shot's path short where the file is opened.
        {std::string("wait 1\nshot a\0.png", 18), "line 2: a NUL character in 'shot a\\0.png'"},
        {"\x1b[2Jclear", "line 1: unknown command '\\x1b[2Jclear'"},
        {std::string(200, 'x'), "line 1: unknown command '" + std::string(60, 'x') + "...'"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(Script::parse(c.source, &err)) << c.error;
        EXPECT_EQ(err, c.error);
    }
}

TEST(ScriptPlayer, PendingShotsCountTheFramesUntilTheirTurn) {
    ScriptPlayer p;
    p.append(*Script::parse("wait 1\nshot a.png\ntap 1 1\nshot b.png"));
    using S = ScriptPlayer::PendingShot;
    // The wait fills frames 0 to 59, the first shot is on 60, the tap takes 61 and 62, and the
    // second shot is on 63.
    EXPECT_EQ(p.pendingShots(), (std::vector<S>{{60, "a.png"}, {63, "b.png"}}));
    // 61 calls use up frames 0 to 60, the first shot included, which leaves the second 63 - 61 = 2
    // frames away.
    for (int i = 0; i < 61; ++i) p.next();
    EXPECT_EQ(p.pendingShots(), (std::vector<S>{{2, "b.png"}}));
    for (int i = 0; i < 3; ++i) p.next();
    EXPECT_TRUE(p.pendingShots().empty());
}

TEST(ScriptPlayer, LongWaitsCostNoMemoryAndCountDown) {
    ScriptPlayer p;
    ScriptCommand wait;
    wait.kind = ScriptCommand::Kind::Wait;
    // 3600 s at 60 frames a second is 216000 frames, held in a single command that each next()
    // shortens by one.
    wait.frames = ScriptPlayer::framesOf(3600);
    p.append(wait);
    EXPECT_EQ(p.remainingFrames(), 216000);
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(p.next().empty());
    EXPECT_EQ(p.remainingFrames(), 215900);
    EXPECT_EQ(ScriptPlayer::framesOf(0.1), 6);
    // A negative time becomes no frames rather than a negative count.
    EXPECT_EQ(ScriptPlayer::framesOf(-1), 0);
}
