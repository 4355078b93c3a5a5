/*
 * Fills one table of SDL_mixer function pointers from a library opened at run time and hands it
 * out only if each listed symbol was found.
 */
#include "engine/media/MixerApi.h"

namespace engine::media {

core::LateLibrary& MixerApi::library() {
    static core::LateLibrary lib(PELIO_MIXER_SONAME);
    return lib;
}

const MixerApi* MixerApi::get(std::string* error) {
    static MixerApi api{};
    // Runs once per process and stops at the first missing symbol. Failure is remembered too:
    // later calls return nullptr without looking again.
    static const bool ok = [] {
        core::LateLibrary& lib = library();
        return lib.symbol("Mix_OpenAudio", api.OpenAudio) &&
               lib.symbol("Mix_QuerySpec", api.QuerySpec) &&
               lib.symbol("Mix_CloseAudio", api.CloseAudio) &&
               lib.symbol("Mix_AllocateChannels", api.AllocateChannels) &&
               lib.symbol("Mix_ChannelFinished", api.ChannelFinished) &&
               lib.symbol("Mix_QuickLoad_RAW", api.QuickLoad_RAW) &&
               lib.symbol("Mix_FreeChunk", api.FreeChunk) &&
               lib.symbol("Mix_PlayChannel", api.PlayChannel) &&
               lib.symbol("Mix_HaltChannel", api.HaltChannel) &&
               lib.symbol("Mix_Volume", api.Volume) && lib.symbol("Mix_Pause", api.Pause) &&
               lib.symbol("Mix_Resume", api.Resume);
    }();
    if (!ok && error) *error = library().error();
    return ok ? &api : nullptr;
}

}  // namespace engine::media
