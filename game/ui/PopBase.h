#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/render/TextureAtlas.h"
#include "game/util/ScrollSprite.h"

namespace game::ui {

// What the popups opened by key share: parts drawn anew at each opening about the popup's
// own origin (the stage centre), the dark backdrop that takes every touch below, the pop-in
// and the shrink after which the parts are freed. Handlers check `closing()`, so a tap while
// the popup shrinks does nothing.
class PopBase : public engine::display::Sprite {
  public:
    static constexpr double POP_TIME = 0.3;

    explicit PopBase(std::string name);
    // Opens with up to two arguments (their meaning is each popup's own).
    virtual void init(std::any a = {}, std::any b = {}) = 0;
    // Shrinks away as its own close button does.
    virtual void close() = 0;
    // Drawn and not yet torn down (the shrink counts as open).
    bool isOpen() const { return _open; }
    bool closing() const { return _closing; }

    // The number or flag an argument carries (int, bool, double), else the default.
    static int anyInt(const std::any& v, int def = 0);
    static bool anyBool(const std::any& v, bool def = false);
    static std::string anyText(const std::any& v);
    // 0 Korean, 1 English, 2 Japanese: the order of the popups' language frames.
    static int langIndex();

  protected:
    // Frees every part at once (an opening over a shown popup starts from scratch).
    void clearParts();
    // Starts the parts of an opening; built ahead (`open` false) they stay hidden and the
    // popup closed until markOpen().
    void beginParts(bool open = true);
    void markOpen() { _open = true; }
    engine::display::Quad& addBackdrop();
    std::shared_ptr<engine::display::Image> addImage(
        const std::string& frame, float x, float y, bool centred = true,
        engine::display::DisplayObjectContainer* to = nullptr);
    std::shared_ptr<engine::display::Button> addButton(
        const std::string& frame, float x, float y, std::function<void()> onTap,
        engine::display::DisplayObjectContainer* to = nullptr);
    // A text field in "Verdana", or in Japanese the device font at `jaSize`.
    std::shared_ptr<engine::display::TextField> addText(
        float w, float h, float x, float y, int size, uint32_t color, bool bold, int jaSize = -1,
        bool jaBold = false, engine::display::DisplayObjectContainer* to = nullptr);
    void popIn();
    // Close sound, shrink to `toScale`, then hide, call `after` and free the parts.
    void shrinkAway(float toScale, std::function<void()> after = {});
    // The same for a popup with a scroll list: the list stops at once and frees its items
    // with the parts.
    void shrinkWithList(std::shared_ptr<util::ScrollSprite>& list, float toScale,
                        std::function<void()> after = {});
    // Where addImage and addButton take their pictures: the popups' atlas unless the popup has
    // one of its own.
    virtual std::shared_ptr<engine::render::TextureAtlas> atlas() const;

  private:
    bool _open = false;
    bool _closing = false;
};

}  // namespace game::ui
