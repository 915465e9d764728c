#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

}  // namespace

AudioDevice::~AudioDevice() {
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
  if (open_) return;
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
