#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Geom.h"
#include "game/cook/kit/KitTool.h"

namespace game::cook {
class CookTool;
}

namespace game::cook::kit {

// A hand-held tool of the kitchen (a pourer, a shaker, a squeeze tube) behind the kit's seam,
// showing the controller's own guide in place of the tool's: a straight arrow up the body for
// a pourer (tip it with an upward drag), the double arrow over the body for a shaker. The
// guide shows once the tool has slid in, hides while the tool is held, shows again after a
// release short of done and goes for good with the tool's done report. KitParts makes them.
class GuidedTool : public KitTool {
  public:
    enum class Guide { Pour, Shake };
    using Make = std::function<std::shared_ptr<CookTool>(Act report)>;

    // `again` says whether the guide comes back after a release short of done (unset: it
    // does; the chocolate pot, pouring by itself, is not tipped again).
    GuidedTool(CookObj& cookObj, Act report, Guide guide, Make make,
               std::function<void(CookTool&)> start,
               std::function<bool(CookTool&)> again = nullptr);
    ~GuidedTool() override;

    void start(int variant = 0) override;
    void destroy() override;
    CookTool* tool() const { return _tool.get(); }

  private:
    void showGuide();
    void hideGuide();
    int pourArrowY() const;
    int shakeArrowY() const;
    bool bodyTakes(engine::Point at) const;
    bool allPoured() const;
    static bool barFull();

    CookObj& _cookObj;
    Guide _guide;
    std::function<void(CookTool&)> _start;
    std::function<bool(CookTool&)> _again;
    std::shared_ptr<CookTool> _tool;
    std::optional<engine::Point> _rest;  // the body's middle once it has slid in
    int _arrowY = 0;                     // where its arrow stands, from then on
    bool _done = false;
    bool _destroyed = false;
};

}  // namespace game::cook::kit
