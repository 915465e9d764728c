#pragma once

#include <memory>

#include "base/Singleton.h"
#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

struct Mix_Chunk;

namespace qiluan {

/// The machine's loudspeaker. Only a run with a real window opens it; until then, and where there is none, all
/// sources are silent.
class AudioDevice : public Singleton<AudioDevice> {
 public:
  ~AudioDevice() override;

  void Open();
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
};

/// Plays one clip at a time.
class AudioSource : public Component {
 public:
  /// Plays `clip` from its start, in place of what was playing. The sound outlasts the clip's unloading.
  void Play();
  void Stop();
  /// Whether a clip was played and not stopped since, be it heard or not.
  bool IsStarted() const { return started_; }

  Handle<AudioClip> clip;
  float volume = 1;  ///< From 0 to 1.
  bool loop = false;
  DESCRIBE(AudioSource, (Component), clip, volume, loop)

 private:
  void Update() override { ApplyVolume(); }
  void OnDisable() override { Stop(); }

  void ApplyVolume();

  std::shared_ptr<Mix_Chunk> sound_;  ///< Freeing it ends the sound.
  bool started_ = false;
};

}  // namespace qiluan
