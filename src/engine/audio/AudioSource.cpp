#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"

namespace qiluan {
namespace {

// The format of the packed clips, which thus need no conversion.
constexpr int SampleRate = 22050;
constexpr int Channels = 1;
constexpr int BufferSamples = 512;

constexpr int AnyChannel = -1;
constexpr int Forever = -1;

void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

// The ALSA library, which SDL loads when it looks for a device, writes its complaints straight to the terminal:
// nine lines on a machine without a sound card. SDL's own error, which the log keeps, says all that matters. The
// library stays loaded, so that SDL's later load of it finds the quiet handler in place.
void SilenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(IgnoreAlsaMessage);
  }
}

}  // namespace

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
  if (open_) return;
  [[maybe_unused]] static const bool isSilenced = (SilenceAlsa(), true);
  // The mixer starts SDL's audio subsystem by itself.
  open_ = Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, BufferSamples, nullptr, 0) == 0;
  if (!open_) LogInfo("Playing without sound: {}", Mix_GetError());
}

void AudioSource::Play() {
  Stop();
  started_ = static_cast<bool>(clip);
  if (!started_ || !AudioDevice::Instance().IsOpen()) return;

  SDL_RWops* file = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
  sound_.reset(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk);
  if (!sound_) return LogError("the clip {} cannot be played: {}", clip->name, Mix_GetError());
  ApplyVolume();
  Mix_PlayChannel(AnyChannel, sound_.get(), loop ? Forever : 0);
}

void AudioSource::Stop() {
  sound_.reset();
  started_ = false;
}

void AudioSource::ApplyVolume() {
  if (sound_) Mix_VolumeChunk(sound_.get(), TruncateToInt(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace qiluan
