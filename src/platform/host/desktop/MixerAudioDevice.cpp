/*
 * Plays voices through the process-wide mixer, which the first device opens and the last one
 * closes. Start converts a clip on its first use, plays it on a free channel and records the
 * pairing in two maps, channels_ and owners_. Stop, SetPaused and SetVolume look the channel up
 * through both, so that a voice whose channel has passed to another cannot disturb it.
 */
#include "host/desktop/MixerAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/Log.h"

namespace host {
namespace {
// The mixer is one per process, so the count of its users is too.
std::mutex mixerMutex;
// Read and changed only with mixerMutex held.
int mixerUsers = 0;
constexpr int kChannels = 32;

void Quiet(const char*, int, const char*, int, const char*, ...) {}

// The sound library prints every failed probe of a machine without a sound
// card itself; the game's one line below says what matters. The library is
// the one SDL loads later, kept loaded so the handler stays.
void SilenceSoundLibraryErrors() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The handle is never closed, as unloading the library would drop the handler set below.
    void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(::dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(Quiet);
}

// A volume of 0.5 gives 64 of 128. Clamping at 0 matters because Mix_Volume takes a negative
// number as a query and changes nothing.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    std::lock_guard lock(mixerMutex);
    if (mixerUsers == 0) {
        SilenceSoundLibraryErrors();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine::LogInfo("desktop: no sound (", SDL_GetError(), "); sounds are recorded, not played");
            return nullptr;
        }
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            engine::LogInfo("desktop: no sound (", Mix_GetError(), "); sounds are recorded, not played");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kChannels);
    }
    // Counted only once the mixer is open, so the failing returns above leave the count as it was.
    ++mixerUsers;
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    // Asks for what the mixer really runs at, which may differ from the figures requested;
    // ChunkFor converts to these.
    Mix_QuerySpec(&device->frequency_, &device->format_, &device->channelCount_);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // The mixer reads a chunk's bytes while it plays, so the channels stop before chunks_ is
    // destroyed with the members.
    for (const auto& [channel, voice] : owners_) Mix_HaltChannel(channel);
    std::lock_guard lock(mixerMutex);
    if (--mixerUsers == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const media::AudioClip& clip) {
    const auto& samples = clip.samples();
    if (!samples || samples->data.empty() || samples->channels <= 0 || samples->sampleRate <= 0) return nullptr;
    // This makes an empty slot at once, hence the erase on each failure below. The key stays
    // unique because the chunk holds its source, so the samples' address cannot be reused
    // meanwhile.
    auto& slot = chunks_[samples.get()];
    if (slot) return &slot->chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(samples->channels), samples->sampleRate, format_,
                          static_cast<Uint8>(channelCount_), frequency_) < 0) {
        engine::LogWarning("desktop: cannot convert the clip ", clip.name(), ": ", SDL_GetError());
        chunks_.erase(samples.get());
        return nullptr;
    }
    auto made = std::make_unique<Chunk>();
    const auto length = static_cast<int>(samples->data.size() * sizeof(std::int16_t));
    // SDL converts in place and may need len_mult times the room on the way, even if the result is
    // shorter.
    made->bytes.reset(new Uint8[static_cast<std::size_t>(length) * std::max(1, cvt.len_mult)]);
    std::memcpy(made->bytes.get(), samples->data.data(), static_cast<std::size_t>(length));
    cvt.buf = made->bytes.get();
    cvt.len = length;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        engine::LogWarning("desktop: cannot convert the clip ", clip.name(), ": ", SDL_GetError());
        chunks_.erase(samples.get());
        return nullptr;
    }
    made->source = samples;
    // Zero tells the mixer that it does not own the buffer; `bytes` frees it.
    made->chunk.allocated = 0;
    made->chunk.abuf = made->bytes.get();
    made->chunk.alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : length);
    made->chunk.volume = MIX_MAX_VOLUME;
    slot = std::move(made);
    return &slot->chunk;
}

int MixerAudioDevice::ChannelOf(std::uint64_t voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    auto owner = owners_.find(it->second);
    return owner != owners_.end() && owner->second == voice ? it->second : -1;
}

void MixerAudioDevice::Start(const media::AudioVoice& voice) {
    if (!voice.clip) return;
    Mix_Chunk* chunk = ChunkFor(*voice.clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the voice stays silent
    // A channel that finished its last voice is reused: forget that voice.
    if (auto old = owners_.find(channel); old != owners_.end()) channels_.erase(old->second);
    owners_[channel] = voice.id;
    channels_[voice.id] = channel;
    // A channel keeps the volume its last voice had, and its number is known only after the play
    // call.
    Mix_Volume(channel, MixVolume(voice.volume));
}

void MixerAudioDevice::Stop(const media::AudioVoice& voice) {
    const int channel = ChannelOf(voice.id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        owners_.erase(channel);
    }
    // Done even without a channel, so no stale entry outlives the voice.
    channels_.erase(voice.id);
}

void MixerAudioDevice::SetPaused(const media::AudioVoice& voice, bool paused) {
    const int channel = ChannelOf(voice.id);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerAudioDevice::SetVolume(const media::AudioVoice& voice) {
    const int channel = ChannelOf(voice.id);
    if (channel >= 0) Mix_Volume(channel, MixVolume(voice.volume));
}

}  // namespace host
