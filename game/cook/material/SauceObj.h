#pragma once

#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "game/cook/material/ShakeTool.h"

namespace game::cook {

// A squeeze tube, bottle, pot or vinegar bottle shaken upside down over the dish (see
// ShakeTool); each shake lets a drop in the tint fall from the container's mouth.
class SauceObj : public ShakeTool {
  public:
    static constexpr int TYPE_TUBE = 0, TYPE_BOTTLE = 1, TYPE_POT = 2, TYPE_VINEGAR = 3;

    // Where the drops leave the upside-down body, from the body's position.
    static engine::Point mouthOf(int type);
    // Where the drops leave the body as it stands now, in the tool's space: a tube's from the
    // end of its nozzle (the top of its upright picture's paint), the others' from mouthOf.
    engine::Point mouth() const;

    // The body is the clip of the tool atlas frames that begin with `picture`.
    SauceObj(int type, const std::string& picture, Act act);

    void init(const Rgba& color, int bodyFrame = 0);
    // A tube is painted low in its frame: its guide stands over the paint.
    std::optional<engine::Point> paintMiddle() const override;

  protected:
    void drip() override;

  private:
    void draw();

    int _type;
    std::string _tName;
    bool _built = false;
};

}  // namespace game::cook
