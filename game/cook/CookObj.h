#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/media/SoundChannel.h"
#include "game/cook/CookHost.h"
#include "game/cook/TableStill.h"
#include "game/cook/TmpObj.h"

namespace engine::render {
class AtlasPrefetch;
}

namespace game {
class Game;
}

namespace game::cook {

class RecipeRegistry;
class RecipeStep;
class ProgressObj;
class BubbleObj;
class GuideAni;
class ChangeAni;
class SuccessAni;

// The controller of one dish: reads the shop and menu, builds the table and the cooking chrome,
// runs the menu's steps one after another behind the change cover, pays the dish reward once
// and leaves for the shop interior ("cookToGame").
//
// Timeline: a step starts 0.5 s after its cover rises; clearScene shows the clear effect and
// changes 2 s later; nextScene changes at once; after the last step's clearScene the reward is
// paid and the screen is left 3 s later. disposeTemporarily cancels everything the controller,
// its steps and their tools still have pending.
class CookObj : public engine::display::Sprite, public CookHost {
  public:
    static constexpr double CHANGE_TIME = 0.5;
    static constexpr double CLEAR_PAUSE = 2.0;
    static constexpr double REWARD_WAIT = 3.0;
    // Into the last step, the reward's popups are built ahead, a part a frame.
    static constexpr double REWARD_AHEAD = 0.5;
    // The table's top edge: the opaque table hides everything behind it below this line.
    static constexpr float TABLE_Y = 260;

    // The phases of the run, for the guide-following player and tests.
    enum class State { Built, Changing, Running, Clearing, Rewarding, Leaving, TornDown };

    // Test seams: where the registry and the step list come from (unset: the shop's registry
    // and ShopMgr's list of the menu).
    struct Sources {
        std::function<std::shared_ptr<RecipeRegistry>(CookObj&, int shopId)> registry;
        std::function<std::vector<std::string>(int shopId, int menu)> steps;
        std::function<std::vector<std::string>(const std::string& step)> atlases;
    };
    static Sources& sources();
    // The atlases a dish draws from as (atlas name, embed name) pairs, in the order its steps
    // are likeliest to want them: these shop cooking atlases, the tools, the cuts, the reward's
    // popups last; the cutting board's only when one of the steps draws from it.
    static std::vector<std::pair<std::string, std::string>> dishAtlases(
        const std::vector<int>& cookAtlases, const std::vector<std::string>& steps);
    // Of those, the ones wanted while the step `shown` is shown and `rest` follow it: what it or
    // the next step draws from, and the reward's popups once no step follows.
    static std::vector<std::pair<std::string, std::string>> wantedAtlases(
        const std::vector<int>& cookAtlases, const std::string& shown,
        const std::vector<std::string>& rest);
    // And the others: what only later steps, or the reward after them, draw from, and the popups'
    // page, which none of them does.
    static std::vector<std::pair<std::string, std::string>> laterAtlases(
        const std::vector<int>& cookAtlases, const std::string& shown,
        const std::vector<std::string>& rest);
    // The dish atlases a step draws from, of the shop cooking atlases ("Cook11"), "ToolR",
    // "ToolS" and "Cut" (unset seam: the game's own steps'); the table's, the chrome's and the
    // shared effects' atlases are every step's.
    static std::vector<std::string> stepAtlases(const std::string& step);
    // The steps of a menu, in order.
    static std::vector<std::string> dishSteps(int shopId, int menu);
    // Has the sounds the controller plays itself (the stirring ticks, the clear effect, her
    // tasting) read on workers, before the frame that first plays them; nothing for those read
    // or being read.
    static void readOwnSoundsAhead();
    // Whether that step draws from the cutting board's atlas.
    static bool drawsFromCut(const std::string& step);

    explicit CookObj(Game* game);
    ~CookObj() override;

    void initialize();
    void disposeTemporarily();

    // For the steps.
    void clearScene();
    void nextScene();
    // Called just before a running step is taken down, while it is still drawn (the look
    // checks' last look at a step that ends without a clear).
    std::function<void()> onStepEnding;
    void addRecipe(const std::vector<std::string>& names);
    void showClear(int kind) override;
    // The offer "video_double" of the last step: `done` runs once, while `owner` lives, when
    // the video was watched; the dish reward is credited before the video's report is sent.
    void askVideoDouble(std::function<void()> done, engine::core::LifeToken owner);
    // The offer is open or the video's report is on its way: the step's buttons wait.
    bool videoBusy() const;

    // Guides at whole stage units, turned by degrees (the circular arrow never turns).
    void showDirGuide(int x, int y, double deg = 0) override;
    void hideDirGuide() override;
    void showShakeGuide(int x, int y, double deg = 0);
    void hideShakeGuide();
    void showRotGuide(int x, int y);
    void hideRotGuide();
    void showDragGuide(int x, int y, double deg = 0);
    void hideDragGuide();
    void showTouchGuide(int x, int y, double deg = 0);
    void hideTouchGuide();
    void showPressGuide(int x, int y, double deg = 0);
    void hidePressGuide();

