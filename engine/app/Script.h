#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::app {

// One line of a touch script (or one harness call).
struct ScriptCommand {
    enum class Kind : uint8_t { Wait, Frames, Tap, Down, Move, Up, Drag, KeyBack, Text, Shot };
    Kind kind = Kind::Frames;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // stage units
    double seconds = 0;
    int64_t frames = 0;
    std::string text;  // Text: the characters; Shot: the path
    int line = 0;
};

// A parsed touch script: one command a line, '#' starts a comment (outside quotes).
//   wait SECONDS | frames N | tap X Y | down X Y | move X Y | up X Y |
//   drag X1 Y1 X2 Y2 SECONDS | key back | text STRING | shot PATH
// `text` takes the rest of the line, or a "quoted string" with \" \\ \n escapes.
class Script {
  public:
    static std::optional<Script> parse(std::string_view source, std::string* error = nullptr);
    static std::optional<Script> load(const std::string& path, std::string* error = nullptr);

    const std::vector<ScriptCommand>& commands() const { return _commands; }
    // Text from a script as a message may show it: control characters and NUL escaped,
    // cut to a length that keeps the message on one line.
    static std::string printable(std::string_view text);

  private:
    std::vector<ScriptCommand> _commands;
};

// What the player asks of the frame about to run.
struct ScriptAction {
    enum class Kind : uint8_t { Down, Move, Up, KeyBack, Text, Shot };
    Kind kind = Kind::Down;
    float x = 0, y = 0;
    std::string text;
    bool operator==(const ScriptAction&) const = default;
};

// Turns commands into frames. Every command but `wait`/`frames` takes one frame of its own
// (a tap: down on one frame, up on the next; a drag: down, one move per frame of its
// duration ending at the end point, then up); `wait S` idles round(S * 60) frames;
// `shot` takes one frame and is written after that frame is drawn.
class ScriptPlayer {
  public:
    void append(const Script& script);
    void append(const ScriptCommand& command);

    // The actions of the next frame (often none); idle once finished.
    std::vector<ScriptAction> next();
    bool finished() const { return _slots.empty(); }
    // Frames still to run before the script is finished.
    int64_t remainingFrames() const;
    // The `shot` lines not yet played: frames from now until each one's frame, and its path.
    struct PendingShot {
        int64_t inFrames = 0;
        std::string path;
        bool operator==(const PendingShot&) const = default;
    };
    std::vector<PendingShot> pendingShots() const;

    static int64_t framesOf(double seconds);

  private:
    struct Slot {
        std::vector<ScriptAction> actions;  // on the slot's first frame
        int64_t frames = 1;
    };
    void push(std::vector<ScriptAction> actions, int64_t frames = 1);
    std::deque<Slot> _slots;
};

}  // namespace engine::app
