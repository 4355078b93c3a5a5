#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {
class AtlasPrefetch;
}

namespace game::screens {

// What the cooking screen needs for its first frame, made ready while the loading cover that
// leads to it shows. From the first frame a worker decodes the pictures (the cooking
// animations' atlas, the table, the cooking buttons, then the dish's own atlases), and each
// later frame sends a share of the first three to the GPU (on the renderer's own thread where it
// has one) and makes one part that is ready (the cooking animations' skeleton data, read on a
// worker of its own, their atlas, the table, the cooking buttons, then has the cooking
// controller's own sounds read on workers). The screen keeps what is made and makes the rest
// itself; dropped unused, it frees what it made and stops the workers.
class CookAhead {
  public:
    explicit CookAhead(int shopId);
    // Drops everything unless kept.
    ~CookAhead();
    CookAhead(const CookAhead&) = delete;
    CookAhead& operator=(const CookAhead&) = delete;

    // Called once a frame: makes the next part if its picture is ready (never waits for the
    // worker). The first call, in the frame that first draws the cover, makes nothing. True
    // once every part is made.
    bool step();
    // Makes what is left now (waiting for the worker if it must) and hands everything over:
    // the atlases stay for the screen, and the worker's batch, with the dish's pictures still
    // decoding, is the screen's to cancel. Returns that batch (0: none).
    uint64_t keep();
    // Frees what was made and stops the worker (nothing once kept).
    void drop();

    int shopId() const { return _shop; }
    uint64_t batch() const { return _batch; }
    bool done() const { return _next >= PARTS; }
    // The atlases of a shop's dish (the menu being cooked) its first step and the next one
    // load later, by embed name: those not resident.
    static std::vector<std::string> dishAtlases(int shopId);

  private:
    static constexpr size_t PARTS = 5;
    // Makes part n; false when its atlas is not sent yet and `wait` is off.
    bool make(size_t n, bool wait);
    // Whether that atlas is made (or not made ahead, so not waited for).
    bool sent(const std::string& name) const;

    int _shop;
    uint64_t _batch = 0;
    std::shared_ptr<engine::render::AtlasPrefetch> _prefetch;  // the first frame's atlases
    size_t _next = 0;
    int _steps = 0;
    std::vector<std::string> _made;  // atlases made here, by name
    bool _madeAni = false;           // the cooking animations' set loaded here
    bool _readAni = false;           // their skeleton data's reading asked for here
    bool _kept = false;
};

}  // namespace game::screens
