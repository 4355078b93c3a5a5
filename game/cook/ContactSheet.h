#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::cook {

// The end frames of a dish's actions, for people to look at: each frame as its own PNG and all
// of them on one sheet, a third of their size, in the order they ended, left to right and top
// to bottom, with a text file that names them (and what the look checks found).
class ContactSheet {
  public:
    static constexpr int STAGE_W = 480, STAGE_H = 800;
    static constexpr int SCALE = 3;  // a tile is the stage a third of its size
    static constexpr int COLUMNS = 6;

    // One frame, straight RGBA of the stage (anything else is left out).
    void add(const std::string& label, const std::vector<uint8_t>& rgba);
    // Writes `dir`/`name`.png (the sheet), `dir`/`name`.txt (the tiles' labels in order, then
    // `notes`) and `dir`/`name`/NN_label.png. False when something could not be written.
    bool write(const std::string& dir, const std::string& name,
               const std::vector<std::string>& notes) const;
    int size() const { return static_cast<int>(_frames.size()); }

  private:
    struct Frame {
        std::string label;
        std::vector<uint8_t> rgba;
    };
    std::vector<Frame> _frames;
};

}  // namespace game::cook
