#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "engine/media/SoundChannel.h"

namespace game::objects::cook {
class PhisicsCut;
}

namespace game::cook {
class GuideAni;
}

namespace game::cook::cut {

// One element of an ingredient's texture list: a single picture, or every frame of a prefix.
using Tex = std::vector<engine::render::Frame>;
using TexList = std::vector<Tex>;

// What a cutting stage shows the player right now, in stage units and degrees (read-only; the
// guide-following player reads it). An empty hint means the guides tell everything.
struct CutGuides {
    struct Mark {
        float x = 0, y = 0, deg = 0;
    };
    std::optional<Mark> line, lineB, dirArrow, shakeArrow, tapHand, rotArrow;
    std::string hint;
    // A food takes touches now (its guides may be gone after the first of several actions).
    bool working = false;
};

// The base of the cutting board: the running stage and every ingredient object derive from it.
//
// The stage builds one set of tools (addTool) that its ingredients borrow through the class-wide
// references below. destroyAll() disposes them and resets every reference to null, and every
// helper does nothing on a null reference, so nothing between two stages reaches a disposed
// tool.
class CutTemplete : public engine::display::Sprite {
  public:
    static constexpr int TOOL_BOARD = 0, CUT_ANI = 1, CUT_GUIDE = 2;
    static constexpr int MOVEMENT = 5;

    // Gesture kinds (also the gesture an ingredient waits for).
    static constexpr int DIR_DOWN = 0, DIR_UP = 1, DIR_LEFT = 2, DIR_RIGHT = 3, DIR_RIGHT_DOWN = 4,
                         DIR_LEFT_DOWN = 5, DIR_ROTATE = 6, DIR_TOUCH = 7, DIR_SHAKE = 8,
                         DIR_PEEL = 9;
    // Sound kinds.
    static constexpr int SND_VEGETABLE = 0, SND_FRUITS = 1, SND_MEAT = 2, SND_PEEL = 3,
                         SND_TOUCH = 4, SND_PICK = 5, SND_RUB = 6, SND_CHOP = 7, PICKLE = 8;

    // Ingredient type ids.
    static constexpr int BREAD = 0, SHRIMPS = 1, SAUSAGE = 2, CHEESE = 3, STRAWBERRY = 4, SQUID = 5,
                         MEAT = 6, GARLIC = 7, POTATO = 8, BACON = 9, PINEAPPLE_CHOP = 10,
                         MUSHROOM = 11, HOTPEPPER = 12, CHERRY = 13, KIWI = 14, LEMON = 15,
                         BANANA = 16, BLUEBERRY = 17, TOMATOS = 18, MUSSEL = 19, CHICKEN = 20,
                         BROCCOLI = 21, SHRIMPB = 22, BAGUETTE = 23, ONION = 24, ONION_CHOP = 25,
                         GPAPRIKA = 26, RPAPRIKA = 27, GPAPRIKA_CHOP = 28, RPAPRIKA_CHOP = 29,
                         PINEAPPLE_SKIN = 30, TTEOK = 31, FISHCAKE = 32, LEEK = 33, EGG = 34,
                         SUNDAE = 35, SHRIMPH = 36, OCTOPUS = 37, TUNA = 38, EGGROLL = 39,
                         MEAT2 = 40, CARROT = 41, POTATO_CHOP = 42, ROLL = 43, CUCUMBER = 44,
                         LETTUCE = 45, CHEESES = 46, MANGO_CHOP = 47, GRAPEFRUIT = 48, SPOTATO = 49,
                         RASPBERRY = 50, MEAT_CHOP = 51, CABBAGE_WINTER = 52, LETTUCE_CHOP = 53,
                         PUMPKIN = 54, PEA = 55, APPLE = 56, WALNUT = 57, LEMON_CHOP = 58,
                         PUMPKINB_SKIN = 59, PUMPKINB_LINE = 60;
    static constexpr int TYPE_COUNT = 61;

    // The shared tools of the running stage (null outside one).
    static inline objects::cook::PhisicsCut* phisics = nullptr;
    static inline engine::display::MovieClip* cutAni = nullptr;
    static inline engine::display::Image* line = nullptr;
    static inline engine::display::Image* lineB = nullptr;
    static inline engine::display::Image* dirArrow = nullptr;
    static inline engine::display::Image* shakeArrow = nullptr;
    static inline GuideAni* touchGuide = nullptr;

    CutTemplete();
    ~CutTemplete() override;

    // The stage's operations.
    void addTool(int kind, const TexList& textures);
    void addObj(int type, const TexList& textures = {});
    void showFood(int type);
    void destroyObj();
    void destroyAll();
    // A food's work is done: the blade its cuts showed is put away, the food stays.
    void putBladeAway();
    // The ingredients' completion hook: empty, or what the stage was given.
    virtual void nextAct() {
        if (_nextActHook) _nextActHook();
    }
    void setNextActHook(std::function<void()> fn) { _nextActHook = std::move(fn); }

    CutTemplete* ingredient(int type) const;
    int nowType() const { return _nowType; }
    // The stage's visible guides, and the current ingredient's own.
    CutGuides guides() const;

    // The stroke-cut rule: the move of `touch` since its last event, in `space`'s units, exceeds
    // `threshold` along `dir` (down, left or right), and its point lies in `lineObj`'s picture.
    static bool strokeOnLine(const engine::display::Touch& touch,
                             const engine::display::DisplayObject& space,
                             const engine::display::DisplayObject* lineObj, int dir,
                             float threshold = 5);
    // The move alone passes the threshold along dir.
    static bool moveAlong(engine::Point mv, int dir, float threshold = 5);
    // Whether a stage point lies in the picture, whatever its visibility.
    static bool onPicture(engine::Point global, const engine::display::DisplayObject* o);

    // The frame of a sound kind picked with these draws (the board knock uses the second).
    static std::vector<std::string> soundsOf(int kind, double r1, double r2);

    // Guides and what an ingredient adds to them (hint, its own arrows).
    virtual void addGuides(CutGuides& g) const { (void)g; }

  public:
    // The stage hides the guides before its first food.
    void hideArrow();

  protected:
    void showArrow(int kind, float x = 0, float y = 0, double angle = 0);
    void showLine(int kind, float x = 0, float y = 0, float scaleX = 1, float scaleY = 1,
                  double angle = -1);
    void hideLine();
    void showLineB(float x = 0, float y = 0);
    void hideLineB();
    void showCutAni(int kind, float x, float y, engine::display::DisplayObject* target = nullptr,
                    double angle = -1);
    void setSoundEffect(int kind, int loops = 1);
    void stopSound(bool all = false);
    void setPhisics(const engine::render::Frame& texture, float size, float x, float y,
                    double rotation = 0);
    void destroyPhisics();

    // Kept-sound state, for tests.
  public:
    // The cutting board under everything cut on it (null for other stages).
    engine::display::Image* board() const { return _board.get(); }
    const std::string& keptSound() const { return _soundCl; }
    size_t keptChannels() const { return _vSoundChannel.size(); }

  private:
    void playKept(const std::string& sound, int loops);

    std::string _soundCl;
    std::vector<engine::media::SoundChannel> _vSoundChannel;
    std::array<std::shared_ptr<CutTemplete>, TYPE_COUNT> _vBody{};
    int _nowType = 0;
    std::function<void()> _nextActHook;
    std::shared_ptr<engine::display::Image> _board;
};

}  // namespace game::cook::cut