    void showBubble(const std::string& text);
    void hideBubble();
    void setTable(int frame);

    void playSound(const std::string& soundClass, int loops = 1) override;
    void stopSound(bool all = false) override;
    void soundWhisk();

    int shopId() const override { return _shopId; }
    int mMat() const override { return _mMat; }
    TmpObj& tmpObj() { return _tmpObj; }

    // Read-only views for the guide-following player and tests.
    State state() const { return _state; }
    RecipeStep* nowScene() const { return _nowScene; }
    const std::deque<std::string>& stepArr() const { return _stepArr; }
    RecipeRegistry* registry() const { return _registry.get(); }
    engine::display::Button* backBtn() const { return _backBtn.get(); }
    engine::display::Image* dirGuide() const { return _dirGuide.get(); }
    engine::display::Image* shakeGuide() const { return _shakeGuide.get(); }
    engine::display::Image* rotGuide() const { return _rotGuide.get(); }
    GuideAni* dragGuide() const { return _dragGuide.get(); }
    GuideAni* touchGuide() const { return _touchGuide.get(); }
    GuideAni* pressGuide() const { return _pressGuide.get(); }
    BubbleObj* bubbleObj() const { return _bubbleObj.get(); }
    ChangeAni* changeObj() const { return _changeObj.get(); }
    engine::display::MovieClip* table() const { return _table.get(); }
    const std::string& soundClass() const { return _soundCl; }
    size_t keptChannels() const { return _vSoundChannel.size(); }
    bool rewardPaid() const { return _rewardPaid; }
    TableStill& tableStill() { return *_tableStill; }
    const engine::render::AtlasPrefetch* prefetch() const { return _prefetch.get(); }

  private:
    void startCook();
    void moveScene(const std::string& name);
    void moveScene2(const std::string& name);
    void beginStep(RecipeStep& step);
    // The atlases the step changed to (`shown`) and the next one want, made ahead from its
    // change on.
    void prefetchAtlases(const std::string& shown);
    // Sends a share of them each frame while any is still to make.
    void advancePrefetch();
    // The step that ended goes (unless a later step of the dish runs it again), then the dish
    // atlases no step left draws from: a piece a frame under the change's cover.
    void releaseEnded(const std::string& step);
    // One piece of them; false once none is left.
    bool releaseOnePiece();
    // Whether a step left to run draws from that atlas.
    bool wantedLater(const std::string& atlas) const;
    // The last step's reward pictures wait while the steps before it are freed.
    bool rewardHeldBack() const;
    void endCook();
    void releaseStepsOneAFrame();
    void payReward();
    // The quest popup drawn ahead, a part a frame (from this one when `now`), on the tab of the
    // popup waiting, else the hearts quest's, which a dish's reward advances.
    void prepareReward(bool now = true);
    void onBack();
    void playChar(const std::string& animation);
    void showArrow(engine::display::Image& arrow, int x, int y, double deg);
    void showHand(GuideAni& hand, int x, int y, double deg);
    void hideAllGuides();

    Game* _game;
    int _shopId = 0;
    int _mMat = 0;
    TmpObj _tmpObj;
    std::deque<std::string> _stepArr;
    RecipeStep* _nowScene = nullptr;
    std::string _soundCl;
    std::vector<engine::media::SoundChannel> _vSoundChannel;
    State _state = State::Built;
    bool _rewardPaid = false;
    bool _cleared = false;

    std::shared_ptr<engine::display::MovieClip> _table;
    std::unique_ptr<TableStill> _tableStill = std::make_unique<TableStill>(*this);
    std::shared_ptr<ProgressObj> _progressObj;
    std::shared_ptr<BubbleObj> _bubbleObj;
    std::shared_ptr<RecipeRegistry> _registry;
    std::shared_ptr<engine::display::Button> _backBtn;
    std::shared_ptr<engine::display::Image> _dirGuide, _shakeGuide, _rotGuide;
    std::shared_ptr<GuideAni> _dragGuide, _touchGuide, _pressGuide;
    std::shared_ptr<SuccessAni> _successObj;
    std::shared_ptr<ChangeAni> _changeObj;
    // The dish's atlases, made ahead a part each frame from the change into the step before the
    // first that draws from them; kept across its steps (a cutting board frees its atlas, the
    // next one finds it here).
    std::shared_ptr<engine::render::AtlasPrefetch> _prefetch;
    uint64_t _advancing = 0;  // the call that advances it, 0: none
    uint64_t _releasing = 0;  // the call that frees the done dish's steps, 0: none
    // The steps that ended and the atlases to free after them, and the call that frees them.
    std::deque<std::string> _endedSteps, _endedAtlases;
    uint64_t _releasingEnded = 0;
    std::string _shown;            // the step changed to last
    uint64_t _preparingQuest = 0;  // the call that prepares the quest popup, 0: none
};

}  // namespace game::cook
