#pragma once

#include <SDL_mixer.h>

#include <string>

#include "engine/core/LateLibrary.h"

namespace engine::media {

// SDL_mixer's functions as the sound device uses them, opened at run time (see LateLibrary):
// SDL_mixer brings its decoders' forty libraries, none of which the first frame needs.
struct MixerApi {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_ChannelFinished) ChannelFinished;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;

    // The library the sound device opens; the game starts it loading once its window is up.
    static core::LateLibrary& library();
    // The functions of library(), waiting for the load; nullptr when the library or a
    // function is missing, with the reason in `error`.
    static const MixerApi* get(std::string* error = nullptr);
};

}  // namespace engine::media
