#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/render/TextureAtlas.h"

namespace game::ui {

// Pictures of the contest's popups and photo card: the atlas the screen names first (the
// popup or dish decoration atlas), the contest's own stand-in art for what it lacks.
class ContestArt {
  public:
    static engine::render::Frame frame(const std::shared_ptr<engine::render::TextureAtlas>& first,
                                       const std::string& name);
    static std::vector<engine::render::Frame> frames(
        const std::shared_ptr<engine::render::TextureAtlas>& first, const std::string& prefix);
    // The one of three texts for the player's language.
    static const char* pick(const char* ko, const char* en, const char* ja);
    // A localized frame: base + "0000" (Korean), "0001" (English) or "0002" (Japanese),
    // counted from `first` (a second look of the same button starts at first + 3).
    static std::string langFrame(const std::string& base, int first = 0);
    // An untouchable picture at (x, y) on `to`.
    static std::shared_ptr<engine::display::Image> addImage(
        engine::display::DisplayObjectContainer& to,
        const std::shared_ptr<engine::render::TextureAtlas>& first, const std::string& name,
        float x, float y);
    // The dark cover of a popup laid out in stage coordinates; it takes every touch below.
    static void addBackdrop(engine::display::DisplayObjectContainer& to);
};

}  // namespace game::ui
