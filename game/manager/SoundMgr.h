/*
 * Names the effects and gives the game a single manager that turns requests into channels of a
 * sound system it does not own. Effects depend on the effect setting and are not tracked after
 * they start. Musics stay in a list with their channels, which lets pause, mute and resume act on
 * them together. Set the system and call init before asking for music, since init empties that
 * list without stopping channels.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/SoundChannel.h"
#include "engine/media/SoundSystem.h"

namespace game::manager {

// Sound-effect classes: the names of the synthesised sounds.
inline constexpr const char* SOUND_BOX_GOOD = "SOUND_BOX_GOOD";
// The text, not the constant's name, is what playSound hands to the sound system's load and writes
// to the log, so changing it changes which sound is looked up.
inline constexpr const char* SOUND_BTN_CLICK = "SOUND_BTN_CLICK";
inline constexpr const char* SOUND_BURNER_ON = "SOUND_BURNER_ON";
inline constexpr const char* SOUND_BUY_ITEM = "SOUND_BUY_ITEM";
inline constexpr const char* SOUND_CAMERA = "SOUND_CAMERA";
inline constexpr const char* SOUND_CHOP_MAT = "SOUND_CHOP_MAT";
inline constexpr const char* SOUND_CLICK = "SOUND_CLICK";
inline constexpr const char* SOUND_CLICK_BUYITEM = "SOUND_CLICK_BUYITEM";
inline constexpr const char* SOUND_COIN = "SOUND_COIN";
inline constexpr const char* SOUND_COMPLETE = "SOUND_COMPLETE";
inline constexpr const char* SOUND_COOK_COMPLETE = "SOUND_COOK_COMPLETE";
inline constexpr const char* SOUND_COVER_CLOSE = "SOUND_COVER_CLOSE";
inline constexpr const char* SOUND_COVER_OPEN = "SOUND_COVER_OPEN";
inline constexpr const char* SOUND_CUT_FRUITS = "SOUND_CUT_FRUITS";
inline constexpr const char* SOUND_CUT_MEAT = "SOUND_CUT_MEAT";
inline constexpr const char* SOUND_CUT_VEGETABLE = "SOUND_CUT_VEGETABLE";
inline constexpr const char* SOUND_DECO_PUTDOWN = "SOUND_DECO_PUTDOWN";
inline constexpr const char* SOUND_DOMA_KNIFE0 = "SOUND_DOMA_KNIFE0";
inline constexpr const char* SOUND_DOMA_KNIFE1 = "SOUND_DOMA_KNIFE1";
inline constexpr const char* SOUND_DOOR_OPEN = "SOUND_DOOR_OPEN";
inline constexpr const char* SOUND_DOUGH_MIX_HIGH = "SOUND_DOUGH_MIX_HIGH";
inline constexpr const char* SOUND_DOUGH_MIX_LOW = "SOUND_DOUGH_MIX_LOW";
inline constexpr const char* SOUND_EGG_BREAK = "SOUND_EGG_BREAK";
inline constexpr const char* SOUND_EGG_MIX_IN = "SOUND_EGG_MIX_IN";
inline constexpr const char* SOUND_EGG_MIX_OUT = "SOUND_EGG_MIX_OUT";
inline constexpr const char* SOUND_EGG_TOUCH = "SOUND_EGG_TOUCH";
inline constexpr const char* SOUND_FRYPAN_OIL0 = "SOUND_FRYPAN_OIL0";
inline constexpr const char* SOUND_FRYPAN_OIL1 = "SOUND_FRYPAN_OIL1";
// The manager does not chain start, running and end sounds; the caller has to play each one at its
// moment.
inline constexpr const char* SOUND_GRIND_END = "SOUND_GRIND_END";
inline constexpr const char* SOUND_GRIND_ING = "SOUND_GRIND_ING";
inline constexpr const char* SOUND_GRIND_START = "SOUND_GRIND_START";
inline constexpr const char* SOUND_HEART = "SOUND_HEART";
inline constexpr const char* SOUND_HEART_BIG = "SOUND_HEART_BIG";
inline constexpr const char* SOUND_HEART_GET = "SOUND_HEART_GET";
inline constexpr const char* SOUND_HIT = "SOUND_HIT";
inline constexpr const char* SOUND_HIT_LUMI0 = "SOUND_HIT_LUMI0";
inline constexpr const char* SOUND_HIT_LUMI1 = "SOUND_HIT_LUMI1";
inline constexpr const char* SOUND_HIT_LUMI2 = "SOUND_HIT_LUMI2";
inline constexpr const char* SOUND_HOOK_IN = "SOUND_HOOK_IN";
inline constexpr const char* SOUND_HOOK_OUT = "SOUND_HOOK_OUT";
inline constexpr const char* SOUND_IRON_PUT = "SOUND_IRON_PUT";
inline constexpr const char* SOUND_LIKE = "SOUND_LIKE";
inline constexpr const char* SOUND_LOADING = "SOUND_LOADING";
inline constexpr const char* SOUND_LUMI_EAT0 = "SOUND_LUMI_EAT0";
inline constexpr const char* SOUND_LUMI_EAT1 = "SOUND_LUMI_EAT1";
inline constexpr const char* SOUND_LUMI_EAT2 = "SOUND_LUMI_EAT2";
inline constexpr const char* SOUND_MAIN_BTN_CLICK = "SOUND_MAIN_BTN_CLICK";
inline constexpr const char* SOUND_MANY_COIN = "SOUND_MANY_COIN";
inline constexpr const char* SOUND_MAT_PUTDOWN = "SOUND_MAT_PUTDOWN";
inline constexpr const char* SOUND_MAT_SUCCESS = "SOUND_MAT_SUCCESS";
inline constexpr const char* SOUND_NOODLE_MACHINE_END = "SOUND_NOODLE_MACHINE_END";
inline constexpr const char* SOUND_NOODLE_MACHINE_ING = "SOUND_NOODLE_MACHINE_ING";
inline constexpr const char* SOUND_NOODLE_MACHINE_START = "SOUND_NOODLE_MACHINE_START";
inline constexpr const char* SOUND_OIL_END = "SOUND_OIL_END";
inline constexpr const char* SOUND_OIL_START = "SOUND_OIL_START";
inline constexpr const char* SOUND_OVEN_BTN = "SOUND_OVEN_BTN";
inline constexpr const char* SOUND_OVEN_END = "SOUND_OVEN_END";
inline constexpr const char* SOUND_OVEN_START = "SOUND_OVEN_START";
inline constexpr const char* SOUND_OVEN_TIMER = "SOUND_OVEN_TIMER";
inline constexpr const char* SOUND_PEEL_MAT = "SOUND_PEEL_MAT";
inline constexpr const char* SOUND_PHOTO_CLOSE = "SOUND_PHOTO_CLOSE";
inline constexpr const char* SOUND_PHOTO_OPEN = "SOUND_PHOTO_OPEN";
inline constexpr const char* SOUND_PICK_LETTUCE0 = "SOUND_PICK_LETTUCE0";
inline constexpr const char* SOUND_PICK_LETTUCE1 = "SOUND_PICK_LETTUCE1";
inline constexpr const char* SOUND_PICK_LETTUCE2 = "SOUND_PICK_LETTUCE2";
inline constexpr const char* SOUND_POP_CLOSE = "SOUND_POP_CLOSE";
inline constexpr const char* SOUND_POP_OPEN = "SOUND_POP_OPEN";
inline constexpr const char* SOUND_POT_BOIL = "SOUND_POT_BOIL";
inline constexpr const char* SOUND_POT_OIL0 = "SOUND_POT_OIL0";
inline constexpr const char* SOUND_POT_OIL1 = "SOUND_POT_OIL1";
inline constexpr const char* SOUND_POWDER_DROP = "SOUND_POWDER_DROP";
inline constexpr const char* SOUND_POWDER_POUR = "SOUND_POWDER_POUR";
inline constexpr const char* SOUND_PROGRESS = "SOUND_PROGRESS";
inline constexpr const char* SOUND_PUT_BEAN = "SOUND_PUT_BEAN";
inline constexpr const char* SOUND_RICE_STEAM = "SOUND_RICE_STEAM";
inline constexpr const char* SOUND_SAUCE_DROP = "SOUND_SAUCE_DROP";
inline constexpr const char* SOUND_SAUCE_WRING_LONG = "SOUND_SAUCE_WRING_LONG";
inline constexpr const char* SOUND_SAUCE_WRING_SHORT = "SOUND_SAUCE_WRING_SHORT";
inline constexpr const char* SOUND_SAVE = "SOUND_SAVE";
inline constexpr const char* SOUND_SCENE_CHANGE = "SOUND_SCENE_CHANGE";
inline constexpr const char* SOUND_SCISSORS = "SOUND_SCISSORS";
inline constexpr const char* SOUND_SET = "SOUND_SET";
inline constexpr const char* SOUND_SPRAY = "SOUND_SPRAY";
inline constexpr const char* SOUND_TASTE_BAD1 = "SOUND_TASTE_BAD1";
inline constexpr const char* SOUND_TASTE_GOOD0 = "SOUND_TASTE_GOOD0";
inline constexpr const char* SOUND_TASTE_GOOD1 = "SOUND_TASTE_GOOD1";
inline constexpr const char* SOUND_TOUCH = "SOUND_TOUCH";
inline constexpr const char* SOUND_TOUCH_MAT = "SOUND_TOUCH_MAT";
inline constexpr const char* SOUND_UNSET = "SOUND_UNSET";
inline constexpr const char* SOUND_WASH_WATER_END = "SOUND_WASH_WATER_END";
inline constexpr const char* SOUND_WASH_WATER_START = "SOUND_WASH_WATER_START";
inline constexpr const char* SOUND_WATER_DROP = "SOUND_WATER_DROP";
inline constexpr const char* SOUND_WATER_IN = "SOUND_WATER_IN";
inline constexpr const char* SOUND_WATER_POUR = "SOUND_WATER_POUR";
inline constexpr const char* SOUND_WIN0 = "SOUND_WIN0";
inline constexpr const char* SOUND_WIN1 = "SOUND_WIN1";

// The one place sound is played: effects, the three interface sounds and the six musics, the
// music and effect settings of the option file, and the pause of the music while the game is
// in the background.
class SoundMgr {
  public:
    // Indexes for playCSound, which appends them to a prefix: C_WARN loads "csound2". Values
    // outside 0 to 2 are ignored.
    static constexpr int C_POP = 0, C_CLICK = 1, C_WARN = 2;
    // Indexes for playMusic and preloadMusic: BGM3 loads "music3". Both ignore values outside 0 to
    // 5, so a further music needs those checks widened too.
    static constexpr int BGM0 = 0, BGM1 = 1, BGM2 = 2, BGM3 = 3, BGM4 = 4, BGM5 = 5;
    // Also the loop count for every restart after a pause or mute, because the count given to
    // playMusic is not kept.
    static constexpr int MUSIC_LOOPS = 99999;

    // The reference stays valid only until resetInstance, so do not hold it across a reset.
    static SoundMgr& getInstance();
    // The switch set by keepLog survives a reset because it is static; the log, the music list and
    // the pause flag go with the instance.
    static void resetInstance();

    // The sound system sounds play on (not owned; null plays nothing).
    void setSystem(engine::media::SoundSystem* system) { _system = system; }
    engine::media::SoundSystem* system() const { return _system; }

    // Reads the option file (both on when absent) and empties the playing list.
    void init();
    // An effect; the playing channel, or an empty one when effects are off.
    engine::media::SoundChannel playSound(const std::string& soundClass, int loops = 1,
                                          double startMs = 0);
    // Follows the effect setting like playSound, but returns no channel, so the caller cannot stop
    // this one sound.
    void playCSound(int index, int loops = 1, double startMs = 0);
    // Reads a music ahead of its first play (on a worker of the sound system).
    void preloadMusic(int index);
    // Each call adds an entry, even for a music already listed, and does not stop the others; call
    // stopAll first to switch from one music to another.
    void playMusic(int index, int loops = MUSIC_LOOPS);
    // Ends effects as well as music and leaves nothing for continueSound to restart. The pause
    // flag keeps its value.
    void stopAll();
    // Touches only the music channels; effects can still be played during a pause.
    void pauseSound();
    // Restarts the listed musics from their beginning, not from where they stopped. Does nothing
    // unless paused.
    void continueSound();

    int sVolume() const { return _sVolume; }
    // Any value but 1 is stored as 0. Effects already running are not cut off.
    void setSVolume(int v);
    int mVolume() const { return _mVolume; }
    // Turning music off keeps the list, and turning it on starts the listed musics from the
    // beginning. Turning it on also ends a pause, so a later continueSound does nothing.
    void setMVolume(int v);
    bool paused() const { return _paused; }

    // The musics started since the last stopAll, in order.
    std::vector<int> playingList() const;
    // The musics audible now (a channel running at a non-zero volume).
    std::vector<int> audibleMusics() const;
    // What was asked, in order ("sound NAME", "csound N", "music N", "stopAll"), for tests: kept
    // only while asked for (process-wide), since it would grow with every sound of a session.
    const std::vector<std::string>& log() const { return _log; }
    void clearLog() { _log.clear(); }
    // Switching off stops the recording but keeps the lines already held; clearLog removes those.
    static void keepLog(bool on) { _keepLog = on; }
    static bool logKept() { return _keepLog; }

  private:
    SoundMgr() = default;
    void startMusic(int index, int loops);
    void stopMusicChannels();
    // Writes both settings together, so changing one also stores the current value of the other.
    void saveOptions();

    // Must stay valid until it is replaced or resetInstance has returned, since the reset still
    // calls stopAll on it.
    engine::media::SoundSystem* _system = nullptr;
    int _sVolume = 1;
    int _mVolume = 1;
    // While true, playMusic lists a music without starting it. init does not clear this flag.
    bool _paused = false;
    struct Music {
        // An empty channel beside the index marks a music that was asked for but has not been
        // started, as during a pause.
        int index;
        engine::media::SoundChannel channel;
    };
    // Entries leave only through stopAll or init, so a music that ended by itself is still listed
    // and starts again on resume.
    std::vector<Music> _playing;
    std::vector<std::string> _log;
    static inline bool _keepLog = false;
};

}  // namespace game::manager
